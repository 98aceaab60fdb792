"""Room 5, the Craft Room: main view 5_1 and its close-ups 5_2 to 5_20, water and hose states, buttons and faces."""

import math
import random

import kit as k
from helpers import face, overlay, piece, pickup, view
from room2 import WEATHER

WALL = "#e4ecea"
GARDEN = ["trowel", "can", "rake"]           # ButtonDiv 0 to 2 of the gardening box
GARDEN_COLOURS = {"trowel": "green", "can": "blue", "rake": "yellow"}
HOSE_BANDS = [0, 1, 2, 1, 2, 0, 0, 1, 1, 2, 0, 2]
SPONGE_BUTTONS = ["red", "blue", "yellow", "white"]  # ButtonDiv 0 to 3 of the sponge panel
MOTIFS = ["star", "moon", "fish", "bird", "leaf"]
SYMBOL_SHEET = ["sun", "moon", "cloud", "sun", "rain", "rain", "moon", "cloud"]  # seen through the ruler


def jar(cx, base, kind, brushes, s=1.0):
    w = {"square": 130, "tall": 80, "round": 120}[kind] * s
    h = {"square": 120, "tall": 200, "round": 120}[kind] * s
    out = []
    for i in range(brushes):
        dx = (i - (brushes - 1) / 2) * w / max(brushes, 1) * 0.8
        out.append(k.seg(cx + dx * 0.6, base - h * 0.5, cx + dx * 1.4, base - h - 110 * s, "wood", 9 * s))
        out.append(k.ellipse(cx + dx * 1.4, base - h - 120 * s, 7 * s, 16 * s, ["red", "blue", "yellow", "green"][i % 4],
                             "ink", 3))
    glass = k.lin([(0, "#e9f6fa", 0.75), (0.5, "#bfe0e8", 0.6), (1, "#e9f6fa", 0.75)], 0, 0, 100, 0)
    if kind == "round":
        out.append(k.circle(cx, base - h / 2, w / 2, glass, "ink"))
    else:
        out.append(k.rect(cx - w / 2, base - h, w, h, glass, "ink", rx=10 * s))
    return k.group(out)


def basin(x, y, w, h, dirty=True):
    out = [k.rect(x, y, w, h, k.vgrad("#f6f3ea", "#cfcac0"), "ink", rx=14),
           k.rect(x + 30, y + 30, w - 60, h - 60, k.vgrad("#bdb8ae", "#e6e2d8"), "ink", 4, rx=10),
           k.circle(x + w / 2, y + h / 2, 30, "#4a4640", "ink", 4)]
    if dirty:
        for i, c in enumerate(("#7a6a4a", "#5a7a9a", "#9a5a4a", "#7a8a4a", "#6a5a7a")):
            out.append(k.ellipse(x + w * (0.2 + i * 0.15), y + h * (0.3 + (i % 3) * 0.18), w * 0.09, h * 0.06, c, None,
                                 opacity=0.7))
    return k.group(out)


def main():
    return [k.wall(color=WALL, kind="tiles", accent="#cddbd8", floor="#9aa2a0", floor_kind="tiles"),
            k.passage("left", "#f1e3c8"), k.passage("right", "#efe2c6"),  # doorways to rooms 2 and 4
            k.window(60, 160, 300, 240, "garden", curtains=False),
            jar(120, 440, "square", 4, 0.4), jar(200, 440, "tall", 7, 0.4), jar(280, 440, "round", 2, 0.4),
            k.rect(30, 760, 360, 320, k.wood("white"), "ink"), k.rect(20, 740, 380, 40, k.wood("white", False), "ink"),
            basin(70, 660, 280, 90),
            k.rect(420, 180, 230, 320, "#fff3c4", "ink"), k.owl(535, 320, 140, "#8a7060"),
            k.table(420, 880, 300, 200, "dark"), k.rect(450, 840, 240, 30, "green", "ink", 4),
            # the shelf unit as its close-up (5_12) has it: sharpener on top, the green gardening box and the
            # grey button panel with their buttons, two doors below
            k.rect(740, 540, 300, 540, k.wood("light"), "ink"),
            k.rect(753, 573, 131, 220, k.wood("green"), "ink", 4, rx=6), k.rect(897, 573, 131, 220, k.metal(), "ink", 4, rx=6),
            k.rect(753, 815, 131, 242, k.wood("light"), "ink", 4, rx=6), k.rect(897, 815, 131, 242, k.wood("light"), "ink", 4, rx=6),
            *[k.circle(784 + i * 34, 720, 11, k.PAL[GARDEN_COLOURS[t]], "ink", 3) for i, t in enumerate(GARDEN)],
            *[k.circle(918 + i * 28, 742, 9, k.PAINTS[c], "ink", 3) for i, c in enumerate(SPONGE_BUTTONS)],
            sharpener(834, 540, 0.28),
            k.rect(870, 120, 170, 390, k.wood("white"), "ink"), k.desk_lamp(950, 120, 0.35, "yellow")]


