#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private desktop with assistive technology switched on, for tests.

Usage: private_display.py COMMAND [ARG...]

Runs COMMAND on a desktop of its own and exits with COMMAND's exit status.
`PrivateDesktop` is the one launcher of every test that needs a display:
the window tests on the AT-SPI bus run through this command, and the Orca
test (main/tests/orca_harness.py) builds speech and Orca on top of it.

A `PrivateDesktop` (a context manager) brings up, all private to one run:
- Xvfb on a free display number (Xvfb picks it and reports it, so parallel
  runs never collide);
- a D-Bus session bus of its own (dbus-daemon) with a runtime folder of its
  own, so that desktops running side by side never share a socket;
- the accessibility bus, started through that session bus as a desktop
  session starts it, with accessibility marked as enabled, as a screen
  reader marks it.

Every process it starts runs in a process group of its own and carries the
variable QUORVEL_DESKTOP_RUN in its environment; on leaving the `with`
block, on an exception, on SIGTERM and at interpreter exit, each group gets
SIGTERM, then SIGKILL, and a final sweep of /proc kills whatever still
carries the marker (the D-Bus activated AT-SPI bus and registry, a
speech-dispatcher module). Should the launcher itself be killed outright,
its direct children get SIGKILL from the kernel (PR_SET_PDEATHSIG), and the
rest go with the buses they were started for.
"""

import atexit
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

MARKER = "QUORVEL_DESKTOP_RUN"


class PrivateDesktop:
    """Xvfb, a D-Bus session and the AT-SPI bus; see the module doc.

    `env` is the environment the desktop's programs start from (the
    caller's when not given); `self.env` adds the desktop to it. Subclasses
    start more in `_start` and use `_spawn` for it."""

    def __init__(self, env=None, prefix="private-desktop-"):
        self.root = tempfile.mkdtemp(prefix=prefix)
        self.groups = []         # Popen objects, each leader of its group
        self.env = dict(os.environ if env is None else env)
        self._closed = False
        atexit.register(self.close)

    # --- starting ---------------------------------------------------------

    def __enter__(self):
        # A run stopped from outside (CTest's timeout) still cleans up.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + 15))
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _start(self):
        for program in ("Xvfb", "dbus-daemon"):
            if shutil.which(program) is None:
                raise RuntimeError(f"{program} is not installed")
        self.env["XDG_RUNTIME_DIR"] = self._folder("runtime")
        # The programs keep their settings and their history, when asked
        # to, in folders of this desktop: never the user's.
        self.env["XDG_CONFIG_HOME"] = self._folder("config")
        self.env["XDG_STATE_HOME"] = self._folder("state")
        self.env[MARKER] = self.root
        self._start_x()
        self._start_dbus()

    def _folder(self, *parts, mode=0o700):
        path = os.path.join(self.root, *parts)
        os.makedirs(path, mode=mode, exist_ok=True)
        return path

    def _spawn(self, argv, log_name=None, **kwargs):
        out = subprocess.DEVNULL
        if log_name:
            out = open(os.path.join(self.root, log_name), "wb")
        process = subprocess.Popen(
            argv, env=kwargs.pop("env", self.env), stdin=subprocess.DEVNULL,
            stdout=kwargs.pop("stdout", out), stderr=out,
            start_new_session=True, preexec_fn=_die_with_parent, **kwargs)
        self.groups.append(process)
        return process

    def _spawn_reporting(self, argv, log_name):
        """Starts a daemon that writes one line (its display number or its
        address) to the descriptor that stands for {fd} in argv; returns
        that line."""
        read_end, write_end = os.pipe()
        self._spawn([arg.format(fd=write_end) for arg in argv],
                    log_name=log_name, pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as report:
            line = report.readline().strip()
        if not line:
            raise RuntimeError(f"{argv[0]} did not start")
        return line

    def _start_x(self):
        number = self._spawn_reporting(
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x900x24",
             "-nolisten", "tcp", "-noreset"], "xvfb.log")
        self.env["DISPLAY"] = ":" + number

    def _start_dbus(self):
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._spawn_reporting(
            ["dbus-daemon", "--session", "--nofork", "--print-address={fd}",
             "--address=unix:dir=" + self.env["XDG_RUNTIME_DIR"].replace(
                 "{", "{{").replace("}", "}}")],
            "dbus.log")
        # The accessibility bus starts through this session bus; the call
        # runs in a child, so this process keeps no connection to it.
        code = ("import sys; sys.path.insert(0, %r); import private_display;"
                " private_display.switch_accessibility_on()"
                % os.path.dirname(os.path.abspath(__file__)))
        subprocess.run(["/usr/bin/python3", "-B", "-c", code], env=self.env,
                       check=True, timeout=30)

    # --- stopping ---------------------------------------------------------

    def close(self):
        """Stops every process of the run; see the module doc."""
        if self._closed:
            return
        self._closed = True
        # Last started first: the programs go while their buses and display
        # are still there.
        for process in reversed(self.groups):
            _signal_group(process, signal.SIGTERM)
            try:
                process.wait(3)
            except subprocess.TimeoutExpired:
                pass
            _signal_group(process, signal.SIGKILL)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                pass
        _kill_marked(self.root)
        self._keep()
        shutil.rmtree(self.root, ignore_errors=True)

    def _keep(self):
        """Called before the run's folder goes; a subclass may copy it."""

    def leftovers(self):
        """Pids of processes of this run that are still alive."""
        return _marked_pids(self.root)


def switch_accessibility_on() -> None:
    """On the session bus of DBUS_SESSION_BUS_ADDRESS: starts the AT-SPI bus
    and marks accessibility as enabled."""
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


def wait_for(condition, timeout, step=0.05):
    """Polls `condition` until it is true or `timeout` seconds have passed;
    returns its last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(step)


def _die_with_parent():
    """In a child before exec: SIGKILL when the launcher dies, however it
    dies; close() is the orderly way, this the last resort."""
    import ctypes
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_PDEATHSIG,
                                                   signal.SIGKILL)


def _signal_group(process, sig):
    try:
        os.killpg(process.pid, sig)
    except (ProcessLookupError, PermissionError):
        pass


def _marked_pids(root):
    needle = f"{MARKER}={root}".encode()
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                if needle in f.read().split(b"\0"):
                    pids.append(int(entry))
        except OSError:
            pass
    return pids


def _kill_marked(root):
    for sig in (signal.SIGTERM, signal.SIGKILL):
        pids = _marked_pids(root)
        for pid in pids:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        if pids:
            wait_for(lambda: not _marked_pids(root), 3)


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    with PrivateDesktop() as desktop:
        # The command runs in the foreground, in this process's group, so
        # that CTest's timeout and Ctrl+C reach it.
        return subprocess.call(sys.argv[1:], env=desktop.env)


if __name__ == "__main__":
    sys.exit(main())
