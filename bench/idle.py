#!/usr/bin/env python3
"""Idle cost: CPU time over SECONDS with no input on the home screen and on a
game screen, against the empty-window baseline, all three at once under one
Xvfb server.

usage: bench/idle.py [BUILD_DIR] [SECONDS]
"""
import os
import subprocess
import sys
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build/default"
seconds = sys.argv[2] if len(sys.argv) > 2 else "30"
bin_dir = os.path.join(build, "bin")

display = ":%d" % (140 + os.getpid() % 50)
server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(1.0)
env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
try:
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
        result[name] = float(out.split()[-1])
finally:
    server.terminate()

print("CPU time over %s s with no input (side by side):" % seconds)
for name in ("baseline", "home", "game"):
    ratio = result[name] / result["baseline"] if result["baseline"] > 0 else float("nan")
    print("%-9s %8.1f ms   ratio %.2f" % (name, result[name], ratio))
