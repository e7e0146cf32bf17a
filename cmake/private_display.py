#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs a command on a private desktop with assistive technology switched on.

Usage: private_display.py COMMAND [ARG...]

Meant to run inside its own D-Bus session (dbus-run-session). Starts Xvfb on
a free display number (Xvfb picks it and reports it, so parallel runs never
collide), starts the accessibility bus as a desktop session does and marks
accessibility as enabled, as a screen reader does; then runs COMMAND with
DISPLAY set, stops the server and exits with COMMAND's exit status.
"""

import os
import shutil
import subprocess
import sys
import tempfile


def switch_accessibility_on() -> None:
    from gi.repository import Gio, GLib

    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    # Services the session starts (the bus launcher) see this desktop's
    # display and runtime folder, where the launcher puts its socket.
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                  "org.freedesktop.DBus", "UpdateActivationEnvironment",
                  GLib.Variant("(a{ss})", ({
                      "DISPLAY": os.environ["DISPLAY"],
                      "XDG_RUNTIME_DIR": os.environ["XDG_RUNTIME_DIR"]},)),
                  None, Gio.DBusCallFlags.NONE, 10000, None)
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
    runtime = tempfile.mkdtemp(prefix="private-desktop-")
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
        # A runtime folder of its own, so that desktops running side by side
        # never share the accessibility bus's socket.
        os.environ["XDG_RUNTIME_DIR"] = runtime
        switch_accessibility_on()
        return subprocess.call(sys.argv[1:])
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
