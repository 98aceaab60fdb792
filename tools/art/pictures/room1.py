"""Room 1, the Art Club Room: main view 1_1 and its close-ups 1_2 to 1_13, opened states, pick-ups and dial faces."""

import kit as k
from helpers import face, overlay, piece, pickup, view

WALL = "#eef0dc"
CHALK = {"white": "#f6f4ec", "yellow": "#f6dc6a", "red": "#ef7a6a", "blue": "#7fb4ea", "green": "#8fd08a"}


# --- 1_1 main view -------------------------------------------------------------------------------------------

def main():
    return [k.wall(color=WALL, kind="wainscot", accent="light"),
            k.passage("left", "#eadcc4"), k.passage("right", "#f1e3c8"),  # doorways to rooms 3 and 2
            # the five notes of the board's close-up (1_13), where they are there
            k.notice_board(50, 200, 210, 190, [(9, 8, 68, 46, "paper", -3), (87, 11, 59, 38, "paper", 4),
                                               (155, 10, 46, 49, "yellow", -2), (14, 65, 87, 49, "paper", 2),
                                               (119, 68, 78, 80, "#f4efe6", -3)]),
            k.chest_of_drawers(30, 720, 250, 360, rows=5, t="light", knob_kind="bar", legs=False),
            k.window(320, 170, 180, 300, "sunset", curtains=False),
            k.shelf_unit(300, 780, 220, 300, rows=2, t="light"),
            # what the close-up (1_9) shows: a blue box, a red box, a stack of sketchbooks
            k.rect(318, 862, 58, 48, "#4f80b8", "ink", 4, rx=4), k.rect(318, 862, 58, 14, "#6f9bd0", "ink", 4, rx=4),
            k.rect(382, 874, 54, 36, "#d4573f", "ink", 4, rx=4),
            *[k.rect(444 + [0, 3, -2, 5, 1, -1][i], 900 - (i + 1) * 9, 56, 9,
                     ["#8a5fa5", "#3f9189", "#d4573f", "#e2b57c", "#4f80b8", "#6fa54b"][i], "ink", 3, rx=2)
              for i in range(6)],
            k.ellipse(400, 1025, 70, 26, k.wood("light", False), "ink"),
            k.blackboard(560, 160, 270, 250, writing=[]),
            # from here the welcome (1_4) is three chalk lines, and the balloons four small rings in the corner
            *[k.seg(600, 210 + i * 40, 600 + w, 210 + i * 40, "#f4f1e6", 6, opacity=0.7)
              for i, w in enumerate((150, 120, 170))],
            *[k.ellipse(745 + i * 17, 360 + dy, 6, 8, "none", CHALK[c], 3)
              for i, (c, dy) in enumerate((("blue", 0), ("yellow", -10), ("white", 3), ("red", -7)))],
            k.chalk(600, 422, "cream", 40), k.chalk(660, 422, "pink", 34),
            k.rect(740, 414, 60, 24, k.wood("red"), "ink", rx=4),
            k.desk(560, 860, 280, 220, "wood", drawers=2),
            # the logbook's red tray with the white book in it, as on the desk in 1_4
            k.rect(600, 822, 100, 38, "#c05a3a", "ink", 4, rx=4), k.rect(606, 828, 88, 26, "paper", "ink", 3, rx=2),
            k.cabinet(870, 330, 190, 750, "wood", doors=1, legs=False, knob_left=True),
            ]


def ruler_on_cupboard():
    """The ruler lying on the cupboard, sticking out over its edge so it can be seen from here (its own layer:
    it goes when the broom knocks it down)."""
    return [k.seg(850, 326, 1050, 300, "ink", 18), k.seg(850, 326, 1050, 300, "#f3d27e", 12),
            *[k.seg(870 + i * 24, 323 - i * 3.1, 870 + i * 24, 315 - i * 3.1, "ink", 3) for i in range(7)]]


