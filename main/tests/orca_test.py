# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears from Orca while using the calculator by keyboard.

Usage: orca_test.py CALCULATOR [LANGUAGE [PUNCTUATION]]

Starts Orca and the calculator on a private desktop (orca_harness.py) that
speaks LANGUAGE ("en", the default, or "sk") with Orca's punctuation level
PUNCTUATION ("most", Orca's default, or "none"), types with real X keys and
checks, step by step, the words Orca speaks and what the synthesizer
receives from speech-dispatcher after its symbol preprocessing, which is
what a listener hears: the calculator's words arrive as words, with no sign
named ("colon", "star") or dropped, and every operator and every key is
named. Each step prints PASS, FAIL or PENDING with everything Orca said (or
the synthesizer received) during it.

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

# The calculator's words on each desktop. "keys" are the buttons' keys in
# words, in the Tab order of the buttons (Help first, then the grid row by
# row); "spoken" is where-am-I's spoken form of EXPRESSION.
EXPRESSION = "2^10^-@@16@*@3@27@/@4@16@-5%3"
# An evaluation that takes the window seconds (48 factorials of about
# 950,000 digits each): long enough for the progress line to appear and be
# heard before the result comes, and for an Escape right after Enter to find
# it running.
LONG_EVALUATION = "+".join(f"{200000 - 997 * i}!" for i in range(48))
WORDS = {
    "en": {
        "window": "Quorvel Calculator",
        "display": "Display",
        "result": "Result",
        "copied": "Copied",
        "copy": "Copy",
        "recalled": "Recalled, 1 of 2, 7 times 6",
        "history row": "7 times 6, equals 42",
        "history older row": "2 plus 2, equals 4",
        "place": r"\b(\d+) of (\d+)\b",
        "exponent": "exponent entry",
        "no result": "No result",
        "calculating": "Calculating",
        "cancelled": "Calculation cancelled",
        "read only": "read only",
        "key": "key",
        "keys": ["F1", "Escape", "Backspace", "A", "asterisk",
                 "percent sign", "7", "8", "9", "slash", "caret", "4", "5",
                 "6", "minus", "at sign", "1", "2", "3", "plus",
                 "exclamation mark", "0", "period", "Enter"],
        "spoken": "2 to the power 10 minus square root of 16, end of root, "
                  "times cube root of 27, end of root, divided by root of "
                  "degree 4 of 16, end of root, minus 5 modulo 3",
    },
    "sk": {
        "window": "Kalkulačka Quorvel",
        "display": "Displej",
        "result": "Výsledok",
        "copied": "Skopírované",
        "copy": "Kopírovať",
        "recalled": "Vyvolaný výraz, 1 z 2, 7 krát 6",
        "history row": "7 krát 6, rovná sa 42",
        "history older row": "2 plus 2, rovná sa 4",
        "place": r"\b(\d+) z (\d+)\b",
        "exponent": "zadávanie exponentu",
        "no result": "Žiadny výsledok",
        "calculating": "Počíta sa",
        "cancelled": "Výpočet zrušený",
        "read only": "len na čítanie",
        "key": "kláves",
        "keys": ["F1", "Escape", "Backspace", "A", "hviezdička", "percento",
                 "7", "8", "9", "lomka", "vokáň", "4", "5", "6", "mínus",
                 "zavináč", "1", "2", "3", "plus", "výkričník", "0", "bodka",
                 "Enter"],
        "spoken": "2 umocnené na 10 mínus druhá odmocnina z čísla 16, koniec "
                  "odmocniny, krát tretia odmocnina z čísla 27, koniec "
                  "odmocniny, delené odmocnina stupňa 4 z čísla 16, koniec "
                  "odmocniny, mínus 5 modulo 3",
    },
}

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


def as_heard(heard, words):
    """Whether the messages the synthesizer got that hold `words` arrived
    as sent, no sign named or dropped; returns (ok, those messages)."""
    holding = [h for h in heard if has_words([h.spoken], [words])]
    return (bool(holding) and all(h.unchanged for h in holding),
            [f"{h.spoken!r} ({h.language})" +
             ("" if h.unchanged else f" from {h.sent!r}") for h in holding])


def told(d, steps, step, key, message, what):
    """A key whose notification Orca speaks and the synthesizer gets as
    sent, no sign named or dropped."""
    mark = d.press(key)
    ok, said = d.wait_for_speech(mark, message, timeout=5, quiet=quiet(step))
    ok_heard, messages = as_heard(d.heard_since(mark), message)
    steps.check(step, f"{what}: {message!r}, heard as sent", ok and ok_heard,
                {"Orca": said, "heard": messages})


def run(d, steps, words):
    mark = d.mark()
    d.start_calculator()
    ok, said = d.wait_for_speech(mark, words["window"], timeout=20)
    if not steps.check("window_heard", "the window is announced by its name",
                       ok, said):
        return

    mark = d.press("Tab")
    ok, said = d.wait_for_speech(mark, words["display"])
    if not steps.check("tab_enters_display",
                       "Tab in the fresh window focuses the display, which "
                       f"is not announced {words['read only']!r}",
                       ok and not heard(said, words["read only"]), said):
        return

    typed = []
    for key in "7*6":
        mark = d.type(key)
        d.settle(quiet=0.4, timeout=2)
        typed.append((key, d.spoken_since(mark)))
    mark = d.press("Return")
    result = f"{words['result']} 42"
    ok, said = d.wait_for_speech(mark, result)
    steps.check("result_announced",
                f"after 7*6 and Enter: {result!r} (each typed key: what "
                "Orca echoed)", ok, {"keys": typed, "Enter": said})
    ok, messages = as_heard(d.heard_since(mark), result)
    steps.check("result_heard_as_words",
                f"the synthesizer gets {result!r} as sent, no sign named",
                ok, messages)

    line, below = review(d, "review_current_line", "review_next_line")
    steps.check("review_reads_expression_and_result",
                'flat review: current line "7*6", next line "42"',
                heard(line, "7*6") and heard(below, "42"),
                {"current line": line, "next line": below})

    mark = d.type("+1")
    d.press("Return")
    ok, said = d.wait_for_speech(mark, [words["result"], "43"])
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

    told(d, steps, "copy_confirmed", "ctrl+c", words["copied"],
         "Ctrl+C is confirmed")
    told(d, steps, "recall_heard", "Up", words["recalled"],
         "Up recalls the first expression")
    context_menus(d, steps, words)

    entry_mode(d, steps, words)
    spoken_form(d, steps, words)
    help_dialog(d, steps, words)
    every_key(d, steps, words)
    window_title(d, steps, words)
    focus_speech(d, steps, words)
    equals_again(d, steps, words)
    progress_named(d, steps, words)
    cancel_heard(d, steps, words)
    history_window(d, steps, words)


def context_menus(d, steps, words):
    """Shift+F10 and the Menu key open the focused widget's menu: Orca
    hears it open on its first enabled item, Copy, which copies (shown by
    pasting it into the cleared display); Escape closes the menu and leaves
    the focus where it was. Starts and ends on the display, which shows
    7*6."""

    def opens(step, key):
        mark = d.press(key)
        ok, said = d.wait_for_speech(mark, words["copy"], timeout=5,
                                     quiet=quiet(step))
        return ok, said

    def pasted(text):
        d.press("Escape", "ctrl+v")
        d.settle(quiet=0.5)
        line, = review(d, "review_current_line")
        return heard(line, text), line

    d.press("ctrl+a")  # the display's 7*6
    ok, said = opens("menu_display_shift_f10", "shift+F10")
    d.press("Return")  # Copy
    copied, line = pasted("7*6")
    steps.check("menu_display_shift_f10",
                f"Shift+F10 on the display: Orca hears {words['copy']!r}, "
                "which copies the selection 7*6", ok and copied,
                {"menu": said, "pasted, current line": line})

    mark = d.press("Return")
    d.wait_for_speech(mark, "42", timeout=5)
    ok, said = opens("menu_display_menu_key", "Menu")
    mark = d.press("Escape")
    closed, back = d.wait_for_speech(mark, words["display"], timeout=5,
                                     quiet=quiet("menu_display_menu_key"))
    line, = review(d, "review_current_line")
    steps.check("menu_display_menu_key",
                f"the Menu key on the display: Orca hears {words['copy']!r}; "
                "Escape closes the menu, back on the display, 7*6 kept",
                ok and closed and heard(line, "7*6"),
                {"menu": said, "Escape": back, "current line": line})

    mark = d.press("Tab")
    d.wait_for_speech(mark, words["result"], timeout=4)
    ok, said = opens("menu_result", "shift+F10")
    mark = d.press("Escape")
    closed, back = d.wait_for_speech(mark, words["result"], timeout=5,
                                     quiet=quiet("menu_result"))
    ok_key, said_key = opens("menu_result", "Menu")
    d.press("Return")  # Copy: the whole result, nothing being selected
    d.press("shift+Tab")
    copied, line = pasted("42")
    d.press("Escape", "7", "asterisk", "6")
    d.settle(quiet=0.5)
    steps.check("menu_result",
                "Shift+F10 and the Menu key on the result line: Orca hears "
                f"{words['copy']!r} each time, Escape goes back to the "
                "result line, Copy copies the whole result 42",
                ok and closed and ok_key and copied,
                {"Shift+F10": said, "Escape": back, "Menu": said_key,
                 "pasted, current line": line})


def spoken_form(d, steps, words):
    """Where-am-I on an expression with every operator, powers and roots:
    the synthesizer gets each of them as words."""
    d.press("Escape")
    d.type(EXPRESSION)
    d.settle(quiet=0.5)
    mark = d.press(KEY["where_am_i"])
    d.wait_for_heard(mark, words["spoken"], timeout=6)
    ok, messages = as_heard(d.heard_since(mark), words["spoken"])
    steps.check("spoken_form_heard",
                f"where am I on {EXPRESSION}: the synthesizer gets "
                f"{words['spoken']!r}, no sign named or dropped", ok,
                messages or d.heard_since(mark))


def every_key(d, steps, words):
    """Tab from the display past the result line to every button: each
    one's description names its key in words, and is heard as sent."""
    d.press("Escape")
    mark = d.press("Tab")  # the result line
    d.wait_for_speech(mark, words["result"], timeout=4)
    missing, changed, said = [], [], []
    for key in words["keys"]:
        phrase = f"{words['key']} {key}"
        mark = d.press("Tab")
        found, heard_now = d.wait_for_heard(mark, phrase, timeout=4)
        ok, messages = as_heard(heard_now, phrase)
        said.append(messages or [h.spoken for h in heard_now])
        if not found:
            missing.append(phrase)
        elif not ok:
            changed.append(messages)
    steps.check("every_key_heard",
                "Tab reaches every button; each description ends in its key "
                f"in words ({words['key']} caret ...), heard as sent",
                not missing and not changed,
                {"missing": missing, "named or dropped": changed,
                 "heard": said})


def entry_mode(d, steps, words):
    """2, ^ opens the exponent: the mode is announced or where-am-I names it;
    10 and ^ close it again and where-am-I no longer does."""
    exponent = words["exponent"]
    d.press("Escape")
    mark = d.type("2^")
    start = mark
    _, opened = d.wait_for_speech(mark, exponent, timeout=4,
                                  quiet=quiet("entry_mode_heard"))
    if heard(opened, exponent):
        asked = []
    else:
        mark = d.press(KEY["where_am_i"])
        _, asked = d.wait_for_speech(mark, exponent, timeout=4,
                                     quiet=quiet("entry_mode_heard"))
    open_heard = heard(opened + asked, exponent)
    d.type("10^")
    d.settle(quiet=0.5)
    mark = d.press(KEY["where_am_i"])
    _, closed = d.wait_for_speech(mark, words["display"], timeout=4)
    as_sent, messages = as_heard(d.heard_since(start), exponent)
    steps.check("entry_mode_heard",
                f"after 2^: {exponent!r} spoken or in where am I, heard as "
                "sent; after 10^: where am I names no exponent",
                open_heard and as_sent and heard(closed, words["display"])
                and not heard(closed, exponent),
                {"after 2^": opened, "where am I (open)": asked,
                 "heard": messages,
                 "where am I (closed)": closed})


def help_dialog(d, steps, words):
    d.press("Escape")
    mark = d.press("F1")
    ok, said = d.wait_for_speech(mark, "kalkulačky")
    steps.check("help_read", 'F1 opens the help and Orca reads it '
                '("kalkulačky")', ok, said)
    found, languages = d.wait_for_language(
        mark, "sk", timeout=3, quiet=quiet("help_in_slovak"))
    # Orca 43.1 logs the request; the voice the synthesizer gets stays the
    # desktop's default (shown, not checked).
    voices = sorted({h.language for h in d.heard_since(mark)
                     if "kalkulačky" in h.spoken})
    steps.check("help_in_slovak",
                "Orca asks for a voice in language sk for the help",
                found, {"languages asked": sorted(set(languages)),
                        "voice the synthesizer got": voices})
    mark = d.press("Escape")
    ok, said = d.wait_for_speech(mark, words["display"])
    steps.check("escape_closes_help",
                "Escape closes the help; the focus is back on the display",
                ok and not heard(said, "kalkulačky"), said)


def display_name():
    """The application's name for people, from its desktop entry."""
    entry = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                         "org.quorvel.Calculator.desktop")
    with open(entry, encoding="utf-8") as f:
        return re.search(r"^Name=(.+)$", f.read(), re.M).group(1).strip()


