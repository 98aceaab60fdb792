"""Hint cards of steps 48 to 85 (palette box to the exit door): colour mixing, the hose and its bands, the flower,
the basin tiles, the altar's books, the owl statue, the calendar, the cloth, the masks and the back board."""

import math

import kit as k
import room1
import room5
import room6
import room7
import room8
from hint_parts import Shot, card, digit, faces_on, fit, on_spot, press_row, scaled, thumb, use_item


# --- steps 48 and 50: the palette box and the low shelf ---------------------------------------------------------

MIXES = ((1, 2, "orange"), (2, 3, "green"), (3, 4, "light blue"), (1, 4, "pink"))
WELLS = {1: "red", 2: "yellow", 3: "blue", 4: "white"}


def h48_1():
    chart = Shot("7_2", (100, 120, 880, 1200), (40, 40, 390, 520))
    box = thumb("1_12", 480, 90, 360)
    out = [chart, box, k.arrow(420, 300, 500, 300, 0, 11)]
    for i in range(4):
        out.append(k.question(*box.map(*room1.PALETTE_WELLS[i]), 16))
    return out


def mix_line(x, y, a, b, blob):
    """One line of the mixing chart with its wells filled in: (a) + (b) = blob."""
    def well(cx, n):
        c = k.PAINTS[WELLS[n]]
        return k.group([k.circle(cx, y, 26, k.shine(c, 0.15), "ink", 4),
                        k.text(str(n), cx, y - 11, 22, "ink" if WELLS[n] in ("white", "yellow") else "cream", 4)])
    return k.group([well(x, a), k.plus_sign(x + 48, y, 22), well(x + 96, b), k.equals_sign(x + 148, y, 24),
                    k.paint_blob(x + 210, y, 70, blob)])


