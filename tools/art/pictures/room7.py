"""Room 7, the Preparation Room: its two main views 7_1 and 7_8 and close-ups 7_2 to 7_19: colour chart,
calendar lock, masks and their gaze, tape-roll lock, carving, paint-bucket drawer and the arrow-route shelf."""

import math

import kit as k
from helpers import face, overlay, piece, pickup, view
from room6 import altar_picture

WALL = "#e6dccb"
FLOOR = "#8f6a4e"
MASKS = ["laughing", "angry", "old man", "fox", "crying"]  # FaceDiv 1 to 5
GAZE = [("old man", "laughing"), ("laughing", "fox"), ("fox", "angry"), ("angry", "crying")]
BUCKETS = ["red", "yellow", "blue"]  # ButtonDiv 0 to 2 of the paint-bucket drawer


def ring(cx, cy, r):
    """Positions of the five masks (or faces) in their ring, laughing at the top, going clockwise."""
    return {m: (cx + r * math.sin(i * 2 * math.pi / 5), cy - r * math.cos(i * 2 * math.pi / 5))
            for i, m in enumerate(MASKS)}


# The calendar's three windows as fractions of its width: a wide month window (up to 12) and two day digits.
CAL_WINDOWS = [(0.06, 0.36), (0.46, 0.22), (0.72, 0.22)]


def wooden_calendar(x, y, w, h):
    return k.group([k.rect(x, y, w, h, k.wood("light"), "ink", rx=16),
                    k.rect(x + w * 0.08, y + h * 0.06, w * 0.84, h * 0.2, k.wood("light", False), "ink", 4, rx=8),
                    *[k.rect(x + w * left, y + h * 0.38, w * width, h * 0.4, "cream", "ink", 4, rx=8)
                      for left, width in CAL_WINDOWS]])


def main():
    pos = ring(880, 540, 100)  # the side wall as its close-up (7_3) has it: calendar left, masks right
    return [k.wall(color=WALL, kind="plain", floor=FLOOR),
            k.door(40, 340, 240, 740, "dark", kind="panel", knob="round"),
            k.rect(330, 200, 240, 300, "paper", "ink"), k.tag("palette", 450, 260, 60),
            *[k.paint_blob(380 + i * 50, 400, 50, c) for i, c in enumerate(("orange", "green", "light blue", "pink"))],
            wooden_calendar(615, 200, 130, 160),
            *[k.theatre_mask(m, x, y, 0.3) for m, (x, y) in pos.items()],
            k.rect(620, 820, 420, 260, k.wood("wood"), "ink"), k.rect(640, 840, 380, 220, k.wood("wood"), "ink", 4),
            tape_lock(830, 950, 0.3),
            k.ceiling_lamp(540, 0, 0.5, lit=False)]


# The paints each mixed colour of the chart is made of.
MIXES = {"orange": ("red", "yellow"), "green": ("yellow", "blue"), "light blue": ("blue", "white"),
         "pink": ("red", "white")}


def tape_lock(cx, cy, s):
    """The low shelf's lock as seen from further off: the metal plate of its close-up (7_7), with its three
    tape-roll dials rimmed green, white and red."""
    return k.group([k.rect(cx - 360 * s, cy - 200 * s, 720 * s, 400 * s, k.metal(), "ink", rx=20 * s)] +
                   [k.rim_dial(cx + (x - 540) * s, cy + (y - 820) * s, 96 * s, TAPE[c], "#fbf8f0", hub=True)
                    for x, y, c in TAPE_DIALS])


def shelf_open(x, y, w, h):
    """The low shelf with its door swung open, as the close-up (7_7) shows it once the lock gives."""
    return lambda: [k.rect(x + w * 0.05, y + h * 0.08, w * 0.9, h * 0.84, k.rad([(0, "#4a3428"), (1, "#1a0f0a")],
                                                                                 50, 40, 80), "ink"),
                    k.poly([(x + w * 0.05, y + h * 0.08), (x - w * 0.1, y), (x - w * 0.1, y + h),
                            (x + w * 0.05, y + h * 0.92)], k.wood("wood"), "ink")]