def window_title(d, steps, words):
    name = display_name() if words is WORDS["en"] else words["window"]
    mark = d.orca_key(KEY["title"])
    ok, said = d.wait_for_speech(mark, name, timeout=4,
                                  quiet=quiet("window_title"))
    x_title = d.xdotool("getwindowname", d.window)
    steps.check("window_title",
                "Orca's title command (KP_Insert+KP_Enter) and the X window "
                f"title say the desktop entry's name {name!r}",
                ok and name in x_title, {"Orca": said, "X title": x_title})


# --- What the focus says on the display and the result line, and how a long
# result is read: by its drawn lines. ---------------------------------------

# The spoken form of 7*6 on each desktop.
FOCUS_SPOKEN = {"Display": "7 times 6", "Displej": "7 krát 6"}
# 2^1000, as the result line shows it.
POWER_DIGITS = str(2 ** 1000)
# No message to the synthesizer is longer than this.
LONGEST_MESSAGE = 2000


def back_to_display(d, words):
    """Shift+Tab from the result line; waits until the display is named."""
    mark = d.press("shift+Tab")
    d.wait_for_speech(mark, words["display"], timeout=4)


def focus_display_with(d, words, text):
    """Types `text` on an emptied display, Tabs to the result line and
    Shift+Tabs back; returns (Orca's utterances, the `Heard` messages) of
    the display's focus."""
    d.press("Escape")
    d.type(text)
    d.settle(quiet=0.5)
    mark = d.press("Tab")
    d.wait_for_speech(mark, words["result"], timeout=4)
    mark = d.press("shift+Tab")
    d.wait_for_speech(mark, words["display"], timeout=5)
    d.settle(quiet=0.6)
    return d.spoken_since(mark), d.heard_since(mark)


