#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up benchmark: time to the first frame and peak memory of the game
against the empty-window baseline, run alternately under one Xvfb server.

Then the peak memory as a player holds the game (--held RUNS, 5 by default;
0 leaves it out): the process's high-water mark (VmHWM) 5 s after start on
the home screen, and again after a played game (home, chooser, a game left by
its back control, a game lost, its result, back to the chooser), tapped
through the X server as bench/screens.py taps; the baseline's after its page
was pushed and popped. Game and baseline run alternately in this part too.

--cores LIST runs every process on those cores only (taskset -c LIST), as a
phone or a small machine with fewer cores would.

usage: bench/startup.py [BUILD_DIR] [RUNS] [--held RUNS] [--cores LIST]
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time

import screens
import xvfb

parser = argparse.ArgumentParser()
parser.add_argument("build", nargs="?", default="build/default")
parser.add_argument("runs", nargs="?", type=int, default=20)
parser.add_argument("--held", type=int, default=5)
parser.add_argument("--cores", default="")
args = parser.parse_args()
game = os.path.join(args.build, "bin", "ahorcado")
baseline = os.path.join(args.build, "bin", "bench_baseline")
walker = os.path.join(args.build, "bin", "bench_screens")
pinned = ["taskset", "-c", args.cores] if args.cores else []


def run(command, env):
    env = dict(env, AHORCADO_LAUNCH_MONOTONIC_NS=str(time.monotonic_ns()))
    process = subprocess.Popen(pinned + command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    output = process.stdout.read().decode()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    ms = None
    for line in output.splitlines():
        if line.startswith("first-frame-ms"):
            ms = float(line.split()[1])
    if ms is None or process.returncode != 0:
        raise SystemExit("%s failed: %r" % (command[0], output))
    # CPU time of all its threads: what two cores have to share.
    return ms, usage.ru_maxrss / 1024.0, (usage.ru_utime + usage.ru_stime) * 1000.0  # ms, MiB, ms


def high_water_mark(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0  # MiB
    raise SystemExit("no VmHWM for process %d" % pid)


def held(x, command, env, last_move, times):
    """VmHWM 5 s after start, before the first tap, and 2 s after the moves
    up to the `times`-th tap on `last_move` (which is not tapped)."""
    process = subprocess.Popen(pinned + command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    started = time.monotonic()
    figures = []
    try:
        for raw in process.stdout:
            words = raw.decode().split()
            if not words or words[0] != "tap":
                continue
            if not figures:
                time.sleep(max(0.0, started + 5.0 - time.monotonic()))
                figures.append(high_water_mark(process.pid))
            if words[1] == last_move:
                times -= 1
                if times == 0:
                    time.sleep(2.0)
                    figures.append(high_water_mark(process.pid))
                    break
            tx, ty, tw, th = (int(w) for w in words[3:7])
            x.move(tx + tw // 2, ty + th // 2)
            x.button(True)
            time.sleep(0.15)
            x.button(False)
    finally:
        process.terminate()
        process.wait()
    if len(figures) != 2:
        raise SystemExit("%s stopped before its moves were done" % command[0])
    return figures


def main():
    server, display = xvfb.start(90)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    results = {"game": [], "baseline": []}
    holding = {"game": [], "baseline": []}
    try:
        with tempfile.TemporaryDirectory() as data:
            # One warm-up each, so both find the libraries in the page cache.
            run([game, "--report-first-frame", "--data-dir", data], env)
            run([baseline, "--report-first-frame"], env)
            for i in range(args.runs):
                fresh = os.path.join(data, "run%d" % i)  # a first start: seeding included
                results["game"].append(run([game, "--report-first-frame", "--data-dir", fresh], env))
                results["baseline"].append(run([baseline, "--report-first-frame"], env))
        x = screens.X(display) if args.held else None
        for _ in range(args.held):
            # The game with the moves of bench/screens.py: a played game ends
            # where it taps back to home.
            holding["game"].append(held(x, [walker, "540", "960"], env, "chooser>home", 1))
            holding["baseline"].append(held(x, [baseline, "--screens", "540", "960", "2"], env, "stock-push", 2))
    finally:
        server.terminate()

    def summary(name):
        times = [t for t, _, _ in results[name]]
        rss = [m for _, m, _ in results[name]]
        cpu = [c for _, _, c in results[name]]
        return statistics.median(times), max(rss), statistics.median(cpu)

    g_ms, g_peak, g_cpu = summary("game")
    b_ms, b_peak, b_cpu = summary("baseline")
    print("runs: %d each, alternating, under Xvfb%s" % (args.runs, ", on cores " + args.cores if args.cores else ""))
    print("%-10s %12s %14s %14s" % ("", "median ms", "peak RSS MiB", "CPU ms"))
    print("%-10s %12.1f %14.1f %14.1f" % ("baseline", b_ms, b_peak, b_cpu))
    print("%-10s %12.1f %14.1f %14.1f" % ("game", g_ms, g_peak, g_cpu))
    print("ratio      %12.2f %14.2f %14.2f" % (g_ms / b_ms, g_peak / b_peak, g_cpu / b_cpu))
    print("(CPU ms: user and system time of all threads, to the exit after the first frame)")
    if not args.held:
        return
    print()
    print("held at 540x960: VmHWM MiB, median of %d each, alternating" % args.held)
    print("%-10s %14s %14s" % ("", "home at 5 s", "after a game"))
    medians = {}
    for name in ("baseline", "game"):
        medians[name] = [statistics.median(f[k] for f in holding[name]) for k in (0, 1)]
        print("%-10s %14.1f %14.1f" % (name, *medians[name]))
    print("ratio      %14.2f %14.2f" % tuple(g / b for g, b in zip(medians["game"], medians["baseline"])))
    print("(the baseline's second figure: after its page was pushed and popped)")


if __name__ == "__main__":
    main()
