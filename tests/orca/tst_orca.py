#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A game of two players played by typed letters under the Orca screen reader,
each guess and the lost word checked in what Orca says (its debug log).

Everything runs in a private session: a virtual X server, a session bus, the
accessibility bus, Orca with speech and braille off (it still writes what it
would say to its log), and the game. Every step waits for a line of the log or
a process with a generous bound; every process started here is ended here.
Exits 77 (a skip) with a message where Orca or the tools are not installed.

    tst_orca.py GAME_BINARY
"""

import ctypes
import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
BOUND = 60.0  # seconds any one wait may take; nothing here is timed
WORD = "casa"
# Hits among ten misses: the last one loses the game.
GUESSES = ["c", "b", "a", "d", "e", "f", "g", "h", "i", "j", "k", "l"]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def end_with_parent():
    """In a child: the kernel ends it when this test is killed outright (a
    test runner's timeout), so nothing is left running."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


class Session:
    def __init__(self, game):
        self.game = game
        self.dir = tempfile.mkdtemp(prefix="ahorcado-orca-")
        self.processes = []
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.dir,
            "XDG_RUNTIME_DIR": os.path.join(self.dir, "run"),
            "XDG_CONFIG_HOME": os.path.join(self.dir, "config"),
            "XDG_DATA_HOME": os.path.join(self.dir, "data"),
            "XDG_CACHE_HOME": os.path.join(self.dir, "cache"),
            "LANG": "C.UTF-8",
            "NO_AT_BRIDGE": "0",
            "GTK_A11Y": "atspi",
        }
        # A sanitizer build's options reach the game.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]
        for d in ("run", "config", "data", "cache", "prefs", "game"):
            os.makedirs(os.path.join(self.dir, d), mode=0o700, exist_ok=True)
        # Orca writes its log through Python's buffered files: to a terminal
        # they are written a line at a time, so it writes to one of ours.
        self.master, self.slave = os.openpty()
        self.lines = []
        self.lock = threading.Lock()
        threading.Thread(target=self.collect, daemon=True).start()
        self.read = 0  # how many log lines the checks have gone past

    def collect(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *done, pending = pending.split(b"\n")
            with self.lock:
                self.lines.extend(line.decode("utf-8", "replace").rstrip("\r") for line in done)

    def start(self, args, env=None, **kw):
        p = subprocess.Popen(args, env=env or self.env, stdin=subprocess.DEVNULL, start_new_session=True,
                             preexec_fn=end_with_parent, **kw)
        self.processes.append(p)
        return p

    def run(self, args, timeout=BOUND):
        return subprocess.run(args, env=self.env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=timeout)

    def close(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for p in reversed(self.processes):
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                p.wait()
        os.close(self.slave)
        # Kept where asked, to read what Orca did.
        if os.environ.get("ORCA_TEST_LOG"):
            with open(os.environ["ORCA_TEST_LOG"], "w", encoding="utf-8") as f:
                f.write("\n".join(self.logged()) + "\n")
        shutil.rmtree(self.dir, ignore_errors=True)

    def until(self, what, check):
        """Waits until check() gives a true value, polling; fails past the bound."""
        end = time.monotonic() + BOUND
        while True:
            value = check()
            if value:
                return value
            for p in self.processes:
                if p.poll() is not None and p is not self.launcher:
                    fail("%s ended (%s) while waiting for %s" % (p.args[0], p.returncode, what))
            if time.monotonic() > end:
                fail("no %s within %d s; Orca said:\n  %s\nIts log ends:\n%s"
                     % (what, BOUND, "\n  ".join(self.spoken()), "\n".join(self.logged()[-30:])))
            time.sleep(0.05)

    def logged(self, since=0):
        with self.lock:
            return self.lines[since:]

    def spoken(self, since=0):
        return [m.group(1) for line in self.logged(since) for m in [re.search(r"SPEECH OUTPUT: '(.*?)'", line)] if m]

    def hear(self, what, pattern):
        """Waits for Orca to say something matching pattern after the last
        thing heard; returns it."""
        since = self.read

        def said():
            with self.lock:
                lines = self.lines[since:]
            for i, line in enumerate(lines):
                m = re.search(r"SPEECH OUTPUT: '(.*?)'", line)
                if m and re.search(pattern, m.group(1)):
                    return since + i + 1, m.group(1)
            return None

        at, text = self.until(what, said)
        self.read = at
        return text

    def key(self, *keys):
        # Through the XTEST extension, as a keyboard types: to the window
        # that has the focus.
        r = self.run(["xdotool", "key", "--delay", "0"] + list(keys))
        if r.returncode != 0:
            fail("xdotool key %s: %s" % (" ".join(keys), r.stderr))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    missing = [t for t in ("orca", "Xvfb", "dbus-daemon", "dbus-send", "xdotool", "pgrep") if not shutil.which(t)]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    if missing:
        print("SKIP: not installed: %s (scripts/install-deps installs them)" % ", ".join(missing), flush=True)
        return SKIP

    # Orca runs once a user: two runs of this test on one machine take turns.
    lock = open(os.path.join(tempfile.gettempdir(), "ahorcado-orca-%d.lock" % os.getuid()), "w")
    end = time.monotonic() + 5 * BOUND
    while True:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            break
        except BlockingIOError:
            if time.monotonic() > end:
                print("SKIP: another run of this test held the screen reader for %d s" % (5 * BOUND), flush=True)
                return SKIP
            time.sleep(0.2)
    # One already running (the player's own screen reader, say) is never
    # touched, and the test cannot run beside it.
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    if others.stdout.strip():
        print("SKIP: Orca already runs for this user (pid %s); it is left alone" % " ".join(others.stdout.split()),
              flush=True)
        return SKIP

    s = Session(os.path.abspath(sys.argv[1]))
    s.launcher = None
    try:
        # The X server tells its display once it listens.
        read, write = os.pipe()
        s.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x1100x24", "-nolisten", "tcp"],
                pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            display = f.readline().strip()
        if not display:
            fail("Xvfb gave no display")
        s.env["DISPLAY"] = ":" + display

        # A session bus of our own, its address once it listens.
        bus = s.start(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            fail("dbus-daemon gave no address")
        s.env["DBUS_SESSION_BUS_ADDRESS"] = address

        # The accessibility bus, and accessibility on.
        s.launcher = s.start([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        s.until("the accessibility bus", lambda: s.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"]).returncode == 0)
        for prop in ("IsEnabled", "ScreenReaderEnabled"):
            s.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                   "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:" + prop,
                   "variant:boolean:true"])

        # Orca, saying nothing aloud, writing all it says to its log.
        orca = s.start(["orca", "-u", os.path.join(s.dir, "prefs"), "-d", "speech", "-d", "braille",
                        "--debug-file=" + os.ttyname(s.slave)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def started():
            if orca.poll() is not None and subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                                          capture_output=True).returncode == 0:
                # The player's own began meanwhile.
                print("SKIP: another Orca started for this user meanwhile; it is left alone", flush=True)
                raise SystemExit(SKIP)
            return any("ORCA: Starting registry" in line for line in s.logged())

        s.until("Orca's start", started)

        game_env = dict(s.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        QT_QUICK_BACKEND="software", QT_ACCESSIBILITY="1")
        game = s.start([s.game, "--data-dir", os.path.join(s.dir, "game"), "--window-size", "540x960",
                        "--density", "160"], env=game_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def window():
            r = s.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)])
            ids = r.stdout.split()
            return ids[-1] if r.returncode == 0 and ids else None

        s.window = s.until("the game's window", window)
        # No window manager: the window takes the keyboard by itself.
        def focused():
            try:
                return s.run(["xdotool", "windowfocus", "--sync", s.window], timeout=10).returncode == 0
            except subprocess.TimeoutExpired:
                return False

        s.until("the keyboard's focus", focused)
        # The window is active once Orca names it; the home screen's first
        # button had the focus before, so the keys start from there.
        s.hear("the game's window", r"^(Ahorcado|Jugar)")

        # Two players: the word typed in the field, then played.
        s.key("Tab")
        s.hear("the two players' button", r"^Dos jugadores")
        s.key("Return")
        s.hear("the secret word's field", r"Palabra secreta")
        s.key(*WORD)
        s.key("Return")
        s.hear("the new word", r"Nueva palabra: hueco, hueco, hueco, hueco; 4 letras")

        misses = 0
        for letter in GUESSES:
            s.key(letter)
            hit = letter in WORD
            misses += 0 if hit else 1
            outcome = "acierto" if hit else "fallo"
            said = s.hear("the guess of %s" % letter.upper(),
                          r"%s: %s\. %d de 10 fallos\." % (re.escape(letter.upper()), outcome, misses))
            print("heard: " + said, flush=True)
        if not re.search(r"Perdiste: la palabra era casa", said, re.I):
            fail("the lost word was not said: " + said)
        print("PASS: every typed guess and the lost word were spoken", flush=True)
        return 0
    finally:
        s.close()


if __name__ == "__main__":
    # Asked to stop, it still ends everything it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main())