# --- 1_2 plan chest and 1_3 heart drawer ----------------------------------------------------------------------

def heart_button(cx, cy, pressed=False):
    return k.push_button(cx, cy, 66, "pink", pressed, face="heart", face_color="red")


HEARTS = {"top": (540, 560), "left": (380, 720), "right": (700, 720), "bottom": (540, 880)}


def plan_chest():
    out = [k.cu_wall(WALL), k.floor_part(1080, 1440, 1200)]
    out.append(k.rect(90, 260, 900, 960, k.wood("light"), "ink", rx=10))
    out.append(k.poly([(70, 260), (1010, 260), (990, 220), (90, 220)], k.wood("light", False), "ink"))
    for i in range(5):
        y = 290 + i * 182
        out.append(k.drawer(120, y, 840, 160, "light", "bar"))
    for (x, y) in HEARTS.values():
        out.append(k.symbol("heart", 540 + (x - 540) * 0.12, 370 + (y - 720) * 0.1, 14, "pink", "ink", 3))
    return out


def heart_drawer():
    out = [k.cu_wood("light", False, seed=9),
           k.rect(40, 300, 1000, 840, "none", k.dark(k.tone("light"), 0.3), 8, rx=20),
           k.rect(420, 1010, 240, 60, k.metal("brass"), "ink", rx=30)]
    for (x, y) in HEARTS.values():
        out.append(heart_button(x, y))
    return out + [k.vignette()]


def heart_drawer_open():
    return [k.rect(60, 260, 960, 900, "#2a1a10", "ink"),
            k.poly([(20, 420), (1060, 420), (1080, 1300), (0, 1300)], k.wood("light", False), "ink"),
            k.poly([(60, 460), (1020, 460), (1040, 1250), (40, 1250)], k.vgrad("#5a3a22", "#3b2519"), "ink", 4),
            k.rect(0, 1300, 1080, 140, k.wood("light", False), "ink")]


# --- 1_4 front of the room, 1_5 balloons, 1_6 logbook, 1_7 chalk box -----------------------------------------

def front():
    out = [k.cu_wall(WALL),
           k.blackboard(90, 150, 900, 560, writing=[]),
           k.chalk(200, 728, "cream", 70), k.chalk(300, 728, "pink", 60),
           k.chalk_box(740, 716, 0.55),
           # the desk stands clear of the back chevron at the bottom of the screen
           k.desk(200, 980, 680, 320, "wood", drawers=2),
           k.rect(300, 900, 240, 80, "#c05a3a", "ink", rx=6), k.rect(310, 910, 220, 60, "paper", "ink", rx=4)]
    # the little balloon drawing in the blackboard's lower right corner
    for i, (c, dx, dy) in enumerate((("blue", 0, 0), ("yellow", 50, -30), ("white", 100, 10), ("red", 150, -20))):
        out.append(k.ellipse(780 + dx, 560 + dy, 20, 25, "none", CHALK[c], 4))
    return out


def balloons():
    board = k.rect(0, 0, 1080, 1440, k.lin([(0, "#3f6b52"), (1, "#2c4f3c")], 0, 0, 40, 100), None)
    out = [board]
    pos = {1: ("blue", 250, 380), 2: ("yellow", 500, 260), 3: ("white", 720, 470), 4: ("red", 900, 300)}
    box_x, box_y = 560, 1080
    for n, (c, x, y) in pos.items():
        col = CHALK[c]
        out.append(k.path(f"M{x} {y + 110} Q{(x + box_x) / 2 + 40} {(y + box_y) / 2} {box_x + (n - 2.5) * 30} {box_y}",
                          None, "#f4f1e6", 4, opacity=0.8))
        out.append(k.ellipse(x, y, 86, 104, col, "#f4f1e6", 6, opacity=0.85))
        out.append(k.path(f"M{x - 14} {y + 104} L{x} {y + 122} L{x + 14} {y + 104} Z", col, "#f4f1e6", 4))
        out.append(k.text(str(n), x, y - 36, 72, "#2c4f3c", 11))
    out.append(k.rect(box_x - 110, box_y, 220, 110, "none", "#f4f1e6", 6, rx=6))
    out.append(k.seg(box_x - 110, box_y + 34, box_x + 110, box_y + 34, "#f4f1e6", 5))
    for i in range(4):
        out.append(k.rect(box_x - 80 + i * 44, box_y + 52, 26, 40, "none", "#f4f1e6", 4, rx=4))
    out.append(k.rect(0, 1300, 1080, 140, k.wood("wood", False), "ink"))
    return out + [k.vignette(0.4)]


