"""Reusable sound parts: bells, clicks, creaks, friction, thuds and bubbles.

Each part is a short mono signal that the clip recipes layer and place in
time; physical-ish models (struck modes, stick-slip pulses, filtered noise)
keep the effects recognisable without any recorded material.
"""
import math

from dsp import (SR, TWO_PI, band, decay, fx, glide, modal, mul, noise, ns,
                 place, pulses, reso, scale, shaped, zeros, flutter)

# Partials of a free metal bar (glockenspiel-like), relative to the fundamental.
BAR_PARTIALS = ((1.0, 1.0, 1.0), (2.756, 0.32, 0.45), (5.404, 0.12, 0.22), (8.933, 0.05, 0.12))
# Softer chime: octave and twelfth over the fundamental.
CHIME_PARTIALS = ((1.0, 1.0, 1.0), (2.0, 0.28, 0.55), (3.0, 0.08, 0.3), (4.16, 0.05, 0.18))


def bell(freq, seconds, tau, partials=CHIME_PARTIALS, detune=0.0):
    """A struck tonal bar or chime; detune adds a slow beat for shimmer."""
    modes = [(freq * r, a, tau * t) for r, a, t in partials]
    if detune:
        modes += [(freq * r * (1.0 + detune), a * 0.5, tau * t) for r, a, t in partials[:2]]
    return modal(modes, seconds)


def tick(rng, freq, tau, gain=1.0, burst=0.0015, q=4.0, seconds=None):
    """A hard little contact: a noise burst rung through one resonance,
    plus that resonance as a damped sine so it has a pitch of its own."""
    seconds = seconds or max(0.02, tau * 8.0)
    exc = mul(noise(rng, seconds), decay(seconds, burst, attack=0.0002))
    rung = reso(exc, freq, q)
    body = modal([(freq, 0.25, tau)], seconds)
    out = place(scale(rung, 3.0), body)
    return scale(out, gain)


def clicks(rng, hits, seconds):
    """Several ticks from a table of (time, freq, tau, gain)."""
    out = zeros(seconds)
    for at, freq, tau, gain in hits:
        place(out, tick(rng, freq, tau), at, gain)
    return out[:ns(seconds)]


def thud(rng, freq, seconds, tau=0.05, drop=0.6, dark=900.0):
    """A soft heavy contact: a low sine falling in pitch plus dull noise."""
    tone = mul(glide(freq * 1.4, freq * drop, seconds, shape=0.3), decay(seconds, tau, 0.001))
    dull = band(mul(noise(rng, seconds), decay(seconds, tau * 0.4, 0.0005)), 40, dark)
    return place(scale(tone, 0.8), dull, 0, 0.9)


def creak(rng, seconds, rate0, rate1, formants=(900, 2100), jitter=0.15, bend=0.0):
    """Hinge creak: stick-slip pulses whose rate moves from rate0 to rate1
    (with an optional mid bend), coloured by a few resonances."""
    def rate(t):
        u = t / seconds
        return rate0 + (rate1 - rate0) * u + bend * math.sin(math.pi * u)
    src = pulses(rng, seconds, rate, jitter=jitter, width=3)
    out = zeros(seconds)
    for i, f in enumerate(formants):
        place(out, reso(src, f, 6.0 + 2 * i), 0, 1.0 / (1 + i * 0.6))
    return shaped(out, [(0, 0), (0.08 * seconds, 1), (0.7 * seconds, 0.8), (seconds, 0)])


def friction(rng, seconds, lo, hi, grain=60.0, depth=0.6, points=None):
    """Sliding contact: band-limited noise with a random grainy wobble."""
    src = band(noise(rng, seconds), lo, hi)
    src = mul(src, flutter(rng, seconds, grain, depth))
    pts = points or [(0, 0), (0.15 * seconds, 1), (0.75 * seconds, 0.8), (seconds, 0)]
    return shaped(src, pts)


def whoosh(rng, seconds, lo, hi, peak=0.5):
    """Air moving past: soft filtered noise swelling to `peak` of its length."""
    src = band(noise(rng, seconds), lo, hi)
    return shaped(src, [(0, 0), (peak * seconds, 1), (seconds, 0)])


def bubble(freq, seconds, tau, rise=0.25):
    """A single water bubble: a sine gliding up as it decays."""
    n = ns(seconds)
    out = [0.0] * n
    ph = 0.0
    k = math.exp(-1.0 / (tau * SR))
    g = 1.0
    for i in range(n):
        f = freq * (1.0 + rise * i / (tau * SR))
        ph += TWO_PI * f / SR
        out[i] = g * math.sin(ph) * min(1.0, i / 20.0)
        g *= k
    return out


def bubbles(rng, seconds, rate, f_lo, f_hi, tau_lo=0.006, tau_hi=0.02, gain=1.0):
    """A stream of random bubbles, `rate` per second on average."""
    out = zeros(seconds)
    t = 0.0
    while True:
        t += -math.log(1.0 - rng.random()) / rate
        if t >= seconds:
            break
        f = f_lo * (f_hi / f_lo) ** rng.random()
        tau = tau_lo + (tau_hi - tau_lo) * rng.random()
        place(out, bubble(f, tau * 6, tau), t, gain * (0.3 + 0.7 * rng.random()) * (600.0 / f) ** 0.3)
    return out[:ns(seconds)]


def crackle(rng, seconds, density, lo, hi, points=None):
    """Sparse sharp crackles (paper, grit): random impulses shaped in time
    by a density envelope, then band-limited."""
    n = ns(seconds)
    out = [0.0] * n
    dens = [1.0] * n if points is None else shaped([1.0] * n, points)
    p = density / SR
    r = rng.random
    for i in range(n):
        if r() < p * dens[i]:
            a = r()
            out[i] = a * a if r() < 0.5 else -a * a
    return band(out, lo, hi)


def squeak(rng, seconds, f0, f1, vibrato=18.0):
    """Rubber or tap-washer squeak: a gliding tone with a fast wobble."""
    base = glide(f0, f1, seconds)
    wob = [1.0 + 0.3 * math.sin(TWO_PI * vibrato * i / SR) for i in range(len(base))]
    tone = mul(base, wob)
    rough = mul(tone, flutter(rng, seconds, 300, 0.5))
    return shaped(fx(rough, "bandpass", f0 * 1.2, "1.5q"),
                  [(0, 0), (0.2 * seconds, 1), (0.8 * seconds, 0.8), (seconds, 0)])
