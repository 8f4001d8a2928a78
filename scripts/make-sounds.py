#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesise the game's win and lose sounds into assets/sounds/.

    python3 scripts/make-sounds.py [output-folder]

Uses only the standard library. The random generator has a fixed seed, so
running the script again writes byte-identical files.

- snd.wav  (win):  a bright rising chime arpeggio, C major, about 0.85 s.
- snd2.wav (lose): a soft descending "wah-wah" figure, about 1.1 s.

Both are 16-bit PCM mono at 44100 Hz, normalised to a peak of -3 dBFS, with
short fades at both ends so they never click when started or cut off.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 44100
PEAK_DBFS = -3.0
SEED = 20240611


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, start_s, samples):
    start = int(round(start_s * RATE))
    end = start + len(samples)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    for i, v in enumerate(samples):
        buf[start + i] += v


def smoothstep(x):
    x = min(max(x, 0.0), 1.0)
    return x * x * (3.0 - 2.0 * x)


def chime(freq, seconds, decay, attack, rng):
    """One bell-like note: a sine with a few soft overtones, including the
    slightly out-of-tune partial that makes a struck bar sound like a chime.
    Two voices a hair apart in pitch give it a little shimmer."""
    n = int(round(seconds * RATE))
    partials = [(1.0, 1.0, 1.0), (2.0, 0.28, 0.6), (3.0, 0.08, 0.45),
                (2.76, 0.10, 0.35)]  # (ratio, level, decay scale)
    detune = 1.0 + rng.uniform(0.0008, 0.0016)
    phases = [rng.uniform(0.0, 2.0 * math.pi) for _ in partials]
    out = []
    for i in range(n):
        t = i / RATE
        env_a = smoothstep(t / attack)
        v = 0.0
        for (ratio, level, dscale), ph in zip(partials, phases):
            env = math.exp(-t / (decay * dscale))
            w = 2.0 * math.pi * freq * ratio * t
            v += level * env * (math.sin(w + ph) + 0.5 * math.sin(w * detune + ph))
        # fade the tail of the note to exact zero
        tail = smoothstep((seconds - t) / 0.03)
        out.append(v * env_a * tail)
    return out


def win_sound(rng):
    # C5 E5 G5 C6, then a soft E6 sparkle on top
    notes = [(0.00, 523.25), (0.085, 659.25), (0.17, 783.99), (0.255, 1046.50)]
    total = 0.85
    buf = silence(total)
    for onset, f in notes:
        length = total - onset
        decay = 0.16 if f < 1000 else 0.26
        mix_into(buf, onset, chime(f, length, decay, 0.012, rng))
    sparkle = chime(1318.51, total - 0.34, 0.18, 0.02, rng)
    mix_into(buf, 0.34, [0.35 * v for v in sparkle])
    return buf[:int(round(total * RATE))]


def wah_note(freq, seconds, vibrato, rng):
    """A muted-horn style note: a few harmonics whose brightness swells and
    falls ("wah"), with a gentle volume envelope and optional vibrato."""
    n = int(round(seconds * RATE))
    harmonics = 7
    phase = [rng.uniform(0.0, 2.0 * math.pi) for _ in range(harmonics)]
    base_phase = 0.0
    out = []
    attack, release = 0.035, 0.07
    for i in range(n):
        t = i / RATE
        x = t / seconds
        # brightness opens quickly and closes slowly: the "wah"
        bright = 0.15 + 0.55 * math.sin(math.pi * min(1.0, x * 1.6)) ** 2 * (1.0 - 0.5 * x)
        f = freq
        if vibrato:
            depth = 0.012 * smoothstep((t - 0.12) / 0.15)
            f = freq * (1.0 + depth * math.sin(2.0 * math.pi * 5.2 * t))
        base_phase += 2.0 * math.pi * f / RATE
        v = 0.0
        level = 1.0
        for k in range(1, harmonics + 1):
            v += level * math.sin(k * base_phase + phase[k - 1]) / k
            level *= bright
        env = smoothstep(t / attack) * smoothstep((seconds - t) / release)
        out.append(v * env)
    return out


def lose_sound(rng):
    # G4, F#4, F4, then a longer E4 that wobbles and fades
    notes = [(0.00, 392.00, 0.24, False), (0.26, 369.99, 0.24, False),
             (0.52, 349.23, 0.24, False), (0.78, 329.63, 0.36, True)]
    total = 1.14
    buf = silence(total)
    for onset, f, length, vib in notes:
        note = wah_note(f, length, vib, rng)
        if vib:
            # let the last note die away rather than stop
            m = len(note)
            note = [v * (1.0 - 0.6 * i / m) for i, v in enumerate(note)]
        mix_into(buf, onset, note)
    return buf[:int(round(total * RATE))]


def finish(samples):
    """Remove any DC offset, fade both ends and scale to the target peak."""
    mean = sum(samples) / len(samples)
    s = [v - mean for v in samples]
    fade_in, fade_out = int(0.004 * RATE), int(0.02 * RATE)
    for i in range(fade_in):
        s[i] *= i / fade_in
    for i in range(fade_out):
        s[-1 - i] *= i / fade_out
    peak = max(abs(v) for v in s)
    gain = (10.0 ** (PEAK_DBFS / 20.0)) / peak
    return [v * gain for v in s]


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32768, min(32767, int(round(v * 32767)))))
                      for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    rng = random.Random(SEED)
    for name, make in (("snd.wav", win_sound), ("snd2.wav", lose_sound)):
        samples = finish(make(rng))
        path = os.path.join(out_dir, name)
        write_wav(path, samples)
        print("%s: %.2f s" % (os.path.normpath(path), len(samples) / RATE))


if __name__ == "__main__":
    main()
