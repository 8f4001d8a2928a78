#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Resident memory over a long session: bench_memory under one Xvfb server
with the xcb platform, as the game runs on the desktop. It plays ROUNDS lost
rounds and saves WORDS words in the editor, measuring after 10 of each and at
the end, all in one run.

usage: bench/memory.py [BUILD_DIR] [ROUNDS] [WORDS]
"""
import os
import subprocess
import sys

import xvfb

build = sys.argv[1] if len(sys.argv) > 1 else "build/default"
rounds = sys.argv[2] if len(sys.argv) > 2 else "200"
words = sys.argv[3] if len(sys.argv) > 3 else "100"

server, display = xvfb.start(190)
env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
try:
    run = subprocess.run([os.path.join(build, "bin", "bench_memory"), rounds, words],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
finally:
    server.terminate()

sys.stdout.write(run.stdout.decode())
if run.returncode != 0:
    sys.stderr.write(run.stderr.decode())
    sys.exit(run.returncode)
