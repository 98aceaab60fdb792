"""Hint cards of steps 2 to 21 (chalk box to outdoor unit): each hint shows where its clue is and how it reads; each
answer shows the lock set to its answer beside the clue it comes from.

Every card has at most one zoomed cut-out (drawn first); whole small views, clue drawings and marks go over it.
"""

import kit as k
import room1
import room2
import room3
import room5
import room8
from hint_parts import (Shot, card, digit, face_row, faces_on, fit, press_row, ring_spot, scaled, slot, spot_centre,
                        tap_spot, thumb)


def chalk_balloons(x, y, w, h):
    """The balloon drawing redrawn small: four balloons in chalk, numbered, on a strip of blackboard."""
    out = [k.rect(x, y, w, h, k.lin([(0, "#3f6b52"), (1, "#2c4f3c")], 0, 0, 40, 100), "ink", rx=14)]
    for n, c in ((1, "blue"), (2, "yellow"), (3, "white"), (4, "red")):
        bx = x + w * (n - 0.5) / 4
        by = y + h * 0.42
        out.append(k.path(f"M{bx} {by + 50} Q{bx - 10} {by + 80} {bx} {y + h - 10}", None, "#f4f1e6", 3))
        out.append(k.ellipse(bx, by, 38, 46, room1.CHALK[c], "#f4f1e6", 4, opacity=0.9))
        out.append(k.text(str(n), bx, by - 16, 32, "#2c4f3c", 6))
    return k.group(out)


# --- step 2: the chalk box -------------------------------------------------------------------------------------

def h2_1():
    room = Shot("1_4", (60, 120, 960, 700), (40, 40, 470, 340))
    drawing = thumb("1_5", 535, 50, 300)
    cx, cy, hw, hh = room.at_spot("1_4", "1_5")
    bx, by, bw, bh = room.at_spot("1_4", "1_7")
    return [room, drawing,
            k.ring(cx, cy, hw * 1.05, hh * 1.05), k.ring(bx, by, bw * 1.25, bh * 1.4, width=6),
            k.arrow(cx + hw + 4, cy - 16, 530, 170, -0.2, 11),
            face_row(275, 480, [None] * 4, 72, 18, k.wood("red"), labels=[1, 2, 3, 4]),
            k.arrow(bx - 10, by + bh + 14, 200, 420, 0.25, 9),
            k.tag("chalkbox", 80, 480, 52), k.tag("chalkbox", 650, 410, 56)]


CHALK_ANSWER = {"dial1": "faces/chalk_blue", "dial2": "faces/chalk_yellow", "dial3": "faces/chalk_white",
                "dial4": "faces/chalk_red"}


def a2_1():
    box = Shot(["1_7", *faces_on("1_7", CHALK_ANSWER)], (110, 560, 860, 560), (110, 300, 580, 256))
    out = [box, chalk_balloons(70, 40, 660, 200)]
    for n in range(1, 5):
        bx = 70 + 660 * (n - 0.5) / 4
        dx, dy = box.map(300 + (n - 1) * 160, 640)
        out.append(k.arrow(bx, 232, dx, dy, 0.0, 9))
    return out


# --- step 4: the cleaning locker -------------------------------------------------------------------------------

def h4_1():
    box = Shot(["1_7", "1_7_OpenDrawer"], (120, 200, 860, 700), (40, 60, 440, 360))
    locker = thumb("3_7", 520, 40, 380)
    cx, cy = box.map(720, 420)
    out = [box, locker, k.ring(cx, cy, 92, 62), k.arrow(cx + 60, cy + 76, 600, 440, 0.35, 11)]
    for tool in ("bucket", "broom", "dustpan"):
        x, y = locker.map(*spot_centre("3_7", f"dial_{tool}"))
        out.append(k.question(x, y + 6, 17))
    out.append(k.tag("locker", 560, 470, 56))
    return out


def a4_1():
    faces = {"dial_bucket": digit(5), "dial_broom": digit(8), "dial_dustpan": digit(1)}
    locker = Shot(["3_7", *faces_on("3_7", faces)], (250, 560, 580, 360), (190, 300, 420, 256))
    out = [locker, scaled(room1.cleaning_card(0, 0, 320, 200), 240, 40, 1.0)]
    card_x = {"broom": 70, "dustpan": 165, "bucket": 260}
    for tool, bend in (("broom", -0.1), ("dustpan", -0.1), ("bucket", 0.12)):
        tx, ty = locker.map(spot_centre("3_7", f"dial_{tool}")[0], 600)
        out.append(k.arrow(240 + card_x[tool], 232, tx, ty - 4, bend, 8))
    return out