def logbook():
    out = [k.cu_table(260, "wood", WALL),
           k.rect(120, 380, 840, 800, "#c05a3a", "ink", rx=16),
           k.rect(150, 400, 380, 760, "paper", "ink", 5), k.rect(550, 400, 380, 760, "paper", "ink", 5),
           k.seg(540, 400, 540, 1160, "ink", 5)]
    # the hand-drawn map: six rooms in a ring, the preparation room and the balcony off the studio (room 2)
    ink = "#5a4a6a"
    ring = [(650, 560), (800, 560), (860, 720), (800, 880), (650, 880), (590, 720)]
    names = ["1", "2", "5", "4", "6", "3"]
    for (x, y), n in zip(ring, names):
        out.append(k.rect(x - 50, y - 45, 100, 90, "#fffaf0", ink, 4, rx=8))
        out.append(k.text(n, x, y - 20, 40, ink, 6))
    out.append(k.rect(860, 440, 70, 70, "#fffaf0", ink, 4, rx=8))
    out.append(k.text("7", 895, 458, 32, ink, 5))
    out.append(k.rect(760, 420, 70, 60, "#fffaf0", ink, 4, rx=8))
    out.append(k.text("8", 795, 433, 32, ink, 5))
    out.append(k.seg(800, 515, 800, 480, ink, 3))
    out.append(k.seg(840, 520, 870, 505, ink, 3))
    for i in range(9):
        out.append(k.seg(190, 460 + i * 70, 500, 460 + i * 70, "#c9bfae", 3))
    out.append(k.owl(340, 1020, 160, "#c9bfae"))
    return out + [k.vignette()]


def chalk_face(colour):
    """A dial face of the chalk box: a chalk stick of the colour on its dial disc."""
    c = CHALK[colour]
    return lambda: [k.circle(80, 80, 70, k.shine(c, 0.15), "ink", 5),
                    k.rect(30, 66, 100, 28, k.vgrad(k.light(c, 0.3), k.dark(c, 0.15)), "ink", 4, rx=12)]


CHALK_DIALS = [(300 + i * 160, 830) for i in range(4)]


def chalk_box_view():
    out = [k.rect(0, 0, 1080, 600, k.lin([(0, "#3f6b52"), (1, "#2c4f3c")], 0, 0, 40, 100), None),
           k.rect(0, 600, 1080, 60, k.wood("wood", False), "ink"),
           k.rect(0, 660, 1080, 780, k.vgrad(k.dark(WALL, 0.1), WALL), None),
           k.rect(140, 560, 800, 520, k.wood("red"), "ink", rx=20),
           k.rect(120, 520, 840, 90, k.wood("red", False), "ink", rx=16),
           k.tag("chalkbox", 540, 566, 60)]
    for i, (x, y) in enumerate(CHALK_DIALS):
        out.append(k.circle(x, y, 88, k.brass(), "ink"))
        out.append(k.circle(x, y, 74, "#3a2418", "ink", 4))
        out.append(k.text(str(i + 1), x, y - 176, 52, "cream", 8))
    return out + [k.vignette()]


