#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screen changes, measured from outside the game: the time from the release of
a tap to the first frame that shows the next screen, for every move of
bench_screens (the game) against bench_baseline --screens (stock Qt Quick
Controls pushing and popping a page of a title, a word row and 33 letter
buttons). Both run alternately under one Xvfb server with the xcb platform,
at each size, on OpenGL (Mesa's llvmpipe) and on the software renderer, with
accessibility on (an AT-SPI bus, QT_LINUX_ACCESSIBILITY_ALWAYS_ON).

The taps go through the X server (XTest); a frame is a damage event on the
window (XDamage), and it shows the next screen when the window's pixels,
sampled in rows across the window, differ from those read just before the
release (rows through the tapped control and a blinking text cursor are left
out: they change with the tap itself).

usage: bench/screens.py [BUILD_DIR] [ROUNDS] [--sizes 540x960,1080x2340]
                        [--renderers gl,software] [--no-a11y]
"""
import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import statistics
import subprocess
import sys
import time

import xvfb

SAMPLE_ROWS = 32


class X:
    """The few Xlib, XTest and XDamage calls the benchmark needs."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.xdamage = ctypes.CDLL("libXdamage.so.1")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise SystemExit("cannot open display %s" % display)
        vp, ul, i = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int
        self.x11.XConnectionNumber.argtypes = [vp]
        self.x11.XPending.argtypes = [vp]
        self.x11.XNextEvent.argtypes = [vp, vp]
        self.x11.XFlush.argtypes = [vp]
        self.x11.XSync.argtypes = [vp, i]
        self.x11.XFree.argtypes = [vp]
        self.x11.XGetImage.restype = vp
        self.x11.XGetImage.argtypes = [vp, ul, i, i, ctypes.c_uint, ctypes.c_uint, ul, i]
        self.xtst.XTestFakeMotionEvent.argtypes = [vp, i, i, i, ul]
        self.xtst.XTestFakeButtonEvent.argtypes = [vp, ctypes.c_uint, i, ul]
        self.xdamage.XDamageQueryExtension.argtypes = [vp, ctypes.POINTER(i), ctypes.POINTER(i)]
        self.xdamage.XDamageCreate.restype = ul
        self.xdamage.XDamageCreate.argtypes = [vp, ul, i]
        self.xdamage.XDamageDestroy.argtypes = [vp, ul]
        self.xdamage.XDamageSubtract.argtypes = [vp, ul, ul, ul]
        event_base, error_base = i(), i()
        if not self.xdamage.XDamageQueryExtension(self.dpy, ctypes.byref(event_base), ctypes.byref(error_base)):
            raise SystemExit("no DAMAGE extension")
        self.damage_event = event_base.value  # + XDamageNotify (0)
        self.fd = self.x11.XConnectionNumber(self.dpy)
        self.event = (ctypes.c_long * 24)()
        self.damage = 0

    def watch(self, window):
        self.window = window
        self.damage = self.xdamage.XDamageCreate(self.dpy, window, 3)  # XDamageReportNonEmpty
        self.x11.XSync(self.dpy, 0)

    def unwatch(self):
        if self.damage:
            self.xdamage.XDamageDestroy(self.dpy, self.damage)
            self.x11.XSync(self.dpy, 0)
            self.damage = 0

    def drain(self):
        """Forgets the damage so far; the next event is a new frame."""
        while self.x11.XPending(self.dpy):
            self.x11.XNextEvent(self.dpy, self.event)
        self.xdamage.XDamageSubtract(self.dpy, self.damage, 0, 0)
        self.x11.XSync(self.dpy, 0)
        while self.x11.XPending(self.dpy):
            self.x11.XNextEvent(self.dpy, self.event)

    def next_frame(self, deadline):
        """The time of the next damage to the window, or None at the deadline."""
        while True:
            while self.x11.XPending(self.dpy):
                self.x11.XNextEvent(self.dpy, self.event)
                if ctypes.cast(self.event, ctypes.POINTER(ctypes.c_int))[0] == self.damage_event:
                    now = time.monotonic()
                    self.xdamage.XDamageSubtract(self.dpy, self.damage, 0, 0)
                    self.x11.XFlush(self.dpy)
                    return now
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.fd], [], [], left)

    def rows(self, width, ys, height=1):
        """The window's pixels in the given rows."""
        out = []
        for y in ys:
            image = self.x11.XGetImage(self.dpy, self.window, 0, y, width, height, 0xFFFFFFFF, 2)  # ZPixmap
            if not image:
                out.append(b"")
                continue
            # XImage: width, height, xoffset, format (ints), then char *data.
            data = ctypes.cast(image + 16, ctypes.POINTER(ctypes.c_void_p))[0]
            out.append(ctypes.string_at(data, width * height * 4))
            self.x11.XFree(data)
            self.x11.XFree(image)
        return out

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.x11.XFlush(self.dpy)

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1 if down else 0, 0)
        self.x11.XFlush(self.dpy)


