#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Idle cost: CPU time and wake-ups over SECONDS with no input on the home
screen and on a game screen, against the empty-window baseline, all three at
once under one Xvfb server, ROUNDS times.

usage: bench/idle.py [BUILD_DIR] [SECONDS] [ROUNDS] [--threads]
"""
import os
import subprocess
import sys

import xvfb

args = [a for a in sys.argv[1:] if not a.startswith("--")]
build = args[0] if len(args) > 0 else "build/default"
seconds = args[1] if len(args) > 1 else "30"
rounds = int(args[2]) if len(args) > 2 else 1
show_threads = "--threads" in sys.argv
bin_dir = os.path.join(build, "bin")
names = ("baseline", "home", "game")


def one_round(env):
    runs = {
        "baseline": [os.path.join(bin_dir, "bench_baseline"), "--idle-seconds", seconds],
        "home": [os.path.join(bin_dir, "bench_idle"), "home", seconds],
        "game": [os.path.join(bin_dir, "bench_idle"), "game", seconds],
    }
    processes = {k: subprocess.Popen(v, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
                 for k, v in runs.items()}
    result = {}
    for name, p in processes.items():
        out = p.communicate()[0].decode()
        entry = {"threads": []}
        for line in out.splitlines():
            words = line.split(None, 2)
            if words[0] == "idle-cpu-ms":
                entry["cpu"] = float(words[1])
            elif words[0] == "idle-wakeups":
                entry["wakeups"] = int(words[1])
            elif words[0] == "idle-thread":
                entry["threads"].append((int(words[1]), words[2]))
        if "cpu" not in entry or "wakeups" not in entry:
            raise SystemExit("%s failed: %r" % (name, out))
        result[name] = entry
    return result


def main():
    server, display = xvfb.start(140)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    try:
        results = [one_round(env) for _ in range(rounds)]
    finally:
        server.terminate()

    print("over %s s with no input, side by side, %d round(s)" % (seconds, rounds))
    print("%-9s %14s %14s" % ("", "CPU ms", "wake-ups"))
    for name in names:
        cpu = " ".join("%.1f" % r[name]["cpu"] for r in results)
        woken = " ".join("%d" % r[name]["wakeups"] for r in results)
        print("%-9s %14s %14s" % (name, cpu, woken))
    print("wake-ups beyond the baseline's: %s" % ", ".join(
        "%s %s" % (name, " ".join("%+d" % (r[name]["wakeups"] - r["baseline"]["wakeups"]) for r in results))
        for name in ("home", "game")))
    if show_threads:
        for i, r in enumerate(results):
            for name in names:
                print("round %d %s: %s" % (i + 1, name, ", ".join("%s %d" % (t, n) for n, t in r[name]["threads"])))


if __name__ == "__main__":
    main()