def chalk_box_open():
    out = [k.path("M120 560 L160 260 H920 L960 560 Z", k.wood("red", False), "ink"),
           k.rect(180, 300, 720, 230, k.dark(k.tone("red"), 0.35), "ink", 5, rx=10)]
    for i, c in enumerate(("white", "yellow", "red", "blue", "green", "white")):
        out.append(k.rect(210 + i * 50, 330, 36, 170, k.vgrad(k.light(CHALK[c], 0.2), CHALK[c]), "ink", 4, rx=14))
    out.append(cleaning_card(560, 320, 320, 200))
    return out


def chalk_box_open_small():
    """The chalk box on the ledge of the front view (1_4) with its lid up, as its close-up (1_7) shows it."""
    out = [k.path("M664 650 L674 598 H805 L815 650 Z", k.wood("red", False), "ink", 4),
           k.rect(682, 606, 115, 38, k.dark(k.tone("red"), 0.35), "ink", 3, rx=4)]
    for i, c in enumerate(("white", "yellow", "red", "blue", "green", "white")):
        out.append(k.rect(688 + i * 10, 611, 7, 28, CHALK[c], "ink", 2, rx=3))
    out.append(k.rect(752, 610, 40, 30, "paper", "ink", 2, rx=2))
    return out


def cleaning_card(x, y, w, h):
    """The card in the chalk box: locker tag, then broom 8, dustpan 1, bucket 5."""
    out = [k.rect(x, y, w, h, "paper", "ink", 4, rx=8), k.tag("locker", x + 36, y + 36, 44)]
    for i, (tool, n) in enumerate((("broom", "8"), ("dustpan", "1"), ("bucket", "5"))):
        cx = x + 70 + i * 95
        out.append(cleaning_tool(tool, cx, y + 100, 60))
        out.append(k.text(n, cx, y + 140, 40, "red", 6))
    return k.group(out)


def cleaning_tool(kind, cx, cy, s):
    r = s / 2
    if kind == "broom":
        return k.group([k.seg(cx + r * 0.6, cy - r, cx, cy + r * 0.2, "wood_dark", 4),
                        k.poly([(cx - r * 0.1, cy + r * 0.1), (cx + r * 0.2, cy + r * 0.3), (cx - r * 0.3, cy + r),
                                (cx - r * 0.8, cy + r * 0.7)], "yellow", "ink", 3)])
    if kind == "dustpan":
        return k.group([k.poly([(cx - r, cy + r * 0.6), (cx + r * 0.6, cy + r * 0.6), (cx + r * 0.4, cy - r * 0.2),
                                (cx - r * 0.8, cy - r * 0.2)], "blue", "ink", 3),
                        k.seg(cx + r * 0.5, cy + r * 0.2, cx + r, cy - r * 0.4, "ink", 5)])
    return k.group([k.path(f"M{cx - r * 0.7} {cy - r * 0.5} H{cx + r * 0.7} L{cx + r * 0.5} {cy + r * 0.8} "
                           f"H{cx - r * 0.5} Z", "metal", "ink", 3),
                    k.path(f"M{cx - r * 0.7} {cy - r * 0.5} Q{cx} {cy - r * 1.4} {cx + r * 0.7} {cy - r * 0.5}",
                           None, "ink", 3)])


# --- 1_8 top of the tall cupboard ------------------------------------------------------------------------------

def cupboard_top():
    return [k.rect(0, 0, 1080, 1440, k.vgrad("#dfe3cc", k.dark(WALL, 0.15)), None),
            k.rect(0, 0, 1080, 120, k.vgrad("#c9ccb4", "#dfe3cc"), None),
            k.poly([(60, 700), (1020, 700), (1080, 860), (0, 860)], k.wood("wood", False), "ink"),
            k.rect(0, 860, 1080, 580, k.wood("wood"), "ink"),
            k.grain(20, 880, 1040, 540, "wood", seed=4),
            k.rect(60, 960, 960, 420, "none", k.dark(k.tone("wood"), 0.3), 5, rx=10)]