# --- steps 6 and 7: the broom and the ruler --------------------------------------------------------------------

def h6_1():
    room = Shot("1_1", (760, 240, 320, 640), (260, 40, 250, 500))
    top = thumb(["1_8", "1_8_Ruler"], 540, 200, 300)
    tx, ty = room.map(965, 318)
    rx, ry = top.map(540, 640)
    return [room, top, slot("Houki", 120, 300, 150), k.question(184, 234, 22),
            k.ring(tx, ty, 96, 36), k.arrow(tx + 30, ty - 40, 600, 190, -0.35, 10),
            k.ring(rx, ry, 100, 36, width=6), k.arrow(196, 300, tx - 30, ty + 50, 0.25, 10)]


def a6_1():
    reach = Shot(["1_8", "1_8_Ruler", "1_8_Houki"], (0, 300, 1080, 860), (250, 40, 510, 330))
    fall = thumb(["1_8", "1_8_Jougi2"], 260, 390, 170)
    rx, ry = reach.map(540, 640)
    return [reach, fall, slot("Houki", 125, 200, 150), k.arrow(200, 200, rx - 170, ry - 10, 0.1),
            k.tap_hand(rx + 40, ry + 20, 90), k.arrow(400, 474, 540, 474, 0, 11),
            slot("Jougi", 630, 474, 140, selected=False), k.check_mark(720, 420, 40)]


def h7_1():
    bench = Shot("5_8", (120, 560, 840, 560), (300, 40, 460, 520))
    cx, cy, hw, hh = bench.at_spot("5_8", "target_Jougi")
    px = [bench.map(170, 810), bench.map(910, 810)]
    return [bench, slot("Jougi", 140, 300, 180, selected=True),
            *[k.ring(x, y, 22, 22, width=6) for x, y in px],
            k.ring(cx, cy, hw * 1.02, hh * 0.9, width=6), k.arrow(236, 300, px[0][0] - 10, cy, 0.15),
            k.tag("door", 140, 430, 60)]


# --- step 9: the balcony door ------------------------------------------------------------------------------------

def ruler_strip(x, y, s):
    """The ruler lying on the symbol sheet, with its eight windows (the sheet's view layer, scaled)."""
    return scaled(k.group(room5.ruler_windows()), x - 60 * s, y - 640 * s, s)


def h9_1():
    door = Shot("2_11", (170, 860, 740, 360), (300, 290, 460, 266))
    bench = thumb(["5_8", "5_8_JougiSet2"], 40, 40, 300)
    out = [door, bench, ruler_strip(290, 80, 0.48)]
    cx, cy = door.map(540, 1080)
    out += [k.box_ring(cx - 230, cy - 70, 460, 140), k.arrow(500, 190, 560, cy - 80, -0.2, 11),
            k.arrow(150, 350, 150, 420, 0, 10), k.tag("door", 110, 470, 56)]
    return out


def h9_2():
    door = Shot("2_11", (170, 860, 740, 360), (180, 330, 440, 230))
    out = [door, ruler_strip(40, 60, 0.75)]
    for i in range(8):
        x = 40 + (100 + i * 105 + 45 - 60) * 0.75
        out.append(k.badge(i + 1, x, 62, 17))
    out.append(k.arrow(100, 250, 700, 250, 0, 10))
    cx, cy = door.map(540, 1080)
    out.append(k.box_ring(cx - 220, cy - 66, 440, 132, width=6))
    return out


def a9_1():
    presses = [f"2_11_button_{w}_on" for w in room5.SYMBOL_SHEET]
    return [ruler_strip(110, 50, 0.6), k.arrow(400, 180, 400, 226, 0, 10),
            press_row(90, 240, presses[:4], 140, 14), press_row(90, 400, presses[4:], 140, 14, 5),
            k.tag("door", 720, 400, 60)]


# --- step 12: the drafting desk ------------------------------------------------------------------------------------