def digit_runs(utterances):
    return [run for u in utterances for run in re.findall(r"\d+", u)]


def focus_speech(d, steps, words):
    """Each step starts and ends with the focus on the display; the result
    line's steps check that what they hear is the result line's, not the
    display's description (which names the result too)."""
    mark = d.press("Tab")  # from the last button round to the display
    d.wait_for_speech(mark, words["display"], timeout=4)
    said, _ = focus_display_with(d, words, "12345")
    steps.check("display_focus_whole_text",
                'Shift+Tab back to the display showing 12345 reads "12345", '
                "its last character too", heard(said, "12345"), said)

    spoken = FOCUS_SPOKEN[words["display"]]
    said, messages = focus_display_with(d, words, "7*6")
    ok, holding = as_heard(messages, spoken)
    times = sum(" ".join(m.spoken.split()).lower().count(spoken.lower())
                for m in messages)
    steps.check("display_focus_spoken_form",
                f"Shift+Tab back to the display showing 7*6: its whole text "
                f"and {spoken!r} once, heard as sent",
                heard(said, "7*6") and ok and times == 1,
                {"Orca": said, "heard": [m.spoken for m in messages]})

    d.press("Escape")
    d.type("9*9")
    mark = d.press("Return")
    d.wait_for_speech(mark, [words["result"], "81"])
    result = f"{words['result']} 81"
    mark = d.press("Tab")
    ok, said = d.wait_for_speech(mark, result, timeout=5)
    ok_heard, messages = as_heard(d.heard_since(mark), result)
    steps.check("result_focus_has_result",
                f"Tab to the result line after 9*9 Enter: {result!r}, heard "
                "as sent",
                ok and ok_heard and not heard(said, words["display"]),
                {"Orca": said, "heard": messages})
    mark = d.press(KEY["where_am_i"])
    ok, said = d.wait_for_speech(mark, result, timeout=5)
    steps.check("result_where_am_i_has_result",
                f"where am I on the result line: {result!r}",
                ok and not heard(said, words["display"]), said)
    back_to_display(d, words)

    d.press("Escape")
    d.type("2^1000^")
    mark = d.press("Return")
    d.wait_for_speech(mark, "302", timeout=8)
    mark = d.press("Tab")
    ok, focus = d.wait_for_speech(
        mark, [words["result"], "302", POWER_DIGITS[:20]], timeout=5)
    line, = review(d, "review_current_line")
    mark = d.press("Down")
    d.wait_for_speech(mark, [], timeout=3)
    below = d.spoken_since(mark)
    first = [r for r in digit_runs(line) if POWER_DIGITS.startswith(r)]
    first = max(first, key=len, default="")
    second = [r for r in digit_runs(below)
              if 0 < len(first) and
              POWER_DIGITS[len(first):].startswith(r)]
    steps.check("long_result_read_by_lines",
                "2^1000 on the result line: the focus tells its length and "
                "beginning; flat review reads its first drawn line only, Down "
                "the next one",
                ok and not heard(focus, words["display"]) and
                0 < len(first) < 100 and bool(second),
                {"focus": focus, "current line": line, "Down": below})
    back_to_display(d, words)

    d.press("Escape")
    d.type("99999!")
    start = d.press("Return")
    d.wait_for_speech(start, words["result"], timeout=60)
    mark = d.press("Tab")
    d.wait_for_speech(mark, words["result"], timeout=10)
    line, = review(d, "review_current_line")
    mark = d.press("Down")
    d.wait_for_speech(mark, [], timeout=5)
    d.settle(quiet=1, timeout=10)
    longest = max((len(h.spoken) for h in d.heard_since(start)), default=0)
    steps.check("huge_result_in_pieces",
                "99999! (456,569 digits) on the result line: flat review and "
                "Down read drawn lines of digits, and no message to the "
                f"synthesizer has more than {LONGEST_MESSAGE} characters",
                bool(digit_runs(line)) and 0 < longest <= LONGEST_MESSAGE,
                {"current line": [u[:200] for u in line],
                 "Down": [u[:200] for u in d.spoken_since(mark)],
                 "longest message": longest})
    back_to_display(d, words)