def chart():
    out = [k.cu_wall(WALL), k.rect(100, 120, 880, 1200, "paper", "ink"), k.tag("palette", 540, 220, 90)]
    for i in range(4):
        x = 220 + i * 215
        out.append(k.circle(x, 420, 80, "#fffaf0", "ink", 5))
        out.append(k.text(str(i + 1), x, 392, 60, "ink", 9))
    for i, (a, b, c) in enumerate(((1, 2, "orange"), (2, 3, "green"), (3, 4, "light blue"), (1, 4, "pink"))):
        y = 640 + i * 170
        out.append(k.text(f"{a}+{b}", 360, y - 30, 70, "ink", 10))
        out.append(k.text("=", 560, y - 30, 70, "ink", 10))
        out.append(k.paint_blob(730, y, 150, c))
        # the stamps of the two paints the mix is made of, as the palette's wells show them
        for j, part in enumerate(MIXES[c]):
            out.append(k.colour_stamp(part, 706 + 50 * j, y + 4, 48))
    return out + [k.vignette()]


def side_wall():
    pos = ring(720, 560, 220)
    return [k.cu_wall(WALL), k.floor_part(1080, 1440, 1200, FLOOR),
            wooden_calendar(80, 200, 340, 420),
            *[k.theatre_mask(m, x, y, 0.6) for m, (x, y) in pos.items()],
            k.rect(200, 860, 680, 340, k.wood("wood"), "ink"), k.rect(230, 890, 620, 280, k.wood("wood"), "ink", 4),
            tape_lock(540, 1030, 0.45), k.vignette()]


CAL_DIALS = [(80 + 920 * (left + width / 2), 760) for left, width in CAL_WINDOWS]
CAL_BOX_W = [int(920 * width) - 20 for _, width in CAL_WINDOWS]


def calendar_view():
    out = [k.cu_wall(WALL), wooden_calendar(80, 200, 920, 1100)]
    for i, lbl in enumerate(("M", "D", "D")):
        out.append(k.text(lbl, CAL_DIALS[i][0], 330, 70, "ink", 10))
    return out + [k.vignette()]


def calendar_open():
    # what the compartment holds, as its close-up (7_5) shows it
    return [k.rect(80, 200, 920, 1100, k.rad([(0, "#4a3428"), (1, "#1a0f0a")], 50, 40, 80), "ink", rx=16),
            k.poly([(80, 200), (-40, 140), (-40, 1360), (80, 1300)], k.wood("light"), "ink"),
            *compartment_contents()]


def month_face(n):
    return lambda: [k.text(str(n), 110, 70, 110 if n < 10 else 96, "ink", 16)]


def compartment_contents():
    """The empty battery holder and the three swatches pinned in a row, with the drawer tag."""
    out = [k.rect(180, 760, 360, 200, k.metal("metal_dark"), "ink", rx=20),
           k.rect(210, 800, 300, 120, "#1a1a1a", "ink", 4, rx=14),
           k.rect(510, 830, 20, 60, "brass", "ink", 3), k.tag("drawer", 760, 360, 70)]
    for i, f in enumerate(("check", "polka dots", "flowers")):
        out.append(k.fabric_swatch(f, 300 + i * 240, 520, 180))
        out.append(k.circle(300 + i * 240, 440, 12, "red", "ink", 3))
    return out


def compartment():
    return [k.cu_inside(), k.rect(120, 240, 840, 960, "#3b2519", "ink", rx=16), *compartment_contents(),
            k.vignette()]


def battery_in(step):
    def draw():
        pos = {1: (360, 600, -30), 2: (360, 760, -10), 3: (360, 860, 0)}[step]
        x, y, a = pos
        return [k.group([k.place_item("Battery", 0, 0, 470)], f"translate({x} {y}) rotate({a + 20})")]
    return draw


def masks_view():
    pos = ring(540, 700, 380)
    return [k.cu_wall(WALL), *[k.theatre_mask(m, x, y, 1.15) for m, (x, y) in pos.items()], k.vignette()]


def beam_arrow(ex, ey, dx, dy):
    """An arrowhead along a beam, two thirds of the way from the eye to the mask it looks at: the beams run one
    way only, and the statue shelf wants them drawn that way."""
    length = math.hypot(dx - ex, dy - ey)
    ux, uy = (dx - ex) / length, (dy - ey) / length
    px, py = ex + ux * length * 0.62, ey + uy * length * 0.62
    tip = (px + ux * 34, py + uy * 34)
    left = (px - ux * 20 - uy * 26, py - uy * 20 + ux * 26)
    right = (px - ux * 20 + uy * 26, py - uy * 20 - ux * 26)
    return k.poly([tip, left, right], "#ffe680", "ink", 4)