def sample_rows(width, height, ignored):
    """Rows spread over the window, none through an ignored rectangle."""
    margin = 12  # a focus ring or a ripple reaches a little past its control
    ys = []
    for k in range(SAMPLE_ROWS):
        y = int((k + 0.5) * height / SAMPLE_ROWS)
        if any(ry - margin <= y < ry + rh + margin for _, ry, _, rh in ignored):
            continue
        ys.append(y)
    return ys


def dump(x, width, height, path, ys, before):
    rows = x.rows(width, [0], height)[0]
    rows = [rows[y * width * 4:(y + 1) * width * 4] for y in range(height)]
    with open(path, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (width, height))
        for row in rows:
            f.write(bytes(b for i in range(0, len(row), 4) for b in (row[i + 2], row[i + 1], row[i])))
    now = x.rows(width, ys)
    print(path, [y for y, a, b in zip(ys, before, now) if a != b], file=sys.stderr)


def walk(x, command, env, width, height):
    """Runs one process through its moves: [(move, ms)]; ms is None if no frame came."""
    # SCREENS_LOG=FILE: the processes' own output (e.g. QSG_RENDER_TIMING's) is
    # appended there; a pipe nobody reads would stop a talkative process.
    log = os.environ.get("SCREENS_LOG")
    errors = open(log, "ab") if log else subprocess.PIPE
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=errors, env=env)
    results = []
    try:
        for raw in process.stdout:
            words = raw.decode().split()
            if not words:
                continue
            if words[0] == "window":
                x.watch(int(words[1]))
            elif words[0] == "tap":
                name, delay = words[1], int(words[2]) / 1000.0
                if log:
                    errors.write(("## %s %s\n" % (command[0], name)).encode())
                    errors.flush()
                numbers = [int(w) for w in words[3:]]
                tx, ty, tw, th = numbers[:4]
                ignored = [tuple(numbers[i:i + 4]) for i in range(4, len(numbers), 4)]
                ys = sample_rows(width, height, ignored)
                if os.environ.get("SCREENS_DUMP"):
                    dump(x, width, height, "%s/%s-%d-idle.ppm" % (os.environ["SCREENS_DUMP"], name, len(results)), ys, [])
                x.move(tx + tw // 2, ty + th // 2)
                if os.environ.get("SCREENS_DUMP"):
                    time.sleep(0.15)
                    dump(x, width, height, "%s/%s-%d-hover.ppm" % (os.environ["SCREENS_DUMP"], name, len(results)), ys, [])
                x.button(True)
                time.sleep(0.15)  # the control shows its press
                x.drain()
                before = x.rows(width, ys)
                if os.environ.get("SCREENS_DUMP"):
                    dump(x, width, height, "%s/%s-%d-before.ppm" % (os.environ["SCREENS_DUMP"], name, len(results)), ys, before)
                released = time.monotonic()
                x.button(False)
                if delay:
                    # A move due later (a timer that may run some per cent
                    # early): the picture it starts from is the one a little
                    # before it can be due.
                    time.sleep(max(0.0, delay * 0.9))
                    x.drain()
                    before = x.rows(width, ys)
                deadline = released + delay + 5.0
                frame = None
                while frame is None:
                    at = x.next_frame(deadline)
                    if at is None:
                        break
                    if x.rows(width, ys) != before:
                        frame = at
                        if os.environ.get("SCREENS_DUMP"):
                            dump(x, width, height, "%s/%s-%d.ppm" % (os.environ["SCREENS_DUMP"], name, len(results)), ys, before)
                due = released
                if delay:
                    # The game says when its timer ran, on the same clock.
                    line = process.stdout.readline().decode().split()
                    if len(line) != 2 or line[0] != "due":
                        raise SystemExit("expected the due time, got %r" % line)
                    due = int(line[1]) / 1e9
                results.append((name, None if frame is None else (frame - due) * 1000.0))
            elif words[0] == "end":
                break
    finally:
        x.unwatch()
        if log:
            errors.close()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    if process.returncode not in (0, None) or not results:
        raise SystemExit("%s failed (%s): %s" % (command[0], process.returncode,
                                                 process.stderr.read().decode() if process.stderr else "see " + log))
    return results


def start_accessibility():
    """An AT-SPI bus for the session, as a screen reader's desktop has."""
    launcher = "/usr/libexec/at-spi-bus-launcher"
    if not os.path.exists(launcher):
        raise SystemExit("no at-spi-bus-launcher (Debian package at-spi2-core); use --no-a11y")
    bus = subprocess.Popen([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.8)
    subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return bus


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build/default")
    parser.add_argument("rounds", nargs="?", type=int, default=3)
    parser.add_argument("--sizes", default="540x960,1080x2340")
    parser.add_argument("--renderers", default="gl,software")
    parser.add_argument("--no-a11y", action="store_true")
    args = parser.parse_args()

    if not args.no_a11y and os.environ.get("AHORCADO_SCREENS_BUS") != "1":
        if not shutil.which("dbus-run-session"):
            raise SystemExit("no dbus-run-session (Debian package dbus); use --no-a11y")
        os.environ["AHORCADO_SCREENS_BUS"] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)

    game = os.path.join(args.build, "bin", "bench_screens")
    baseline = os.path.join(args.build, "bin", "bench_baseline")
    sizes = args.sizes.split(",")
    renderers = args.renderers.split(",")
    bus = None if args.no_a11y else start_accessibility()
    server, display = xvfb.start(150, "2600x3300x24")
    x = X(display)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    if not args.no_a11y:
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    results = {}  # (renderer, size, move) -> [ms]
    order = {}
    try:
        for renderer in renderers:
            renv = dict(env)
            if renderer == "software":
                renv.update(QT_QUICK_BACKEND="software", QSG_RENDER_LOOP="threaded")
            for size in sizes:
                w, h = (int(n) for n in size.split("x"))
                for _ in range(args.rounds):
                    for command in ([game, str(w), str(h)], [baseline, "--screens", str(w), str(h), "3"]):
                        for move, ms in walk(x, command, renv, w, h):
                            order.setdefault(move, len(order))
                            results.setdefault((renderer, size, move), []).append(ms)
    finally:
        server.terminate()
        if bus:
            bus.terminate()

    print("rounds: %d, game and baseline alternating, under Xvfb, accessibility %s" %
          (args.rounds, "off" if args.no_a11y else "on"))
    print("release of the tap to the first frame of the next screen, ms; ratios against the stock page's")
    print("push (forward moves) or pop (moves back to a screen seen before), median and worst")
    moves = sorted(order, key=order.get)
    for renderer in renderers:
        for size in sizes:
            def figures(move):
                values = results.get((renderer, size, move), [])
                good = [v for v in values if v is not None]
                return good, len(values) - len(good)
            push, _ = figures("stock-push")
            pop, _ = figures("stock-pop")
            print()
            print("%s, %s" % (renderer, size))
            print("%-18s %5s %8s %8s %7s %7s" % ("move", "runs", "median", "worst", "ratio", "worst"))
            for move in moves:
                values, missing = figures(move)
                if not values:
                    print("%-18s   no frame seen" % move)
                    continue
                back = move.startswith("stock-pop") or move.endswith(">home") or move in (
                    "game>chooser", "newword>wordlist", "wordlist>editor", "question>wordlist")
                reference = pop if back else push
                med, worst = statistics.median(values), max(values)
                line = "%-18s %5d %8.1f %8.1f" % (move, len(values), med, worst)
                if reference:
                    line += " %7.2f %7.2f" % (med / statistics.median(reference), worst / max(reference))
                if missing:
                    line += "  (%d without a frame)" % missing
                print(line)


if __name__ == "__main__":
    main()
