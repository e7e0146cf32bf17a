#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The calculator as a screen reader sees it, through the real AT-SPI bus.

Usage: screen_reader_test.py CALCULATOR [LANG]

Starts the calculator with LANG (en_US.UTF-8 when not given) as the
session's only language setting and expects its words in that language
(WORDS); the results, the keys and the help stay the same in every language.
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
from gi.repository import Atspi, Gio, GLib  # noqa: E402

FAILURES = []

# What the calculator says, in English and in Slovak: the names of the
# window, the display, the result line, the buttons and the help dialog, and
# the result announcements.
BILINGUAL = {
    "language": ("en", "sk"),
    "window": ("Quorvel Calculator", "Kalkulačka Quorvel"),
    "display": ("Display", "Displej"),
    "result": ("Result", "Výsledok"),
    "two": ("Two", "Dva"),
    "plus": ("Plus", "Plus"),
    "three": ("Three", "Tri"),
    "power": ("Power", "Mocnina"),
    "equals": ("Equals", "Rovná sa"),
    "clear": ("Clear", "Vymazať"),
    "help": ("Help", "Pomocník"),
    "equals description": (
        "Evaluates the expression and shows the result, key Enter",
        "Vyhodnotí výraz a zobrazí výsledok, kláves Enter"),
    "result is": ("Result {}", "Výsledok {}"),
    "no result": ("No result", "Žiadny výsledok"),
}
ENGLISH = {key: words[0] for key, words in BILINGUAL.items()}
WORDS = {
    "en": ENGLISH,
    "C": ENGLISH,
    "sk": {key: words[1] for key, words in BILINGUAL.items()},
}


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


def application_locale(app):
    """The locale the application reports for its texts (the AT-SPI
    Application interface's GetLocale, which libatspi does not wrap)."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
        GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000,
        None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    try:
        reply = bus.call_sync(
            app.app.bus_name, app.path, "org.a11y.atspi.Application",
            "GetLocale", GLib.Variant("(u)", (Atspi.LocaleType.MESSAGES,)),
            GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None)
        return reply.unpack()[0]
    finally:
        bus.close_sync(None)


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
    lang = sys.argv[2] if len(sys.argv) > 2 else "en_US.UTF-8"
    words = WORDS[lang.split("_")[0].split(".")[0]]
    print(f"LANG={lang}", flush=True)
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

    # LANG alone chooses the language, as in a session that sets nothing
    # else.
    env = {name: value for name, value in os.environ.items()
           if name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    env.update(QT_QPA_PLATFORM="xcb", LANG=lang)
    program = subprocess.Popen([calculator], env=env,
                               stdout=subprocess.DEVNULL)
    try:
        desktop = Atspi.get_desktop(0)
        window = None

        def window_found():
            nonlocal window, application
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == program.pid:
                    window = find(app, words["window"])
                    application = app
            return window is not None

        application = None
        check(pump(30, window_found),
              f"the window {words['window']!r} is on the bus")
        if window is None:
            return 1
        locale = application_locale(application)
        check(locale.split("_")[0] == words["language"],
              f"the application's locale is the language's ({locale!r})")

        display = find(window, words["display"])
        result = find(window, words["result"])
        check(display is not None and result is not None,
              "the display field and the result line are on the bus")
        if display is None or result is None:
            return 1
        check(display.get_role() in (Atspi.Role.ENTRY, Atspi.Role.TEXT),
              f"the display is a text entry ({display.get_role_name()})")
        states = display.get_state_set()
        check(states.contains(Atspi.StateType.EDITABLE)
              and not states.contains(Atspi.StateType.READ_ONLY),
              "the display is where one types: editable, not read-only")
        check(display.get_editable_text_iface() is None,
              "the display has no editable-text interface (the calculator's "
              "keys type into it)")
        check(result.get_role() in (Atspi.Role.LABEL, Atspi.Role.STATIC,
                                    Atspi.Role.TEXT),
              f"the result line is static text ({result.get_role_name()})")

        for name in ("two", "plus", "three", "power", "two", "power"):
            press(window, words[name])
        check(pump(10, lambda: text_of(display) == "2+3²"),
              f"the display reads '2+3²' ({text_of(display)!r})")
        check(text_of(result) == "", "the result line is empty before '='")

        equals = find(window, words["equals"], Atspi.Role.PUSH_BUTTON)
        check(equals is not None and equals.get_description() ==
              words["equals description"],
              f"'=' is described with its key "
              f"({equals and equals.get_description()!r})")

        heard.clear()
        press(window, words["equals"])
        announced = ("object:state-changed:showing",
                     words["result is"].format("11"), Atspi.Role.NOTIFICATION)
        # The result line, whose name tells its result once it has one.
        inserted = {("object:text-changed:insert", name, "11")
                    for name in (words["result"],
                                 words["result is"].format("11"))}
        check(pump(10, lambda: inserted & set(heard) and announced in heard),
              f"after '=' the result is heard ({heard})")
        check(text_of(result) == "11",
              f"the result line reads '11' ({text_of(result)!r})")

        heard.clear()
        press(window, words["clear"])
        check(pump(10, lambda: ("object:state-changed:showing",
                                words["no result"],
                                Atspi.Role.NOTIFICATION) in heard),
              f"after C the cleared result is heard ({heard})")
        check(text_of(display) == "" and text_of(result) == "",
              "C empties the display and the result line")

        # The help is a modal dialog with its text and its button.
        press(window, words["help"])
        dialog = None

        def dialog_found():
            nonlocal dialog
            dialog = find(window, words["help"], Atspi.Role.DIALOG)
            return dialog is not None

        check(pump(10, dialog_found), "the help is a dialog")
        if dialog is not None:
            check(dialog.get_state_set().contains(Atspi.StateType.MODAL),
                  "the help dialog is modal")
            texts = [text_of(node) for node in descendants(dialog)
                     if node.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY)]
            # The same Slovak paragraph in every language.
            check(any(text.startswith("Na používanie tejto kalkulačky")
                      and text.endswith("presnosťou na 10 desatinných miest.")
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
