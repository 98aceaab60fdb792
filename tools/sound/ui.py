"""Recipes of the interface and story cues: buttons, messages, chimes, buzzes.

These are tonal and clean so they read as the game talking, not as objects
in the room; the pitches sit in A minor / C major to agree with the music.
"""
import math

from catalog import clip
from dsp import (SR, TWO_PI, decay, fx, glide, mul, place, room, shaped, sine,
                 wave, zeros)
from parts import BAR_PARTIALS, bell, tick, whoosh


CHIME_BRIGHT = ((1.0, 1.0, 1.0), (2.0, 0.35, 0.6), (3.0, 0.12, 0.35), (5.0, 0.06, 0.2))


def arpeggio(notes, step, tau, partials, seconds):
    """Bell notes struck one after another, each a little softer."""
    out = zeros(seconds)
    for i, f in enumerate(notes):
        place(out, bell(f, seconds - i * step, tau, partials), i * step, 0.85 ** i)
    return out


@clip("TitleUISound")
def title_ui(rng):
    # Bright, rounded pluck with a fifth above: the title's confident "go".
    out = place(bell(1046.5, 0.45, 0.07), bell(1568.0, 0.42, 0.05), 0.025, 0.55)
    place(out, tick(rng, 5200, 0.003), 0, 0.15)
    return room(out, 25, 50, 20, 0.3, -10)


@clip("TitleCancelSound")
def title_cancel(rng):
    # Two soft falling notes: "never mind", gentler than the in-game buzz.
    out = place(bell(784.0, 0.35, 0.06), bell(587.3, 0.3, 0.07), 0.08, 0.9)
    return room(fx(out, "lowpass", 3500), 25, 50, 20, 0.3, -10)


@clip("GameUISound")
def game_ui(rng):
    # Short woody tock for panels and inventory: unobtrusive, heard often.
    out = place(bell(1320.0, 0.16, 0.018), bell(520.0, 0.16, 0.025), 0, 0.5)
    place(out, tick(rng, 3100, 0.006), 0, 0.35)
    return room(out, 15, 60, 15, 0.15, -14)


@clip("MoveSound", level=-2.0)
def move(rng):
    # A soft swish of turning to another wall.
    out = whoosh(rng, 0.34, 250, 1400, peak=0.35)
    place(out, whoosh(rng, 0.22, 1800, 4200, peak=0.45), 0.05, 0.35)
    return out


@clip("MessageSound")
def message(rng):
    # A bubble-like pop, then a small bell: "something to read".
    pop = mul(glide(360, 980, 0.09, shape=0.6), decay(0.09, 0.035, 0.002))
    out = place(pop, bell(1318.5, 0.3, 0.07), 0.035, 0.45)
    return room(out, 20, 50, 20, 0.2, -12)


@clip("MessageTapSound", level=-2.0)
def message_tap(rng):
    # The lightest blip: dismissing a page of text many times in a row.
    out = place(bell(1760.0, 0.1, 0.016), bell(2637.0, 0.08, 0.01), 0, 0.3)
    return room(out, 10, 60, 10, 0.08, -16)


@clip("ItemGetSound")
def item_get(rng):
    # Rising G major sparkle: something went into the inventory.
    out = arpeggio([784.0, 987.8, 1174.7, 1568.0], 0.065, 0.18, CHIME_BRIGHT, 0.9)
    shimmer = place(sine(3136.0, 0.5), sine(3951.1, 0.5), 0, 0.7)
    trem = [0.5 + 0.5 * math.sin(TWO_PI * 11 * i / SR) for i in range(len(shimmer))]
    place(out, shaped(mul(shimmer, trem), [(0, 0), (0.05, 1), (0.5, 0)]), 0.2, 0.06)
    return room(out, 40, 40, 35, 0.4, -8)


@clip("JoinSound")
def join(rng):
    # Two parts snapping together, then a warm open fifth blooming.
    out = zeros(0.8)
    place(out, tick(rng, 2300, 0.01), 0.0, 0.8)
    place(out, tick(rng, 1700, 0.014), 0.085, 1.0)
    chord = zeros(0.7)
    for f, g in ((659.3, 1.0), (987.8, 0.7), (1318.5, 0.45)):
        place(chord, shaped(bell(f, 0.7, 0.25), [(0, 0), (0.06, 1), (0.7, 1)]), 0, g)
    place(out, chord, 0.12, 0.5)
    return room(out, 35, 40, 30, 0.35, -9)


@clip("CorrectSound")
def correct(rng):
    # Clear rising chime (A, E, A an octave up) on metal bars: solved.
    out = arpeggio([880.0, 1318.5, 1760.0], 0.11, 0.32, BAR_PARTIALS, 1.2)
    return room(out, 45, 40, 40, 0.35, -8)


@clip("CancelSound")
def cancel(rng):
    # Low double buzz: the entry was wrong and the display clears.
    out = zeros(0.34)
    for at in (0.0, 0.17):
        buzz = place(wave("square", 146.8, 0.12), wave("saw", 148.0, 0.12), 0, 0.6)
        place(out, shaped(buzz, [(0, 0), (0.005, 1), (0.1, 0.8), (0.12, 0)]), at)
    return fx(out, "lowpass", 1600, "highpass", 90)


@clip("ResetSound")
def reset(rng):
    # The remote's little beeps as the error display resets to normal.
    out = zeros(0.55)
    for at, f, d in ((0.0, 2093.0, 0.06), (0.1, 2093.0, 0.06), (0.22, 2637.0, 0.22)):
        beep = shaped(wave("square", f, d), [(0, 0), (0.003, 1), (d - 0.01, 1), (d, 0)])
        place(out, beep, at)
    return fx(out, "lowpass", 4500, "highpass", 300)


@clip("AppearSound")
def appear(rng):
    # Someone is there: a slow glassy cluster over a low rising tone.
    seconds = 1.2
    out = zeros(seconds)
    for i, f in enumerate((1174.7, 1396.9, 1760.0, 2093.0, 2637.0)):
        at = 0.06 * i
        tone = sine(f, seconds - at)
        wob = [0.6 + 0.4 * math.sin(TWO_PI * (5.5 + i) * k / SR + i) for k in range(len(tone))]
        place(out, shaped(mul(tone, wob), [(0, 0), (0.25, 1), (0.6, 0.7), (seconds - at, 0)]), at, 0.16)
    low = shaped(glide(220.0, 329.6, seconds, shape=0.5), [(0, 0), (0.3, 1), (0.9, 0.6), (seconds, 0)])
    place(out, low, 0, 0.35)
    place(out, whoosh(rng, 0.8, 2000, 6000, peak=0.7), 0, 0.15)
    return room(out, 60, 30, 50, 0.2, -6)