def a48_1():
    faces = {f"dial{n}": f"faces/paint_{c}" for n, c in WELLS.items()}
    box = Shot(["1_12", *faces_on("1_12", faces)], (60, 580, 960, 360), (110, 280, 580, 270))
    out = [box]
    for i, (a, b, blob) in enumerate(MIXES):
        out.append(mix_line(70 + (i % 2) * 360, 80 + (i // 2) * 100, a, b, blob))
    out.append(k.tag("palette", 730, 270, 56))
    return out


def h50_1():
    box = Shot(["1_12", "1_12_OpenPalette"], (150, 90, 780, 720), (40, 40, 430, 400))
    shelf = thumb("7_7", 510, 90, 350)
    out = [box, shelf, k.arrow(440, 250, 520, 250, 0, 11), k.tag("hose", 110, 500, 60)]
    for i in range(5):
        out.append(k.ring(*box.map(340 + i * 105, 225), 30, 30, width=5))
    for x, y, c in room7.TAPE_DIALS:
        out.append(k.question(*shelf.map(x, y), 16))
    return out


def a50_1():
    faces = {"dial_green": digit(6), "dial_white": digit(3), "dial_red": digit(4)}
    shelf = Shot(["7_7", *faces_on("7_7", faces)], (180, 620, 720, 400), (140, 300, 520, 256))
    tubes = scaled(k.group(room1.palette_open()), 140 - 230 * 0.8, 40 - 130 * 0.8, 0.8)
    out = [shelf, tubes]
    for i, c in ((3, "green"), (4, "white"), (0, "red")):
        x = 140 + (340 + i * 105 - 230) * 0.8
        out.append(k.ring(x, 40 + (225 - 130) * 0.8, 30, 64, width=5, color=room7.TAPE[c]))
    for j, (x, y, c) in enumerate(room7.TAPE_DIALS):
        tx, ty = shelf.map(x, y - 110)
        i = {"green": 3, "white": 4, "red": 0}[c]
        sx = 140 + (340 + i * 105 - 230) * 0.8
        out.append(k.arrow(sx, 40 + (300 - 130) * 0.8 + 10, tx, ty, (0.1, 0.1, -0.25)[j], 8))
    return out


# --- steps 52, 54 and 55: the hose --------------------------------------------------------------------------------

h52_1 = use_item("Hose", "5_3", (20, 60, 1040, 1100), "5_5",
                 extra=lambda shot: [k.cross_mark(*shot.map(350, 130), 36)])


def h54_1():
    floor = Shot(["5_7", "5_7_HoseSet"], (0, 300, 1080, 900), (40, 40, 720, 370))
    side = thumb("5_6", 560, 400, 150)
    cx, cy, hw, hh = floor.at_spot("5_7", "5_6")
    return [floor, side, k.ring(cx, cy, hw * 0.9, hh * 0.8), k.tap_hand(cx + 20, cy + 20, 90),
            k.arrow(cx + hw * 0.6, cy + hh * 0.8, 560, 470, 0.25, 10)]


HOSE_SIDE = (20, 640, 1060, 340)


def band_x(i):
    return 190 + i * 70 + (i // 4) * 30 + 25


def h55_1():
    hose = Shot("5_6", HOSE_SIDE, (40, 40, 720, 240))
    box = thumb("5_15", 430, 300, 250)
    x0, y0 = hose.map(band_x(0) - 35, 690)
    x1, y1 = hose.map(band_x(11) + 35, 950)
    out = [hose, box, k.box_ring(x0, y0, x1 - x0, y1 - y0, width=6), k.arrow(380, y1 + 14, 460, 380, 0.2, 10),
           k.badge(12, x1 - 10, y0 - 4, 22)]
    for (bx, by), t in zip(room5.GARDEN_BUTTONS, room5.GARDEN):
        out.append(k.ring(*box.map(bx, by), 22, 22, width=5))
    return out


def h55_2():
    hose = Shot("5_6", HOSE_SIDE, (40, 40, 720, 240))
    cx, cy = hose.map(100, 760)
    out = [hose, k.ring(cx, cy, 40, 40), k.arrow(cx + 40, cy + 70, cx + 300, cy + 70, 0, 10)]
    for i, tool in enumerate(room5.GARDEN):
        x = 150 + i * 240
        c = k.PAL[room5.GARDEN_COLOURS[tool]]
        out += [k.rect(x - 90, 340, 44, 100, c, "ink", 4, rx=6), k.circle(x - 68, 480, 30, "paper", "ink", 4),
                k.garden_tool(tool, x - 68, 480, 48), k.equals_sign(x - 6, 420, 24),
                scaled(room5.garden_button(0, 0, tool), x + 70, 420, 0.7)]
    return out


def a55_1():
    presses = [f"5_15_button_{room5.GARDEN[b]}_on" for b in room5.HOSE_BANDS]
    out = [k.tag("hose", 80, 90, 56)]
    for g in range(3):
        out.append(press_row(150, 40 + g * 175, presses[g * 4:g * 4 + 4], 140, 14, g * 4 + 1))
    return out


# --- steps 57 and 59: the flower ----------------------------------------------------------------------------------

h57_1 = use_item("Fertilizer", "8_4", (60, 300, 960, 900), "8_5")


def h59_1():
    panel = Shot("5_16", (100, 200, 880, 1080), (380, 40, 380, 520))
    flower = thumb(["8_6", "8_6_FlowerOpen"], 50, 60, 320)
    ex, ey = panel.map(540, 560)
    return [panel, flower, k.ring(ex, ey, 120, 120), k.arrow(300, 220, ex - 130, ey - 20, -0.1, 11),
            k.box_ring(*panel.map_box((150, 960, 780, 180)), width=6)]


def a59_1():
    sc, fx, fy = 0.62, 250, 300            # the opened flower, scaled round its centre
    out = [scaled(k.group(room8.flower_open()), fx - 540 * sc, fy - 520 * sc, sc)]
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        out.append(k.badge(i + 1, fx + math.cos(a) * 190 * sc, fy + math.sin(a) * 190 * sc, 20))
    for i, c in enumerate(room8.PETALS):
        x, y = (480 + i * 112, 170) if i < 3 else (536 + (i - 3) * 112, 320)
        out.append(fit(f"5_16_button_{c}_on", x, y, 108))
        out.append(k.badge(i + 1, x + 40, y - 42, 17))
    out.append(k.arrow(fx + 170, fy - 60, 430, 170, -0.2, 9))
    out.append(k.tag("drawer", 620, 470, 60))
    return out


# --- steps 61, 62 and 65: water, the sponge and the basin tiles ---------------------------------------------------

def h61_1():
    tap = Shot(["5_5", "5_5_HoseSet"], (200, 300, 880, 1040), (40, 40, 440, 520))
    basin = thumb(["5_4", "5_4_HoseSetWater"], 520, 120, 320)
    cx, cy, hw, hh = tap.at_spot("5_5", "faucet")
    return [tap, basin, k.ring(cx, cy, hw * 1.1, hh * 1.1), k.tap_hand(cx + 20, cy + 30, 90),
            k.arrow(420, 420, 530, 380, 0.2, 10)]


h62_1 = use_item("Sponge", ["5_4", "5_4_HoseSetWater"], (60, 200, 960, 1000), "target_Sponge")

CLEAN = ["5_4", "5_4_HoseSet", "5_4_CleanSuido"]
BASIN_CENTRE = (540, 830)


def tile_centre(i):
    a = -math.pi / 2 + i * math.pi / 3
    return BASIN_CENTRE[0] + math.cos(a) * 220, BASIN_CENTRE[1] + math.sin(a) * 200


def h65_1():
    basin = Shot(CLEAN, (90, 520, 900, 620), (40, 60, 460, 380))
    drawer = thumb("7_12", 540, 100, 300)
    return [basin, drawer, k.arrow(470, 250, 550, 250, 0, 11),
            k.box_ring(*drawer.map_box((180, 580, 720, 240)), width=6)]


def h65_2():
    basin = Shot(CLEAN, (200, 560, 680, 540), (100, 40, 600, 520))
    sx, sy = basin.map(*tile_centre(0))
    cx, cy = basin.map(*BASIN_CENTRE)
    return [basin, k.ring(sx + 40, sy - 30, 40, 40),
            k.arrow(cx + 210, cy - 170, cx + 270, cy + 60, -0.3, 12)]


def a65_1():
    basin = Shot(CLEAN, (260, 600, 560, 460), (200, 40, 400, 330))
    out = [basin]
    for i in range(6):
        x, y = basin.map(*tile_centre(i))
        out.append(k.badge(i + 1, x - 36, y - 30, 15))
    colours = ["yellow", "red", "blue", "blue", "yellow", "red"]
    out.append(press_row(60, 400, [f"7_12_button_{c}_on" for c in colours], 106, 16))
    return out


# --- step 68: the altar's books -----------------------------------------------------------------------------------

START = [1, 2, 3, 4, 5, 6]
ANSWER = [2, 1, 4, 6, 5, 3]


def books(order):
    return [on_spot("6_11", f"slot{i + 1}", f"6_11_book{n}") for i, n in enumerate(order)]


def h68_1():
    shelf = Shot(["6_11", *books(START)], (40, 320, 1000, 520), (40, 60, 720, 380))
    ax, ay = shelf.map(*room6.SLOT_POS[1])
    bx, by = shelf.map(*room6.SLOT_POS[4])
    return [shelf, k.tap_hand(ax + 10, ay + 20, 90), k.badge(1, ax - 30, ay - 60, 20),
            k.tap_hand(bx + 10, by + 20, 90), k.badge(2, bx - 30, by - 60, 20),
            k.arrow(ax + 10, ay - 110, bx - 10, by - 110, -0.25, 10), k.arrow(bx - 10, by + 140, ax + 10, ay + 140,
                                                                               -0.25, 10)]


def h68_2():
    altar = Shot("6_3", (200, 200, 680, 900), (40, 40, 390, 520))
    sketch = thumb("7_9", 480, 110, 330)
    px, py = altar.map(540, 600)
    return [altar, sketch, k.ring(px, py, 80, 130), k.arrow(px + 90, py - 60, 490, 220, -0.2, 11),
            k.ring(*sketch.map(860, 1010), 22, 22, width=5), k.question(px, py, 24)]


def a68_1():
    shelf = Shot(["6_11", *books(ANSWER)], (40, 380, 1000, 420), (40, 250, 720, 310))
    out = [shelf, k.group([k.rect(176, 36, 448, 188, "#fbf6ea", "ink", 4), room6.altar_picture(190, 50, 420, 160)])]
    for i in range(6):
        sx = 190 + 70 * (i + 0.5)
        tx, ty = shelf.map(room6.SLOT_POS[i][0], 400)
        out.append(k.arrow(sx, 214, tx, ty, 0, 7))
    out.append(k.tag("altar", 680, 120, 60))
    return out


# --- steps 69, 70 and 72: the owl ---------------------------------------------------------------------------------

def h69_1():
    inside = Shot("6_4", (0, 60, 1080, 1100), (40, 40, 460, 520))
    relief = thumb("6_6", 560, 160, 280)
    cx, cy, hw, hh = inside.at_spot("6_4", "6_6")
    return [inside, relief, k.ring(cx, cy, hw * 1.15, hh * 1.05), k.arrow(cx + hw + 10, cy, 560, 300, -0.15, 11)]


def owl_tile(cx, cy):
    """What to carve: the relief's little owl with its leaf, on a stone-grey disc."""
    return k.group([k.circle(cx, cy, 70, "#9a9286", "ink"), k.owl(cx, cy - 6, 100, "#b8b2a6"),
                    k.picture_motif("leaf", cx, cy + 50, 30)])


h70_1 = use_item("NomiHammer", ["7_10", "7_10_Stone"], (160, 300, 760, 1060), "target_NomiHammer",
                 extra=lambda shot: [owl_tile(125, 470), k.arrow(200, 470, 300, 470, 0, 9)])

h72_1 = use_item("Statue", "6_5", (120, 400, 840, 1000), "target_Statue")


# --- step 75: the calendar ----------------------------------------------------------------------------------------

def h75_1():
    inside = Shot(["6_4", "6_4_DoorOpen"], (200, 60, 880, 1100), (40, 40, 430, 520))
    page = thumb("6_9", 520, 100, 340)
    cx, cy, hw, hh = inside.at_spot("6_4", "6_9")
    return [inside, page, k.ring(cx, cy, hw * 1.1, hh * 1.05), k.arrow(cx + hw - 10, cy + hh, 530, 420, 0.2, 11)]


def h75_2():
    page = Shot("6_9", (140, 140, 800, 1140), (40, 40, 360, 520))
    cal = thumb("7_4", 480, 110, 330)
    mx, my = page.map(540, 330)
    dx, dy = page.map(200 + (((18 + 2) % 7) + 0.5) * 680 / 7, 520 + (((18 + 2) // 7) + 0.5) * 600 / 5)
    out = [page, cal, k.ring(mx, my, 80, 60), k.ring(dx, dy, 30, 30, width=6)]
    m = cal.map(*room7.CAL_DIALS[0])
    d1 = cal.map(*room7.CAL_DIALS[1])
    d2 = cal.map(*room7.CAL_DIALS[2])
    out += [k.arrow(mx + 80, my, m[0], m[1] - 50, -0.3, 9), k.arrow(dx + 30, dy, d1[0], d1[1] + 40, 0.2, 9),
            k.arrow(dx + 30, dy + 10, d2[0], d2[1] + 40, 0.3, 9), k.box_ring(d1[0] - 36, d1[1] - 40, 144, 80, width=5)]
    return out


def a75_1():
    faces = {"dial1": "faces/month_10", "dial2": digit(1), "dial3": digit(8)}
    cal = Shot(["7_4", *faces_on("7_4", faces)], (80, 240, 920, 960), (260, 40, 500, 520))
    page = thumb("6_9", 50, 150, 260)
    return [cal, page, k.arrow(250, 300, 300, 300, 0, 10)]


# --- steps 77 and 79: the cloth drawer and the battery ---------------------------------------------------------------

FABRICS = ("check", "polka dots", "flowers")


def h77_1():
    comp = Shot("7_5", (140, 260, 800, 480), (40, 40, 460, 300))
    drawer = thumb("6_14", 520, 100, 350)
    out = [comp, drawer, k.arrow(490, 200, 530, 220, 0, 11), k.tag("drawer", 120, 430, 60)]
    for i in range(3):
        out.append(k.question(*drawer.map(*room6.CLOTH_DIALS[i]), 16))
    return out


def a77_1():
    faces = dict(zip(("dial1", "dial2", "dial3"), (f"faces/fabric_{f.replace(' ', '_')}" for f in FABRICS)))
    drawer = Shot(["6_14", *faces_on("6_14", faces)], (120, 560, 840, 420), (140, 300, 520, 256))
    out = [drawer, k.rect(160, 40, 480, 200, "#3b2519", "ink", rx=16)]
    for i, f in enumerate(FABRICS):
        x = 240 + i * 160
        out.append(k.fabric_swatch(f, x, 140, 130))
        out.append(k.circle(x, 80, 9, "red", "ink", 3))
        tx, ty = drawer.map(room6.CLOTH_DIALS[i][0], 660)
        out.append(k.arrow(x, 220, tx, ty, 0, 8))
    return out


h79_1 = use_item("Battery", "7_5", (100, 300, 880, 900), "target_Battery")


# --- steps 81 and 83: the masks and the back board -----------------------------------------------------------------

CORRECT_ARROWS = ["7_13_Arrow9", "7_13_Arrow3", "7_13_Arrow14", "7_13_Arrow8"]
SHELF = ["7_13", *[on_spot("7_13", f"face{i}", f"7_13_face{i}_off") for i in range(1, 6)]]


def h81_1():
    masks = Shot(["7_6", "7_6_MaskChange"], (100, 240, 880, 920), (40, 40, 440, 520))
    shelf = thumb(SHELF, 520, 130, 320)
    a = shelf.map(*room7.FACE_POS["laughing"])
    b = shelf.map(*room7.FACE_POS["fox"])
    return [masks, shelf, k.arrow(460, 300, 530, 300, 0, 10),
            k.tap_hand(a[0] + 8, a[1] + 10, 60), k.badge(1, a[0] - 28, a[1] - 20, 14),
            k.tap_hand(b[0] + 8, b[1] + 10, 60), k.badge(2, b[0] - 28, b[1] - 20, 14)]


def a81_1():
    shelf = Shot([*SHELF, *CORRECT_ARROWS], (130, 300, 820, 820), (260, 40, 500, 520))
    masks = thumb(["7_6", "7_6_MaskChange"], 50, 150, 260)
    return [shelf, masks, k.arrow(250, 280, 300, 280, 0, 10)]


MOTIF_START = room6.MOTIFS                       # moon, bird, star, sun, cloud
MOTIF_ANSWER = ["sun", "moon", "star", "bird", "cloud"]


def tiles(order):
    return [on_spot("6_10", f"tile{i + 1}", f"6_10_motif_{m}") for i, m in enumerate(order)]


def motif_row(x, y, order, s=110):
    out = [k.rect(x - 20, y - 20, len(order) * (s + 14) + 26, s + 40, k.wood("light"), "ink", rx=18)]
    for i, m in enumerate(order):
        cx = x + s / 2 + i * (s + 14)
        out += [k.rect(cx - s / 2, y, s, s, k.vgrad("#e6cfa6", "#c9b090"), "ink", rx=12),
                k.picture_motif(m, cx + 0, y + s / 2, s * 0.72)]
    return k.group(out)


def h83_1():
    board = Shot(["6_10", *tiles(MOTIF_START)], (100, 380, 880, 400), (140, 320, 520, 236))
    a = board.map(*room6.TILE_POS[0])
    b = board.map(*room6.TILE_POS[3])
    return [board, motif_row(110, 60, MOTIF_ANSWER, 96), k.tag("altar", 690, 110, 56),
            k.arrow(400, 210, 400, 300, 0, 10),
            k.tap_hand(a[0] + 8, a[1] + 14, 70), k.tap_hand(b[0] + 8, b[1] + 14, 70),
            k.arrow(a[0] + 10, a[1] - 56, b[0] - 10, b[1] - 56, -0.25, 8)]


def a83_1():
    board = Shot(["6_10", *tiles(MOTIF_ANSWER)], (100, 330, 880, 460), (40, 60, 720, 440))
    out = [board]
    for i in range(5):
        x, y = board.map(*room6.TILE_POS[i])
        out.append(k.badge(i + 1, x, y - 78, 20))
    return out


h85_1 = use_item("ExitKey", "3_8", (120, 200, 840, 1100), "target_ExitKey")


PICTURES = [card(n, f) for n, f in (
    ("H48_1", h48_1), ("A48_1", a48_1), ("H50_1", h50_1), ("A50_1", a50_1), ("H52_1", h52_1), ("H54_1", h54_1),
    ("H55_1", h55_1), ("H55_2", h55_2), ("A55_1", a55_1), ("H57_1", h57_1), ("H59_1", h59_1), ("A59_1", a59_1),
    ("H61_1", h61_1), ("H62_1", h62_1), ("H65_1", h65_1), ("H65_2", h65_2), ("A65_1", a65_1), ("H68_1", h68_1),
    ("H68_2", h68_2), ("A68_1", a68_1), ("H69_1", h69_1), ("H70_1", h70_1), ("H72_1", h72_1), ("H75_1", h75_1),
    ("H75_2", h75_2), ("A75_1", a75_1), ("H77_1", h77_1), ("A77_1", a77_1), ("H79_1", h79_1), ("H81_1", h81_1),
    ("A81_1", a81_1), ("H83_1", h83_1), ("A83_1", a83_1), ("H85_1", h85_1))]
