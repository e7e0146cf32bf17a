#!/usr/bin/env python3
"""The calculator as a screen reader sees it, through the real AT-SPI bus.

Usage: screen_reader_test.py CALCULATOR

Runs on a desktop with the accessibility bus up (see
cmake/private_display.py). Starts the calculator, finds it among the
desktop's applications, presses buttons through their AT-SPI actions, reads
the display and the result through the Text interface and waits for the
events a screen reader hears after "=": the result line's inserted text and
the result's notification appearing. Exits 0 when all holds.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

FAILURES = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        FAILURES.append(what)


def pump(seconds, until=lambda: False):
    """Runs the event loop for up to `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def descendants(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from descendants(node.get_child_at_index(i), depth + 1)


def find(root, name, role=None):
    for node in descendants(root):
        if node.get_name() == name and (role is None or
                                        node.get_role() == role):
            return node
    return None


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def press(root, name):
    button = find(root, name, Atspi.Role.PUSH_BUTTON)
    check(button is not None, f"button {name!r} is on the bus")
    if button is None:
        return
    actions = [Atspi.Action.get_action_name(button, i)
               for i in range(Atspi.Action.get_n_actions(button))]
    check("Press" in actions, f"{name!r} offers Press ({actions})")
    Atspi.Action.do_action(button, actions.index("Press"))
    # A pressed button comes up again a moment later, when it acts; a
    # listener waits for that, as a person waits to hear the press.
    pump(0.4)


def main():
    calculator = sys.argv[1]
    heard = []

    def on_event(event):
        data = event.any_data
        if event.type.startswith("object:state-changed:showing"):
            # A notification that appears: a screen reader speaks its role
            # and name wherever the focus is.
            if not event.detail1:
                return
            data = event.source.get_role()
        heard.append((event.type, event.source.get_name(), data))

    listener = Atspi.EventListener.new(on_event)
    kinds = ("object:text-changed:insert", "object:state-changed:showing")
    for kind in kinds:
        listener.register(kind)

    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([calculator], env=env,
                               stdout=subprocess.DEVNULL)
    try:
        desktop = Atspi.get_desktop(0)
        window = None

        def window_found():
            nonlocal window
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == program.pid:
                    window = find(app, "Quorvel Calculator")
            return window is not None

        check(pump(30, window_found), "the window 'Calculator' is on the bus")
        if window is None:
            return 1

        display = find(window, "Display")
        result = find(window, "Result")
        check(display is not None and result is not None,
              "the display field and the result line are on the bus")
        if display is None or result is None:
            return 1
        check(display.get_role() in (Atspi.Role.ENTRY, Atspi.Role.TEXT),
              f"the display is a text entry ({display.get_role_name()})")
        check(display.get_state_set().contains(Atspi.StateType.READ_ONLY),
              "assistive tools may not edit the display")
        check(display.get_editable_text_iface() is None,
              "the display has no editable-text interface")
        check(result.get_role() in (Atspi.Role.LABEL, Atspi.Role.STATIC,
                                    Atspi.Role.TEXT),
              f"the result line is static text ({result.get_role_name()})")

        for name in ("Two", "Plus", "Three", "Power", "Two", "Power"):
            press(window, name)
        check(pump(10, lambda: text_of(display) == "2+3²"),
              f"the display reads '2+3²' ({text_of(display)!r})")
        check(text_of(result) == "", "the result line is empty before '='")

        heard.clear()
        press(window, "Equals")
        announced = ("object:state-changed:showing", "Result: 11",
                     Atspi.Role.NOTIFICATION)
        inserted = ("object:text-changed:insert", "Result", "11")
        check(pump(10, lambda: inserted in heard and announced in heard),
              f"after '=' the result is heard ({heard})")
        check(text_of(result) == "11",
              f"the result line reads '11' ({text_of(result)!r})")

        heard.clear()
        press(window, "Clear")
        check(pump(10, lambda: ("object:state-changed:showing", "No result",
                                Atspi.Role.NOTIFICATION) in heard),
              f"after C the cleared result is heard ({heard})")
        check(text_of(display) == "" and text_of(result) == "",
              "C empties the display and the result line")

        # The help is a modal dialog with its text and its button.
        press(window, "Help")
        dialog = None

        def dialog_found():
            nonlocal dialog
            dialog = find(window, "Help", Atspi.Role.DIALOG)
            return dialog is not None

        check(pump(10, dialog_found), "the help is a dialog")
        if dialog is not None:
            check(dialog.get_state_set().contains(Atspi.StateType.MODAL),
                  "the help dialog is modal")
            texts = [text_of(node) for node in descendants(dialog)
                     if node.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY)]
            check(any(text.startswith("Na používanie tejto kalkulačky")
                      for text in texts), "the help text is readable")
            press(dialog, "Zrušiť")
            check(pump(10, lambda: not dialog.get_state_set().contains(
                Atspi.StateType.SHOWING)), "Zrušiť closes the help")
    finally:
        program.terminate()
        program.wait(10)
        for kind in kinds:
            listener.deregister(kind)

    if FAILURES:
        print(f"{len(FAILURES)} check(s) failed", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