def masks_turned():
    """After the battery: each left eye shines a beam at the mask it looks at; crying looks at the floor."""
    pos = ring(540, 700, 380)
    out = []
    for src, dst in GAZE:
        sx, sy = pos[src]
        dx, dy = pos[dst]
        ex, ey = sx + 0.36 * 120 * 1.15, sy - 0.2 * 120 * 1.15
        out.append(k.path(f"M{ex:.0f} {ey:.0f} L{dx:.0f} {dy:.0f}", None, "#fff3b0", 26, opacity=0.45))
        out.append(k.path(f"M{ex:.0f} {ey:.0f} L{dx:.0f} {dy:.0f}", None, "#ffe680", 8, opacity=0.9))
        out.append(beam_arrow(ex, ey, dx, dy))
    cx, cy = pos["crying"]
    out.append(k.path(f"M{cx + 50:.0f} {cy - 28:.0f} L{cx + 120:.0f} 1400", None, "#fff3b0", 20, opacity=0.4))
    for m, (x, y) in pos.items():
        out.append(k.theatre_mask(m, x, y, 1.15, glow=True))
    return out


TAPE_DIALS = [(340 + i * 200, 820, c) for i, c in enumerate(("green", "white", "red"))]
TAPE = {"green": "#6fa54b", "white": "#f4f1ea", "red": "#d4573f"}


def low_shelf_view():
    out = [k.cu_wood("wood", True, 12), k.rect(100, 300, 880, 900, k.wood("wood"), "ink", rx=12),
           k.rect(180, 620, 720, 400, k.metal(), "ink", rx=20)]
    out += [k.rim_dial(x, y, 96, TAPE[c], "#fbf8f0", hub=True) for x, y, c in TAPE_DIALS]
    return out + [k.vignette()]


def low_shelf_open():
    return [k.rect(100, 300, 880, 900, k.rad([(0, "#4a3428"), (1, "#1a0f0a")], 50, 40, 80), "ink", rx=12),
            k.poly([(100, 300), (-20, 240), (-20, 1260), (100, 1200)], k.wood("wood"), "ink")]


def far_wall(stone="block"):
    """The far side of the room; stone: the block on the stand ("block"), carved into the owl ("carved") or
    gone with the owl taken (None), as its close-up (7_10) shows it."""
    if stone == "block":
        block = k.stone_block(190, 880, 140, 200)
    elif stone == "carved":
        block = k.group([k.rect(113, 820, 154, 60, k.wood("dark"), "ink"),
                         k.place_item("Statue", 190, 752, 190)])
    else:
        block = k.group([k.shadow(190, 880, 84, 18), k.rect(113, 820, 154, 60, k.wood("dark"), "ink")])
    return [k.wall(color=WALL, kind="plain", floor=FLOOR),
            k.picture_frame(60, 160, 240, 200, "custom", fill=altar_picture(100, 200, 160, 120)),
            k.table(40, 880, 300, 200, "dark"), block,
            k.desk(380, 900, 300, 180, "light", drawers=1),
            k.rect(420, 850, 60, 50, "#4f80b8", "ink", rx=10), k.rect(520, 860, 120, 40, "paper", "ink", 4),
            k.rect(380, 560, 300, 260, k.wood("dark"), "ink"),
            *[k.bucket_icon(430 + i * 100, 620, 70, c) for i, c in enumerate(BUCKETS)],
            k.rect(400, 700, 260, 100, k.wood("dark"), "ink", 4, rx=6),
            k.rect(730, 220, 320, 860, k.wood("wood"), "ink"),
            *[k.theatre_mask(m, x, y, 0.22) for m, (x, y) in ring(890, 560, 90).items()]]


def sketch_view():
    return [k.cu_wall(WALL), k.rect(80, 240, 920, 880, k.wood("light"), "ink"),
            k.rect(120, 280, 840, 800, "#fbf6ea", "ink", 4),
            altar_picture(180, 340, 720, 600), k.tag("altar", 860, 1010, 80), k.vignette()]


def stand_view():
    return [k.cu_wall(WALL), k.floor_part(1080, 1440, 1200, FLOOR),
            k.rect(300, 900, 480, 60, k.wood("dark", False), "ink"), k.rect(500, 960, 80, 380, k.wood("dark"), "ink"),
            k.ellipse(540, 1340, 200, 30, k.wood("dark", False), "ink"), k.vignette()]


def stone_on_stand():
    return [k.stone_block(540, 960, 380, 560)]


def carved_owl():
    return [k.place_item("Statue", 540, 640, 620)]


