"""Room 6, the Art History Room: main view 6_1 and close-ups 6_2 to 6_16: the triptych altar and its inside, the
book spines, the back-board tiles, the three locked compartments, the drafting desk, and their dial faces."""

import kit as k
from helpers import face, overlay, piece, pickup, view

WALL = "#f3e6cf"
RED = "red"
FRUITS = ["apple", "pear", "grapes", "lemon", "cherry"]
FABRICS = ["polka dots", "stripes", "check", "plain", "flowers"]
BUSTS = ["Venus", "David", "Hermes", "Agrippa", "Medici"]
MOTIFS = ["moon", "bird", "star", "sun", "cloud"]     # the back board's tiles, numbers 1 to 5
BOOK_STRIP = {1: 2, 2: 1, 3: 6, 4: 3, 5: 5, 6: 4}    # which strip of the altar picture each book's spine shows


# --- the altar picture, cut into six vertical strips ------------------------------------------------------------

def altar_strip(n, x, y, w, h, dark_varnish=False):
    """Strip n (1 to 6, left to right) of the altar's central picture, drawn inside the box (x, y, w, h):
    reeds, river bend with a tree, the owl's left wing, the moon above the owl's body, the right wing over hills,
    a house with a lit window. Every strip shares the sky and the horizon, so strips in order make one picture."""
    out = [k.rect(x, y, w, h, k.vgrad("#2a3a6a", "#8a9ac0"), None),
           k.rect(x, y + h * 0.7, w, h * 0.3, k.vgrad("#5a7a4a", "#3f5a36"), None)]
    if n == 1:
        for i in range(5):
            rx = x + w * (0.15 + i * 0.18)
            out.append(k.path(f"M{rx} {y + h} Q{rx - 10} {y + h * 0.6} {rx + 6} {y + h * 0.45}", None, "#c9b77a", 5))
            out.append(k.ellipse(rx + 6, y + h * 0.45, 6, 18, "#8a6a3a", None))
    elif n == 2:
        out.append(k.path(f"M{x} {y + h * 0.85} Q{x + w * 0.6} {y + h * 0.7} {x + w} {y + h * 0.8} V{y + h * 0.9} "
                          f"Q{x + w * 0.5} {y + h * 0.82} {x} {y + h * 0.95} Z", "#7fb4ea", None))
        out.append(k.rect(x + w * 0.45, y + h * 0.45, w * 0.1, h * 0.27, "wood_dark", None))
        out.append(k.circle(x + w * 0.5, y + h * 0.42, w * 0.3, "#3f7a37", "ink", 3))
    elif n in (3, 4, 5):
        oc = "#c9b090"
        if n == 3:
            out.append(k.path(f"M{x + w} {y + h * 0.35} Q{x + w * 0.2} {y + h * 0.3} {x + w * 0.05} {y + h * 0.5} "
                              f"Q{x + w * 0.5} {y + h * 0.55} {x + w} {y + h * 0.62} Z", oc, "ink", 3))
        elif n == 4:
            out.append(k.symbol("moon", x + w * 0.5, y + h * 0.14, w * 0.2, "#f6efc8", "ink", 3))
            out.append(k.ellipse(x + w * 0.5, y + h * 0.5, w * 0.5, h * 0.17, oc, "ink", 3))
            out.append(k.circle(x + w * 0.33, y + h * 0.42, w * 0.12, "#f6efc8", "ink", 3))
            out.append(k.circle(x + w * 0.67, y + h * 0.42, w * 0.12, "#f6efc8", "ink", 3))
            out.append(k.circle(x + w * 0.33, y + h * 0.42, w * 0.05, "ink", None))
            out.append(k.circle(x + w * 0.67, y + h * 0.42, w * 0.05, "ink", None))
        else:
            out.append(k.path(f"M{x} {y + h * 0.7} Q{x + w * 0.5} {y + h * 0.55} {x + w} {y + h * 0.68} V{y + h * 0.72}"
                              f" H{x} Z", "#4a6a3e", None))
            out.append(k.path(f"M{x} {y + h * 0.35} Q{x + w * 0.8} {y + h * 0.3} {x + w * 0.95} {y + h * 0.5} "
                              f"Q{x + w * 0.5} {y + h * 0.55} {x} {y + h * 0.62} Z", oc, "ink", 3))
    elif n == 6:
        out.append(k.rect(x + w * 0.2, y + h * 0.55, w * 0.6, h * 0.17, "#e6d2ae", "ink", 3))
        out.append(k.poly([(x + w * 0.1, y + h * 0.56), (x + w * 0.5, y + h * 0.45), (x + w * 0.9, y + h * 0.56)],
                          "#a9563a", "ink", 3))
        out.append(k.rect(x + w * 0.42, y + h * 0.6, w * 0.16, h * 0.06, "#ffd86a", "ink", 2))
    if dark_varnish:
        # darkened past reading: only the sketch in the preparation room shows the picture
        out.append(k.rect(x, y, w, h, "#2a1a10", None, opacity=0.96))
        out.append(k.seg(x + w * 0.2, y + h * 0.15, x + w * 0.7, y + h * 0.3, "#4a3422", 6, opacity=0.5))
    return k.group(out)


