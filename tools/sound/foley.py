"""Recipes of hand actions: chiselling, paper and cloth, pencil writing and
sharpening, the broom, a falling ruler and the faucet.

Their timing follows the on-screen motion they accompany: broom strokes
every 0.7 s with the broom's sway, quick pencil strokes with its jitter,
long clips shaped so a fade-out request can end them at any point.
"""
from catalog import clip
from dsp import (band, decay, flutter, fx, modal, mul, noise, ns, place, room,
                 scale, shaped, zeros)
from parts import bubbles, crackle, friction, squeak, thud, tick, whoosh


@clip("ChoukokuSound")
def chisel(rng):
    # Hammer on chisel on stone: a hard metal tink and a spray of grit.
    out = modal([(2950, 1.0, 0.045), (4710, 0.5, 0.028), (7320, 0.3, 0.016), (1150, 0.45, 0.03)], 0.5)
    place(out, band(mul(noise(rng, 0.12), decay(0.12, 0.02, 0.0003)), 1500, 9000), 0, 0.9)
    place(out, crackle(rng, 0.3, 260, 2000, 8000, points=[(0, 1), (0.3, 0)]), 0.03, 2.0)
    place(out, thud(rng, 220, 0.15, tau=0.02), 0, 0.4)
    return room(out, 30, 50, 30, 0.2, -12)


@clip("WhitePaperSound")
def white_paper(rng):
    # A sheet of paper picked up: crisp crackles over a soft swish.
    seconds = 0.6
    out = crackle(rng, seconds, 700, 1500, 8000, points=[(0, 0.3), (0.1, 1), (0.35, 0.8), (0.6, 0)])
    place(out, whoosh(rng, seconds, 900, 5000, peak=0.3), 0, 0.12)
    return room(out, 20, 60, 15, 0.15, -16)


@clip("KakejikuSound")
def scroll(rng):
    # A cloth cover or hanging scroll lifted away, its rod tapping at the end.
    seconds = 0.9
    out = whoosh(rng, 0.75, 180, 2600, peak=0.4)
    place(out, crackle(rng, 0.7, 220, 1800, 7000, points=[(0, 0), (0.2, 1), (0.7, 0)]), 0.05, 0.8)
    place(out, tick(rng, 720, 0.03, seconds=0.2), 0.72, 0.35)
    return room(out[:ns(seconds)], 30, 55, 25, 0.2, -12)


@clip("EnpitsuKezuriSound")
def sharpener(rng):
    # Cranked sharpener: each turn a gritty grind of wood and a mechanism tick.
    seconds = 2.7
    turn = 0.27
    out = zeros(seconds)
    t = 0.0
    while t < seconds - 0.1:
        length = min(turn, seconds - t)
        grind = friction(rng, length, 1200, 6500, grain=350, depth=0.8,
                         points=[(0, 0.1), (0.35 * length, 1), (length, 0.2)])
        place(out, grind, t, 0.8)
        place(out, crackle(rng, length, 500, 800, 4000), t, 1.2)
        place(out, tick(rng, 1400, 0.01, seconds=0.06), t, 0.3)
        t += turn
    return shaped(out, [(0, 0), (0.05, 1), (seconds - 0.3, 1), (seconds, 0)])


@clip("EnpitsuSound")
def pencil(rng):
    # Pencil writing: short graphite strokes with tiny gaps between them.
    seconds = 3.2
    out = zeros(seconds)
    t = 0.0
    while t < seconds - 0.15:
        length = 0.07 + 0.16 * rng.random()
        length = min(length, seconds - t - 0.05)
        stroke = friction(rng, length, 1800, 7000, grain=420, depth=0.8,
                          points=[(0, 0), (0.2 * length, 1), (0.8 * length, 0.8), (length, 0)])
        place(out, stroke, t, 0.6 + 0.4 * rng.random())
        t += length + 0.02 + 0.07 * rng.random()
    # The paper and the desk under it give the scratch a little resonance.
    place(out, fx(out, "bandpass", 3400, "2q"), 0, 0.8)
    place(out, band(out, 200, 1200), 0, 0.5)
    return shaped(out, [(0, 1), (seconds - 0.25, 1), (seconds, 0)])


