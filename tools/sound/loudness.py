"""Loudness and peak measures shared by the sound generator and its checker.

Loudness is measured on a K-weighted copy of the signal (the broadcast
loudness pre-filter: a +4 dB shelf above ~1.7 kHz and a high-pass near
40 Hz), so bright scratches and dull thuds that measure alike also sound
alike.  Effects are levelled by their short-term loudness: the highest RMS
over any 100 ms window (10 ms hop), so a click and a door are about equally
loud at their loudest moment, whatever their length or silent tails.
The music is levelled by its K-weighted RMS over the whole loop and sits
below the effects so they stay readable over it.  Values are dB relative to
full scale of the weighted signal.
"""
import math

from dsp import fx

EFFECT_TARGET_DB = -18.0        # generator aims here
EFFECT_BAND_DB = (-22.0, -14.0)  # checker accepts this band
MUSIC_TARGET_DB = -24.0
MUSIC_BAND_DB = (-28.0, -20.0)
PEAK_CEILING_DB = -1.5          # generator keeps peaks below this
PEAK_LIMIT_DB = -0.5            # checker rejects peaks at or above this

# sox effects approximating the K-weighting pre-filter.
K_WEIGHTING = ["highpass", "38", "0.5q", "treble", "4", "1681", "0.707q"]

WINDOW_S = 0.100
HOP_S = 0.010


def to_db(v):
    return 20.0 * math.log10(v) if v > 0 else -math.inf


def peak_db(x):
    return to_db(max((abs(v) for v in x), default=0.0))


def rms_db(x):
    if not x:
        return -math.inf
    return to_db(math.sqrt(sum(v * v for v in x) / len(x)))


def loudness_db(x):
    """Short-term loudness of a mono 44.1 kHz effect."""
    return short_term_db(fx(x, *K_WEIGHTING))


def music_loudness_db(interleaved, channels=2):
    """K-weighted RMS of a whole (interleaved) 44.1 kHz music loop."""
    return rms_db(fx(interleaved, *K_WEIGHTING, channels=channels))


def short_term_db(x, rate=44100):
    """Highest RMS over any 100 ms window; a clip shorter than the window is
    measured as a whole."""
    n = len(x)
    if n == 0:
        return -math.inf
    win = min(n, int(WINDOW_S * rate))
    hop = max(1, int(HOP_S * rate))
    acc = [0.0]
    s = 0.0
    for v in x:
        s += v * v
        acc.append(s)
    best = max(acc[i + win] - acc[i] for i in range(0, n - win + 1, hop))
    best = max(best, acc[n] - acc[n - win])
    return to_db(math.sqrt(best / win))