def type_quickly(d, digits_and_factorials):
    """Types a sum of factorials with a short pause between the keys, then
    waits until Orca has echoed every key: a notification shown while Orca
    still works through a backlog of key echoes is read only once Orca gets
    to it, by its name at that time."""
    names = {"+": "plus", "!": "exclam"}
    d.press(*[names.get(c, c) for c in digits_and_factorials], delay_ms=20)
    d.settle(quiet=1.5, timeout=120)


def equals_again(d, steps, words):
    """A second Enter and the "=" key on an unchanged expression tell the
    result again, heard as sent."""
    d.press("Escape")
    d.type("2+2")
    mark = d.press("Return")
    result = f"{words['result']} 4"
    d.wait_for_speech(mark, result, timeout=5)
    said, messages, ok = {}, {}, True
    for key in ("Return", "equal"):
        mark = d.press(key)
        found, said[key] = d.wait_for_speech(mark, result, timeout=5,
                                             quiet=quiet("equals_again"))
        as_sent, messages[key] = as_heard(d.heard_since(mark), result)
        ok = ok and found and as_sent
    steps.check("equals_again",
                f"after 2+2 and Enter, Enter and = again: {result!r} each "
                "time, heard as sent", ok,
                {"Orca": said, "heard": messages})


def progress_named(d, steps, words):
    """A long evaluation: once its progress line appears, the synthesizer
    gets its name. Escape then cancels the evaluation, or clears its
    result."""
    calculating = words["calculating"]
    d.press("Escape")
    type_quickly(d, LONG_EVALUATION)
    mark = d.press("Return")
    found, said = d.wait_for_speech(mark, calculating, timeout=8,
                                    quiet=quiet("progress_named"))
    ok, messages = as_heard(d.heard_since(mark), calculating)
    d.press("Escape")
    d.settle(quiet=0.5)
    steps.check("progress_named",
                f"Enter on {LONG_EVALUATION[:16]}...: {calculating!r} once "
                "the progress line appears, heard as sent", found and ok,
                {"Orca": said, "heard": messages})