FRUIT_ANSWER = ["faces/fruit_lemon", "faces/fruit_grapes", "faces/fruit_apple"]


def h12_1():
    balcony = Shot("8_1", (560, 520, 520, 720), (40, 40, 380, 520))
    desk = thumb("6_16", 480, 60, 380)
    cx, cy, hw, hh = balcony.at_spot("8_1", "clue_still_life")
    dx, dy = desk.map(540, 800)
    return [balcony, desk, k.ring(cx, cy, hw * 1.1, hh * 1.15), k.arrow(cx + hw, cy + hh, dx - 80, dy + 10, 0.3, 11),
            k.box_ring(dx - 110, dy - 40, 220, 80, width=6), k.tag("desk", 720, 500, 56)]


def a12_1():
    desk = Shot(["6_16", *faces_on("6_16", dict(zip(("dial1", "dial2", "dial3"), FRUIT_ANSWER)))],
                (80, 560, 920, 480), (140, 300, 520, 256))
    still = room8.easel_still_life(220, 40, 360, 240)
    out = [desk, still]
    for i in range(3):
        fx = 220 + 360 * (0.2, 0.5, 0.8)[i]
        dx, dy = desk.map(340 + i * 200, 700)
        out.append(k.arrow(fx, 250, dx, dy, 0, 9))
    return out


# --- step 14: the reset hole ---------------------------------------------------------------------------------------

def h14_1():
    unit = Shot(["8_2", "8_2_Error"], (120, 140, 960, 600), (40, 40, 460, 300))
    side = thumb("8_3", 500, 150, 370)
    ex, ey = unit.map(540, 310)
    hx, hy = side.map(540, 900)
    sx, sy = unit.map(1020, 500)
    return [unit, side, k.ring(ex, ey, 175, 50), k.ring(hx, hy, 26, 26, width=6),
            k.arrow(sx - 10, sy + 10, hx - 34, hy - 10, -0.3, 11),
            k.question(ex + 190, ey - 30, 22)]


def a14_1():
    hole = Shot(["8_3", "8_3_Pencil2"], (240, 500, 700, 700), (250, 40, 510, 380))
    done = thumb(["8_2", "8_2_Reset"], 600, 420, 140)
    hx, hy = hole.map(540, 900)
    return [hole, done, slot("Pencil", 120, 230, 150), k.arrow(196, 230, hx - 60, hy - 50, 0.15),
            k.ring(hx, hy, 32, 32, width=6), k.tap_hand(hx + 14, hy + 26, 90, -30),
            k.arrow(500, 490, 590, 490, 0, 10), k.check_mark(720, 520, 36)]


# --- step 17: the junk box ---------------------------------------------------------------------------------------

CLOCK_LOCK = ["dial1", "dial2", "dial3", "dial4"]


def h17_1():
    balcony = Shot("8_1", (0, 0, 1080, 1440), (40, 40, 390, 520))
    box = thumb("8_7", 490, 90, 360)
    cx, cy, hw, hh = balcony.at_spot("8_1", "clue_clock")
    jx, jy, jw, jh = balcony.at_spot("8_1", "8_7")
    return [balcony, box, k.ring(cx, cy, hw * 1.5, hh * 1.5), k.ring(jx, jy, jw * 1.1, jh * 1.1, width=6),
            k.arrow(jx + jw + 4, jy, 500, 330, 0.2, 10), k.question(cx - 70, cy - 40, 22)]


def h17_2():
    balcony = Shot("8_1", (650, 220, 340, 220), (40, 40, 720, 380))
    cx, cy, hw, hh = balcony.at_spot("8_1", "clue_clock")
    return [balcony, k.ring(cx, cy, hw * 1.25, hh * 1.25),
            face_row(400, 500, [None, None, None, None], 70, 14, labels=None), k.tag("clock", 120, 500, 60)]


def a17_1():
    box = Shot(["8_7", *faces_on("8_7", dict(zip(CLOCK_LOCK, map(digit, "1025"))))], (150, 560, 780, 400),
               (290, 300, 470, 256))
    return [box, k.circle(200, 200, 150, "#fff3c4", None, opacity=0.6), k.clock(200, 200, 120, 10, 25),
            k.arrow(330, 250, 420, 330, 0.2, 11), k.tag("clock", 100, 460, 60)]