def altar_picture(x, y, w, h, dark_varnish=False, order=(1, 2, 3, 4, 5, 6)):
    sw = w / 6
    return k.group([altar_strip(n, x + i * sw, y, sw, h, dark_varnish) for i, n in enumerate(order)])


def book_spine(n, w=110, h=300):
    """Book n's spine: a strip of the altar picture framed by the book's binding."""
    return lambda: [k.rect(2, 2, w - 4, h - 4, k.wood(RED), "ink", rx=8),
                    altar_strip(BOOK_STRIP[n], 12, 30, w - 24, h - 60), k.rect(12, 30, w - 24, h - 60, "none", "ink", 3)]


# --- main view and the altar ---------------------------------------------------------------------------------------

def altar_closed(x, y, w, h):
    out = [k.rect(x, y, w, h * 0.78, k.wood(RED), "ink"),
           k.path(f"M{x - 10} {y} L{x + w / 2} {y - h * 0.12} L{x + w + 10} {y} Z", k.wood(RED, False), "ink"),
           k.rect(x + w * 0.04, y + h * 0.04, w * 0.26, h * 0.68, k.wood(RED), "ink", 4, rx=6),
           k.rect(x + w * 0.7, y + h * 0.04, w * 0.26, h * 0.68, k.wood(RED), "ink", 4, rx=6),
           altar_picture(x + w * 0.32, y + h * 0.06, w * 0.36, h * 0.62, dark_varnish=True),
           k.rect(x + w * 0.32, y + h * 0.06, w * 0.36, h * 0.62, "none", k.brass(), 6),
           k.rect(x - w * 0.04, y + h * 0.78, w * 1.08, h * 0.22, k.wood("dark"), "ink")]
    out.append(k.books(x + w * 0.1, y + h * 0.8, w * 0.8, h * 0.18, n=6, seed=2, colors=[RED, "wood_dark"],
                       lean_last=False))
    return k.group(out)


