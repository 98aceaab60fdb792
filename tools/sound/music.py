"""The background music: a calm, slightly uneasy 12-bar loop in A minor.

A soft pad, a low bass, a music-box melody and a quiet harp-like arpeggio.
The loop is seamless by construction: every note that rings past the last
bar is wrapped onto the first, and the reverb is run over three copies of
the loop so the middle copy, which is kept, is already in its steady state.
"""
import math

from dsp import SR, fx, modal, ns, tone

BEAT_S = 0.9                 # 66.7 beats a minute
BAR_S = 4 * BEAT_S
EIGHTH_S = BEAT_S / 2
BARS = 12
LOOP_N = ns(BAR_S) * BARS    # 43.2 s, a whole number of bars

# Per bar: bass note, pad voicing (MIDI), and an optional change of voicing
# on beat 3.  Am9 | Fmaj7 | Dm9 | E7sus4 E7 | Am | Fmaj7#11 | G6 | Esus4 E |
# Dm9 | Bbmaj7#11 | Fmaj9 | E7b9  -- the flat sixth and ninth keep it uneasy.
CHORDS = [
    (45, [57, 60, 64, 71], None),
    (41, [53, 57, 60, 64], None),
    (38, [53, 60, 64, 69], None),
    (40, [57, 59, 62, 64], [56, 59, 62, 64]),
    (45, [57, 60, 64, 69], None),
    (41, [57, 60, 64, 71], None),
    (43, [55, 59, 62, 64], None),
    (40, [57, 59, 64, 69], [56, 59, 64, 68]),
    (38, [53, 57, 60, 64], None),
    (46, [53, 57, 62, 64], None),
    (41, [57, 60, 64, 67], None),
    (40, [56, 59, 62, 65], None),
]

# Music-box melody per bar: (eighth within the bar, MIDI note).
MELODY = [
    [(0, 76), (2, 81), (3, 83), (4, 84)],
    [(0, 83), (2, 81), (4, 76)],
    [(0, 74), (2, 77), (3, 81), (4, 76)],
    [(0, 74), (2, 72), (3, 71), (5, 68)],
    [(0, 69), (2, 72), (3, 76), (4, 81), (6, 83), (7, 84)],
    [(0, 83), (3, 81), (4, 76)],
    [(0, 74), (2, 76), (3, 79), (4, 83), (6, 81), (7, 79)],
    [(0, 81), (4, 80)],
    [(0, 77), (2, 76), (3, 74), (4, 81)],
    [(0, 81), (2, 77), (4, 76), (6, 74)],
    [(0, 72), (2, 76), (3, 79), (4, 81), (7, 79)],
    [(0, 77), (2, 76), (4, 74), (6, 71)],
]

ARPEGGIO_ORDER = [0, 1, 2, 3, 2, 1, 2, 3]


def hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


class Loop:
    """A stereo buffer of one loop length; writing past the end wraps."""

    def __init__(self):
        self.left = [0.0] * LOOP_N
        self.right = [0.0] * LOOP_N

    def add(self, sig, at_s, gain, pan):
        """pan -1 (left) .. 1 (right), constant power."""
        a = (pan + 1.0) * math.pi / 4.0
        gl, gr = gain * math.cos(a), gain * math.sin(a)
        start = int(round(at_s * SR)) % LOOP_N
        for buf, g in ((self.left, gl), (self.right, gr)):
            pos, i = start, 0
            while i < len(sig):
                take = min(len(sig) - i, LOOP_N - pos)
                seg = sig[i:i + take]
                buf[pos:pos + take] = [b + g * v for b, v in zip(buf[pos:pos + take], seg)]
                i += take
                pos = 0


def envelope(n, attack_n, release_n):
    """Slow rise, hold, slow fall (raised-cosine edges) over n samples."""
    out = [1.0] * n
    for i in range(min(attack_n, n)):
        out[i] = 0.5 - 0.5 * math.cos(math.pi * i / attack_n)
    for i in range(min(release_n, n)):
        out[n - 1 - i] = 0.5 - 0.5 * math.cos(math.pi * i / release_n)
    return out


def pad_note(freq, seconds):
    """Two slightly detuned triangles, darkened: a soft string-like pad."""
    a = tone("triangle", freq * 0.9985, seconds)
    b = tone("triangle", freq * 1.0015, seconds)
    return fx([x + y for x, y in zip(a, b)], "lowpass", 1400, "lowpass", 2200)


def write_pad(loop):
    for bar, (_, voicing, change) in enumerate(CHORDS):
        parts = [(voicing, 0.0, BAR_S)] if change is None else [(voicing, 0.0, BAR_S / 2), (change, BAR_S / 2, BAR_S / 2)]
        for notes, offset, length in parts:
            seconds = length + 1.6
            env = envelope(ns(seconds), ns(1.0 if offset == 0 else 0.5), ns(1.6))
            for k, m in enumerate(notes):
                sig = [v * e for v, e in zip(pad_note(hz(m), seconds), env)]
                loop.add(sig, bar * BAR_S + offset - 0.3, 0.08, -0.5 + k / 3.0)


def write_bass(loop):
    for bar, (root, _, _) in enumerate(CHORDS):
        f = hz(root)
        sig = modal([(f, 1.0, 1.4), (2 * f, 0.35, 0.6), (3 * f, 0.1, 0.3)], BAR_S + 1.0, attack=0.03)
        loop.add(sig, bar * BAR_S, 0.3, 0.0)


def music_box(freq, seconds):
    """Plucked steel tine: bright attack, a slightly sharp second partial."""
    return modal([(freq, 1.0, 0.9), (freq * 2.005, 0.22, 0.35), (freq * 5.8, 0.06, 0.08)], seconds, attack=0.002)


def write_melody(loop):
    for bar, notes in enumerate(MELODY):
        for eighth, m in notes:
            at = bar * BAR_S + eighth * EIGHTH_S
            sig = music_box(hz(m), 3.0)
            loop.add(sig, at, 0.22, 0.15)
            # Echo three eighths later on the other side, softer.
            loop.add(sig, at + 3 * EIGHTH_S, 0.08, -0.6)


def write_arpeggio(loop):
    for bar, (_, voicing, change) in enumerate(CHORDS):
        for step, idx in enumerate(ARPEGGIO_ORDER):
            notes = change if change is not None and step >= 4 else voicing
            f = hz(notes[idx] + 12)
            sig = modal([(f, 1.0, 0.35), (2 * f, 0.15, 0.12)], 1.4, attack=0.004)
            loop.add(sig, bar * BAR_S + step * EIGHTH_S, 0.1, -0.7 if step % 2 == 0 else 0.7)


def with_reverb(loop):
    """Hall reverb of the loop as if it had always been playing."""
    inter = [0.0] * (2 * LOOP_N)
    inter[0::2] = loop.left
    inter[1::2] = loop.right
    wet = fx(inter * 3, "reverb", "-w", 70, 45, 90, 80, 20, 0, channels=2)
    mid = wet[2 * LOOP_N:4 * LOOP_N]
    return [d + 0.45 * w for d, w in zip(inter, mid)]


def render():
    """Interleaved stereo samples of exactly one loop."""
    loop = Loop()
    write_pad(loop)
    write_bass(loop)
    write_melody(loop)
    write_arpeggio(loop)
    return with_reverb(loop)
