"""Room 2, the Art Studio: main view 2_1 and its close-ups 2_2 to 2_14, opened states and pressed buttons."""

import kit as k
from helpers import overlay, piece, pickup, view

WALL = "#f1e3c8"
WEATHER = ["sun", "cloud", "rain", "moon"]  # the balcony buttons, ButtonDiv 0 to 3


def mobile(cx, top, s=1.0, turned=False):
    """The paper mobile: three cut-outs on threads from a pencil-shaped bar; edge-on they are thin slivers."""
    out = [k.seg(cx, top - 60 * s, cx, top, "ink", 3),
           k.rect(cx - 200 * s, top - 12 * s, 400 * s, 24 * s, "yellow", "ink", 4, rx=6),
           k.poly([(cx + 200 * s, top - 12 * s), (cx + 240 * s, top), (cx + 200 * s, top + 12 * s)], "#f1cf9c",
                  "ink", 4)]
    for i, motif in enumerate(("bird", "leaf", "fish")):
        x = cx + (i - 1) * 150 * s
        y = top + (120 + (i % 2) * 40) * s
        out.append(k.seg(x, top + 12 * s, x, y - 50 * s, "ink", 2))
        if turned:
            out.append(k.circle(x, y, 62 * s, "paper", "ink", 4))
            out.append(k.picture_motif(motif, x, y, 110 * s))
        else:
            out.append(k.rect(x - 7 * s, y - 55 * s, 14 * s, 110 * s, "paper", "ink", 4, rx=4))
    return k.group(out)


def key_box(x, y, w, h):
    return k.group([k.rect(x, y, w, h, k.metal("metal_dark"), "ink", rx=12),
                    k.rect(x + 12, y + 12, w - 24, h - 24, "none", "ink", 3, rx=8),
                    k.icon_key(x + w / 2, y + h * 0.3, w * 0.5),
                    k.circle(x + w / 2, y + h * 0.72, w * 0.1, "red", "ink", 3)])


def printing_table(x, y, w, h):
    return k.group([k.table(x, y, w, h, "light"),
                    k.rect(x + 40, y - 60, 160, 50, "#2f2f2f", "ink", rx=6),
                    k.rect(x + w - 200, y - 50, 150, 44, "paper", "ink", 3),
                    k.rect(x + w - 180, y - 46, 110, 36, "#c9a27a", "ink", 3)])


def drying_rack(x, y, w, h):
    out = [k.rect(x, y, 16, h, k.metal(), "ink", 3), k.rect(x + w - 16, y, 16, h, k.metal(), "ink", 3)]
    # the prints are wide strips at any size: their height follows the rack's width, not a fixed number
    s = w / 920
    for r in range(3):
        ly = y + 30 + r * (h - 80) / 3
        out.append(k.seg(x + 8, ly, x + w - 8, ly, "ink", 3))
        for i in range(3):
            px = x + 30 * s + i * (w - 60 * s) / 3
            out.append(k.rect(px, ly + 6 * s, (w - 60 * s) / 3 - 14 * s, max(10, 70 * s), "paper", "ink", 3 if s > 0.5 else 2))
            out.append(k.rect(px + 20 * s, ly - 2 * s, max(5, 14 * s), max(6, 16 * s), "orange", "ink", 2))
    out.append(k.rect(x + 20, y + h - 40, w - 40, 40, k.wood("light", False), "ink", 4))
    return k.group(out)


def main():
    return [k.wall(color=WALL, kind="stripes", accent="#e6d2ae"),
            k.passage("left", "#eef0dc"), k.passage("right", "#e4ecea"),  # doorways to rooms 1 and 5
            k.door(40, 330, 230, 750, "dark", kind="panel", knob="round"),
            key_box(300, 500, 110, 150),
            k.window(820, 140, 220, 150, "sunset", curtains=False),
            k.door(800, 380, 250, 700, "white", kind="glass", knob="lever"),
            k.aircon(420, 90, 340, 110),
            mobile(590, 270, 0.5),
            drying_rack(290, 700, 200, 380),
            k.easel(640, 1080, 640, k.group([k.rect(540, 500, 200, 170, k.vgrad("#e9dcc4", "#d4c4a8"), None),
                                               k.path("M520 500 L760 500 L760 560 Q640 620 520 540 Z", "#c9d3dc",
                                                      "ink", 4)]), 240, 200),
            printing_table(250, 1110, 380, 200)]


