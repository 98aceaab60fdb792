"""Room 8, the Balcony: main view 8_1 and close-ups 8_2 to 8_7: the outdoor unit's panel and reset hole, the
planter and the flower, the junk box with its clock padlock and the bulletin-board photo."""

import math

import kit as k
from helpers import overlay, piece, view

SKY = ("#f0a46a", "#f8dca0")  # dusk
KEYS = [(str(d), 300 + ((d - 1) % 3) * 160, 720 + ((d - 1) // 3) * 150) for d in range(1, 10)] + [("0", 460, 1170)]
MARKS = [(330 + i * 140, 520) for i in range(4)]
PETALS = ["blue", "red", "white", "red", "yellow"]  # from the top petal, clockwise
CLOCK_DIALS = [(270, 760), (420, 760), (660, 760), (810, 760)]


def courtyard(y0=0, h=600):
    """Dusk sky over the courtyard with the main building opposite and its clock stopped at 10:25."""
    return k.group([k.rect(0, y0, 1080, h, k.vgrad(*SKY), None),
                    k.rect(560, y0 + h * 0.25, 520, h * 0.75, k.vgrad("#c9b8a0", "#a89880"), "ink"),
                    k.poly([(540, y0 + h * 0.25), (820, y0 + h * 0.08), (1100, y0 + h * 0.25)], "#8a5a44", "ink"),
                    *[k.rect(600 + c * 110, y0 + h * 0.55 + r * 90, 60, 60, "#fff3c4" if (r + c) % 3 else "#6a7a8a",
                             "ink", 3) for r in range(2) for c in range(4)],
                    k.clock(820, y0 + h * 0.4, max(56, h * 0.1), 10, 25)])


def easel_still_life(x, y, w, h):
    """The coloured-pencil still life on the balcony easel: lemon, grapes, apple, and a small desk tag."""
    return k.group([k.rect(x, y, w, h, "#fffaf0", "ink", 4),
                    k.fruit("lemon", x + w * 0.2, y + h * 0.6, w * 0.3), k.fruit("grapes", x + w * 0.5, y + h * 0.55,
                                                                                  w * 0.3),
                    k.fruit("apple", x + w * 0.8, y + h * 0.6, w * 0.3), k.tag("desk", x + w * 0.88, y + h * 0.16,
                                                                                w * 0.16)])


def junk_box(x, y, w, h, lock=True):
    out = [k.shadow(x + w / 2, y + h + 6, w * 0.55, 18), k.rect(x, y, w, h, k.wood("wood"), "ink", rx=8)]
    for i in range(3):
        out.append(k.seg(x, y + h * (0.25 + i * 0.25), x + w, y + h * (0.25 + i * 0.25), "ink", 4))
    out.append(k.rect(x - 6, y - 20, w + 12, 40, k.wood("wood", False), "ink", rx=6))
    if lock:
        # the clock-display padlock of the close-up (8_7): four number windows with a colon between the pairs
        px, py, pw, ph = x + w * 0.22, y + h * 0.28, w * 0.56, h * 0.36
        out.append(k.rect(px, py, pw, ph, k.metal(), "ink", rx=10))
        for i in range(4):
            wx = px + pw * (0.08 + i * 0.22 + (0.06 if i > 1 else 0))
            out.append(k.rect(wx, py + ph * 0.25, pw * 0.16, ph * 0.5, "#f6f1e4", "ink", 3, rx=4))
        out.append(k.circle(px + pw * 0.53, py + ph * 0.4, 4, "ink", None))
        out.append(k.circle(px + pw * 0.53, py + ph * 0.6, 4, "ink", None))
    return k.group(out)


def main():
    return [courtyard(0, 1080),
            k.rect(0, 0, 50, 1080, k.wood("white"), "ink"),
            k.planks_fence(0, 760, 1080, 320, "light"),
            k.floor_part(1080, 1440, 1080, "#a9876a", "stone"),
            k.outdoor_unit(40, 820, 360, 280),
            # the unit's keypad panel, which its close-up (8_2) shows
            k.rect(318, 850, 70, 110, k.metal(), "ink", 3, rx=6), k.rect(326, 858, 54, 18, "#25362c", "ink", 2, rx=3),
            *[k.rect(328 + (i % 3) * 17, 884 + (i // 3) * 17, 13, 13, "cream", "ink", 2, rx=2) for i in range(9)],
            k.rect(430, 920, 260, 30, k.wood("light", False), "ink"),
            k.rect(450, 950, 20, 150, k.wood("dark"), "ink", 3), k.rect(650, 950, 20, 150, k.wood("dark"), "ink", 3),
            k.pot(480, 920, 60, 60), k.flower_pot_bud(560, 920, 0.4), k.pot(640, 920, 60, 60),
            k.easel(880, 1180, 560, easel_still_life(750, 680, 260, 210), 260, 210),
            junk_box(420, 1080, 320, 200)]  # clear of the back chevron below


def panel_view(display=None):
    def draw():
        out = [k.rect(0, 0, 1080, 1440, k.vgrad("#f1efe8", "#c9c5bb"), None),
               # the unit's side turning away at the right, with the reset pinhole on it (its close-up is 8_3)
               k.poly([(940, 160), (1070, 230), (1070, 1250), (940, 1320)], k.vgrad("#b9b4aa", "#8f8a80"), "ink"),
               k.circle(1005, 800, 22, "#d9d4ca", "ink", 4), k.circle(1005, 800, 7, "#101010", None),
               k.rect(120, 140, 840, 1200, k.metal(), "ink", rx=30),
               k.rect(200, 220, 680, 180, k.vgrad("#25362c", "#3d5a46"), "ink", rx=16)]
        for x, y in MARKS:
            out.append(k.rect(x - 55, y - 60, 110, 120, "#1e2c24", "ink", 4, rx=10))
        for d, x, y in KEYS:
            out.append(k.square_button(x, y, 130, 120, "cream", d))
        out.append(k.tag("unit", 820, 1170, 90))
        return out + [k.vignette()]
    return draw


def display_text(word, colour):
    return lambda: [k.rect(200, 220, 680, 180, k.vgrad("#25362c", "#3d5a46"), "ink", rx=16),
                    k.text(word, 540, 270, 80, colour, 12)]


def side_view():
    return [k.rect(0, 0, 1080, 1440, k.vgrad("#f1efe8", "#c9c5bb"), None),
            *[k.seg(120, 200 + i * 60, 960, 200 + i * 60, "#b9b4aa", 4) for i in range(6)],
            k.circle(540, 900, 60, "#d9d4ca", "ink", 5), k.circle(540, 900, 14, "#101010", None), k.vignette()]


def pencil_at_hole(step):
    def draw():
        x, y = (760, 700) if step == 1 else (650, 800)
        return [k.group([k.place_item("Pencil", 0, 0, 600)], f"translate({x} {y}) rotate(-135)")]
    return draw


def planter_view():
    return [courtyard(0, 500), k.planks_fence(0, 300, 1080, 600, "light"),
            k.floor_part(1080, 1440, 900, "#a9876a", "stone"),
            k.rect(80, 900, 920, 60, k.wood("light", False), "ink"), k.rect(120, 960, 40, 420, k.wood("dark"), "ink"),
            k.rect(920, 960, 40, 420, k.wood("dark"), "ink"),
            k.plant(250, 900, 0.9, "leafy"), k.flower_pot_bud(540, 900, 1.2), k.plant(830, 900, 0.9, "sprout"),
            k.vignette()]


def soil_view():
    return [k.rect(0, 0, 1080, 1440, k.vgrad("#c8714a", "#9a5a3a"), None),
            k.ellipse(540, 720, 480, 380, k.rad([(0, "#6a4a30"), (1, "#3a2418")]), "ink"),
            k.rect(515, 200, 50, 520, "green_dark", "ink"), k.vignette()]


def ampoule_in_soil():
    return [k.group([k.place_item("Fertilizer", 0, 0, 520)], "translate(700 620) rotate(150)")]


def bud_view():
    return [courtyard(0, 1440), k.path("M540 1440 V700", None, "green_dark", 30),
            k.leaf(420, 1100, 110, -60), k.leaf(660, 1000, 110, 60),
            k.path("M540 330 C700 480 680 640 540 700 C400 640 380 480 540 330 Z", k.shine("#d4573f", 0.3), "ink"),
            k.path("M440 660 Q540 560 640 660 L540 740 Z", "green", "ink"), k.vignette()]


def flower_open():
    cx, cy = 540, 520
    out = [k.circle(cx, cy, 360, k.rad([(0, "#f8dca0"), (1, "#f8dca0", 0)]), None),
           k.rect(500, 700, 80, 200, "green_dark", None)]
    for i, c in enumerate(PETALS):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        out.append(k.ellipse(cx + math.cos(a) * 190, cy + math.sin(a) * 190, 115, 130, k.shine(k.PAINTS[c], 0.2),
                             "ink"))
        # the petal's colour stamp, the one its button on the sponge panel carries
        out.append(k.colour_stamp(c, cx + math.cos(a) * 200, cy + math.sin(a) * 200, 84))
    out.append(k.circle(cx, cy, 95, "yellow", "ink"))
    return out


def junk_view():
    out = [k.rect(0, 0, 1080, 1440, k.wood("wood"), None), k.grain(0, 0, 1080, 1440, "wood", seed=2)]
    for i in range(4):
        out.append(k.seg(0, 300 + i * 300, 1080, 300 + i * 300, "ink", 6))
    out.append(k.lock_plate(150, 560, 780, 400))
    for x, y in CLOCK_DIALS:
        out.append(k.dial_window(x, y, 130, 170))
    out.append(k.text(":", 540, 700, 120, "ink", 18))
    out.append(k.tag("clock", 540, 620, 70))
    return out + [k.vignette()]


def junk_no_lock():
    return [k.rect(140, 550, 800, 440, k.wood("wood"), None),
            *[k.seg(140, 600 + i * 300, 940, 600 + i * 300, "ink", 6) for i in range(2)]]


def junk_open():
    out = [k.rect(0, 0, 1080, 1440, k.rad([(0, "#5a3a28"), (1, "#1a0f0a")], 50, 50, 80), None),
           k.poly([(0, 0), (1080, 0), (1080, 120), (0, 120)], k.wood("wood", False), "ink"),
           *junk()]
    out.append(board_photo(260, 320, 560, 480))
    return out


def junk():
    """What else lies in the crate: a dented paint tin, a worn brush, a roll of masking tape."""
    return [k.paint_bucket(210, 1110, 0.9, "blue"),
            k.group([k.rect(-16, -150, 32, 190, k.wood("light"), "ink", rx=10),
                     k.rect(-22, 30, 44, 40, k.metal(), "ink", 4), k.path("M-24 70 H24 L14 170 Q0 190 -14 170 Z",
                                                                           "#6b4a32", "ink", 4)],
                    "translate(820 1010) rotate(70)"),
            k.circle(860, 1260, 86, "#e9dcb8", "ink", 6), k.circle(860, 1260, 46, k.dark("#e9dcb8", 0.5), "ink", 5)]


def board_photo(x, y, w, h):
    """The photo from the junk box: the bulletin board with red, blue and yellow pins, numbers blurred."""
    out = [k.rect(x, y, w, h, "#fffaf0", "ink", 4), k.rect(x + 30, y + 30, w - 60, h - 110, "#b98650", "ink", 3)]
    pins = {(0, 0): "red", (1, 1): "blue", (1, 0): "yellow"}
    for r in range(2):
        for c in range(3):
            px = x + 50 + c * (w - 100) / 3
            py = y + 45 + r * (h - 140) / 2
            out.append(k.rect(px, py, (w - 100) / 3 - 20, (h - 140) / 2 - 20, "#e9e0cc", "ink", 2))
            out.append(k.circle(px + ((w - 100) / 3 - 20) / 2, py + ((h - 140) / 2 - 20) * 0.7, 16, "#c9bfae", None))
            if (r, c) in pins:
                # the pin's head has its colour's stamp shape, as the lock's dial rims have
                out.append(k.stamp_shape(k.STAMPS[pins[(r, c)]], px + 20, py + 14, 36, k.PAL[pins[(r, c)]], "ink", 3))
    return k.group(out)


PICTURES = [
    view("8_1", main, {"8_2": (40, 820, 360, 280), "8_4": (430, 820, 260, 280), "8_7": (420, 1060, 320, 220), "remark_Clock": (712, 324, 216, 216),
                       "clue_still_life": (750, 680, 260, 210), "clue_clock": (764, 298, 112, 112)}),
    view("8_2", panel_view(), {**{f"key_{d}": (x - 65, y - 60, 130, 120) for d, x, y in KEYS},
                               **{f"mark{i + 1}": (x - 55, y - 60, 110, 120) for i, (x, y) in enumerate(MARKS)},
                               "8_3": (960, 600, 120, 400), "remark_Error": (200, 220, 680, 180)}),
    overlay("8_2", "Error", display_text("ERROR", "#ff8a6a")), overlay("8_2", "Reset", display_text("RESET", "#bff0a8")),
    *[piece("8_2", f"key_{d}_on", 130, 120, (lambda d=d: [k.square_button(65, 60, 120, 110, "cream", d, pressed=True)]))
      for d, _, _ in KEYS],
    view("8_3", side_view, {"target_Pencil": (440, 800, 200, 200)}),
    overlay("8_3", "Pencil1", pencil_at_hole(1)), overlay("8_3", "Pencil2", pencil_at_hole(2)),
    view("8_4", planter_view, {"8_5": (420, 760, 240, 140), "8_6": (440, 400, 200, 360)}),
    view("8_5", soil_view, {"target_Fertilizer": (140, 340, 800, 760)}), overlay("8_5", "Eiyouzai", ampoule_in_soil),
    view("8_6", bud_view), overlay("8_6", "FlowerOpen", flower_open),
    view("8_7", junk_view, {f"dial{i + 1}": (x - 65, y - 85, 130, 170) for i, (x, y) in enumerate(CLOCK_DIALS)}),
    overlay("8_7", "NoLock", junk_no_lock), overlay("8_7", "OpenBox", junk_open),
]
