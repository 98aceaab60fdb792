"""Hint cards of steps 23 to 45 (pencil sharpener to the preparation-room door): the mobile, the plaster hands, the
trophy's dice, the plaque rubbing, the brush jars and the print, each led to its lock."""

import kit as k
import room1
import room2
import room4
import room5
import room6
from hint_parts import Shot, card, digit, face_row, faces_on, item_picture, scaled, thumb, use_item


# --- steps 23 and 24: the pencil sharpener ----------------------------------------------------------------------

def h23_1():
    ac = Shot(["2_14", "2_14_AirconOpen", "2_14_AirconBlow", "2_14_MobileTurned"], (40, 180, 1000, 1000),
              (40, 40, 720, 520))
    mx, my = ac.map(540, 1040)
    bx, by = ac.map(540, 560)
    return [ac, k.ring(mx, my, 230, 80), k.arrow(bx - 220, by + 10, mx - 200, my - 70, 0.25, 10),
            k.arrow(bx + 220, by + 10, mx + 200, my - 70, -0.25, 10)]


def wall_tile(x, y, w, h, body):
    """A strip of studio wall for a redrawn clue."""
    return k.group([k.rect(x, y, w, h, k.vgrad(k.light(room2.WALL, 0.1), k.dark(room2.WALL, 0.08)), "ink", rx=14),
                    body])


MOTIF_ANSWER = ["faces/motif_bird", "faces/motif_leaf", "faces/motif_fish"]


def a23_1():
    lock = Shot(["5_14", *faces_on("5_14", dict(zip(("dial1", "dial2", "dial3"), MOTIF_ANSWER)))],
                (140, 460, 800, 600), (160, 300, 480, 256))
    out = [lock, wall_tile(130, 40, 540, 230, room2.mobile(400, 90, 0.9, True))]
    for i in range(3):
        sx = 400 + (i - 1) * 150 * 0.9
        sy = 90 + (120 + (i % 2) * 40) * 0.9 + 60
        tx, ty = lock.map(340 + i * 200, 650)
        out.append(k.arrow(sx, sy, tx, ty, 0, 9))
    return out


h24_1 = use_item("Pencil", ["5_13", "5_13_NoLock", "5_13_NoCover"], (120, 140, 840, 1100), "target_Pencil",
                 result="PencilKezuri")


# --- step 26: the plaster statue shelf --------------------------------------------------------------------------

BUST_ANSWER = {"dial_gold": "faces/bust_Hermes", "dial_silver": "faces/bust_Venus", "dial_bronze": "faces/bust_Medici"}


def drawing_box(i):
    """Where drawings_wall puts drawing i (Venus, David, Hermes, Agrippa, Medici)."""
    x = 80 + (i % 3) * 320 if i < 3 else 240 + (i - 3) * 320
    return x, 200 if i < 3 else 720, 280, 380


def h26_1():
    wall = Shot("4_8", (60, 170, 960, 960), (40, 40, 430, 520))
    shelf = thumb("6_15", 500, 90, 360)
    out = [wall, shelf]
    for i, (bust, medal) in enumerate(room4.BUSTS):
        if medal:
            x, y, w, h = drawing_box(i)
            out.append(k.ring(*wall.map(x + w * 0.8, y + h * 0.2), 30, 30, width=6, color=room6.RIMS[medal]))
    for x, y, m in room6.STATUE_DIALS:
        out.append(k.question(*shelf.map(x, y), 17))
    out.append(k.arrow(440, 300, 520, 300, 0, 11))
    return out


def a26_1():
    shelf = Shot(["6_15", *faces_on("6_15", BUST_ANSWER)], (200, 560, 680, 400), (150, 300, 500, 256))
    out = [shelf]
    for i, (bust, medal) in enumerate((("Hermes", "gold"), ("Venus", "silver"), ("Medici", "bronze"))):
        x = 190 + i * 160
        out.append(room4.charcoal_drawing(x, 40, 130, 180, bust, medal))
        tx, ty = shelf.map(room6.STATUE_DIALS[i][0], 650)
        out.append(k.arrow(x + 65, 226, tx, ty, 0, 9))
    return out


# --- step 28: the showcase panel -----------------------------------------------------------------------------------

HANDS = ["6_15", "6_15_NoLock", "6_15_DoorOpen"]
SHOWCASE_ANSWER = dict(zip(("dial1", "dial2", "dial3", "dial4"), map(digit, "3051")))


def h28_1():
    shelf = Shot(HANDS, (160, 240, 760, 760), (40, 60, 430, 430))
    panel = thumb("4_19", 495, 90, 350)
    hx, hy = shelf.map(540, 720)
    return [shelf, panel, k.ring(hx, hy, 200, 110), k.arrow(hx + 150, hy - 120, 520, 160, -0.35, 11),
            k.box_ring(*panel.map_box((220, 530, 640, 220)), width=6), k.ring(*panel.map(540, 960), 26, 26, width=5)]