def chisel(step):
    def draw():
        return [k.group([k.rect(120, 40, 60, 180, k.wood("wood"), "ink", rx=20),
                         k.path("M130 220 H170 L160 330 H140 Z", k.metal(), "ink")],
                        f"rotate({-25 if step == 1 else 25} 150 180)")]
    return draw


def hammer(step):
    def draw():
        return [k.group([k.rect(130, 120, 40, 220, k.wood("light"), "ink", rx=14),
                         k.rect(70, 60, 160, 80, k.metal("metal_dark"), "ink", rx=10)],
                        f"rotate({30 if step == 1 else -30} 150 200)")]
    return draw


def desk_view():
    return [k.cu_table(520, "light", WALL),
            k.rect(160, 560, 170, 420, k.lin([(0, "#6f9bd0"), (1, "#3f6a98")], 0, 0, 100, 0), "ink", rx=30),
            k.rect(170, 520, 150, 70, k.metal(), "ink", rx=20),
            *[k.path(f"M{200 + i * 40} 500 q-20 -60 0 -120", None, "#ffffff", 6, opacity=0.6) for i in range(3)],
            k.rect(420, 740, 560, 420, "paper", "ink", rx=8), k.seg(700, 740, 700, 1160, "ink_soft", 4),
            k.owl(560, 950, 200, "#c9bfae"), k.picture_motif("star", 840, 950, 160), k.vignette()]


BUCKET_POS = [(300 + i * 240, 700) for i in range(3)]


def bucket_button(cx, cy, c, pressed=False):
    return k.group([k.push_button(cx, cy, 86, "cream", pressed), k.bucket_icon(cx, cy + (8 if pressed else 0), 110, c)])


def bucket_drawer_view():
    out = [k.cu_wood("dark", False, 13), k.rect(100, 380, 880, 640, k.wood("dark", False), "ink", rx=16)]
    for (x, y), c in zip(BUCKET_POS, BUCKETS):
        out.append(bucket_button(x, y, c))
    out.append(k.knob(540, 930, "bar", 1.4))
    return out + [k.vignette()]


def bucket_drawer_open():
    return [k.rect(100, 380, 880, 640, "#1a0f0a", "ink", rx=16),
            k.poly([(60, 600), (1020, 600), (1080, 1400), (0, 1400)], k.wood("dark", False), "ink"),
            k.poly([(110, 640), (970, 640), (1010, 1340), (70, 1340)], k.vgrad("#2a1a10", "#3a2418"), "ink", 4)]


FACE_POS = ring(540, 700, 300)


def arrow_overlay(a, b):
    """The arrow drawn from face a to face b (FaceDiv 1 to 5) on the statue shelf's door."""
    def draw():
        (x1, y1), (x2, y2) = FACE_POS[MASKS[a - 1]], FACE_POS[MASKS[b - 1]]
        dx, dy = x2 - x1, y2 - y1
        ln = math.hypot(dx, dy)
        ux, uy = dx / ln, dy / ln
        nx, ny = -uy * 18, ux * 18  # keep a to b and b to a side by side
        sx, sy = x1 + ux * 110 + nx, y1 + uy * 110 + ny
        ex, ey = x2 - ux * 120 + nx, y2 - uy * 120 + ny
        head = [(ex + ux * 40, ey + uy * 40), (ex - uy * 26, ey + ux * 26), (ex + uy * 26, ey - ux * 26)]
        return [k.seg(sx, sy, ex, ey, "ink", 22), k.seg(sx, sy, ex, ey, "#ffd86a", 12),
                k.poly(head, "#ffd86a", "ink", 5)]
    return draw


def arrow_number(a, b):
    return 4 * (a - 1) + (b if b < a else b - 1)


def statue_shelf_view():
    out = [k.cu_wood("wood", True, 14), k.rect(90, 240, 900, 1100, k.wood("wood"), "ink", rx=14)]
    for m, (x, y) in FACE_POS.items():
        out.append(k.circle(x, y, 104, k.wood("light"), "ink"))
    out.append(k.group([k.ellipse(200, 1220, 50, 26, "paper", "ink", 4), k.circle(200, 1220, 12, "ink", None),
                        k.seg(260, 1220, 330, 1220, "ink", 6), k.poly([(330, 1205), (355, 1220), (330, 1235)], "ink",
                                                                     None)]))
    out.append(k.push_button(860, 1220, 56, "red", face="arrow_left"))
    return out + [k.vignette()]