def main():
    return [k.wall(color=WALL, kind="plain"),
            k.passage("left", "#efe2c6"), k.passage("right", "#eadcc4"),  # doorways to rooms 4 and 3
            k.picture_frame(40, 170, 200, 240, "portrait"),
            altar_closed(320, 280, 440, 780),
            k.table(60, 900, 240, 180, "light", cloth="purple"),
            k.ellipse(180, 860, 70, 30, k.wood("light", False), "ink"),
            # the basket of the close-up (6_2): apple, pear, grapes, lemon, cherries
            k.fruit("apple", 140, 842, 56), k.fruit("pear", 175, 826, 54), k.fruit("grapes", 210, 836, 56),
            k.fruit("lemon", 178, 856, 48), k.fruit("cherry", 122, 860, 38),
            k.rect(800, 520, 250, 560, k.wood("dark"), "ink"),
            *[k.rect(820, 540 + i * 175, 210, 155, k.wood("dark"), "ink", 4, rx=6) for i in range(3)],
            k.circle(925, 620, 14, "metal", "ink", 3), k.knob(925, 790, "bar", 0.6), k.knob(925, 965, "round", 0.8),
            k.drafting_desk(560, 1300, 240, 400)]  # clear of the drawer cabinet, so a tap there reaches the cabinet


def still_life():
    return [k.cu_table(520, "light", WALL),
            k.path("M60 560 Q540 480 1020 560 L1060 1300 Q540 1200 20 1300 Z", k.vgrad("#8a5fa5", "#5e3a78"), "ink"),
            k.ellipse(540, 960, 360, 140, k.wood("light", False), "ink"),
            k.fruit("apple", 400, 820, 240), k.fruit("pear", 560, 760, 240), k.fruit("grapes", 700, 840, 240),
            k.fruit("lemon", 520, 920, 220), k.fruit("cherry", 360, 950, 160),
            # the bite the remark speaks of
            k.circle(492, 770, 40, "#f6efc8", "ink", 5), k.circle(484, 778, 6, "#5a3a20", None),
            k.path("M200 960 Q200 1160 540 1160 Q880 1160 880 960", None, "wood", 30), k.vignette()]


def altar_view():
    return [k.cu_wall(WALL), altar_closed(160, 230, 760, 1180), k.vignette()]


def altar_left_open():
    x, y, w, h = 160, 230, 760, 1180
    return [k.rect(x + w * 0.04, y + h * 0.04, w * 0.26, h * 0.68, "#3a2418", "ink", 4),
            k.poly([(x + w * 0.04, y + h * 0.04), (x - 120, y - 10), (x - 120, y + h * 0.78), (x + w * 0.04,
                                                                                                 y + h * 0.72)],
                   k.wood(RED), "ink")]


def altar_right_open():
    x, y, w, h = 160, 230, 760, 1180
    return [k.rect(x + w * 0.7, y + h * 0.04, w * 0.26, h * 0.68, "#3a2418", "ink", 4),
            k.poly([(x + w * 0.96, y + h * 0.04), (x + w + 120, y - 10), (x + w + 120, y + h * 0.78),
                    (x + w * 0.96, y + h * 0.72)], k.wood(RED), "ink")]


def altar_centre_open():
    x, y, w, h = 160, 230, 760, 1180
    return [k.rect(x + w * 0.04, y + h * 0.04, w * 0.92, h * 0.68, k.rad([(0, "#5a3a28"), (1, "#1a0f0a")], 50, 40, 80),
                   "ink", 4),
            k.rect(x + w * 0.4, y + h * 0.5, w * 0.2, h * 0.2, "#b8b2a6", "ink", 4)]


def inside_altar():
    return [k.rect(0, 0, 1080, 1440, k.rad([(0, "#6a4430"), (1, "#2a1810")], 50, 40, 80), None),
            k.rect(60, 120, 220, 520, "#8a8276", "ink", rx=10), k.owl(170, 380, 200, "#b8b2a6"),
            k.rect(780, 300, 240, 340, k.wood(RED), "ink", rx=8), k.knob(800, 470, "round", 0.8),
            k.rect(360, 720, 360, 300, "#a9a398", "ink"), k.ellipse(540, 720, 180, 40, "#c9c3b8", "ink"),
            k.rect(140, 1080, 800, 280, k.wood("dark"), "ink"),
            *[k.rect(200 + i * 140, 1110, 120, 120, "#c9b090", "ink", 4, rx=8) for i in range(5)],
            k.rect(300, 1260, 480, 80, k.wood("dark", False), "ink", 4, rx=6), k.vignette()]


