"""Room 3, the Entrance Hall: main view 3_1 and its close-ups 3_2 to 3_9, opened states and the exit door."""

import kit as k
from helpers import overlay, pickup, view
from room1 import cleaning_tool

WALL = "#eadcc4"
POSTERS = [("7", "red"), ("2", "teal"), ("5", "yellow"), ("9", "blue"), ("3", "green"), ("6", "purple")]
BOARD_DIALS = [(420, 1180, "red"), (540, 1180, "blue"), (660, 1180, "yellow")]


def shoe_lockers(x, y, w, h, ajar=None):
    out = [k.rect(x, y, w, h, k.wood("light"), "ink", rx=6)]
    cols, rows = 4, 4
    cw, rh = (w - 20) / cols, (h - 20) / rows
    for r in range(rows):
        for c in range(cols):
            bx, by = x + 10 + c * cw, y + 10 + r * rh
            if (r, c) == ajar:
                out.append(k.rect(bx + 4, by + 4, cw - 8, rh - 8, "#2a1a10", "ink", 3))
                out.append(k.poly([(bx + 4, by + 4), (bx - cw * 0.25, by - 6), (bx - cw * 0.25, by + rh + 2),
                                   (bx + 4, by + rh - 4)], k.wood("light"), "ink", 3))
            else:
                out.append(k.rect(bx + 4, by + 4, cw - 8, rh - 8, k.wood("light"), "ink", 3, rx=4))
                out.append(k.rect(bx + cw / 2 - 12, by + rh * 0.7, 24, 8, "metal_dark", None, rx=4))
    return k.group(out)


def exit_door(x, y, w, h):
    return k.group([k.rect(x - 40, y - 40, w + 80, h + 40, k.wood("dark"), "ink"),
                    k.door(x, y, w, h, "dark", kind="panel", knob="none", frame=False),
                    k.keyhole(x + w * 0.82, y + h * 0.55, w / 330),
                    k.rect(x + w * 0.72, y + h * 0.45, w * 0.2, h * 0.04, k.brass(), "ink", rx=8)])