@clip("HoukiSound")
def broom(rng):
    # Broom strokes, one per sway of the broom (0.7 s), alternating direction.
    stroke_s = 0.66
    seconds = 3.3
    out = zeros(seconds)
    for k in range(5):
        t = 0.7 * k
        length = min(stroke_s, seconds - t)
        bright = 6000 if k % 2 == 0 else 4500
        bristles = crackle(rng, length, 2500, 1200, bright)
        # The swish brightens as the bristles speed up across the floor:
        # cross-fade a dull band into a bright one (backwards on the way back).
        dull = friction(rng, length, 400, 1800, grain=40, depth=0.5)
        sharp = friction(rng, length, 1800, bright, grain=40, depth=0.5)
        rise = [(0, 0.2), (length, 1.0)] if k % 2 == 0 else [(0, 1.0), (length, 0.2)]
        fall = [(t0, 1.2 - v) for t0, v in rise]
        hiss = place(shaped(dull, fall), shaped(sharp, rise))
        stroke = place(scale(bristles, 1.4), hiss, 0, 0.5)
        place(out, shaped(stroke, [(0, 0), (0.25 * length, 1), (0.6 * length, 0.7), (length, 0)]), t,
              1.0 if k % 2 == 0 else 0.8)
    return room(out, 20, 60, 30, 0.15, -14)


@clip("FallItemSound")
def fall_item(rng):
    # The ruler drops: a short swish, a wooden clack and two smaller bounces.
    out = whoosh(rng, 0.12, 600, 3000, peak=0.8)
    wood = [(630, 1.0, 0.04), (1460, 0.5, 0.02), (2890, 0.3, 0.012)]
    for at, g in ((0.12, 1.0), (0.27, 0.55), (0.37, 0.35), (0.43, 0.2)):
        place(out, modal(wood, 0.3), at, g)
        place(out, band(mul(noise(rng, 0.02), decay(0.02, 0.003)), 800, 6000), at, 0.6 * g)
    return room(out, 30, 55, 30, 0.25, -12)


def faucet_squeak(rng):
    """Tap handle turning: a short washer squeak."""
    return squeak(rng, 0.13, 1150, 1480, vibrato=25)


def water(rng, seconds, density):
    """Running water: a bubble stream over a soft hiss and a low splash."""
    out = bubbles(rng, seconds, density, 450, 2800, gain=0.35)
    place(out, band(noise(rng, seconds), 300, 3800), 0, 0.12)
    splash = mul(band(noise(rng, seconds), 60, 450), flutter(rng, seconds, 12, 0.5))
    place(out, splash, 0, 0.3)
    return out


@clip("TapFaucetOnceSound")
def faucet_once(rng):
    # One turn of the plain tap: squeak and a brief gush.
    out = zeros(0.9)
    place(out, faucet_squeak(rng), 0, 0.5)
    gush = shaped(water(rng, 0.7, 160), [(0, 0), (0.06, 1), (0.25, 0.6), (0.7, 0)])
    place(out, gush, 0.1)
    return room(out, 30, 55, 25, 0.2, -14)


@clip("TapFaucetSound", level=-1.0)
def faucet_run(rng):
    # Water run through the hose: long steady stream, faded by request.
    seconds = 5.2
    out = zeros(seconds)
    place(out, faucet_squeak(rng), 0, 0.5)
    stream = shaped(water(rng, seconds - 0.1, 190),
                    [(0, 0), (0.25, 1), (seconds - 0.9, 1), (seconds - 0.1, 0)])
    place(out, stream, 0.1)
    return room(out, 30, 55, 25, 0.2, -14)
