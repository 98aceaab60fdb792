"""Recipes of mechanisms: switches and buttons, lids, drawers and doors, keys,
placed and moved objects, the outdoor unit and the moving mask.

Switches are one click model and openings one latch/body/stop model, each
configured by a table, so the family members differ only in their numbers.
"""
import math

from catalog import clip
from dsp import (SR, TWO_PI, band, decay, drift, fx, glide, modal, mul, noise, ns,
                 place, pulses, reso, room, scale, shaped, zeros)
from parts import clicks, creak, friction, squeak, thud, tick, whoosh

# name: (clip seconds, [(time, resonance Hz, decay s, gain)], low body (Hz, decay s, gain), room size)
SWITCHES = {
    # Dial detent: crisp plastic double click.
    "NormalSwitchSound": (0.16, [(0.0, 3300, 0.012, 0.8), (0.011, 4700, 0.006, 0.4)], (950, 0.03, 0.6), 12),
    # Soft rubber push button: dull press and release.
    "NormalSwitch2Sound": (0.2, [(0.0, 620, 0.02, 1.0), (0.07, 880, 0.014, 0.45)], (300, 0.02, 0.4), 15),
    # Chunky mechanical push button: down, then the spring back up.
    "NormalSwitch3Sound": (0.24, [(0.0, 1850, 0.01, 1.0), (0.004, 720, 0.03, 0.6), (0.13, 2450, 0.008, 0.55)], (420, 0.03, 0.35), 18),
    # Wall toggle switch: one hard snap.
    "NormalSwitch4Sound": (0.18, [(0.0, 2650, 0.012, 1.0), (0.003, 5300, 0.004, 0.6), (0.006, 1150, 0.03, 0.5)], (600, 0.02, 0.3), 20),
    # Small metal button: short bright ring.
    "NormalSwitch5Sound": (0.26, [(0.0, 3850, 0.03, 0.8), (0.002, 1500, 0.02, 0.6), (0.004, 5650, 0.02, 0.45)], (800, 0.015, 0.2), 15),
}


def switch(name):
    seconds, hits, low, size = SWITCHES[name]

    def build(rng):
        out = clicks(rng, hits, seconds)
        f, tau, g = low
        place(out, modal([(f, 1.0, tau)], seconds), 0, g)
        return room(out, 15, 60, size, 0.1, -16)
    return build


for _name in SWITCHES:
    clip(_name)(switch(_name))