def ruler_on_top(dy=0, angle=0):
    return lambda: [k.group([k.place_item("Jougi", 540, 640, 760)],
                            f"rotate({angle} 540 {700 + dy}) translate(0 {dy})")]


def broom_reaching():
    return [k.place_item("Houki", 260, 380, 560)]


# --- 1_9 low shelves, 1_10 sketchbooks, 1_11 sketch, 1_12 palette box, 1_13 cork board -------------------------

def low_shelves():
    out = [k.cu_wall(WALL), k.window(200, 40, 680, 300, "sunset", curtains=False),
           k.shelf_unit(60, 420, 960, 900, rows=2, t="light")]
    rows = k.shelf_rows(60, 420, 960, 900, 2)
    out.append(k.rect(120, rows[0] - 160, 240, 160, "#4f80b8", "ink", rx=8))
    out.append(k.rect(120, rows[0] - 160, 240, 40, "#6f9bd0", "ink", rx=8))
    out.append(k.rect(400, rows[0] - 130, 220, 130, "#d4573f", "ink", rx=8))
    out.append(sketchbook_stack(680, rows[0], 300))
    out.append(palette_box(*PALETTE_BOX))
    return out + [k.vignette()]


# The closed palette box on the low shelves' bottom board: drawn and tapped in the same box.
PALETTE_BOX = (260, k.shelf_rows(60, 420, 960, 900, 2)[1] - 190, 560, 190)


def sketchbook_stack(x, base, w, n=6, sticker=True):
    out = []
    for i in range(n):
        y = base - (i + 1) * 38
        dx = [0, 14, -10, 30, 4, -6][i % 6]
        c = ["#8a5fa5", "#3f9189", "#d4573f", "#e2b57c", "#4f80b8", "#6fa54b"][i % 6]
        out.append(k.rect(x + dx, y, w - 20, 36, c, "ink", 4, rx=4))
        out.append(k.rect(x + dx + w - 40, y + 4, 14, 28, "paper", "ink", 2))
    if sticker:
        out.append(k.rect(x + 40, base - 4 * 38 + 4, 70, 28, "#fff3c4", "ink", 3, rx=6))
        out.append(k.owl(x + 75, base - 4 * 38 + 18, 34, "#8a7060"))
    return k.group(out)


def palette_box(x, y, w, h):
    """The palette-shaped wooden box, closed."""
    return k.group([k.path(f"M{x + 40} {y} H{x + w - 80} Q{x + w} {y} {x + w} {y + h * 0.5} Q{x + w} {y + h} "
                           f"{x + w - 80} {y + h} H{x + 40} Q{x} {y + h} {x} {y + h * 0.5} Q{x} {y} {x + 40} {y} Z",
                           k.wood("light", False), "ink"),
                    k.ellipse(x + w - 90, y + h * 0.5, 30, 24, k.dark(k.tone("light"), 0.35), "ink", 4)])


def sketchbooks():
    out = [k.cu_table(300, "light", WALL), sketchbook_stack(180, 1150, 720, 8, sticker=False)]
    # the one that sticks out, with a torn owl sticker
    out.append(k.rect(300, 830, 760, 80, "#e2b57c", "ink", rx=6))
    out.append(k.path("M860 836 h110 v30 l-20 14 l-25 -10 l-30 14 l-35 -12 Z", "#fff3c4", "ink", 4))
    out.append(k.owl(910, 860, 56, "#8a7060"))
    return out + [k.vignette()]