def h28_2():
    shelf = Shot(HANDS, (200, 560, 680, 380), (40, 40, 720, 340))
    out = [shelf]
    for i in range(4):
        out.append(k.question(*shelf.map(300 + i * 160, 610), 18) if i != 1 else
                   k.badge("0", *shelf.map(300 + i * 160, 610), 20, k.PAL["teal"]))
    out.append(k.arrow(*shelf.map(240, 950), *shelf.map(840, 950), 0, 10))
    out.append(face_row(300, 480, [None] * 4, 64, 14))
    out.append(k.arrow(470, 480, 560, 480, 0, 10))
    out.append(k.push_button(640, 470, 50, "orange"))
    out.append(k.tap_hand(650, 486, 80))
    return out


def a28_1():
    panel = Shot(["4_19", *faces_on("4_19", SHOWCASE_ANSWER)], (160, 380, 760, 720), (240, 230, 330, 320))
    out = [panel]
    for i, n in enumerate((3, 0, 5, 1)):
        x = 130 + i * 180
        out.append(k.hand(x, 110, 150, n))
        out.append(k.badge(n, x + 56, 60, 18))
    bx, by = panel.map(540, 960)
    out += [k.tap_hand(bx + 10, by + 12, 80), k.tag("trophy", 660, 300, 60)]
    return out


# --- step 30: the paper shelf -------------------------------------------------------------------------------------

DICE = (5, 2, 6, 1, 4, 3)


def h30_1():
    trophy = Shot(["4_16", "4_16_NoCover"], (260, 760, 560, 500), (40, 40, 440, 400))
    shelf = thumb("6_13", 495, 90, 350)
    px, py = trophy.map(540, 1125)
    return [trophy, shelf, k.ring(px, py, 200, 110), k.arrow(px + 120, py - 110, 520, 200, -0.3, 11),
            k.box_ring(*shelf.map_box((200, 740, 680, 320)), width=6), k.tag("paper", 110, 500, 60)]


def a30_1():
    shelf = Shot("6_13", (200, 740, 680, 320), (110, 240, 580, 310))
    out = [shelf]
    for i, p in enumerate(DICE):
        x = 95 + i * 122
        out.append(k.dice_face(x, 110, 90, p))
        out.append(k.badge(p, x + 44, 66, 16))
    keys = {d: (x, y) for d, x, y in room6.KEYS}
    for n, d in enumerate(DICE):
        x, y = shelf.map(*keys[str(d)])
        out.append(k.badge(n + 1, x + 40, y - 40, 16, k.PAL["teal"]))
    out.append(k.arrow(400, 172, 400, 230, 0, 10))
    return out


# --- steps 32 and 33: the rubbing ---------------------------------------------------------------------------------

h32_1 = use_item("WhitePaper", "4_2", (80, 300, 920, 720), "4_4")

h33_1 = use_item("PencilKezuri", ["4_4", "4_4_WhitePaperSet"], (100, 180, 880, 1080), "target_PencilKezuri")


# --- step 35: the heart drawer ------------------------------------------------------------------------------------

RUBBING = ["4_4", "4_4_WhitePaperPencil"]


def h35_1():
    rub = Shot(RUBBING, (160, 220, 760, 1000), (40, 40, 400, 520))
    drawer = thumb("1_3", 495, 90, 350)
    return [rub, drawer, k.arrow(440, 300, 520, 300, 0, 11),
            k.box_ring(*drawer.map_box((320, 480, 440, 480)), width=6), k.ring(*rub.map(820, 310), 40, 40, width=6)]


def h35_2():
    rub = Shot(RUBBING, (200, 360, 680, 700), (40, 40, 460, 520))
    hx, hy = rub.map(*room4.HEARTS["top"])
    lx, ly = rub.map(*room4.HEARTS["left"])
    return [rub, k.ring(*rub.map(540, 450), 34, 34), k.arrow(hx - 20, hy + 30, lx + 30, ly - 30, 0.2, 10),
            room1.heart_button(640, 250), k.badge(1, 690, 190, 22), k.tap_hand(650, 270, 90),
            k.arrow(640, 360, 640, 440, 0, 10), k.badge(2, 640, 490, 22, k.PAL["teal"])]


HEART_ORDER = {"top": "1 5", "left": "2 7", "bottom": "3 6", "right": "4"}


def mini_hearts(cx, cy, lit, s=1.0):
    """The drawer's four hearts as a tiny diamond with one lit: the press of that step."""
    out = []
    for name, (x, y) in room1.HEARTS.items():
        hx, hy = cx + (x - 540) * 0.16 * s, cy + (y - 720) * 0.16 * s
        out.append(k.symbol("heart", hx, hy, 11 * s, k.PAL["red"] if name == lit else "#efd9c4", "ink", 2.5))
    return k.group(out)


