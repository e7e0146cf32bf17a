# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the installed Orca (/usr/bin/orca) for the Orca test harness.

Usage: orca_launcher.py DEBUG_LOG PREFS_DIR

Runs Orca's own launcher, with two differences that a private test desktop
needs:
- the debug log is line-buffered, so the harness reads each utterance as
  soon as Orca sends it (Orca's --debug-file writes in 8 KiB blocks);
- Orca's check for other Orca processes of the same user is left out: that
  check looks at the whole machine, so an Orca on another private desktop
  (a parallel test run) would stop this one. The harness itself makes sure
  that no Orca of its own outlives a run.
"""

import importlib.machinery
import importlib.util
import sys


def main():
    log, prefs = sys.argv[1:3]
    loader = importlib.machinery.SourceFileLoader("orca_cli", "/usr/bin/orca")
    spec = importlib.util.spec_from_loader("orca_cli", loader)
    cli = importlib.util.module_from_spec(spec)
    loader.exec_module(cli)

    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
    cli.otherOrcas = lambda: []
    sys.argv = ["orca", "--user-prefs", prefs]
    return cli.main()


if __name__ == "__main__":
    sys.exit(main())
