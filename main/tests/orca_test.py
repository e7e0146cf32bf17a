# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears from Orca while using the calculator by keyboard.

Usage: orca_test.py CALCULATOR

Starts Orca and the calculator on a private desktop (orca_harness.py), types
with real X keys and checks, step by step, the words Orca speaks. Each step
prints PASS, FAIL or PENDING with everything Orca said during it.

Steps named in PENDING are not yet expected to pass: a failing one prints
PENDING and does not fail the test, a passing one prints "PENDING-PASSES"
(take it out of PENDING). QUORVEL_ORCA_STRICT=1 in the environment checks
every step as required. QUORVEL_ORCA_KEEP=DIR keeps the whole run (Orca's
debug log, speech-dispatcher's logs, the calculator's output) in DIR; on a
failure Orca's debug log is copied to orca-debug.log in the working folder.

Exits 0 when no required step fails, 77 (skipped) when Orca cannot start on
this machine at all, 1 otherwise.
"""

import os
import re
import shutil
import sys

from orca_harness import ORCA_KEYS, OrcaDesktop, OrcaUnavailable, has_words

# Steps that are not yet expected to pass (none at present).
PENDING = set()

SKIP = 77
STRICT = os.environ.get("QUORVEL_ORCA_STRICT") == "1"
KEY = ORCA_KEYS


def quiet(step):
    """How a wait in `step` may end early: a pending step stops waiting once
    Orca has been idle 1.5 s; a required one waits its whole timeout."""
    return 1.5 if step in PENDING and not STRICT else None


class Steps:
    def __init__(self):
        self.counts = {"PASS": 0, "FAIL": 0, "PENDING": 0,
                       "PENDING-PASSES": 0}

    def check(self, name, what, ok, heard):
        pending = name in PENDING and not STRICT
        if ok:
            status = "PENDING-PASSES" if pending else "PASS"
        else:
            status = "PENDING" if pending else "FAIL"
        self.counts[status] += 1
        print(f"{status:<8} {name}: {what}", flush=True)
        print(f"         Orca said: {heard}", flush=True)
        return ok

    @property
    def failed(self):
        return self.counts["FAIL"] > 0


def review(d, *keys):
    """Presses each flat-review key in turn; returns what each one read."""
    said = []
    for key in keys:
        mark = d.press(KEY[key])
        d.wait_for_speech(mark, [], timeout=4)
        said.append(d.spoken_since(mark))
    return said


def heard(said, *words):
    return has_words(said, words)


def run(d, steps):
    mark = d.mark()
    d.start_calculator()
    ok, said = d.wait_for_speech(mark, "frame", timeout=20)
    if not steps.check("window_heard", "the window's frame is announced",
                       ok, said):
        return

    mark = d.press("Tab")
    ok, said = d.wait_for_speech(mark, "Display")
    if not steps.check("tab_enters_display",
                       "Tab in the fresh window focuses the display", ok,
                       said):
        return

    mark = d.type("7*6")
    d.press("Return")
    ok, said = d.wait_for_speech(mark, ["Result", "42"])
    steps.check("result_announced", 'after 7*6 and Enter: "Result", "42"',
                ok, said)

    line, below = review(d, "review_current_line", "review_next_line")
    steps.check("review_reads_expression_and_result",
                'flat review: current line "7*6", next line "42"',
                heard(line, "7*6") and heard(below, "42"),
                {"current line": line, "next line": below})

    mark = d.type("+1")
    d.press("Return")
    ok, said = d.wait_for_speech(mark, ["Result", "43"])
    steps.check("result_announced_again", 'after +1 and Enter: "43"', ok,
                said)

    line, below = review(d, "review_current_line", "review_next_line")
    steps.check("review_reads_new_texts",
                'flat review after the change: "7*6+1", then "43"',
                heard(line, "7*6+1") and heard(below, "43"),
                {"current line": line, "next line": below})

    mark = d.press(KEY["where_am_i"])
    ok, said = d.wait_for_speech(mark, "43", timeout=5,
                                  quiet=quiet("where_am_i_has_result"))
    steps.check("where_am_i_has_result",
                'where am I (KP_Enter) on the display includes "43"', ok,
                said)

    mark = d.press("ctrl+c")
    ok, said = d.wait_for_speech(mark, "Copied", timeout=4,
                                  quiet=quiet("copy_confirmed"))
    steps.check("copy_confirmed", 'Ctrl+C is confirmed with "Copied"', ok,
                said)

    mark = d.press("Up")
    ok, said = d.wait_for_speech(mark, ["Recalled", "1 of 2"], timeout=5,
                                  quiet=quiet("recall_heard"))
    steps.check("recall_heard",
                'Up recalls the first expression: "Recalled", "1 of 2"', ok,
                said)

    entry_mode(d, steps)
    help_dialog(d, steps)
    tab_to_button(d, steps)
    window_title(d, steps)


def entry_mode(d, steps):
    """2, ^ opens the exponent: the mode is announced or where-am-I names it;
    10 and ^ close it again and where-am-I no longer does."""
    d.press("Escape")
    mark = d.type("2^")
    _, opened = d.wait_for_speech(mark, "exponent", timeout=4,
                                  quiet=quiet("entry_mode_heard"))
    if heard(opened, "exponent"):
        asked = []
    else:
        mark = d.press(KEY["where_am_i"])
        _, asked = d.wait_for_speech(mark, "exponent", timeout=4,
                                     quiet=quiet("entry_mode_heard"))
    open_heard = heard(opened + asked, "exponent")
    d.type("10^")
    d.settle(quiet=0.5)
    mark = d.press(KEY["where_am_i"])
    _, closed = d.wait_for_speech(mark, "display", timeout=4)
    steps.check("entry_mode_heard",
                'after 2^: "exponent" spoken or in where am I; after 10^: '
                "where am I names no exponent",
                open_heard and heard(closed, "display")
                and not heard(closed, "exponent"),
                {"after 2^": opened, "where am I (open)": asked,
                 "where am I (closed)": closed})


def help_dialog(d, steps):
    d.press("Escape")
    mark = d.press("F1")
    ok, said = d.wait_for_speech(mark, "kalkulačky")
    steps.check("help_read", 'F1 opens the help and Orca reads it '
                '("kalkulačky")', ok, said)
    found, languages = d.wait_for_language(
        mark, "sk", timeout=3, quiet=quiet("help_in_slovak"))
    steps.check("help_in_slovak",
                "Orca asks for a voice in language sk for the help",
                found, {"languages asked": sorted(set(languages))})
    mark = d.press("Escape")
    ok, said = d.wait_for_speech(mark, "Display")
    steps.check("escape_closes_help",
                "Escape closes the help; the focus is back on the display",
                ok and not heard(said, "kalkulačky"), said)


def tab_to_button(d, steps):
    said = []
    for _ in range(3):
        mark = d.press("Tab")
        _, now = d.wait_for_speech(mark, "push button", timeout=3,
                                   quiet=quiet("tab_reaches_button"))
        said.append(now)
        if heard(now, "push button"):
            break
    last = said[-1]
    steps.check("tab_reaches_button",
                "Tab from the display reaches a push button, its name and "
                'its key ("key ...") are spoken',
                heard(last, "key") and any(
                    re.match(r"\s*\w.*\bpush button\b", u, re.I)
                    for u in last),
                said)


def display_name():
    """The application's name for people, from its desktop entry."""
    entry = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                         "org.quorvel.Calculator.desktop")
    with open(entry, encoding="utf-8") as f:
        return re.search(r"^Name=(.+)$", f.read(), re.M).group(1).strip()