def sill_view():
    return [k.cu_wall(WALL), k.window(60, 60, 960, 700, "garden", curtains=False),
            k.rect(0, 1000, 1080, 90, k.wood("white", False), "ink"),
            jar(240, 1000, "square", 4, 1.3), jar(540, 1000, "tall", 7, 1.3), jar(840, 1000, "round", 2, 1.3),
            k.vignette()]


def counter_view():
    return [k.cu_floor("#9aa2a0", WALL, 700), k.rect(40, 300, 620, 700, k.wood("white"), "ink"),
            k.rect(20, 280, 660, 50, k.wood("white", False), "ink"), basin(90, 180, 520, 140),
            k.faucet_tap(350, 100, s=0.8),
            k.faucet_tap(860, 700, s=0.9), k.circle(860, 1000, 50, "#4a4640", "ink"),
            k.vignette()]


def hose_on_counter():
    return [k.path("M860 790 Q880 1150 600 1200 Q300 1250 250 1000 Q200 600 350 330", None, "ink", 34),
            k.path("M860 790 Q880 1150 600 1200 Q300 1250 250 1000 Q200 600 350 330", None, "green", 26)]


def basin_view():
    return [k.cu_wall(WALL), basin(90, 520, 900, 620), k.faucet_tap(540, 250, s=1.2), k.vignette()]


def hose_in_basin(water=False):
    def draw():
        out = [k.path("M0 820 Q300 700 420 860", None, "ink", 50), k.path("M0 820 Q300 700 420 860", None, "green", 40),
               k.rect(400, 840, 60, 50, k.brass(), "ink", rx=8)]
        if water:
            out.append(k.water_stream(450, 890, 120, 30))
            out.append(k.ellipse(540, 1000, 360, 90, "#8fd0e6", "#4f9fc0", 4, opacity=0.6))
        return out
    return draw


def clean_basin():
    """The scrubbed basin: six tiles round the drain, each with a paint bucket; a star and a clockwise arrow."""
    colours = ["yellow", "red", "blue", "blue", "yellow", "red"]
    out = [basin(90, 520, 900, 620, dirty=False)]
    cx, cy = 540, 830
    for i, c in enumerate(colours):
        a = -math.pi / 2 + i * math.pi / 3
        tx, ty = cx + math.cos(a) * 220, cy + math.sin(a) * 200
        out.append(k.rect(tx - 70, ty - 55, 140, 110, "#fbf8f0", "ink", 4, rx=10))
        out.append(k.bucket_icon(tx, ty + 6, 100, c))
        if i == 0:
            out.append(k.symbol("star", tx + 62, ty - 48, 22, "orange"))
    out.append(k.path(f"M{cx + 60} {cy - 120} A130 120 0 0 1 {cx + 130} {cy + 40}", None, "red", 8))
    out.append(k.poly([(cx + 112, cy + 30), (cx + 150, cy + 30), (cx + 128, cy + 70)], "red", None))
    return out


def sponge_piece():
    return [k.place_item("Sponge", 150, 110, 300)]


def tap_view():
    return [k.cu_floor("#9aa2a0", WALL, 980), k.faucet_tap(540, 560, s=2.2),
            k.circle(540, 1200, 110, "#4a4640", "ink"), k.circle(540, 1200, 70, "#2a2824", None), k.vignette()]


def tap_water():
    return [k.water_stream(540, 760, 400, 44)]


