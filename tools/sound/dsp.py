"""Signal building blocks for the sound generator: mono float lists at 44.1 kHz.

Everything is plain Python lists so the generator needs only the standard
library; the heavy filters run inside sox through a pipe, which keeps a full
rebuild to a few seconds.  Every random source takes an explicit
random.Random so each clip is the same on every run.
"""
import array
import math
import operator
import subprocess

SR = 44100
FX_HEADROOM = 0.25   # level at which signals are handed to sox
TWO_PI = 2.0 * math.pi


def ns(seconds):
    """Sample count of a duration."""
    return max(0, int(round(seconds * SR)))


def zeros(seconds):
    return [0.0] * ns(seconds)


def scale(x, gain):
    return [v * gain for v in x]


def mul(x, y):
    """Sample-wise product; the result is as long as the shorter input."""
    return list(map(operator.mul, x, y))


def place(dst, src, at=0.0, gain=1.0):
    """Mix src into dst starting at `at` seconds, growing dst when needed."""
    start = ns(at)
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    if gain != 1.0:
        src = [v * gain for v in src]
    dst[start:end] = map(operator.add, dst[start:end], src)
    return dst


def mix(*parts):
    """Sum of (signal, at, gain) triples."""
    out = []
    for sig, at, gain in parts:
        place(out, sig, at, gain)
    return out


def db(gain_db):
    return 10.0 ** (gain_db / 20.0)


# ---------------------------------------------------------------- sources

def noise(rng, seconds):
    """White noise in [-1, 1]."""
    r = rng.random
    return [2.0 * r() - 1.0 for _ in range(ns(seconds))]


def sine(freq, seconds, phase=0.0):
    w = TWO_PI * freq / SR
    return [math.sin(phase + w * i) for i in range(ns(seconds))]


def glide(f0, f1, seconds, shape=1.0):
    """Sine whose pitch moves from f0 to f1; shape > 1 lingers near f0."""
    n = ns(seconds)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        u = (i / n) ** shape if n else 0.0
        ph += TWO_PI * (f0 + (f1 - f0) * u) / SR
        out[i] = math.sin(ph)
    return out


def drift(freq_at, seconds, partials=((1, 1.0),)):
    """Oscillator whose pitch follows freq_at(t); partials are (harmonic
    number, amplitude) pairs, so motors and hums keep their timbre as they
    speed up."""
    n = ns(seconds)
    out = [0.0] * n
    ph = 0.0
    sin = math.sin
    for i in range(n):
        ph += TWO_PI * freq_at(i / SR) / SR
        out[i] = sum(a * sin(k * ph) for k, a in partials)
    return out


def wave(kind, freq, seconds, top=8000.0):
    """Band-limited square, saw or triangle built from its harmonics up to
    `top` Hz, so buzzes and beeps carry no aliasing hiss."""
    n = ns(seconds)
    out = [0.0] * n
    k = 1
    while k * freq < top:
        if kind == "saw":
            amp = 1.0 / k
        elif k % 2 == 0:
            amp = 0.0
        elif kind == "square":
            amp = 1.0 / k
        else:
            amp = (1.0 if k % 4 == 1 else -1.0) / (k * k)
        if amp:
            w = TWO_PI * freq * k / SR
            for i in range(n):
                out[i] += amp * math.sin(w * i)
        k += 1
    return out


def tone(kind, freq, seconds):
    """A plain long oscillator rendered by sox (fast for long notes)."""
    cmd = ["sox", "-R", "-D", "-V1", "-n", "-r", str(SR), "-c", "1", "-t", "f32", "-",
           "synth", "%.6f" % seconds, kind, "%.6f" % freq]
    res = subprocess.run(cmd, stdout=subprocess.PIPE, check=True)
    out = array.array("f")
    out.frombytes(res.stdout)
    return out.tolist()[:ns(seconds)]


def modal(modes, seconds, attack=0.0005):
    """A struck body: sum of (freq, amp, decay seconds) damped sines."""
    n = ns(seconds)
    out = [0.0] * n
    na = max(1, ns(attack))
    for freq, amp, tau in modes:
        w = TWO_PI * freq / SR
        k = math.exp(-1.0 / (tau * SR))
        g = amp
        m = min(n, ns(tau * 9.0))
        for i in range(m):
            a = g if i >= na else g * i / na
            out[i] += a * math.sin(w * i)
            g *= k
    return out