def window_title(d, steps):
    name = display_name()
    mark = d.orca_key(KEY["title"])
    ok, said = d.wait_for_speech(mark, name, timeout=4,
                                  quiet=quiet("window_title"))
    x_title = d.xdotool("getwindowname", d.window)
    steps.check("window_title",
                "Orca's title command (KP_Insert+KP_Enter) and the X window "
                f"title say the desktop entry's name {name!r}",
                ok and name in x_title, {"Orca": said, "X title": x_title})


def keep_log(d):
    shutil.copy(d.log_path, "orca-debug.log")
    print("Orca's debug log: " + os.path.abspath("orca-debug.log"))


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    steps = Steps()
    desktop = OrcaDesktop(sys.argv[1])
    try:
        with desktop as d:
            try:
                run(d, steps)
            except Exception:
                keep_log(d)
                raise
            if steps.failed:
                keep_log(d)
    except OrcaUnavailable as reason:
        print(f"SKIP: Orca cannot start here: {reason}")
        return SKIP
    left = desktop.leftovers()
    steps.check("nothing_left_behind",
                "no process of the run is alive after it", not left,
                {"pids": left})
    c = steps.counts
    print(f"{c['PASS']} passed, {c['FAIL']} failed, {c['PENDING']} pending, "
          f"{c['PENDING-PASSES']} pending but passing")
    return 1 if steps.failed else 0


if __name__ == "__main__":
    sys.exit(main())