def small_door_open():
    return [k.rect(780, 300, 240, 340, "#1a0f0a", "ink", rx=8),
            k.poly([(1020, 300), (1075, 270), (1075, 670), (1020, 640)], k.wood(RED), "ink"),
            k.rect(820, 480, 160, 120, "#f4efe6", "ink", 3)]


def pedestal():
    return [k.rect(0, 0, 1080, 1440, k.rad([(0, "#6a4430"), (1, "#2a1810")], 50, 40, 80), None),
            k.rect(190, 760, 700, 600, "#a9a398", "ink"), k.ellipse(540, 760, 360, 110, "#c9c3b8", "ink"),
            k.ellipse(540, 760, 150, 60, "#6a6258", "ink", 4),
            k.poly([(460, 730), (480, 700), (500, 730)], "#6a6258", None), k.poly([(580, 730), (600, 700),
                                                                                  (620, 730)], "#6a6258", None),
            k.vignette()]


def statue_set():
    return [k.place_item("Statue", 540, 560, 520)]


def relief():
    return [k.rect(0, 0, 1080, 1440, "#8a8276", None), k.rect(140, 200, 800, 1040, "#9a9286", "ink", rx=20),
            k.owl(540, 680, 700, "#b8b2a6"), k.picture_motif("leaf", 540, 1080, 160), k.vignette()]


def hidden_key(where):
    def draw():
        bg = "#2a1810" if where == "panel" else "#6a6258"
        return [k.rect(0, 0, 1080, 1440, k.rad([(0, k.light(bg, 0.2)), (1, bg)], 50, 50, 80), None),
                k.rect(340, 520, 400, 400, k.brass(), "ink", rx=40), k.keyhole(540, 700, 2.2), k.vignette()]
    return draw


def key_turned():
    return [k.group([k.place_item("PrepareKey", 0, 0, 500)], "translate(540 700) rotate(90)")]


def calendar_page():
    return [k.rect(0, 0, 1080, 1440, "#1a0f0a", None),
            k.path("M160 160 H920 V1180 L860 1240 L800 1190 L720 1250 L640 1200 L540 1260 L440 1200 L340 1250 "
                   "L240 1190 L160 1240 Z", "paper", "ink"),
            k.text("10", 540, 230, 200, "red", 26),
            month_grid(200, 520, 680, 600),
            k.vignette()]


def month_grid(x, y, w, h):
    """A month of days 1 to 31 in a grid, day 18 circled."""
    out = []
    for d in range(1, 32):
        r, c = divmod(d + 2, 7)
        cx, cy = x + (c + 0.5) * w / 7, y + (r + 0.5) * h / 5
        out.append(k.text(str(d), cx, cy - 18, 36, "ink" if c else "red", 5))
        if d == 18:
            out.append(k.circle(cx, cy, 44, "none", "red", 6))
    return k.group(out)


TILE_POS = [(200 + i * 170, 620) for i in range(5)]


def motif_tile(m, s=150):
    return lambda: [k.rect(4, 4, s - 8, s - 8, k.vgrad("#e6cfa6", "#c9b090"), "ink", rx=14),
                    k.picture_motif(m, s / 2, s / 2, s * 0.7)]


def back_board():
    return [k.cu_wood("dark", True, 11), k.rect(100, 500, 880, 240, "#2a1a10", "ink", rx=16),
            k.tag("altar", 540, 420, 80),
            k.rect(200, 900, 680, 300, k.wood("dark", False), "ink", rx=12), k.knob(540, 1050, "bar", 1.4),
            k.vignette()]


def back_board_open():
    return [k.rect(200, 900, 680, 300, "#1a0f0a", "ink", rx=12),
            k.poly([(160, 1000), (920, 1000), (980, 1380), (100, 1380)], k.wood("dark", False), "ink"),
            k.poly([(200, 1030), (880, 1030), (920, 1330), (160, 1330)], "#3a2418", "ink", 4)]