def easel_view():
    return [k.cu_wall(WALL, "#e6d2ae"), k.floor_part(1080, 1440, 1250),
            k.easel(540, 1420, 1320, unfinished_painting(300, 190, 480, 400), 480, 400),
            k.path("M290 170 H790 V330 Q540 420 290 300 Z", k.vgrad("#e3e9ee", "#b9c4cc"), "ink"),
            k.rect(250, 610, 580, 60, k.wood("wood", False), "ink", rx=6),
            k.rect(300, 590, 200, 24, "#c9a27a", "ink", 3, rx=8), k.rect(560, 596, 120, 18, "metal", "ink", 3),
            k.vignette()]


def unfinished_painting(x, y, w, h):
    return k.group([k.rect(x, y, w, h, k.vgrad("#e9dcc4", "#d4c4a8"), None),
                    k.rect(x + 20, y + 20, w * 0.35, h * 0.4, "#9fb8c8", None, opacity=0.6),
                    k.rect(x, y + h * 0.7, w, h * 0.3, "#b98a5a", None, opacity=0.5),
                    k.rect(x + w * 0.3, y + h * 0.55, w * 0.4, 14, "none", "#6b5a4e", 3),
                    k.circle(x + w * 0.38, y + h * 0.42, 22, "none", "#6b5a4e", 3),
                    k.circle(x + w * 0.62, y + h * 0.42, 22, "none", "#6b5a4e", 3)])


def canvas_view():
    # the dust cloth hangs over the canvas's top as it does on the easel (2_2)
    return [k.rect(0, 0, 1080, 1440, k.wood("light"), None),
            k.rect(80, 160, 920, 1120, "paper", "ink"), unfinished_painting(110, 190, 860, 1060),
            k.path("M92 137 H987 V561 Q540 800 92 482 Z", k.vgrad("#e3e9ee", "#b9c4cc"), "ink"), k.vignette()]


def tray_view():
    out = [k.cu_table(420, "wood", WALL)]
    for i in range(4):
        out.append(k.group([k.rect(-14, -240, 28, 360, k.wood("red"), "ink", rx=10),
                            k.path("M-18 120 H18 L10 200 Q0 230 -10 200 Z", "#8a6a4a", "ink", 4)],
                           f"translate({200 + i * 70} 900) rotate({-70 + i * 4})"))
    out.append(k.group([k.rect(-10, -200, 20, 200, k.wood("dark"), "ink", rx=8),
                        k.path("M-24 0 H24 L10 170 Q0 190 -10 170 Z", k.metal(), "ink")],
                       "translate(700 820) rotate(60)"))
    out.append(k.group([k.rect(-120, -40, 240, 80, k.hgrad("#ffffff", "#d9d4ca"), "ink", rx=10),
                        k.rect(120, -20, 40, 40, "metal", "ink", 3), k.seg(-80, -20, 60, 10, "#c9c4b8", 4)],
                       "translate(600 1150) rotate(-8)"))
    return out + [k.vignette()]


def print_table_view():
    return [k.cu_table(360, "light", WALL),
            k.rect(120, 560, 380, 300, "#2f2f2f", "ink", rx=10),
            k.rect(600, 540, 380, 480, "paper", "ink"), lino_block(640, 600, 300, 300), k.vignette()]


def lino_block(x, y, w, h, inked=False):
    """The carved linoleum block: a key and 3 8 6 2, mirrored. Bare, the shallow cuts are lost in the lino's
    own grain; only the ink of the roller makes them stand out, so the code is not there to read before it."""
    if inked:
        out = [k.rect(x, y, w, h, k.vgrad("#3a3440", "#24202a"), "ink", rx=8)]
        inner = k.group([k.icon_key(w * 0.5, h * 0.3, w * 0.6, "#d8b48a"),
                         k.text("3862", w * 0.5, h * 0.55, h * 0.2, "#d8b48a", h * 0.035)])
        out.append(k.group([inner], f"translate({x + w} {y}) scale(-1 1)"))
        return k.group(out)
    out = [k.rect(x, y, w, h, k.vgrad("#d8b48a", "#b98a5a"), "ink", rx=8),
           k.group([k.icon_key(w * 0.5, h * 0.3, w * 0.6, "#c79c6c")], f"translate({x + w} {y}) scale(-1 1)")]
    # the gouged area of the numbers: short cuts in every direction, the same tone as the block
    cuts = []
    for i in range(14):
        cx = x + w * (0.16 + 0.05 * i + 0.02 * (i % 3))
        cy = y + h * (0.5 + 0.1 * ((i * 7) % 4) / 3)
        dx, dy = (14, 10) if i % 2 else (-8, 16)
        cuts.append(k.seg(cx, cy, cx + dx, cy + dy, "#c39868", 5))
    return k.group(out + cuts)