def sketch_page():
    pencil = "#7a7068"
    out = [k.rect(0, 0, 1080, 1440, "#5a3a22", None),
           k.rect(60, 140, 960, 1160, "#fdf8ea", "ink", rx=10), k.seg(540, 140, 540, 1300, "#d9cdb4", 5)]
    # two girls at one desk drawing each other, in soft pencil lines
    out.append(k.rect(200, 900, 680, 40, "none", pencil, 5))
    for cx, flip in ((330, 1), (750, -1)):
        out.append(k.circle(cx, 600, 90, "none", pencil, 5))
        out.append(k.path(f"M{cx - 95} 590 Q{cx} 470 {cx + 95} 590", None, pencil, 5))
        out.append(k.path(f"M{cx - 120} 900 Q{cx - 120} 720 {cx} 700 Q{cx + 120} 720 {cx + 120} 900", None, pencil,
                          5))
        out.append(k.rect(cx + flip * 60 - 70, 800, 140, 100, "none", pencil, 4))
        out.append(k.seg(cx + flip * 40, 780, cx + flip * 100, 840, pencil, 5))
        out.append(k.circle(cx + flip * 30, 600, 8, pencil, None))
    out.append(k.path("M500 560 Q540 530 580 560", None, "#e98ea0", 5))
    return out


PALETTE_WELLS = [(330, 760), (500, 700), (670, 700), (840, 760)]


def palette_view():
    out = [k.cu_table(200, "light", WALL),
           k.path("M160 380 H820 Q1020 380 1020 720 Q1020 1060 820 1060 H160 Q60 1060 60 720 Q60 380 160 380 Z",
                  k.wood("light", False), "ink"),
           # the thumb hole, clear of the wells' numbers
           k.ellipse(560, 960, 70, 56, k.dark(k.tone("light"), 0.45), "ink", 5),
           k.tag("palette", 180, 460, 70)]
    for i, (x, y) in enumerate(PALETTE_WELLS):
        out.append(k.circle(x, y, 82, k.vgrad("#c9b28a", "#f1e2c2"), "ink"))
        out.append(k.text(str(i + 1), x, y + 100, 44, "ink", 7))
    return out + [k.vignette()]


def paint_face(colour):
    # the colour's stamp on the paint: a well reads in greyscale as the chart does
    return lambda: [k.paint_blob(70, 70, 150, colour), k.colour_stamp(colour, 72, 74, 50)]


def palette_open():
    tubes = (("red", "4"), ("yellow", "9"), ("blue", "1"), ("green", "6"), ("white", "3"))
    out = [k.path("M120 380 L180 100 H900 L960 380 Z", k.wood("light", False), "ink"),
           k.rect(230, 130, 620, 230, "paper", "ink", 4, rx=10), k.tag("hose", 280, 180, 60)]
    for i, (c, n) in enumerate(tubes):
        x = 340 + i * 105
        col = k.PAINTS[c]
        out.append(k.rect(x - 30, 160, 60, 150, k.hgrad(k.light(col, 0.2), k.dark(col, 0.2)), "ink", 4, rx=6))
        out.append(k.rect(x - 18, 300, 36, 30, "metal", "ink", 3))
        out.append(k.rect(x - 24, 200, 48, 50, "paper", "ink", 3, rx=4))
        out.append(k.text(n, x, 208, 34, "ink", 5))
    return out