def tap_hose(water=False):
    def draw():
        out = [k.rect(505, 740, 70, 70, k.brass(), "ink", rx=10),
               k.path("M540 800 Q560 1100 900 1150 Q1050 1170 1100 1300", None, "ink", 60),
               k.path("M540 800 Q560 1100 900 1150 Q1050 1170 1100 1300", None, "green", 50)]
        if water:
            out.append(k.path("M560 900 Q600 1080 860 1130", None, "#bfe6f2", 10, opacity=0.8))
        return out
    return draw


def hose_side():
    # The whole run of bands, its far end and nozzle inside the picture, so where the sequence ends is plain.
    out = [k.cu_floor("#9aa2a0", WALL, 300), k.rect(40, 700, 120, 120, k.brass(), "ink", rx=14),
           k.rect(150, 705, 830, 110, "green", "ink", rx=40),
           k.rect(960, 730, 80, 60, k.brass(), "ink", rx=12)]
    for i, b in enumerate(HOSE_BANDS):
        x = 190 + i * 60 + (i // 4) * 34
        tool = GARDEN[b]
        out.append(k.rect(x, 700, 44, 120, k.PAL[GARDEN_COLOURS[tool]], "ink", 4, rx=6))
        out.append(k.circle(x + 22, 900, 28, "paper", "ink", 4))
        out.append(k.garden_tool(tool, x + 22, 900, 46))
    return out + [k.vignette()]


def floor_view():
    return [k.cu_floor("#9aa2a0", WALL, 400), k.rect(0, 280, 300, 160, k.wood("white"), "ink"), k.vignette()]


def hose_on_floor():
    return [k.path("M0 900 Q300 780 600 860 Q900 940 1080 820", None, "ink", 60),
            k.path("M0 900 Q300 780 600 860 Q900 940 1080 820", None, "green", 50)]


def workbench():
    out = [k.cu_table(420, "dark", WALL), k.rect(100, 560, 880, 640, "#4f8a5a", "ink", rx=10)]
    for i in range(1, 8):
        out.append(k.seg(100 + i * 110, 560, 100 + i * 110, 1200, "#7fb08a", 3))
    out.append(symbol_sheet(200, 700, 680, 220))
    out.append(k.circle(170, 810, 22, "wood_dark", "ink", 4))
    out.append(k.circle(910, 810, 22, "wood_dark", "ink", 4))
    out.append(k.rect(600, 1000, 300, 120, k.wood("light", False), "ink", rx=8))
    return out + [k.vignette()]


def symbol_sheet(x, y, w, h, big=False):
    """The framed sheet of tiny weather symbols: a grid too dense to read until the ruler masks it."""
    rnd = random.Random(7)
    out = [k.rect(x, y, w, h, k.wood("light"), "ink"), k.rect(x + 16, y + 16, w - 32, h - 32, "paper", "ink", 3)]
    cols, rows = 24, 6
    for r in range(rows):
        for c in range(cols):
            cx = x + 16 + (c + 0.5) * (w - 32) / cols
            cy = y + 16 + (r + 0.5) * (h - 32) / rows
            out.append(k.weather(rnd.choice(WEATHER), cx, cy, (w - 32) / cols * 0.9))
    return k.group(out)


def ruler_set1():
    return [k.group([k.place_item("Jougi", 540, 650, 940)], "rotate(4 540 650)")]


# Where the laid ruler's eight windows fall in 5_8 (left edges; the windows are 60 wide, centred on y 810).
RULER_WINDOWS_5_8 = [190 + i * 79.2 for i in range(8)]


def ruler_set2():
    # Through each window the sheet's symbol under it, as big as the window lets it be seen at this distance.
    # turned to lie flat, the ruler's own shadow would turn with it: it gets one under its flat position instead
    out = [k.shadow(540, 880, 420, 22),
           k.group([k.place_item("Jougi", 540, 810, 960, draw=lambda: k.jougi(with_shadow=False))], "rotate(28 540 810)")]
    for x, w in zip(RULER_WINDOWS_5_8, SYMBOL_SHEET):
        out.append(k.rect(x, 780, 60, 60, "paper", "ink", 3, rx=4))
        out.append(k.weather(w, x + 30, 810, 54))
    return out


def tool_tray():
    out = [k.cu_table(300, "dark", WALL), k.rect(120, 420, 840, 800, k.wood("light"), "ink", rx=16),
           k.rect(150, 450, 780, 740, k.wood("light", False), "ink", 4, rx=10)]
    for i in range(3):
        out.append(k.group([k.rect(-20, -200, 40, 260, k.wood("red" if i else "wood"), "ink", rx=14),
                            k.path("M-16 60 H16 L0 160 Z", k.metal(), "ink")], f"translate({260 + i * 110} 760)"))
    out.append(k.rect(650, 550, 120, 300, "yellow", "ink", rx=20))
    out.append(k.rect(680, 500, 60, 60, "orange", "ink", rx=10))
    out.append(k.rect(600, 950, 260, 60, k.metal(), "ink", rx=20))
    return out + [k.vignette()]


def sheet_view():
    return [k.cu_table(200, "dark", WALL), symbol_sheet(60, 420, 960, 600), k.vignette()]


def ruler_windows():
    """The ruler laid over the sheet: eight windows, each showing one symbol."""
    out = [k.rect(60, 640, 960, 200, k.lin([(0, "#f3d9a0"), (1, "#d2a35e")]), "ink", rx=14)]
    for i, w in enumerate(SYMBOL_SHEET):
        x = 100 + i * 105
        out.append(k.rect(x, 680, 90, 90, "paper", "ink", 4, rx=6))
        out.append(k.weather(w, x + 45, 725, 80))
    out.append(k.tag("door", 990, 740, 50))
    return out


def basin_tap():
    return [k.cu_wall(WALL), k.faucet_tap(540, 600, s=3.0), k.vignette()]


def shelf_unit_view():
    out = [k.cu_wall(WALL), k.rect(60, 420, 960, 980, k.wood("light"), "ink"),
           sharpener(300, 420, 0.9),
           k.rect(100, 480, 420, 400, k.wood("green"), "ink", rx=10), k.rect(560, 480, 420, 400, k.metal(), "ink", rx=10),
           k.rect(100, 920, 420, 440, k.wood("light"), "ink", rx=10), k.rect(560, 920, 420, 440, k.wood("light"), "ink",
                                                                             rx=10),
           k.knob(480, 1140)]
    for i, t in enumerate(GARDEN):
        out.append(k.circle(200 + i * 110, 760, 36, k.PAL[GARDEN_COLOURS[t]], "ink", 4))
    for i, c in enumerate(SPONGE_BUTTONS):
        out.append(k.circle(630 + i * 90, 800, 30, k.PAINTS[c], "ink", 4))
    out.append(k.circle(770, 600, 60, "none", "ink_soft", 4))
    return out + [k.vignette()]


def sharpener(cx, base, s=1.0, cover=True, lock=True):
    """The rotary pencil sharpener clamped to a shelf: body, crank, a round cover with a small lock."""
    out = [k.rect(cx - 120 * s, base - 40 * s, 240 * s, 60 * s, k.metal("metal_dark"), "ink", rx=8 * s),
           k.rect(cx - 140 * s, base - 300 * s, 280 * s, 270 * s, k.lin([(0, "#6f9bd0"), (1, "#3f6a98")], 0, 0, 40, 100),
                  "ink", rx=30 * s),
           k.circle(cx, base - 165 * s, 80 * s, k.metal() if cover else "#2a2a2a", "ink"),
           k.seg(cx + 140 * s, base - 165 * s, cx + 230 * s, base - 250 * s, "ink", 20 * s + 8),
           k.seg(cx + 140 * s, base - 165 * s, cx + 230 * s, base - 250 * s, "metal", 20 * s),
           k.rect(cx + 215 * s, base - 320 * s, 34 * s, 80 * s, "red", "ink", rx=14 * s)]
    if not cover:
        out.append(k.circle(cx, base - 165 * s, 26 * s, "#101010", None))
    if lock and cover:
        out.append(k.padlock(cx, base - 75 * s, 0.45 * s, "dial", ["star", "star", "star"], "metal"))
    return k.group(out)


def sharpener_view():
    # the same three-symbol padlock as on the shelf (5_12), big enough to see what kind of lock it is
    return [k.cu_wall(WALL), k.rect(0, 1150, 1080, 290, k.wood("light", False), "ink"), sharpener(540, 1150, 2.6),
            k.vignette()]


def sharpener_no_lock():
    # the whole sharpener again without its padlock: the padlock lies inside its outline
    return [sharpener(540, 1150, 2.6, lock=False)]


def sharpener_no_cover():
    return [k.circle(540, 1150 - 165 * 2.6, 80 * 2.6, "#8a8f98", "ink"),
            k.circle(540, 1150 - 165 * 2.6, 60, "#101010", "ink")]


def pencil_set():
    return [k.group([k.place_item("Pencil", 0, 0, 520)], f"translate(540 {1150 - 165 * 2.6}) rotate(30)")]


def shavings():
    return [k.rect(0, 1150, 1080, 290, k.wood("light", False), None),
            *[k.path(f"M{x} 1200 a40 24 0 1 1 80 0 L{x + 40} 1210 Z", "#f1cf9c", "ink", 4) for x in (300, 420, 560, 700)]]


SHARP_DIALS = [(340 + i * 200, 760) for i in range(3)]


def sharpener_lock_view():
    return [k.rect(0, 0, 1080, 1440, k.lin([(0, "#6f9bd0"), (1, "#3f6a98")], 0, 0, 40, 100), None),
            k.lock_plate(140, 420, 800, 680), k.dial_row(540, 760, [None] * 3, 160, 200, 40), k.vignette()]


def motif_face(m):
    return lambda: [k.circle(80, 80, 74, "paper", "ink", 4), k.picture_motif(m, 80, 80, 130)]


GARDEN_BUTTONS = [(300 + i * 240, 900) for i in range(3)]


def garden_button(cx, cy, tool, pressed=False):
    return k.group([k.push_button(cx, cy, 80, GARDEN_COLOURS[tool], pressed),
                    k.circle(cx, cy + (8 if pressed else -4), 56, "paper", "ink", 4),
                    k.garden_tool(tool, cx, cy + (8 if pressed else -4), 84)])


def garden_box_view():
    out = [k.cu_wall(WALL), k.rect(80, 300, 920, 1000, k.wood("green"), "ink", rx=20),
           k.rect(60, 260, 960, 120, k.wood("green", False), "ink", rx=16)]
    for (x, y), t in zip(GARDEN_BUTTONS, GARDEN):
        out.append(garden_button(x, y, t))
    out.append(k.picture_motif("leaf", 540, 600, 140))
    return out + [k.vignette()]


def garden_box_open():
    return [k.path("M60 380 L120 60 H960 L1020 380 Z", k.wood("green", False), "ink"),
            k.rect(120, 380, 840, 240, "#2a1a10", "ink")]


SPONGE_POS = [(250 + i * 190, 1050) for i in range(4)]


def sponge_button(cx, cy, colour, pressed=False):
    # the cap carries its colour's stamp, as the flower's petal of that colour does
    return k.group([k.push_button(cx, cy, 66, k.PAINTS[colour], pressed),
                    k.colour_stamp(colour, cx, cy + (5 if pressed else -3), 62)])


def sponge_panel_view():
    out = [k.cu_wall(WALL), k.lock_plate(100, 200, 880, 1080)]
    cx, cy = 540, 560
    for p in range(5):
        a = -math.pi / 2 + p * 2 * math.pi / 5
        out.append(k.ellipse(cx + math.cos(a) * 110, cy + math.sin(a) * 110, 70, 70, "none", "ink_soft", 6))
    out.append(k.circle(cx, cy, 50, "none", "ink_soft", 6))
    out.append(k.path(f"M{cx + 40} {cy - 240} A240 240 0 0 1 {cx + 240} {cy - 20}", None, "ink_soft", 8))
    out.append(k.poly([(cx + 220, cy - 40), (cx + 262, cy - 40), (cx + 240, cy + 10)], "ink_soft", None))
    for (x, y), c in zip(SPONGE_POS, SPONGE_BUTTONS):
        out.append(sponge_button(x, y, c))
    out.append(k.tag("drawer", 540, 880, 60))
    return out + [k.vignette()]


def sponge_door_view():
    return [k.cu_wall(WALL), k.rect(140, 200, 800, 1040, k.wood("light"), "ink", rx=20),
            k.rect(200, 260, 680, 920, k.wood("light"), "ink", 4, rx=14), k.knob(820, 720, "round", 1.6),
            k.vignette()]


def sponge_door_open():
    return [k.rect(200, 260, 680, 920, k.rad([(0, "#4a3428"), (1, "#1a0f0a")], 50, 40, 80), "ink", rx=14),
            k.poly([(200, 260), (60, 200), (60, 1240), (200, 1180)], k.wood("light"), "ink")]


def tall_cabinet_view():
    return [k.cu_wall(WALL), k.rect(140, 260, 800, 1180, k.wood("white"), "ink"),
            k.desk_lamp(540, 260, 1.2, "yellow"),
            k.rect(300, 480, 480, 560, "none", "ink_soft", 8, rx=20),
            k.rect(280, 1000, 520, 40, k.metal(), "ink", rx=10), k.knob(880, 860, "bar"), k.vignette()]


def board_in_bracket():
    return [k.group([k.place_item("Gaban", 0, 0, 620)], "translate(540 760)")]


def lamp_light():
    return [k.circle(660, 100, 260, k.rad([(0, "#fff3b0", 0.8), (1, "#fff3b0", 0)]), None)]


def cabinet_door_open():
    return [k.rect(140, 260, 800, 1180, k.rad([(0, "#4a3428"), (1, "#1a0f0a")], 50, 40, 80), "ink"),
            k.poly([(140, 260), (20, 200), (20, 1440), (140, 1440)], k.wood("white"), "ink"),
            k.rect(300, 600, 480, 420, k.wood("white"), "ink", rx=16), k.knob(720, 810)]


INNER_DIALS = [(320 + i * 220, 800) for i in range(3)]


def inner_view():
    return [k.cu_inside(), k.rect(140, 300, 800, 900, k.wood("white"), "ink", rx=16),
            k.tag("jar", 540, 420, 80), k.dial_row(540, 800, [None] * 3, 170, 210, 50), k.vignette()]


def inner_open():
    return [k.rect(140, 300, 800, 900, k.rad([(0, "#4a3428"), (1, "#1a0f0a")], 50, 40, 80), "ink", rx=16),
            k.poly([(140, 300), (40, 260), (40, 1240), (140, 1200)], k.wood("white"), "ink")]


def festival_poster():
    out = [k.rect(0, 0, 1080, 1440, "#fff3c4", None), k.rect(40, 40, 1000, 1360, "none", "ink", 8),
           k.rect(140, 100, 800, 220, "#fffaf0", "ink", 4, rx=10), k.owl(540, 660, 520, "#8a7060")]
    icons = ["chalkbox", "palette", "door", "trophy", "jar", "altar", "key", "hose"]
    for i, t in enumerate(icons):
        out.append(k.tag(t, 140 + i * 114, 1160, 96))
    return out


SPOTS_5_1 = {"5_2": (60, 160, 300, 300), "5_3": (20, 650, 380, 430), "5_8": (420, 820, 300, 260),
             "5_12": (740, 480, 300, 600), "5_18": (870, 100, 170, 410), "5_20": (420, 180, 230, 320)}

PICTURES = [
    view("5_1", main, SPOTS_5_1),
    view("5_2", sill_view),
    view("5_3", counter_view, {"5_4": (90, 120, 520, 220), "5_5": (760, 600, 200, 300), "5_7": (680, 900, 400, 400)}),
    overlay("5_3", "HoseSet", hose_on_counter),
    view("5_4", basin_view, {"5_11": (420, 150, 240, 280), "target_Sponge": (90, 520, 900, 620),
                             "Image_Sponge": (700, 700, 300, 220)}),
    overlay("5_4", "HoseSet", hose_in_basin()), overlay("5_4", "HoseSetWater", hose_in_basin(True)),
    overlay("5_4", "CleanSuido", clean_basin), piece("5_4", "Sponge", 300, 220, sponge_piece),
    view("5_5", tap_view, {"faucet": (440, 330, 200, 200), "target_Hose": (480, 620, 120, 220)}),
    overlay("5_5", "FlowWater", tap_water), overlay("5_5", "HoseSet", tap_hose()),
    overlay("5_5", "HoseSetWater", tap_hose(True)),
    view("5_6", hose_side),
    view("5_7", floor_view, {"5_6": (300, 760, 500, 240)}), overlay("5_7", "HoseSet", hose_on_floor),
    view("5_8", workbench, {"5_9": (600, 1000, 300, 120), "5_10": (200, 700, 680, 220),
                            "target_Jougi": (160, 680, 760, 260)}),
    overlay("5_8", "JougiSet1", ruler_set1), overlay("5_8", "JougiSet2", ruler_set2),
    view("5_9", tool_tray, {"remark_Tools": (150, 450, 780, 740)}), view("5_10", sheet_view), overlay("5_10", "Ruler", ruler_windows),
    view("5_11", basin_tap, {"remark_Faucet": (300, 300, 480, 300)}),
    view("5_12", shelf_unit_view, {"5_13": (140, 140, 360, 300), "5_15": (100, 480, 420, 400),
                                   "5_16": (560, 480, 420, 400), "5_17": (560, 920, 420, 440)}),
    view("5_13", sharpener_view, {"5_14": (440, 760, 200, 280), "target_Pencil": (330, 510, 420, 420)}),
    overlay("5_12", "SharpenerOpen", lambda: [sharpener(300, 420, 0.9, cover=False, lock=False)]),
    overlay("5_13", "NoLock", sharpener_no_lock), overlay("5_13", "NoCover", sharpener_no_cover),
    overlay("5_13", "PencilSet", pencil_set), overlay("5_13", "Shavings", shavings),
    view("5_14", sharpener_lock_view, {f"dial{i + 1}": (x - 80, y - 100, 160, 200) for i, (x, y) in
                                       enumerate(SHARP_DIALS)}),
    *[face("motif", m, 160, 160, motif_face(m)) for m in MOTIFS],
    view("5_15", garden_box_view, {**{f"button_{t}": (x - 100, y - 100, 200, 200) for (x, y), t in
                                      zip(GARDEN_BUTTONS, GARDEN)}, "ItemGet_Fertilizer": (420, 330, 240, 300)}),
    overlay("5_15", "OpenBox", garden_box_open), pickup("5_15", "Fertilizer", (420, 330, 240, 300), 300),
    *[piece("5_15", f"button_{t}_on", 200, 200, (lambda t=t: [garden_button(100, 100, t, True)])) for t in GARDEN],
    view("5_16", sponge_panel_view, {f"button_{c}": (x - 85, y - 85, 170, 170) for (x, y), c in
                                     zip(SPONGE_POS, SPONGE_BUTTONS)}),
    *[piece("5_16", f"button_{c}_on", 170, 170, (lambda c=c: [sponge_button(85, 85, c, True)]))
      for c in SPONGE_BUTTONS],
    view("5_17", sponge_door_view, {"ItemGet_Sponge": (300, 600, 480, 340)}),
    overlay("5_17", "DoorOpen", sponge_door_open), pickup("5_17", "Sponge", (300, 600, 480, 340), 480),
    view("5_18", tall_cabinet_view, {"target_Gaban": (300, 480, 480, 560), "5_19": (140, 260, 800, 1180)}),
    overlay("5_18", "GabanSet", board_in_bracket), overlay("5_18", "Light", lamp_light),
    overlay("5_18", "DoorOpen", cabinet_door_open),
    overlay("5_1", "CabinetOpen", lambda: [
        k.rect(870, 120, 170, 390, k.rad([(0, "#4a3428"), (1, "#1a0f0a")], 50, 40, 80), "ink"),
        k.poly([(870, 120), (842, 104), (842, 526), (870, 510)], k.wood("white"), "ink"),
        k.rect(904, 232, 102, 139, k.wood("white"), "ink", 4, rx=6), k.desk_lamp(950, 120, 0.35, "yellow")]),
    overlay("5_1", "HoseSet", lambda: [
        k.path("M230 700 Q330 760 370 900 Q400 1020 470 1090", None, "ink", 26),
        k.path("M230 700 Q330 760 370 900 Q400 1020 470 1090", None, "green", 18)]),
    view("5_19", inner_view, {**{f"dial{i + 1}": (x - 85, y - 105, 170, 210) for i, (x, y) in enumerate(INNER_DIALS)},
                              "ItemGet_Hangaro": (300, 560, 480, 360)}),
    overlay("5_19", "DoorOpen", inner_open), pickup("5_19", "Hangaro", (300, 560, 480, 360), 460),
    view("5_20", festival_poster),
]