def pulses(rng, seconds, rate, jitter=0.0, width=1):
    """Impulse train (stick-slip friction, ratchets); rate in Hz may be a
    function of time so creaks can bend."""
    n = ns(seconds)
    out = [0.0] * n
    t = 0.0
    while True:
        r = rate(t) if callable(rate) else rate
        t += (1.0 / r) * (1.0 + jitter * (2.0 * rng.random() - 1.0))
        i = ns(t)
        if i >= n:
            break
        amp = 0.6 + 0.4 * rng.random()
        for k in range(width):
            if i + k < n:
                out[i + k] += amp * (1.0 - k / width)
    return out


# ---------------------------------------------------------------- envelopes

def env(points, seconds):
    """Piecewise-linear envelope through (time, level) points."""
    n = ns(seconds)
    out = [0.0] * n
    pts = sorted(points)
    j = 0
    for i in range(n):
        t = i / SR
        while j + 1 < len(pts) and pts[j + 1][0] <= t:
            j += 1
        t0, v0 = pts[j]
        if j + 1 < len(pts):
            t1, v1 = pts[j + 1]
            u = (t - t0) / (t1 - t0) if t1 > t0 else 1.0
            out[i] = v0 + (v1 - v0) * max(0.0, min(1.0, u))
        else:
            out[i] = v0
    return out


def decay(seconds, tau, attack=0.002):
    """Linear attack then exponential decay with time constant tau."""
    n = ns(seconds)
    na = max(1, ns(attack))
    k = math.exp(-1.0 / (tau * SR))
    out = [0.0] * n
    g = 1.0
    for i in range(n):
        if i < na:
            out[i] = i / na
        else:
            out[i] = g
            g *= k
    return out


def shaped(sig, points):
    """Multiply a signal by a piecewise-linear envelope over its length."""
    return mul(sig, env(points, len(sig) / SR))


def flutter(rng, seconds, rate, depth):
    """Random amplitude wobble between 1-depth and 1 (grain of friction
    sounds): a new target level `rate` times a second, smoothed."""
    n = ns(seconds)
    step = max(1, int(SR / rate))
    alpha = 1.0 - math.exp(-TWO_PI * rate / SR)
    out = [0.0] * n
    cur = tgt = 1.0
    for i in range(n):
        if i % step == 0:
            tgt = 1.0 - depth * rng.random()
        cur += (tgt - cur) * alpha
        out[i] = cur
    return out


# ---------------------------------------------------------------- sox pipe

def fx(x, *effects, channels=1):
    """Run float samples through a sox effects chain and read them back.
    sox works in fixed point and would clip anything beyond full scale, so
    the signal goes in at a quarter of full scale and comes back rescaled."""
    if not x:
        return []
    peak = max(abs(v) for v in x)
    if peak == 0.0:
        peak = 1.0
    cmd = ["sox", "-R", "-D", "-V1", "-t", "f32", "-r", str(SR), "-c", str(channels), "-",
           "-t", "f32", "-"] + [str(e) for e in effects]
    raw = array.array("f", [v * (FX_HEADROOM / peak) for v in x]).tobytes()
    res = subprocess.run(cmd, input=raw, stdout=subprocess.PIPE, check=True)
    out = array.array("f")
    out.frombytes(res.stdout)
    back = peak / FX_HEADROOM
    return [v * back for v in out]


def band(x, lo, hi):
    """Keep lo..hi Hz with two-pole high- and low-pass filters."""
    eff = []
    if lo:
        eff += ["highpass", lo]
    if hi:
        eff += ["lowpass", hi]
    return fx(x, *eff)


def reso(x, freq, q):
    """Resonant band-pass at freq with quality q."""
    return fx(x, "bandpass", freq, "%gq" % q)


def room(x, reverberance=30, damping=60, size=30, tail=0.4, wet_db=-6):
    """Dry signal plus a small-room reverb wet_db below it; pads the tail so
    the reverb is not cut off."""
    dry = x + zeros(tail)
    wet = fx(dry, "reverb", "-w", reverberance, damping, size, 100, 0, 0)
    return place(dry, wet, 0, db(wet_db))


# ---------------------------------------------------------------- finishing

def fade_edges(x, fade_in=0.001, fade_out=0.02):
    n = len(x)
    a = min(n, ns(fade_in))
    b = min(n, ns(fade_out))
    y = list(x)
    for i in range(a):
        y[i] *= i / a
    for i in range(b):
        y[n - 1 - i] *= i / b
    return y


def trim_tail(x, floor_db=-60.0, keep=0.02):
    """Drop the silent end of a clip, keeping a short margin before the fade."""
    lim = db(floor_db) * max((abs(v) for v in x), default=0.0)
    last = len(x)
    while last > 0 and abs(x[last - 1]) <= lim:
        last -= 1
    return x[:min(len(x), last + ns(keep))]