def a35_1():
    drawer = Shot("1_3", (300, 470, 480, 500), (40, 40, 440, 520))
    out = [drawer]
    for name, order in HEART_ORDER.items():
        x, y = drawer.map(*room1.HEARTS[name])
        for j, n in enumerate(order.split()):
            out.append(k.badge(n, x + 52 + j * 40, y - 46, 18))
    route = room4.ROUTE
    for i, name in enumerate(route):
        col, row = i % 2, i // 2
        cx, cy = 560 + col * 110, 90 + row * 125
        out.append(k.answer_tile(cx - 48, cy - 50, 96, 100))
        out.append(mini_hearts(cx, cy, name))
        out.append(k.badge(i + 1, cx - 44, cy - 46, 15))
    return out


# --- steps 37 and 39: the drawing board and the brush jars --------------------------------------------------------

h37_1 = use_item("Gaban", "5_18", (140, 200, 800, 1000), "target_Gaban")

JARS = {"square": (240, 4), "tall": (540, 7), "round": (840, 2)}    # windowsill x and brushes of each jar


def h39_1():
    inner = Shot("5_19", (140, 300, 800, 900), (440, 60, 320, 480))
    out = [inner, item_picture("Gaban", 220, 300, 400)]
    out += [k.ring(220, 320, 130, 120), k.ring(*inner.map(540, 420), 30, 30, width=6),
            k.arrow(350, 300, 450, 300, 0, 11)]
    return out


def h39_2():
    sill = Shot("5_2", (60, 560, 960, 540), (40, 270, 720, 290))
    out = [sill, k.jar_sketch(220, 40, 360, 200)]
    for i, kind in enumerate(("tall", "round", "square")):
        sx = 220 + 120 * (i + 0.5)
        out.append(k.badge(i + 1, sx + 40, 60, 16))
        jx, jy = sill.map(JARS[kind][0], 700)
        out.append(k.arrow(sx, 236, jx, jy, (0.0, -0.15, 0.15)[i], 8))
    return out


def a39_1():
    inner = Shot(["5_19", *faces_on("5_19", dict(zip(("dial1", "dial2", "dial3"), map(digit, "724"))))],
                 (140, 560, 800, 480), (160, 310, 480, 246))
    out = [inner]
    for i, kind in enumerate(("tall", "round", "square")):
        x = 250 + i * 150
        out.append(room5.jar(x, 260, kind, JARS[kind][1], 0.6))
        out.append(k.badge(JARS[kind][1], x + 44, 250, 20))
    return out


# --- steps 41, 43 and 45: the roller, the key box and the door ------------------------------------------------------

h41_1 = use_item("Hangaro", "2_3", (80, 420, 940, 700), "2_7",
                 extra=lambda shot: [k.ring(*shot.at_spot("2_3", "2_6")[:2], 90, 70, width=6)])


def h43_1():
    lino = Shot(["2_7", "2_7_Print"], (120, 360, 880, 880), (40, 40, 460, 460))
    box = thumb("2_10", 530, 100, 320)
    px, py = lino.map(760, 940)
    bx, by = lino.map(390, 650)
    return [lino, box, k.ring(px, py, 110, 120), k.arrow(px + 90, py - 110, 540, 200, -0.3, 11),
            k.box_ring(*box.map_box((200, 520, 680, 200)), width=6), k.cross_mark(bx - 70, by - 70, 30)]


def a43_1():
    box = Shot(["2_10", *faces_on("2_10", dict(zip(("dial1", "dial2", "dial3", "dial4"), map(digit, "3862"))))],
               (160, 300, 760, 780), (300, 40, 460, 520))
    bx, by = box.map(540, 920)
    return [box, scaled(k.group(room2.lino_print()), 40 - 560 * 0.5, 120 - 760 * 0.5, 0.5),
            k.arrow(250, 230, 320, 230, 0, 10), k.tap_hand(bx + 10, by + 14, 90)]


h45_1 = use_item("PrepareKey", "2_12", (140, 200, 800, 1000), "target_PrepareKey")


PICTURES = [card(n, f) for n, f in (
    ("H23_1", h23_1), ("A23_1", a23_1), ("H24_1", h24_1), ("H26_1", h26_1), ("A26_1", a26_1), ("H28_1", h28_1),
    ("H28_2", h28_2), ("A28_1", a28_1), ("H30_1", h30_1), ("A30_1", a30_1), ("H32_1", h32_1), ("H33_1", h33_1),
    ("H35_1", h35_1), ("H35_2", h35_2), ("A35_1", a35_1), ("H37_1", h37_1), ("H39_1", h39_1), ("H39_2", h39_2),
    ("A39_1", a39_1), ("H41_1", h41_1), ("H43_1", h43_1), ("A43_1", a43_1), ("H45_1", h45_1))]