def cork_board():
    out = [k.cu_wall(WALL),
           k.notice_board(80, 160, 920, 1000, [(40, 40, 300, 240, "paper", -3), (380, 60, 260, 200, "paper", 4),
                                               (680, 50, 200, 260, "yellow", -2), (60, 340, 380, 260, "paper", 2),
                                               (520, 360, 340, 420, "#f4efe6", -3)])]
    # planning sketches: eight little room boxes and an owl
    for i in range(8):
        out.append(k.rect(150 + (i % 4) * 60, 240 + (i // 4) * 60, 48, 48, "none", "#6b5a4e", 3))
    out.append(k.owl(560, 340, 90, "#b8b2a6"))
    out.append(k.symbol("star", 800, 380, 50, "orange"))
    # the photo of two girls holding an unfinished poster
    out.append(k.rect(650, 600, 280, 300, "#e9f0ee", "ink", 4))
    out.append(k.rect(690, 760, 200, 120, "#fffaf0", "ink", 3))
    for cx in (730, 850):
        out.append(k.circle(cx, 700, 34, "#f1c8a2", "ink", 3))
        out.append(k.path(f"M{cx - 36} 700 Q{cx} 650 {cx + 36} 700", None, "#5a3a22", 8))
    out.append(k.owl(790, 820, 60, "#b8b2a6"))
    return out + [k.vignette()]


SPOTS_1_1 = {"remark_Locked": (880, 420, 170, 640), "1_2": (30, 700, 250, 380), "1_4": (560, 160, 280, 920), "1_8": (870, 250, 190, 140),
             "1_9": (300, 760, 220, 320), "1_13": (40, 190, 230, 210)}

PICTURES = [
    view("1_1", main, SPOTS_1_1),
    view("1_2", plan_chest, {"1_3": (120, 290, 840, 160), "remark_Locked": (120, 472, 840, 706)}),
    view("1_3", heart_drawer, {f"heart_{n}": (x - 80, y - 80, 160, 160) for n, (x, y) in HEARTS.items()}
         | {"ItemGet_Gaban": (300, 560, 480, 460)}),
    overlay("1_3", "DrawerOpen", heart_drawer_open),
    pickup("1_3", "Gaban", (300, 560, 480, 460)),
    *[piece("1_3", f"heart_{n}_on", 160, 160, (lambda: [heart_button(80, 80, True)])) for n in HEARTS],
    view("1_4", front, {"1_5": (700, 470, 260, 200), "1_6": (290, 890, 260, 100), "1_7": (700, 650, 160, 100),
                        "remark_Chalk": (170, 700, 220, 60), "remark_Locked": (610, 1010, 260, 280)}),
    view("1_5", balloons),
    view("1_6", logbook),
    view("1_7", chalk_box_view, {f"dial{i + 1}": (x - 80, y - 80, 160, 160) for i, (x, y) in enumerate(CHALK_DIALS)}),
    overlay("1_7", "OpenDrawer", chalk_box_open), overlay("1_1", "Ruler", ruler_on_cupboard),
    overlay("1_1", "ChalkBoxOpen", lambda: [k.path("M738 414 L742 396 H798 L802 414 Z", k.wood("red", False), "ink", 3),
                                           k.rect(746, 400, 48, 12, "#5a2a1a", "ink", 2)]), overlay("1_4", "ChalkBoxOpen", chalk_box_open_small),
    overlay("1_2", "DrawerOpen", lambda: [k.drawer(120, 290, 840, 160, "light", "bar", is_open=True)]),
    *[face("chalk", c, 160, 160, chalk_face(c)) for c in CHALK],
    view("1_8", cupboard_top, {"target_Houki": (100, 500, 880, 360)}),
    overlay("1_8", "Ruler", ruler_on_top()),
    overlay("1_8", "NoJougi", cupboard_top),
    overlay("1_8", "Jougi1", ruler_on_top(30, -4)),
    overlay("1_8", "Jougi2", ruler_on_top(200, -14)),
    overlay("1_8", "Jougi3", ruler_on_top(520, -30)),
    overlay("1_8", "Houki", broom_reaching),
    view("1_9", low_shelves, {"1_10": (680, 480, 300, 300), "1_12": PALETTE_BOX,
                              "remark_Boxes": (120, 700, 500, 160)}),
    view("1_10", sketchbooks, {"1_11": (300, 820, 760, 100)}),
    view("1_11", sketch_page),
    view("1_12", palette_view, {f"dial{i + 1}": (x - 75, y - 75, 150, 150) for i, (x, y) in enumerate(PALETTE_WELLS)}),
    overlay("1_12", "OpenPalette", palette_open),
    *[face("paint", c, 140, 140, paint_face(c)) for c in ("red", "yellow", "blue", "white", "black")],
    view("1_13", cork_board),
]
