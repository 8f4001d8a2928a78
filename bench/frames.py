#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Frame pacing: the time between swapped frames while the chooser scrolls,
a game page slides in and the gallows clip plays, against the empty-window
baseline sliding to an empty page. Game and baseline run alternately under
one Xvfb server with the xcb platform on the software renderer, at each size.

usage: bench/frames.py [BUILD_DIR] [RUNS] [WxH ...]
"""
import math
import os
import statistics
import subprocess
import sys

import xvfb

build = sys.argv[1] if len(sys.argv) > 1 else "build/default"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
sizes = sys.argv[3:] or ["540x960", "1080x2340"]
game = os.path.join(build, "bin", "bench_frames")
baseline = os.path.join(build, "bin", "bench_baseline")


def run(command, env):
    """Runs one benchmark process: {part: (display interval, [intervals])}."""
    out = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env,
                         timeout=120).stdout.decode()
    parts = {}
    for line in out.splitlines():
        words = line.split()
        if len(words) >= 4 and words[1] == "display-ms" and words[3] == "intervals-ms":
            parts[words[0]] = (float(words[2]), [float(w) for w in words[4:]])
    if not parts:
        raise SystemExit("%s failed: %r" % (command[0], out))
    return parts


def percentile(values, p):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(p / 100.0 * len(ordered)) - 1)]


def main():
    server, display = xvfb.start(190, "2600x3300x24")
    # The threaded loop paces frames to the display, as a phone's does; the
    # software loop's basic variant draws as fast as it can instead.
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_QUICK_BACKEND="software",
               QSG_RENDER_LOOP="threaded")
    results = {}
    try:
        for size in sizes:
            w, h = size.split("x")
            for _ in range(runs):
                for who, command in (("game", [game, w, h]), ("baseline", [baseline, "--frames", w, h])):
                    for part, (display_ms, intervals) in run(command, env).items():
                        # The first interval runs from the tap to the first
                        # frame that shows it: the latency, kept apart from
                        # the pacing of the frames that follow.
                        entry = results.setdefault((size, who, part), [display_ms, [], []])
                        entry[1].append(intervals[0])
                        entry[2].extend(intervals[1:])
    finally:
        server.terminate()

    print("runs: %d each, alternating, under Xvfb, software renderer (threaded loop)" % runs)
    print("frame intervals in ms; latency: from the tap (swipe, key) to its first frame, median and worst")
    print("%-10s %-15s %6s %7s %6s %6s %9s %6s %13s" %
          ("size", "part", "frames", "median", "p95", "max", ">2x disp", "ratio", "latency"))
    for size in sizes:
        reference = percentile(results[(size, "baseline", "slide")][2], 95)
        for who, part in (("baseline", "slide"), ("game", "slide"), ("game", "clip"), ("game", "scroll")):
            display_ms, latencies, intervals = results[(size, who, part)]
            p95 = percentile(intervals, 95)
            late = sum(1 for i in intervals if i > 2 * display_ms)
            print("%-10s %-15s %6d %7.1f %6.1f %6.1f %9d %6.2f %6.1f %6.1f" %
                  (size, who + " " + part, len(intervals), statistics.median(intervals), p95,
                   max(intervals), late, p95 / reference, statistics.median(latencies), max(latencies)))
    print("display interval %.1f ms; ratio: p95 against the baseline slide's at the same size"
          % results[(sizes[0], "baseline", "slide")][0])


if __name__ == "__main__":
    main()