def cancel_heard(d, steps, words):
    """Escape right after Enter on a long evaluation, with an older result
    shown: the cancel is told, and neither the clearing nor a result."""
    cancelled = words["cancelled"]
    d.press("Escape")
    d.type("2+2")
    mark = d.press("Return")
    d.wait_for_speech(mark, f"{words['result']} 4", timeout=5)
    type_quickly(d, "+" + LONG_EVALUATION)
    mark = d.press("Return", "Escape")
    found, said = d.wait_for_speech(mark, cancelled, timeout=8,
                                    quiet=quiet("cancel_heard"))
    d.settle(quiet=1.0, timeout=4)  # a result or a clearing would come now
    said = d.spoken_since(mark)
    ok, messages = as_heard(d.heard_since(mark), cancelled)
    steps.check("cancel_heard",
                f"Enter then Escape on 2+2+{LONG_EVALUATION[:16]}...: "
                f"{cancelled!r}, heard as sent; neither "
                f"{words['no result']!r} nor a result",
                found and ok and not heard(said, words["no result"])
                and not heard(said, words["result"]),
                {"Orca": said, "heard": messages})


def history_window(d, steps, words):
    """Ctrl+H opens the history window on its newest row: Orca hears the
    row in words, heard as sent, and its place in the list (the last);
    Up reads the row before it; Escape closes the window, back on the
    display."""
    d.press("Escape")
    d.type("2+2")
    mark = d.press("Return")
    d.wait_for_speech(mark, f"{words['result']} 4", timeout=5)
    d.press("Escape")
    d.type("7*6")
    mark = d.press("Return")
    d.wait_for_speech(mark, f"{words['result']} 42", timeout=5)

    row = words["history row"]
    mark = d.press("ctrl+h")
    found, said = d.wait_for_speech(mark, row, timeout=8,
                                    quiet=quiet("history_row_heard"))
    d.settle(quiet=0.8, timeout=4)
    said = d.spoken_since(mark)
    as_sent, messages = as_heard(d.heard_since(mark), row)
    places = re.findall(words["place"], " ".join(said))
    last = any(place == total for place, total in places)
    steps.check("history_row_heard",
                f"Ctrl+H after 7*6 Enter: the newest row {row!r}, heard as "
                "sent, and its place, the last of the list",
                found and as_sent and last,
                {"Orca": said, "heard": messages, "places": places})

    older = words["history older row"]
    mark = d.press("Up")
    found, said = d.wait_for_speech(mark, older, timeout=5,
                                    quiet=quiet("history_up_heard"))
    as_sent, messages = as_heard(d.heard_since(mark), older)
    steps.check("history_up_heard",
                f"Up in the history: the row before, {older!r}, heard as "
                "sent", found and as_sent, {"Orca": said, "heard": messages})

    mark = d.press("Escape")
    found, said = d.wait_for_speech(mark, words["display"], timeout=6,
                                    quiet=quiet("history_closed"))
    steps.check("history_closed",
                "Escape closes the history window; the display has the "
                "focus again", found, said)


def keep_log(d):
    shutil.copy(d.log_path, "orca-debug.log")
    print("Orca's debug log: " + os.path.abspath("orca-debug.log"))


def main():
    if not 2 <= len(sys.argv) <= 4:
        print(__doc__, file=sys.stderr)
        return 2
    language = sys.argv[2] if len(sys.argv) > 2 else "en"
    punctuation = sys.argv[3] if len(sys.argv) > 3 else "most"
    print(f"desktop language {language}, Orca's punctuation level "
          f"{punctuation}", flush=True)
    steps = Steps()
    desktop = OrcaDesktop(sys.argv[1], language, punctuation)
    try:
        with desktop as d:
            try:
                run(d, steps, WORDS[language])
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