SLOT_POS = [(215 + i * 130, 560) for i in range(6)]  # centred on the shelf: no gap where a seventh might go


def swap_mark(cx, cy):
    """Carved on the shelf's edge: two books with arrows trading places, so the spines are known to move."""
    return k.group([k.rect(cx - 150, cy - 44, 300, 88, k.wood("dark"), "ink", 4, rx=10),
                    k.rect(cx - 110, cy - 30, 34, 60, "#e2c48c", "ink", 3, rx=3),
                    k.rect(cx + 76, cy - 30, 34, 60, "#e2c48c", "ink", 3, rx=3),
                    k.path(f"M{cx - 60} {cy - 6} Q{cx} {cy - 40} {cx + 56} {cy - 6}", None, "#e2c48c", 6),
                    k.poly([(cx + 62, cy - 2), (cx + 40, cy - 8), (cx + 56, cy - 24)], "#e2c48c", None),
                    k.path(f"M{cx + 60} {cy + 10} Q{cx} {cy + 44} {cx - 56} {cy + 10}", None, "#e2c48c", 6),
                    k.poly([(cx - 62, cy + 6), (cx - 40, cy + 12), (cx - 56, cy + 28)], "#e2c48c", None)])


def predella():
    return [k.rect(0, 0, 1080, 1440, k.wood(RED), None), k.rect(60, 360, 960, 420, "#2a1a10", "ink", rx=10),
            k.rect(40, 780, 1000, 60, k.wood("dark", False), "ink"), swap_mark(540, 940), k.vignette()]


def cabinet_view():
    out = [k.cu_wall(WALL), k.rect(190, 80, 700, 1300, k.wood("dark"), "ink")]
    for i in range(3):
        out.append(k.rect(220, 110 + i * 420, 640, 390, k.wood("dark"), "ink", 4, rx=10))
    out.append(k.keypad(430, 170, 220, 270, "1234567890", cols=5))
    out.append(k.rect(380, 750, 320, 100, k.metal(), "ink", rx=14))
    out.append(k.rect(400, 1180, 280, 100, k.metal(), "ink", rx=14))
    out.append(k.knob(540, 700, "bar"))
    return out + [k.vignette()]