def ink_slab_view():
    return [k.cu_table(300, "light", WALL),
            k.rect(160, 460, 640, 760, k.vgrad("#4a4a4a", "#2a2a2a"), "ink", rx=16),
            k.rect(220, 520, 520, 640, k.lin([(0, "#101010"), (0.5, "#303030"), (1, "#151515")], 0, 0, 100, 100),
                   None, rx=10),
            k.rect(840, 700, 160, 300, k.wood("light"), "ink", rx=10), k.vignette()]


def lino_view():
    return [k.cu_table(200, "light", WALL), k.rect(120, 360, 840, 900, "paper", "ink"),
            lino_block(200, 460, 380, 380), k.vignette()]


def lino_print():
    """The print pulled beside the block: the key and 3 8 6 2 the right way round, a key-box tag in the corner."""
    return [lino_block(200, 460, 380, 380, inked=True), k.rect(560, 760, 400, 440, "#fffaf0", "ink", 4),
            k.icon_key(760, 880, 240, "#2a2a2a"), k.text("3862", 760, 980, 90, "#2a2a2a", 14),
            k.tag("key", 920, 800, 56)]


def rack_view():
    return [k.cu_wall(WALL), drying_rack(80, 120, 920, 1100),
            k.rect(140, 1180, 800, 120, k.wood("light", False), "ink", rx=8), k.knob(540, 1240, "bar"),
            k.vignette()]


def owl_print():
    return [k.rect(0, 0, 1080, 1440, k.vgrad("#d9cdb4", "#c4b494"), None), k.rect(140, 200, 800, 1000, "paper", "ink"),
            k.owl(540, 680, 600, "#3a2a22"), k.circle(540, 680, 380, "none", "#3a2a22", 10), k.vignette()]


KEY_DIALS = [(300 + i * 160, 620) for i in range(4)]


def key_box_view():
    out = [k.cu_wall(WALL, "#e6d2ae"),
           k.rect(160, 240, 760, 960, k.metal("metal_dark"), "ink", rx=30),
           k.rect(200, 280, 680, 880, "none", "ink", 4, rx=20), k.tag("key", 540, 380, 90)]
    out.append(k.dial_row(540, 620, [None] * 4, 130, 170, 30))
    out.append(k.push_button(540, 920, 90, "red"))
    return out + [k.vignette()]


def key_box_open():
    return [k.rect(200, 280, 680, 880, k.rad([(0, "#4a3428"), (1, "#1a0f0a")], 50, 40, 80), "ink", rx=20),
            k.poly([(200, 280), (40, 220), (40, 1220), (200, 1160)], k.metal("metal_dark"), "ink"),
            k.rect(500, 420, 80, 30, "brass", "ink", 4, rx=8)]


BALCONY_BUTTONS = [(300 + i * 160, 1080) for i in range(4)]


def balcony_door_view():
    out = [k.cu_wall(WALL), k.door(170, 80, 740, 1330, "white", kind="glass", knob="lever", frame=True),
           k.rect(200, 980, 680, 200, k.metal(), "ink", rx=20), k.tag("door", 540, 940, 60)]
    for i, (x, y) in enumerate(BALCONY_BUTTONS):
        out.append(weather_button(x, y, WEATHER[i]))
    return out + [k.vignette()]


def weather_button(cx, cy, kind, pressed=False):
    return k.group([k.push_button(cx, cy, 60, "cream", pressed),
                    k.weather(kind, cx, cy + (6 if pressed else -2), 90)])


def balcony_door_open():
    # the balcony beyond, under the same dusk sky as the balcony itself (8_1)
    return [k.rect(170, 80, 740, 1330, k.vgrad("#f0a46a", "#f8dca0"), "ink"),
            k.planks_fence(170, 900, 740, 510, "light"),
            k.poly([(170, 80), (40, 20), (40, 1440), (170, 1410)], k.wood("white"), "ink")]


def prep_door_view():
    return [k.cu_wall(WALL, "#e6d2ae"), k.door(190, 80, 700, 1330, "dark", kind="panel", knob="round"),
            k.keyhole(780, 860, 1.6), k.rect(390, 220, 300, 110, "paper", "ink", 4, rx=8), k.vignette()]