def main():
    return [k.wall(color=WALL, kind="tiles", accent="#dac8a8", floor="#a9876a", floor_kind="stone"),
            k.passage("left", "#f3e6cf"), k.passage("right", "#eef0dc"),  # doorways to rooms 6 and 1
            exit_door(380, 300, 320, 780),
            k.rect(40, 230, 280, 340, k.wood("light"), "ink"),
            # the six coloured posters of the close-up (3_2), and its three-dial lock under the glass
            k.notice_board(60, 250, 240, 300, [(10 + (i % 3) * 76, 14 + (i // 3) * 136, 70, 110, k.PAL.get(c, c), 0)
                                               for i, (_, c) in enumerate(POSTERS)]),
            k.rect(135, 520, 90, 26, k.metal(), "ink", 3, rx=6),
            *[k.circle(152 + i * 28, 533, 8, k.PAL.get(c, c), "ink", 2) for i, (_, _, c) in enumerate(BOARD_DIALS)],
            k.rect(60, 250, 240, 300, k.lin([(0, "#d6eef2", 0.4), (1, "#ffffff", 0.15)], 0, 0, 100, 100), "ink", 4),
            k.locker(730, 380, 240, 700, "blue"),  # its handle clear of the right cursor
            shoe_lockers(40, 720, 290, 360, ajar=(1, 2)),
            k.rect(420, 80, 240, 150, k.vgrad("#f8d9a8", "#f0b470"), "ink"),
            k.rect(410, 70, 260, 170, "none", k.wood("white"), 14),
            k.rug(540, 1230, 260, 70, "red")]


def board_view():
    out = [k.cu_wall(WALL), k.rect(60, 120, 960, 1200, k.wood("light"), "ink"),
           k.notice_board(110, 170, 860, 880)]
    for i, (n, c) in enumerate(POSTERS):
        x, y = 160 + (i % 3) * 275, 220 + (i // 3) * 410
        out.append(k.poster(x, y, 220, 340, ["stars", "circles", "stripes"][i % 3], c))
        out.append(k.circle(x + 110, y + 270, 44, "paper", "ink", 4))
        out.append(k.text(n, x + 110, y + 248, 46, "ink", 7))
    out.append(glass_doors())
    out.append(board_lock())
    return out + [k.vignette()]


def glass_doors():
    g = k.lin([(0, "#d6eef2", 0.45), (0.5, "#ffffff", 0.15), (1, "#d6eef2", 0.45)], 0, 0, 100, 100)
    return k.group([k.rect(110, 170, 430, 880, g, "ink", 5), k.rect(540, 170, 430, 880, g, "ink", 5),
                    k.poly([(160, 200), (260, 200), (160, 500)], "#ffffff", None, opacity=0.35),
                    k.poly([(600, 200), (700, 200), (600, 500)], "#ffffff", None, opacity=0.35)])


def board_lock():
    out = [k.rect(340, 1080, 400, 200, k.metal(), "ink", rx=20)]
    for x, y, c in BOARD_DIALS:
        out.append(k.rect(x - 52, y - 66, 104, 132, k.PAL[c], "ink", rx=16))
        out.append(k.rect(x - 40, y - 54, 80, 108, "cream", "ink", 4, rx=10))
        # a badge of the rim colour's stamp, the shape of its pin's head in the photo
        out.append(k.stamp_shape(k.STAMPS[c], x, y - 86, 46, k.PAL[c], "ink", 4))
    return k.group(out)


def board_no_lock():
    return [k.rect(320, 1060, 440, 240, k.wood("light"), None),
            k.rect(60, 1050, 960, 270, k.wood("light"), None), k.seg(60, 1320, 1020, 1320, "ink", 6)]


def board_open_doors():
    g = k.lin([(0, "#d6eef2", 0.55), (1, "#ffffff", 0.25)], 0, 0, 100, 100)
    out = [k.rect(110, 170, 860, 880, "none", "ink", 5)]
    # the posters of the top row are pushed aside: the note and the recruitment poster behind show
    out.append(k.rect(180, 230, 260, 300, "paper", "ink", 4, rx=4))
    out.append(keypad_note(200, 250, 220, 260, small=True))
    out.append(k.rect(620, 220, 300, 360, "#fff3c4", "ink", 4))
    out.append(k.owl(770, 380, 180, "#8a7060"))
    out.append(k.poly([(110, 170), (10, 120), (10, 1100), (110, 1050)], g, "ink", 5))
    out.append(k.poly([(970, 170), (1070, 120), (1070, 1100), (970, 1050)], g, "ink", 5))
    return out


def keypad_note(x, y, w, h, small=False):
    """The note from the bulletin board: an empty keypad grid with four keys marked 1 to 4 (keys 6, 1, 0, 5)."""
    out = [k.rect(x, y, w, h, "paper", "ink", 4)]
    kw, kh = w * 0.22, h * 0.16
    gx, gy = x + w * 0.14, y + h * 0.2
    marks = {(1, 2): "1", (0, 0): "2", (3, 1): "3", (1, 1): "4"}
    for r in range(4):
        for c in range(3):
            if r == 3 and c != 1:
                continue
            bx, by = gx + c * kw * 1.18, gy + r * kh * 1.18
            m = marks.get((r, c))
            out.append(k.rect(bx, by, kw, kh, "#fde7a8" if m else "none", "ink", 3, rx=4))
            if m:
                out.append(k.circle(bx + kw / 2, by + kh / 2, min(kw, kh) * 0.42, "none", "red", 3))
                out.append(k.text(m, bx + kw / 2, by + kh * 0.22, kh * 0.5, "red", max(2, kh * 0.08)))
    if not small:
        out.append(k.tag("unit", x + w - 50, y + 50, 70))
    return k.group(out)


def note_view():
    return [k.rect(0, 0, 1080, 1440, k.rad([(0, "#d7a66c"), (1, "#b98650")], 50, 40, 80), None),
            keypad_note(180, 240, 720, 900), k.circle(540, 270, 16, "red", "ink", 4), k.vignette()]


def recruit_poster():
    return [k.rect(0, 0, 1080, 1440, k.rad([(0, "#d7a66c"), (1, "#b98650")], 50, 40, 80), None),
            k.rect(150, 120, 780, 1200, "#fff3c4", "ink"), k.rect(200, 170, 680, 200, "#fffaf0", "ink", 4),
            k.owl(540, 720, 520, "#8a7060"), k.picture_motif("star", 250, 1150, 120),
            k.picture_motif("star", 830, 1150, 120), k.vignette()]


def shoe_view():
    return [k.cu_wall(WALL), shoe_lockers(80, 120, 920, 1200, ajar=(1, 2)), k.vignette()]


def shoes(cx, cy, s, color):
    """A pair of paint-spattered indoor shoes seen from the side: sole, toe, the heel's opening."""
    c = k.PAL.get(color, color)
    out = []
    for dx, dy in ((-0.08, -0.04), (0.08, 0.04)):
        x, y = cx + dx * s, cy + dy * s
        out.append(k.path(f"M{x - 0.5 * s} {y} V{y - 0.3 * s} Q{x - 0.48 * s} {y - 0.42 * s} {x - 0.22 * s} {y - 0.4 * s} "
                          f"L{x + 0.02 * s} {y - 0.28 * s} Q{x + 0.44 * s} {y - 0.26 * s} {x + 0.5 * s} {y} Z",
                          k.shine(c, 0.15), "ink"))
        out.append(k.ellipse(x - 0.34 * s, y - 0.36 * s, 0.12 * s, 0.04 * s, "#3a2418", "ink", 3))
        out.append(k.rect(x - 0.52 * s, y - 0.02 * s, 1.04 * s, 0.08 * s, "#6b5a4e", "ink", 3, rx=0.03 * s))
        for sx, sy, sc in ((-0.1, -0.2, "red"), (0.2, -0.12, "blue"), (0.05, -0.25, "yellow")):
            out.append(k.circle(x + sx * s, y + sy * s, 0.035 * s, sc, None))
    return k.group(out)


def shoe_inside():
    return [k.cu_inside(), shoes(330, 900, 380, "#f4f1ea"), shoes(750, 900, 380, "#e9eef4"),
            k.rect(0, 1100, 1080, 340, k.wood("light", False), "ink"), k.vignette()]


LOCKER_DIALS = [(380, 760, "bucket"), (540, 760, "broom"), (700, 760, "dustpan")]


def locker_view():
    out = [k.cu_wall(WALL), k.locker(190, 60, 700, 1340, "blue", vents=True),
           k.rect(280, 600, 520, 300, k.metal(), "ink", rx=20), k.tag("locker", 540, 560, 60)]
    for x, y, tool in LOCKER_DIALS:
        out.append(k.circle(x, y - 110, 40, "paper", "ink", 4))
        out.append(cleaning_tool(tool, x, y - 110, 56))
        out.append(k.dial_window(x, y + 30, 110, 150))
    return out + [k.vignette()]


def locker_open():
    return [k.locker(190, 60, 700, 1340, "blue", is_open=True)]


def exit_door_view():
    return [k.cu_wall(WALL), exit_door(190, 80, 700, 1360), k.vignette()]


def exit_key_in():
    return [k.group([k.place_item("ExitKey", 0, 0, 300)], "translate(770 830) rotate(-90)")]


def exit_door_open():
    return [k.rect(190, 80, 700, 1360, k.vgrad("#1b1840", "#3a3a6a"), "ink"),
            k.circle(700, 300, 40, "#f6efc8", None),
            k.rect(500, 700, 30, 600, "#2a2a3a", "ink", 3), k.circle(515, 690, 40, "#fff3c4", "ink", 3),
            k.circle(515, 690, 140, k.rad([(0, "#fff3c4", 0.5), (1, "#fff3c4", 0)]), None),
            k.poly([(190, 80), (60, 20), (60, 1440), (190, 1440)], k.wood("dark"), "ink")]


def window_view():
    return [k.cu_wall(WALL), k.rect(140, 160, 800, 1000, k.wood("white"), "ink"),
            k.rect(180, 200, 720, 920, k.rad([(0, "#fbe3b8"), (0.6, "#f3b77a"), (1, "#e49a5e")], 50, 60, 70), "ink"),
            k.rect(180, 200, 720, 920, "#ffffff", None, opacity=0.25),
            k.rect(530, 200, 20, 920, k.wood("white"), "ink", 3), k.vignette()]


SPOTS_3_1 = {"3_2": (40, 230, 280, 340), "3_5": (40, 720, 290, 360), "3_7": (730, 380, 240, 700),
             "3_8": (380, 300, 320, 780), "3_9": (410, 70, 260, 170)}

PICTURES = [
    view("3_1", main, SPOTS_3_1),
    view("3_2", board_view, {**{f"dial_{c}": (x - 52, y - 66, 104, 132) for x, y, c in BOARD_DIALS},
                             "3_3": (180, 230, 260, 300), "3_4": (620, 220, 300, 360)}),
    overlay("3_2", "NoLock", board_no_lock), overlay("3_2", "OpenDoor", board_open_doors),
    view("3_3", note_view), view("3_4", recruit_poster),
    view("3_5", shoe_view, {"3_6": (570, 400, 230, 300)}), view("3_6", shoe_inside),
    view("3_7", locker_view, {**{f"dial_{t}": (x - 55, y - 45, 110, 150) for x, y, t in LOCKER_DIALS},
                              "ItemGet_Houki": (200, 200, 680, 1000)}),
    overlay("3_7", "OpenLocker", locker_open),
    overlay("3_1", "BoardOpen", lambda: [  # the overview's board once its glass doors are open (3_2)
        k.rect(40, 230, 280, 340, k.wood("light"), "ink"),
        k.notice_board(60, 250, 240, 300, [(10 + (i % 3) * 76, 14 + (i // 3) * 136, 70, 110, k.PAL.get(c, c), 0)
                                           for i, (_, c) in enumerate(POSTERS)]),
        k.poly([(40, 230), (8, 214), (8, 586), (40, 570)], k.lin([(0, "#d6eef2", 0.7), (1, "#ffffff", 0.4)]), "ink"),
        k.poly([(320, 230), (352, 214), (352, 586), (320, 570)], k.lin([(0, "#d6eef2", 0.7), (1, "#ffffff", 0.4)]),
               "ink")]),
    overlay("3_1", "LockerOpen", lambda: [k.locker(730, 380, 240, 700, "blue", is_open=True)]),
    pickup("3_7", "Houki", (200, 200, 680, 1000), 900),  # wide enough for the bristles
    view("3_8", exit_door_view, {"target_ExitKey": (660, 700, 220, 300)}),
    overlay("3_8", "2", exit_key_in), overlay("3_8", "3", exit_door_open),
    view("3_9", window_view),
]