KEYS = [(d, 290 + (i % 5) * 125, 820 + (i // 5) * 150) for i, d in enumerate("1234567890")]
MARKS = [(240 + i * 120, 430) for i in range(6)]


def paper_shelf_view():
    out = [k.cu_wood("dark", False, 5), k.rect(140, 300, 800, 940, k.metal("metal_dark"), "ink", rx=30),
           k.rect(190, 360, 700, 150, k.vgrad("#25362c", "#3d5a46"), "ink", rx=12), k.tag("paper", 540, 600, 70)]
    for x, y in MARKS:
        out.append(k.rect(x - 45, y - 55, 90, 110, "#1e2c24", "ink", 3, rx=8))
    for d, x, y in KEYS:
        out.append(k.square_button(x, y, 100, 110, "cream", d))
    return out + [k.vignette()]


def paper_shelf_open():
    return [k.rect(140, 300, 800, 940, k.rad([(0, "#4a3428"), (1, "#1a0f0a")], 50, 40, 80), "ink", rx=30),
            k.poly([(140, 300), (20, 240), (20, 1300), (140, 1240)], k.metal("metal_dark"), "ink")]


CLOTH_DIALS = [(340 + i * 200, 760) for i in range(3)]


def cloth_view():
    return [k.cu_wood("dark", False, 6), k.rect(100, 460, 880, 560, k.wood("dark", False), "ink", rx=16),
            k.tag("drawer", 540, 540, 70), k.dial_row(540, 780, [None] * 3, 160, 160, 40), k.vignette()]


def drawer_open(t="dark", inside="#3a2418"):
    return lambda: [k.rect(100, 460, 880, 560, "#1a0f0a", "ink", rx=16),
                    k.poly([(60, 620), (1020, 620), (1080, 1400), (0, 1400)], k.wood(t, False), "ink"),
                    k.poly([(110, 660), (970, 660), (1010, 1340), (70, 1340)], k.vgrad(k.dark(inside, 0.2), inside),
                           "ink", 4)]


def fabric_face(f):
    return lambda: [k.fabric_swatch(f, 80, 80, 170)]


STATUE_DIALS = [(340 + i * 200, 760, m) for i, m in enumerate(("gold", "silver", "bronze"))]
RIMS = {"gold": "#e8b64c", "silver": "#d9dadc", "bronze": "#c98a52"}


def statue_shelf_view():
    out = [k.cu_wood("dark", True, 8), k.rect(120, 200, 840, 1040, k.wood("dark"), "ink", rx=16),
           k.rect(200, 560, 680, 400, k.metal(), "ink", rx=20)]
    out += [k.rim_dial(x, y, 92, RIMS[m]) for x, y, m in STATUE_DIALS]
    return out + [k.vignette()]


def statue_no_lock():
    return [k.rect(200, 560, 680, 400, k.wood("dark"), None)]


def statue_shelf_open():
    out = [k.rect(120, 200, 840, 1040, k.rad([(0, "#4a3428"), (1, "#1a0f0a")], 50, 40, 80), "ink", rx=16),
           k.poly([(120, 200), (10, 150), (10, 1290), (120, 1240)], k.wood("dark"), "ink"),
           k.rect(200, 900, 680, 60, k.wood("light", False), "ink")]
    for i, n in enumerate((3, 0, 5, 1)):
        out.append(k.hand(300 + i * 160, 760, 280, n))
    out.append(k.tag("trophy", 800, 320, 90))
    return out


def bust_face(b):
    return lambda: [k.circle(80, 80, 74, "#3a3432", None), k.bust(b, 80, 86, 150, "#f4f1ea")]


ART_DIALS = [(340 + i * 200, 780) for i in range(3)]


def art_desk_view():
    return [k.cu_table(300, "light", WALL), k.rect(80, 500, 920, 600, k.wood("light"), "ink", rx=10),
            k.rect(120, 560, 840, 480, k.wood("light", False), "ink", 4, rx=10),
            k.dial_row(540, 800, [None] * 3, 160, 160, 40), k.vignette()]


def fruit_face(f):
    return lambda: [k.circle(80, 80, 74, "paper", "ink", 4), k.fruit(f, 80, 84, 130)]


SPOTS_6_1 = {"6_2": (60, 800, 240, 280), "6_3": (300, 180, 480, 900), "6_12": (800, 520, 250, 560),
             "6_16": (560, 900, 240, 400)}

PICTURES = [
    view("6_1", main, {**SPOTS_6_1, "remark_Portrait": (40, 170, 200, 240)}),
    view("6_2", still_life, {"remark_Fruits": (200, 640, 680, 520)}),
    view("6_3", altar_view, {"6_11": (130, 1150, 820, 260), "6_4": (190, 280, 700, 800)}),
    overlay("6_3", "LeftDoorOpen", altar_left_open), overlay("6_3", "RightDoorOpen", altar_right_open),
    overlay("6_3", "Central", altar_centre_open),
    view("6_4", inside_altar, {"6_5": (360, 680, 360, 340), "6_6": (60, 120, 220, 520), "6_9": (780, 300, 240, 340),
                               "6_10": (140, 1080, 800, 280)}),
    overlay("6_4", "DoorOpen", small_door_open),
    # the overviews of the cabinet (6_12) and of the room (6_1) follow their compartments as they open
    overlay("6_12", "PaperShelfOpen", lambda: [k.opened_door(220, 110, 640, 390, "dark")]),
    overlay("6_12", "ClothOpen", lambda: [k.drawer(220, 530, 640, 390, "dark", is_open=True)]),
    overlay("6_12", "PlasterOpen", lambda: [k.opened_door(220, 950, 640, 390, "dark")]),
    overlay("6_1", "DeskDrawerOpen", lambda: [k.drawer(600, 1068, 160, 64, "light", is_open=True)]),
    overlay("6_4", "BackDrawerOpen", lambda: [k.drawer(300, 1260, 480, 80, "dark", is_open=True)]),
    overlay("6_4", "StatueSet", lambda: [k.place_item("Statue", 540, 620, 260)]),
    view("6_5", pedestal, {"target_Statue": (340, 600, 400, 320)}), overlay("6_5", "StatueSet", statue_set),
    view("6_6", relief, {"remark_Statue": (240, 300, 600, 800)}),
    view("6_7", hidden_key("panel")), overlay("6_7", "KeyOpen", key_turned),
    view("6_8", hidden_key("pedestal")), overlay("6_8", "KeyOpen", key_turned),
    view("6_9", calendar_page),
    view("6_10", back_board, {**{f"tile{i + 1}": (x - 75, y - 75, 150, 150) for i, (x, y) in enumerate(TILE_POS)},
                              "ItemGet_ExitKey": (340, 1080, 400, 220)}),
    overlay("6_10", "OpenDrawer", back_board_open), pickup("6_10", "ExitKey", (340, 1080, 400, 220), 420),
    *[piece("6_10", f"motif_{m}", 150, 150, motif_tile(m)) for m in MOTIFS],
    view("6_11", predella, {f"slot{i + 1}": (x - 55, y - 150, 110, 300) for i, (x, y) in enumerate(SLOT_POS)}),
    *[piece("6_11", f"book{n}", 110, 300, book_spine(n)) for n in range(1, 7)],
    view("6_12", cabinet_view, {"6_13": (220, 110, 640, 390), "6_14": (220, 530, 640, 390),
                                "6_15": (220, 950, 640, 390)}),
    view("6_13", paper_shelf_view, {**{f"key_{d}": (x - 55, y - 60, 110, 120) for d, x, y in KEYS},
                                    **{f"mark{i + 1}": (x - 45, y - 55, 90, 110) for i, (x, y) in enumerate(MARKS)},
                                    "ItemGet_WhitePaper": (320, 600, 440, 400)}),
    overlay("6_13", "OpenDoor", paper_shelf_open), pickup("6_13", "WhitePaper", (320, 600, 440, 400), 460),
    view("6_14", cloth_view, {**{f"dial{i + 1}": (x - 80, y - 80, 160, 160) for i, (x, y) in enumerate(CLOTH_DIALS)},
                              "ItemGet_Battery": (380, 820, 320, 320)}),
    overlay("6_14", "OpenDrawer", drawer_open()), pickup("6_14", "Battery", (380, 820, 320, 320), 380),
    *[face("fabric", f.replace(" ", "_"), 160, 160, fabric_face(f)) for f in FABRICS],
    view("6_15", statue_shelf_view, {f"dial_{m}": (x - 80, y - 80, 160, 160) for x, y, m in STATUE_DIALS}),
    overlay("6_15", "NoLock", statue_no_lock), overlay("6_15", "DoorOpen", statue_shelf_open),
    *[face("bust", b, 160, 160, bust_face(b)) for b in BUSTS],
    view("6_16", art_desk_view, {**{f"dial{i + 1}": (x - 80, y - 80, 160, 160) for i, (x, y) in enumerate(ART_DIALS)},
                                 "ItemGet_Pencil": (340, 860, 400, 300)}),
    overlay("6_16", "DrawerOpen", drawer_open("light")), pickup("6_16", "Pencil", (340, 860, 400, 300), 420),
    *[face("fruit", f, 160, 160, fruit_face(f)) for f in FRUITS],
]