def shelf_face(m, on):
    return lambda: [k.circle(100, 100, 96, "#fff3b0" if on else k.wood("light"), "ink" if not on else "orange",
                             6 if not on else 12),
                    k.theatre_mask(m, 100, 100, 0.65)]


def statue_shelf_no_lock():
    return [k.rect(760, 1140, 200, 170, k.wood("wood"), None)]


def statue_shelf_open():
    return [k.rect(90, 240, 900, 1100, k.rad([(0, "#4a3428"), (1, "#1a0f0a")], 50, 40, 80), "ink", rx=14),
            k.poly([(90, 240), (-30, 180), (-30, 1400), (90, 1340)], k.wood("wood"), "ink"),
            k.rect(240, 600, 600, 220, k.wood("light"), "ink", rx=12)]


def figurines():
    out = [k.cu_wall(WALL), k.rect(0, 900, 1080, 540, k.wood("wood", False), "ink")]
    for i in range(5):
        x = 160 + i * 190
        out.append(k.ellipse(x, 900, 60, 16, "shadow", None, opacity=0.2))
        out.append(k.rect(x - 40, 700 - (i % 2) * 40, 80, 200 + (i % 2) * 40, k.wood("light"), "ink", rx=30))
        out.append(k.circle(x, 660 - (i % 2) * 40, 46, k.wood("light"), "ink"))
    return out + [k.vignette()]


def toolbox_view(open_=False):
    def draw():
        out = [k.cu_table(500, "dark", WALL), k.rect(180, 620, 720, 480, k.wood("red"), "ink", rx=16)]
        if open_:
            out.append(k.rect(210, 650, 660, 420, "#3a2418", "ink", 4, rx=10))
            out.append(k.rect(300, 720, 60, 280, "none", "#c9b090", 6, rx=20))
            out.append(k.path("M310 1000 H350 L340 1050 H320 Z", None, "#c9b090", 6))
            out.append(k.rect(560, 700, 60, 300, "none", "#c9b090", 6, rx=20))
            out.append(k.rect(480, 700, 220, 90, "none", "#c9b090", 6, rx=10))
        else:
            out.append(k.path("M380 620 Q540 480 700 620", None, "ink", 20))
            out.append(k.rect(480, 800, 120, 60, k.brass(), "ink", rx=10))
        return out + [k.vignette()]
    return draw


def framed_drawing(back=False):
    def draw():
        if back:
            return [k.cu_wall(WALL), k.rect(140, 200, 800, 1000, "#c9a27a", "ink"),
                    k.rect(260, 400, 560, 460, "#fffaf0", "ink", 4), k.rect(290, 440, 500, 60, "#f4efe6", None),
                    k.vignette()]
        return [k.cu_wall(WALL), k.rect(140, 200, 800, 1000, k.wood("dark"), "ink"),
                k.rect(200, 260, 680, 880, "#fbf6ea", "ink", 4), k.owl(540, 700, 420, "#c9bfae"), k.vignette()]
    return draw


def tablet():
    out = [k.rect(0, 0, 1080, 1440, k.rad([(0, "#4a3428"), (1, "#1a0f0a")], 50, 40, 80), None),
           k.rect(80, 500, 920, 400, k.wood("light"), "ink", rx=24), k.tag("altar", 540, 440, 90)]
    for i, m in enumerate(("sun", "moon", "star", "bird", "cloud")):
        out.append(k.rect(120 + i * 172, 580, 150, 150, k.vgrad("#e6cfa6", "#c9b090"), "ink", rx=14))
        out.append(k.picture_motif(m, 195 + i * 172, 655, 110))
    return out + [k.vignette()]