# Openings: a latch, then a body (creak, slide or sheet-metal ring), then the
# stop.  latch: [(time, Hz, decay, gain)];  body: (kind, start, seconds, args);
# stop: (kind, time, Hz -- or seconds for the draught "air" --, gain);
# tail: room reverberance, size.
OPENINGS = {
    # Small plastic lid popping up.
    "BoxOpenSound": dict(seconds=0.5, latch=[(0.0, 2400, 0.008, 1.0), (0.01, 3600, 0.004, 0.5)],
                         body=("pop", 0.02, 0.12, (260, 520)), stop=("knock", 0.2, 900, 0.5), tail=(20, 15)),
    # Wooden cabinet door or panel on a hinge.
    "BoxOpen2Sound": dict(seconds=0.9, latch=[(0.0, 3000, 0.01, 1.0), (0.02, 1800, 0.012, 0.5)],
                          body=("creak", 0.08, 0.45, (220, 300, (900, 2100), 0)), stop=("thud", 0.58, 280, 0.45), tail=(30, 30)),
    # Hinged box lid tipping over onto its back.
    "BoxOpen3Sound": dict(seconds=0.8, latch=[(0.0, 1500, 0.012, 0.9)],
                          body=("creak", 0.05, 0.36, (170, 120, (700, 1600), 0)), stop=("thud", 0.45, 180, 0.9), tail=(30, 25)),
    # Metal locker door: clank, squeal, and the sheet ringing as it swings.
    "BoxOpen4Sound": dict(seconds=1.1, latch=[(0.0, 620, 0.05, 1.0), (0.003, 1700, 0.03, 0.6), (0.006, 3100, 0.02, 0.4)],
                          body=("creak", 0.1, 0.5, (480, 680, (2500, 3900), 60)), stop=("ring", 0.62, 180, 0.5), tail=(35, 35)),
    # Drawer sliding out on wooden runners and stopping.
    "BoxOpen5Sound": dict(seconds=0.85, latch=[(0.0, 2000, 0.006, 0.6)],
                          body=("slide", 0.02, 0.45, (380, 2400)), stop=("knock", 0.48, 420, 0.9), tail=(25, 25)),
    # Room door: handle, latch, long hinge creak, air moving.
    "DoorOpenSound": dict(seconds=1.35, latch=[(0.0, 1900, 0.02, 0.5), (0.12, 2600, 0.015, 0.55), (0.125, 900, 0.03, 0.4)],
                          body=("creak", 0.22, 0.75, (140, 230, (700, 1600, 2900), 40)), stop=("air", 0.3, 0.9, 0.35), tail=(45, 50)),
    # Sliding door rolling along its track.
    "DoorOpen2Sound": dict(seconds=1.2, latch=[(0.0, 1400, 0.015, 0.7)],
                           body=("roll", 0.04, 0.8, (90, 700)), stop=("thud", 0.86, 200, 0.8), tail=(35, 45)),
    # Heavy exit door: bolt thunk, deep slow creak, the outside air.
    "DoorOpen3Sound": dict(seconds=1.25, latch=[(0.0, 380, 0.06, 1.0), (0.002, 900, 0.04, 0.6), (0.004, 2100, 0.02, 0.3)],
                           body=("creak", 0.15, 0.9, (90, 140, (500, 1200, 2400), 30)), stop=("air", 0.3, 0.95, 0.5), tail=(45, 50)),
}


def body_part(rng, kind, seconds, args):
    if kind == "creak":
        r0, r1, formants, bend = args
        return creak(rng, seconds, r0, r1, formants, bend=bend)
    if kind == "slide":
        lo, hi = args
        out = friction(rng, seconds, lo, hi, grain=70, depth=0.7)
        return place(out, friction(rng, seconds, 60, 260, grain=25, depth=0.5), 0, 0.8)
    if kind == "roll":
        lo, hi = args
        out = friction(rng, seconds, lo, hi, grain=30, depth=0.5)
        ticks = band(pulses(rng, seconds, 14, jitter=0.1, width=2), 300, 1800)
        return place(out, shaped(ticks, [(0, 0), (0.1, 1), (seconds, 0.6)]), 0, 0.8)
    if kind == "pop":
        f0, f1 = args
        return mul(glide(f0, f1, seconds, shape=0.5), decay(seconds, seconds / 3, 0.002))
    raise ValueError(kind)


def stop_part(rng, kind, freq):
    if kind == "knock":
        return place(tick(rng, freq, 0.03, seconds=0.2), thud(rng, freq / 3, 0.2, tau=0.03), 0, 0.5)
    if kind == "thud":
        return thud(rng, freq, 0.35, tau=0.06)
    if kind == "ring":
        wobble = [1.0 + 0.35 * math.sin(TWO_PI * 5.0 * i / SR) for i in range(ns(0.5))]
        sheet = modal([(freq, 1.0, 0.18), (freq * 2.31, 0.6, 0.12), (freq * 4.87, 0.35, 0.07)], 0.5)
        return mul(sheet, wobble)
    raise ValueError(kind)


