#!/usr/bin/env python3
"""Runs a command on a private desktop with assistive technology switched on.

Usage: private_display.py COMMAND [ARG...]

Meant to run inside its own D-Bus session (dbus-run-session). Starts Xvfb on
a free display number (Xvfb picks it and reports it, so parallel runs never
collide), starts the accessibility bus as a desktop session does and marks
accessibility as enabled, as a screen reader does; then runs COMMAND with
DISPLAY set, stops the server and exits with COMMAND's exit status.
"""

import os
import subprocess
import sys


def switch_accessibility_on() -> None:
    from gi.repository import Gio, GLib

    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    # Asking for the address starts the AT-SPI bus launcher (and with it the
    # registry); programs then find the bus already there.
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                  "GetAddress", None, GLib.VariantType("(s)"),
                  Gio.DBusCallFlags.NONE, 10000, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus",
                  "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x900x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as report:
            number = report.readline().strip()
        if not number:
            print("Xvfb did not start", file=sys.stderr)
            return 1
        os.environ["DISPLAY"] = ":" + number
        switch_accessibility_on()
        return subprocess.call(sys.argv[1:])
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
