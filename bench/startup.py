#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up benchmark: time to the first frame and peak memory of the game
against the empty-window baseline, run alternately under one Xvfb server.

usage: bench/startup.py [BUILD_DIR] [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

import xvfb

build = sys.argv[1] if len(sys.argv) > 1 else "build/default"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
game = os.path.join(build, "bin", "ahorcado")
baseline = os.path.join(build, "bin", "bench_baseline")


def run(command, env):
    env = dict(env, AHORCADO_LAUNCH_MONOTONIC_NS=str(time.monotonic_ns()))
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    output = process.stdout.read().decode()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    ms = None
    for line in output.splitlines():
        if line.startswith("first-frame-ms"):
            ms = float(line.split()[1])
    if ms is None or process.returncode != 0:
        raise SystemExit("%s failed: %r" % (command[0], output))
    return ms, usage.ru_maxrss / 1024.0  # MiB


def main():
    server, display = xvfb.start(90)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    results = {"game": [], "baseline": []}
    try:
        with tempfile.TemporaryDirectory() as data:
            # One warm-up each, so both find the libraries in the page cache.
            run([game, "--report-first-frame", "--data-dir", data], env)
            run([baseline, "--report-first-frame"], env)
            for i in range(runs):
                fresh = os.path.join(data, "run%d" % i)  # a first start: seeding included
                results["game"].append(run([game, "--report-first-frame", "--data-dir", fresh], env))
                results["baseline"].append(run([baseline, "--report-first-frame"], env))
    finally:
        server.terminate()

    def summary(name):
        times = [t for t, _ in results[name]]
        rss = [m for _, m in results[name]]
        return statistics.median(times), max(rss), statistics.median(rss)

    g_ms, g_peak, g_rss = summary("game")
    b_ms, b_peak, b_rss = summary("baseline")
    print("runs: %d each, alternating, under Xvfb" % runs)
    print("%-10s %12s %14s" % ("", "median ms", "peak RSS MiB"))
    print("%-10s %12.1f %14.1f" % ("baseline", b_ms, b_peak))
    print("%-10s %12.1f %14.1f" % ("game", g_ms, g_peak))
    print("ratio      %12.2f %14.2f" % (g_ms / b_ms, g_peak / b_peak))


if __name__ == "__main__":
    main()