def opening(name):
    plan = OPENINGS[name]

    def build(rng):
        seconds = plan["seconds"]
        out = clicks(rng, plan["latch"], seconds)
        kind, at, length, args = plan["body"]
        place(out, body_part(rng, kind, length, args), at, 0.9)
        kind, at, value, gain = plan["stop"]
        if kind == "air":
            # For doors the "stop" is the draught of the opened door.
            place(out, whoosh(rng, value, 120, 900, peak=0.4), at, gain)
        else:
            place(out, stop_part(rng, kind, value), at, gain)
        rev, size = plan["tail"]
        return room(out[:ns(seconds)], rev, 55, size, 0.25, -12)
    return build


for _name in OPENINGS:
    clip(_name)(opening(_name))


@clip("DoorNotOpenSound")
def door_not_open(rng):
    # The handle rattles against the lock: the door will not give.
    out = zeros(0.75)
    for at, g in ((0.0, 1.0), (0.11, 0.8), (0.23, 0.95), (0.38, 0.7)):
        place(out, clicks(rng, [(0.0, 1250, 0.02, 1.0), (0.002, 2650, 0.015, 0.6), (0.004, 4150, 0.01, 0.3)], 0.12), at, g)
        place(out, thud(rng, 190, 0.15, tau=0.03), at + 0.003, 0.6 * g)
    return room(out, 35, 55, 40, 0.25, -12)


@clip("KeyUseSound")
def key_use(rng):
    # Key slides past the pins, turns, and the bolt drops.
    out = zeros(0.8)
    scrape = friction(rng, 0.2, 3000, 6000, grain=120, depth=0.6,
                      points=[(0, 0.3), (0.05, 1), (0.18, 0.7), (0.2, 0)])
    pins = band(pulses(rng, 0.2, 38, jitter=0.2, width=2), 2000, 6000)
    place(out, place(scale(scrape, 0.4), pins, 0, 1.0), 0, 0.6)
    place(out, clicks(rng, [(0.0, 2900, 0.015, 1.0), (0.003, 4600, 0.008, 0.5)], 0.15), 0.3)
    place(out, clicks(rng, [(0.0, 930, 0.04, 1.0), (0.002, 2150, 0.025, 0.6), (0.004, 430, 0.05, 0.5)], 0.3), 0.44)
    return room(out, 25, 55, 20, 0.2, -14)


@clip("HundleSetSound")
def handle_set(rng):
    # Hose pushed onto the tap: rubber squeak, twist, metal click home.
    out = zeros(0.6)
    place(out, squeak(rng, 0.14, 820, 1150), 0.0, 0.8)
    place(out, friction(rng, 0.16, 600, 3000, grain=90, depth=0.7), 0.12, 0.6)
    place(out, clicks(rng, [(0.0, 2200, 0.012, 1.0), (0.002, 3800, 0.008, 0.5)], 0.12), 0.3)
    place(out, thud(rng, 240, 0.2, tau=0.03), 0.302, 0.5)
    return room(out, 25, 55, 20, 0.2, -14)


@clip("TapeSetSound")
def tape_set(rng):
    # Setting a small thing into place: a short slide and a snug click.
    out = zeros(0.4)
    place(out, friction(rng, 0.12, 900, 4000, grain=90, depth=0.6,
                        points=[(0, 0.3), (0.03, 1), (0.12, 0.5)]), 0.0, 0.25)
    place(out, clicks(rng, [(0.0, 2050, 0.01, 1.0), (0.002, 3400, 0.006, 0.4)], 0.12), 0.12)
    place(out, thud(rng, 260, 0.18, tau=0.025), 0.121, 0.6)
    return room(out, 20, 55, 15, 0.15, -14)


@clip("ObjectSetSound")
def object_set(rng):
    # A solid object set down on a shelf: thud with a little stone ring.
    out = thud(rng, 165, 0.45, tau=0.06, dark=1100)
    place(out, modal([(340, 0.4, 0.03), (720, 0.25, 0.02), (1930, 0.12, 0.04)], 0.3), 0.002)
    return room(out, 25, 60, 20, 0.15, -14)