PICTURES = [
    view("7_1", main, {"7_2": (330, 200, 240, 300), "7_3": (600, 180, 440, 900)}),
    view("7_2", chart),
    overlay("7_1", "ShelfOpen", shelf_open(620, 820, 420, 260)),
    overlay("7_3", "ShelfOpen", shelf_open(200, 860, 680, 340)),
    view("7_3", side_wall, {"7_4": (80, 200, 340, 420), "7_6": (460, 300, 520, 520), "7_7": (200, 860, 680, 340)}),
    view("7_4", calendar_view, {f"dial{i + 1}": (x - CAL_BOX_W[i] / 2, y - 120, CAL_BOX_W[i], 240)
                                for i, (x, y) in enumerate(CAL_DIALS)}
         | {"7_5": (80, 200, 920, 1100)}),
    overlay("7_4", "PanelOpen", calendar_open),
    *[face("month", str(n), 220, 240, month_face(n)) for n in range(1, 13)],
    view("7_5", compartment, {"target_Battery": (180, 760, 360, 200)}),
    overlay("7_5", "Battery1", battery_in(1)), overlay("7_5", "Battery2", battery_in(2)),
    overlay("7_5", "BatterySet", battery_in(3)),
    view("7_6", masks_view, {"remark_LeftEye": (540, 280, 110, 90)}), overlay("7_6", "MaskChange", masks_turned),
    view("7_7", low_shelf_view, {f"dial_{c}": (x - 60, y - 60, 120, 120) for x, y, c in TAPE_DIALS}
         | {"ItemGet_Hose": (300, 560, 480, 420)}),
    overlay("7_7", "HoseDoorOpen", low_shelf_open), pickup("7_7", "Hose", (300, 560, 480, 420), 480),
    overlay("7_3", "CalendarOpen", lambda: [k.opened_door(80, 200, 340, 420, "light")]),
    overlay("7_1", "CalendarOpen", lambda: [k.opened_door(615, 200, 130, 160, "light")]),
    overlay("7_8", "StatueShelfOpen", lambda: [k.opened_door(730, 220, 320, 860, "wood")]),
    overlay("7_8", "BucketDrawerOpen", lambda: [k.drawer(400, 700, 260, 100, "dark", is_open=True)]),
    overlay("7_8", "Carved", lambda: far_wall("carved")), overlay("7_8", "StandEmpty", lambda: far_wall(None)),
    view("7_8", far_wall, {"7_9": (60, 160, 240, 200), "7_10": (40, 620, 300, 460), "7_11": (380, 840, 300, 240),
                           "7_12": (380, 560, 300, 260), "7_13": (730, 220, 320, 860)}),
    view("7_9", sketch_view),
    view("7_10", stand_view, {"target_NomiHammer": (330, 380, 420, 580), "ItemGet_Statue": (330, 330, 420, 620),
                              "Image_Nomi1": (560, 420, 300, 360), "Image_Hammer1": (660, 300, 300, 400)}),
    overlay("7_10", "Stone", stone_on_stand), overlay("7_10", "Statue", carved_owl),
    pickup("7_10", "Statue", (330, 330, 420, 620), 620),
    piece("7_10", "Nomi1", 300, 360, chisel(1)), piece("7_10", "Nomi2", 300, 360, chisel(2)),
    piece("7_10", "Hammer1", 300, 400, hammer(1)), piece("7_10", "Hammer2", 300, 400, hammer(2)),
    view("7_11", desk_view),
    view("7_12", bucket_drawer_view, {**{f"button_{c}": (x - 105, y - 105, 210, 210) for (x, y), c in
                                         zip(BUCKET_POS, BUCKETS)}, "ItemGet_NomiHammer": (340, 820, 400, 400)}),
    overlay("7_12", "OpenDrawer", bucket_drawer_open), pickup("7_12", "NomiHammer", (340, 820, 400, 400), 440),
    *[piece("7_12", f"button_{c}_on", 210, 210, (lambda c=c: [bucket_button(105, 105, c, True)])) for c in BUCKETS],
    view("7_13", statue_shelf_view, {**{f"face{i + 1}": (x - 100, y - 100, 200, 200) for i, (m, (x, y)) in
                                        enumerate(FACE_POS.items())},
                                     "reset": (790, 1150, 140, 140), "7_14": (90, 160, 900, 80),
                                     "7_15": (0, 400, 90, 600), "7_16": (990, 400, 90, 600),
                                     "7_17": (240, 600, 600, 220)}),
    *[piece("7_13", f"face{i + 1}_{st}", 200, 200, shelf_face(m, st == "on")) for i, m in enumerate(MASKS)
      for st in ("off", "on")],
    *[overlay("7_13", f"Arrow{arrow_number(a, b)}", arrow_overlay(a, b)) for a in range(1, 6) for b in range(1, 6)
      if a != b],
    overlay("7_13", "NoLock", statue_shelf_no_lock), overlay("7_13", "DoorOpen", statue_shelf_open),
    view("7_14", figurines), view("7_15", toolbox_view(), {"7_18": (180, 620, 720, 480)}),
    view("7_16", framed_drawing(), {"7_19": (140, 200, 800, 1000)}), view("7_17", tablet),
    view("7_18", toolbox_view(True)), view("7_19", framed_drawing(True)),
]
