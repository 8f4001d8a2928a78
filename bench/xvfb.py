# SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""One Xvfb server for a benchmark run, on a display number of its own so that
benchmarks started side by side do not meet."""
import os
import subprocess
import time


def start(first_display, screen="1280x1024x24"):
    display = ":%d" % (first_display + os.getpid() % 50)
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", screen, "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    return server, display