def prep_door_open():
    return [k.rect(190, 80, 700, 1330, k.vgrad("#3a2a22", "#120c0a"), "ink"),
            k.rect(600, 300, 220, 260, "#4a3a30", None, opacity=0.5),
            k.poly([(190, 80), (80, 30), (80, 1440), (190, 1410)], k.wood("dark"), "ink")]


def upper_wall(turned=False):
    def draw():
        return [k.cu_wall(WALL, "#e6d2ae"), k.aircon(190, 140, 700, 220), mobile(540, 600, 1.3, turned),
                k.vignette()]
    return draw


def aircon_view():
    return [k.cu_wall(WALL, "#e6d2ae"), k.aircon(60, 220, 960, 320), mobile(540, 900, 1.1), k.vignette()]


def aircon_blow():
    return [k.aircon(60, 220, 960, 320, is_open=True, blowing=True)]


def mobile_turned(cx, top, s):
    # Each face-on disc is wider and taller than the sliver it replaces, so nothing of the wall is painted over.
    return lambda: [mobile(cx, top, s, True)]


SPOTS_2_1 = {"2_2": (520, 420, 240, 660), "2_3": (250, 1040, 380, 200), "2_8": (290, 700, 200, 330),
             "2_10": (300, 500, 110, 150), "2_11": (800, 380, 250, 700), "2_12": (40, 330, 230, 750),
             "2_13": (480, 240, 220, 180), "2_14": (420, 90, 340, 110)}

PICTURES = [
    view("2_1", main, SPOTS_2_1), overlay("2_1", "MobileTurned", mobile_turned(590, 270, 0.5)),
    view("2_2", easel_view, {"2_4": (300, 190, 480, 400), "2_5": (250, 580, 580, 100)}),
    view("2_3", print_table_view, {"2_6": (120, 560, 380, 300), "2_7": (600, 540, 380, 480)}),
    view("2_4", canvas_view), view("2_5", tray_view), view("2_6", ink_slab_view, {"remark_Ink": (220, 520, 520, 640)}),
    view("2_7", lino_view, {"target_Hangaro": (200, 460, 380, 380)}),
    overlay("2_7", "Print", lino_print),
    view("2_8", rack_view, {"2_9": (140, 1180, 800, 120)}), view("2_9", owl_print),
    view("2_10", key_box_view, {**{f"dial{i + 1}": (x - 65, y - 85, 130, 170) for i, (x, y) in enumerate(KEY_DIALS)},
                                "button": (450, 830, 180, 180), "ItemGet_PrepareKey": (420, 440, 240, 300)}),
    overlay("2_10", "DoorOpen", key_box_open),
    pickup("2_10", "PrepareKey", (420, 440, 240, 300), 300),
    piece("2_10", "ButtonOn", 240, 240, lambda: [k.push_button(120, 120, 90, "red", True)]),
    view("2_11", balcony_door_view, {f"button_{WEATHER[i]}": (x - 75, y - 75, 150, 150)
                                     for i, (x, y) in enumerate(BALCONY_BUTTONS)}),
    overlay("2_11", "BalconyDoorOpen", balcony_door_open),
    overlay("2_1", "BalconyDoorOpen", lambda: [  # the studio's overview follows the opened balcony door
        k.rect(800, 380, 250, 700, k.vgrad("#f0a46a", "#f8dca0"), "ink"), k.planks_fence(800, 820, 250, 260, "light"),
        k.poly([(800, 380), (760, 360), (760, 1100), (800, 1080)], k.wood("white"), "ink")]),
    *[piece("2_11", f"button_{w}_on", 150, 150, (lambda w=w: [weather_button(75, 75, w, True)])) for w in WEATHER],
    view("2_12", prep_door_view, {"target_PrepareKey": (700, 760, 160, 220)}),
    overlay("2_12", "2", lambda: [k.group([k.place_item("PrepareKey", 0, 0, 240)], "translate(785 790) rotate(-90)")]),
    overlay("2_12", "PrepareDoorOpen", prep_door_open),
    view("2_13", upper_wall()), overlay("2_13", "MobileTurned", mobile_turned(540, 600, 1.3)),
    view("2_14", aircon_view),
    overlay("2_14", "AirconOpen", lambda: [k.aircon(60, 220, 960, 320, is_open=True)]),
    overlay("2_14", "AirconBlow", aircon_blow),
    overlay("2_14", "MobileTurned", mobile_turned(540, 900, 1.1)),
]