@clip("ObjectMoveSound")
def object_move(rng):
    # A book slid along the shelf, ending in a soft knock.
    out = friction(rng, 0.26, 250, 2500, grain=80, depth=0.6,
                   points=[(0, 0.2), (0.04, 1), (0.2, 0.7), (0.26, 0)])
    place(out, reso(out, 700, 3.0), 0, 1.5)
    place(out, tick(rng, 520, 0.025, seconds=0.15), 0.24, 0.6)
    return room(out, 20, 60, 15, 0.15, -14)


@clip("AirconOpenSound")
def aircon_open(rng):
    # The outdoor unit's front panel unlatches and swings: sheet metal wobbles.
    out = zeros(1.3)
    place(out, clicks(rng, [(0.0, 700, 0.04, 1.0), (0.003, 1900, 0.03, 0.6), (0.006, 3300, 0.015, 0.4)], 0.25), 0.0)
    place(out, creak(rng, 0.4, 300, 420, (1800, 3200), bend=40), 0.08, 0.5)
    n = ns(1.1)
    wobble = [1.0 + 0.4 * math.sin(TWO_PI * 6.0 * i / SR) for i in range(n)]
    sheet = modal([(95, 1.0, 0.35), (232, 0.7, 0.25), (414, 0.45, 0.15), (781, 0.25, 0.08)], 1.1)
    place(out, mul(sheet, wobble), 0.1, 0.6)
    return room(out, 35, 55, 40, 0.2, -12)


@clip("AirconSound", level=-2.0)
def aircon(rng):
    # The unit running: motor hum spinning up, fan blades chopping the air.
    seconds = 4.5
    n = ns(seconds)
    hum = drift(lambda t: 100.0 * (0.6 + 0.4 * min(1.0, t / 0.9) ** 0.5), seconds,
                ((1, 1.0), (2, 0.45), (3, 0.2)))
    blade = [1.0 - 0.35 * (0.5 + 0.5 * math.sin(TWO_PI * 18.0 * min(1.0, i / (0.9 * SR)) * i / SR)) for i in range(n)]
    air = mul(band(noise(rng, seconds), 120, 1600), blade)
    rattle = band(pulses(rng, seconds, 36, jitter=0.3, width=2), 600, 2400)
    out = place(scale(hum, 0.35), air, 0, 1.0)
    place(out, rattle, 0, 0.06)
    out = shaped(out, [(0, 0.3), (0.4, 0.7), (1.0, 1.0), (seconds - 0.8, 1.0), (seconds, 0)])
    # The relay clicks as the unit switches on.
    return place(out, clicks(rng, [(0.0, 1300, 0.015, 1.0), (0.002, 3100, 0.008, 0.5)], 0.1), 0, 0.25)


@clip("MaskMoveSound")
def mask_move(rng):
    # The battery wakes the mask: a small geared motor whirs as it turns.
    seconds = 2.1
    # Saw-like whine (harmonics falling as 1/k) rising as the motor spins up.
    motor = drift(lambda t: 170.0 + 70.0 * min(1.0, t / 0.3) - 15.0 * math.sin(TWO_PI * 0.8 * t),
                  seconds, tuple((k, 1.0 / k) for k in range(1, 11)))
    motor = fx(motor, "lowpass", 1200, "highpass", 120)
    gears = band(pulses(rng, seconds, 42, jitter=0.05, width=2), 1500, 5000)
    out = place(scale(motor, 0.5), gears, 0, 0.35)
    place(out, friction(rng, seconds, 200, 1500, grain=20, depth=0.4), 0, 0.4)
    out = shaped(out, [(0, 0), (0.12, 1), (seconds - 0.25, 0.9), (seconds - 0.1, 0.2), (seconds, 0)])
    place(out, clicks(rng, [(0.0, 1600, 0.02, 1.0)], 0.1), seconds - 0.18, 0.6)
    return room(out, 25, 55, 25, 0.2, -14)