# --- step 19: the bulletin board ---------------------------------------------------------------------------------

BOARD_RIMS = ["red", "blue", "yellow"]


def h19_1():
    box = Shot(["8_7", "8_7_OpenBox"], (200, 260, 680, 620), (40, 60, 440, 400))
    board = thumb("3_2", 520, 70, 340)
    px, py = box.map(540, 560)
    return [box, board, k.ring(px, py, 200, 170), k.arrow(px + 150, py - 150, 560, 110, -0.3, 11),
            *[k.ring(*box.map(*p), 13, 13, width=5, color=c) for p, c in
              (((330, 379), "red"), ((330 + 2 * 0 + 160, 379 + 170), "blue"), ((330, 379 + 170), "yellow"))]]


def pin_at(x, y, w, h, row, col):
    """Where board_photo(x, y, w, h) draws the pin of a poster."""
    return x + 50 + col * (w - 100) / 3 + 20, y + 45 + row * (h - 140) / 2 + 14


PINS = {"red": (0, 0), "blue": (1, 1), "yellow": (1, 0)}   # poster rows and columns of the photo's pins


def h19_2():
    board = Shot("3_2", (60, 120, 960, 1200), (390, 40, 370, 520))
    photo = (40, 70, 320, 280)
    out = [board, room8.board_photo(*photo)]
    for c, (r, col) in PINS.items():
        out.append(k.ring(*pin_at(*photo, r, col), 20, 20, width=5, color=c))
    for x, y, c in room3.BOARD_DIALS:
        cx, cy = board.map(x, y)
        out.append(k.question(cx, cy, 16))
    bx, by = board.map(420, 1180)
    out.append(k.arrow(200, 370, bx - 40, by, 0.25, 10))
    return out


def a19_1():
    faces = dict(zip(("dial_red", "dial_blue", "dial_yellow"), (digit(7), digit(3), digit(9))))
    board = Shot(["3_2", *faces_on("3_2", faces)], (60, 120, 960, 1200), (350, 40, 410, 520))
    photo = (40, 150, 250, 220)
    out = [board, room8.board_photo(*photo)]
    for c, (r, col) in PINS.items():
        i = r * 3 + col
        px, py = board.map(160 + (i % 3) * 275 + 110, 220 + (i // 3) * 410 + 270)
        out.append(k.ring(px, py, 34, 34, width=7, color=c))
        out.append(k.ring(*pin_at(*photo, r, col), 16, 16, width=5, color=c))
    out.append(k.arrow(300, 260, 360, 260, 0, 10))
    return out


def h21_1():
    note = Shot("3_3", (0, 0, 1080, 1440), (40, 40, 390, 520))
    unit = thumb("8_2", 480, 80, 380)
    return [note, unit, k.arrow(400, 300, 520, 300, 0, 12), k.box_ring(*unit.map_box((250, 650, 480, 600)), width=6)]


def a21_1():
    unit = Shot("8_2", (120, 400, 840, 900), (320, 40, 440, 520))
    out = [unit, scaled(room3.keypad_note(0, 0, 220, 260), 50, 60, 1.0)]
    keys = {d: (x, y) for d, x, y in room8.KEYS}
    for n, d in enumerate("6105"):
        x, y = unit.map(*keys[d])
        out.append(k.badge(n + 1, x + 30, y - 28, 16))
    out.append(face_row(160, 450, [digit(d) for d in "6105"], 52, 10))
    out.append(k.arrow(160, 330, 160, 400, 0, 10))
    return out


PICTURES = [card(n, f) for n, f in (
    ("H2_1", h2_1), ("A2_1", a2_1), ("H4_1", h4_1), ("A4_1", a4_1), ("H6_1", h6_1), ("A6_1", a6_1), ("H7_1", h7_1),
    ("H9_1", h9_1), ("H9_2", h9_2), ("A9_1", a9_1), ("H12_1", h12_1), ("A12_1", a12_1), ("H14_1", h14_1),
    ("A14_1", a14_1), ("H17_1", h17_1), ("H17_2", h17_2), ("A17_1", a17_1), ("H19_1", h19_1), ("H19_2", h19_2),
    ("A19_1", a19_1), ("H21_1", h21_1), ("A21_1", a21_1))]
