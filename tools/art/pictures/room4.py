"""Room 4, the Gallery: main view 4_1 and its close-ups 4_2 to 4_19, the plaque rubbing, the showcase states."""

import math

import kit as k
from helpers import overlay, piece, view

WALL = "#efe2c6"
BUSTS = [("Venus", "silver"), ("David", None), ("Hermes", "gold"), ("Agrippa", None), ("Medici", "bronze")]
HEARTS = {"top": (540, 560), "left": (380, 760), "right": (700, 760), "bottom": (540, 960)}
ROUTE = ["top", "left", "bottom", "right", "top", "bottom", "left"]  # the heart drawer's answer


def bronze():
    return k.lin([(0, "#d9a46a"), (0.5, "#b07a42"), (1, "#7a5028")], 0, 0, 40, 100)


def charcoal_drawing(x, y, w, h, bust, medal=None):
    out = [k.rect(x, y, w, h, k.wood("dark"), "ink"), k.rect(x + w * 0.08, y + h * 0.07, w * 0.84, h * 0.86, "paper",
                                                              "ink", 3),
           k.bust(bust, x + w / 2, y + h * 0.5, min(w, h) * 0.75, "#e9e4da", "#3a3a3a")]
    if medal:
        out.append(k.rosette(x + w * 0.8, y + h * 0.2, min(w, h) * 0.3, medal))
    return k.group(out)


def showcase_body(x, y, w, h, dome=True):
    out = [k.rect(x, y, w, h, k.wood("dark"), "ink"), k.rect(x + 20, y + 20, w - 40, h * 0.75, "#e9f0ee", "ink", 4)]
    sy = [y + 20 + h * 0.75 * f for f in (0.28, 0.62)]
    for s in sy:
        out.append(k.rect(x + 20, s, w - 40, 10, "#cfe6ea", "ink", 3))
    for i in range(3):
        out.append(k.trophy(x + 60 + i * (w - 120) / 2, sy[0], 0.28 + 0.04 * (i % 2)))
    out.append(pencil_trophy(x + w / 2, y + 20 + h * 0.75 - 10, w / 800 * 0.5))
    if dome:
        out.append(k.path(f"M{x + w / 2 - w * 0.26} {y + 20 + h * 0.75 - 8} V{sy[1] + 60} "
                          f"A{w * 0.26} {w * 0.26} 0 0 1 {x + w / 2 + w * 0.26} {sy[1] + 60} V{y + 20 + h * 0.75 - 8} Z",
                          k.lin([(0, "#eef3f2", 0.8), (1, "#cdd8d6", 0.85)], 0, 0, 100, 100), "ink", 4))
    for i in range(4):
        out.append(k.circle(x + 60 + i * (w - 120) / 3, sy[1] - 30, 18, "brass", "ink", 3))
    glass = k.lin([(0, "#d6eef2", 0.3), (1, "#ffffff", 0.1)], 0, 0, 100, 100)
    out.append(k.rect(x + 20, y + 20, w - 40, h * 0.75, glass, "ink", 4))
    out.append(k.rect(x + w * 0.2, y + h * 0.82, w * 0.6, h * 0.12, k.metal(), "ink", rx=10))
    return k.group(out)


def pencil_trophy(cx, base, s):
    """The big trophy: a golden pencil standing on a dark base."""
    return k.group([k.rect(cx - 250 * s, base - 250 * s, 500 * s, 250 * s, k.wood("dark"), "ink"),
                    k.rect(cx - 50 * s, base - 850 * s, 100 * s, 600 * s,
                           k.lin([(0, "#f6d27a"), (1, "#c88d28")], 0, 0, 100, 0), "ink", rx=20 * s),
                    k.path(f"M{cx - 50 * s} {base - 850 * s} L{cx} {base - 1020 * s} L{cx + 50 * s} {base - 850 * s} Z",
                           "#f1cf9c", "ink"),
                    k.path(f"M{cx - 15 * s} {base - 970 * s} L{cx} {base - 1020 * s} L{cx + 15 * s} {base - 970 * s} Z",
                           "#3a3a3a", "ink", 4)])


def main():
    out = [k.wall(color=WALL, kind="wainscot", accent="dark"),
            k.passage("left", "#e4ecea"), k.passage("right", "#f3e6cf"),  # doorways to rooms 5 and 6
           k.rect(40, 300, 130, 170, bronze(), "ink", rx=8), k.rect(190, 300, 130, 170, bronze(), "ink", rx=8),
           crest(105, 370, 0.35),  # the crest its close-up (4_2) shows
           k.table(60, 900, 300, 180, "light", cloth="blue"),
           k.owl(140, 850, 80, "#b98a5a"), k.circle(280, 870, 30, k.lin([(0, "#e9f6fa", 0.8), (1, "#a8d2df", 0.8)]),
                                                     "ink", 4)]
    for i, (b, m) in enumerate(BUSTS):
        x = 380 + (i % 3) * 120 if i < 3 else 440 + (i - 3) * 120
        y = 230 if i < 3 else 470
        out.append(charcoal_drawing(x, y, 100, 130, b, m))
    out.append(showcase_body(770, 300, 270, 780))
    return out


def plaque_wall():
    return [k.cu_wall(WALL), k.rect(120, 400, 380, 520, bronze(), "ink", rx=20),
            k.rect(580, 400, 380, 520, bronze(), "ink", rx=20), crest(310, 600, 1.0), k.text("1968", 310, 780, 60,
                                                                                             "#5a3a18", 9),
            k.vignette()]


def crest(cx, cy, s):
    return k.group([k.path(f"M{cx - 100 * s} {cy - 110 * s} H{cx + 100 * s} V{cy + 10 * s} Q{cx + 100 * s} "
                           f"{cy + 110 * s} {cx} {cy + 140 * s} Q{cx - 100 * s} {cy + 110 * s} {cx - 100 * s} "
                           f"{cy + 10 * s} Z", "none", "#5a3a18", 8),
                    k.owl(cx, cy, 150 * s, "#c48e52")])


def crest_plaque():
    return [k.cu_wall(WALL), k.rect(140, 200, 800, 1040, bronze(), "ink", rx=30), crest(540, 600, 2.4),
            k.text("1968", 540, 1000, 110, "#5a3a18", 16), k.vignette()]


def smooth_plaque():
    return [k.cu_wall(WALL), k.rect(140, 200, 800, 1040, bronze(), "ink", rx=30),
            k.rect(200, 260, 680, 920, "#ffffff", None, rx=20, opacity=0.08), k.vignette()]


def paper_on_plaque():
    return [k.rect(180, 240, 720, 960, "#fffdf6", "ink", 4), k.rect(200, 260, 680, 920, "#f1ece0", None, opacity=0.3)]


def rubbing():
    """The rubbing: four hearts in a diamond and a line that visits them in order, numbered 1 to 7."""
    grey = "#5a5654"
    out = [k.rect(180, 240, 720, 960, "#fffdf6", "ink", 4),
           k.rect(200, 260, 680, 920, k.lin([(0, "#9a9690", 0.35), (1, "#6a6660", 0.45)], 0, 0, 100, 100), None),
           k.tag("heart", 820, 310, 70)]
    for x, y in HEARTS.values():
        out.append(k.symbol("heart", x, y, 70, "#fffdf6", grey, 6))
    pts = [HEARTS[n] for n in ROUTE]
    for i in range(len(pts) - 1):
        (x1, y1), (x2, y2) = pts[i], pts[i + 1]
        bend = 30 * (1 if i % 2 else -1)
        mx, my = (x1 + x2) / 2 + bend, (y1 + y2) / 2 - bend
        out.append(k.path(f"M{x1} {y1} Q{mx} {my} {x2} {y2}", None, grey, 6, opacity=0.8))
    for i, (x, y) in enumerate(pts):
        off = [(0, -110), (-120, -60), (0, 100), (120, -60), (60, -110), (70, 100), (-120, 50)][i]
        out.append(k.circle(x + off[0], y + off[1], 30, "#fffdf6", grey, 4))
        out.append(k.text(str(i + 1), x + off[0], y + off[1] - 15, 30, grey, 5))
    return out


def rubbing_pencil():
    return [k.group([k.place_item("PencilKezuri", 0, 0, 420)], "translate(210 210) rotate(-20)")]


def display_table():
    # the blue cloth the overview (4_1) shows over the table, seen from above
    return [k.cu_table(520, "light", WALL), k.rect(0, 520, 1080, 920, k.vgrad("#6f9bd0", "#4f80b8"), "ink"),
            *[k.seg(0, 560 + i * 180, 1080, 560 + i * 180, "#8fb4de", 3, opacity=0.6) for i in range(5)],
            k.owl(330, 800, 380, "#b98a5a"), k.ellipse(330, 1010, 150, 30, "shadow", None, opacity=0.2),
            k.circle(760, 900, 130, k.lin([(0, "#e9f6fa", 0.8), (1, "#a8d2df", 0.85)], 0, 0, 100, 100), "ink"),
            k.vignette()]


def clay_owl():
    return [k.cu_table(700, "light", WALL), k.owl(540, 720, 900, "#b98a5a"),
            k.picture_motif("leaf", 760, 1120, 90), k.vignette()]


def paperweight():
    out = [k.cu_table(700, "light", WALL), k.ellipse(540, 1150, 330, 60, "shadow", None, opacity=0.25),
           k.circle(540, 820, 340, k.rad([(0, "#f4fbfd", 0.8), (1, "#9ccbd8", 0.9)], 40, 35, 70), "ink")]
    for p in range(5):
        a = -math.pi / 2 + p * 2 * math.pi / 5
        out.append(k.ellipse(540 + math.cos(a) * 80, 820 + math.sin(a) * 80, 70, 70, "pink", "ink", 4, opacity=0.9))
    out.append(k.circle(540, 820, 50, "yellow", "ink", 4))
    out.append(k.ellipse(430, 640, 90, 40, "#ffffff", None, opacity=0.6))
    return out + [k.vignette()]


def drawings_wall():
    out = [k.cu_wall(WALL)]
    for i, (b, m) in enumerate(BUSTS):
        x = 80 + (i % 3) * 320 if i < 3 else 240 + (i - 3) * 320
        y = 200 if i < 3 else 720
        out.append(charcoal_drawing(x, y, 280, 380, b, m))
    return out + [k.vignette()]


def drawing_view(bust, medal):
    return lambda: [k.cu_wall(WALL), charcoal_drawing(140, 160, 800, 1100, bust, medal), k.vignette()]


def showcase_view():
    return [k.cu_wall(WALL), showcase_body(140, 60, 800, 1360), k.vignette()]


def showcase_open():
    # the whole showcase again without its dome: the dome's top reached above the shelf, so painting over
    # the lower compartment alone left its arc behind
    return [showcase_body(140, 60, 800, 1360, dome=False)]


def top_shelf():
    out = [k.rect(0, 0, 1080, 1440, "#e9f0ee", None), k.rect(0, 1000, 1080, 40, "#cfe6ea", "ink", 4)]
    for i in range(3):
        out.append(k.trophy(220 + i * 320, 1000, 1.2 - 0.15 * (i % 2), "metal" if i == 1 else "brass"))
    for i in range(2):
        out.append(k.path(f"M{380 + i * 320} 700 h120 v160 q-60 60 -120 0 Z", k.metal(), "ink"))
    return out + [k.vignette()]


def big_trophy(open_=False):
    def draw():
        out = [k.rect(0, 0, 1080, 1440, "#e9f0ee", None), k.rect(0, 1250, 1080, 190, "#cfe6ea", "ink", 4),
               pencil_trophy(540, 1250, 1.0)]
        if open_:
            out.append(k.rect(300, 1020, 480, 210, bronze(), "ink", 4, rx=10))
            out.append(k.tag("paper", 350, 1060, 56))
            for i, p in enumerate((5, 2, 6, 1, 4, 3)):
                out.append(k.dice_face(370 + (i % 3) * 110 + 60, 1075 + (i // 3) * 95, 86, p))
        else:
            out.append(k.path("M250 1250 V500 A290 290 0 0 1 830 500 V1250 Z",
                              k.lin([(0, "#eef3f2", 0.9), (1, "#cdd8d6", 0.92)], 0, 0, 100, 100), "ink"))
        return out + [k.vignette()]
    return draw


def medals():
    out = [k.rect(0, 0, 1080, 1440, k.rad([(0, "#a8344a"), (1, "#6a1a2a")], 50, 40, 80), None)]
    for i, (x, y, c) in enumerate(((300, 500, "brass"), (780, 500, "metal"), (300, 1000, "brass"),
                                   (780, 1000, "orange"))):
        out.append(k.path(f"M{x - 60} {y - 260} L{x} {y - 80} L{x + 60} {y - 260} Z", "blue", "ink"))
        out.append(k.circle(x, y, 150, k.brass() if c != "metal" else k.metal(), "ink"))
        if c == "orange":
            out.append(k.circle(x, y, 70, k.shine("#ec8a3a", 0.3), "ink"))
        else:
            out.append(k.symbol("star", x, y, 70, k.dark(k.PAL["brass"], 0.1) if c == "brass" else "#d9dadc"))
    return out + [k.vignette()]


def certificates():
    out = [k.cu_wall(WALL)]
    for i, (x, y) in enumerate(((140, 200), (580, 260), (360, 760))):
        out.append(k.rect(x, y, 380, 460, k.wood("dark"), "ink"))
        out.append(k.rect(x + 30, y + 30, 320, 400, "#fffaf0", "ink", 3))
        out.append(k.rosette(x + 280, y + 340, 90, "gold"))
    return out + [k.vignette()]


PANEL_DIALS = [(300 + i * 160, 640) for i in range(4)]


def panel_view():
    return [k.rect(0, 0, 1080, 1440, k.wood("dark"), None), k.lock_plate(120, 360, 840, 820),
            k.tag("trophy", 540, 440, 80), k.dial_row(540, 640, [None] * 4, 130, 170, 30),
            k.push_button(540, 960, 90, "orange"), k.vignette()]


SPOTS_4_1 = {"4_2": (40, 300, 280, 170), "4_5": (60, 800, 300, 280), "4_8": (380, 230, 360, 370),
             "4_14": (770, 300, 270, 780)}

PICTURES = [
    view("4_1", main, SPOTS_4_1),
    view("4_2", plaque_wall, {"4_3": (120, 400, 380, 520), "4_4": (580, 400, 380, 520)}),
    view("4_3", crest_plaque),
    view("4_4", smooth_plaque, {"target_WhitePaper": (180, 240, 720, 960), "target_PencilKezuri": (180, 240, 720, 960),
                                "Image_Pencil": (0, 0, 420, 420)}),
    overlay("4_4", "WhitePaperSet", paper_on_plaque), overlay("4_4", "WhitePaperPencil", rubbing),
    piece("4_4", "Pencil", 420, 420, rubbing_pencil),
    view("4_5", display_table, {"4_6": (150, 600, 360, 420), "4_7": (620, 760, 280, 280)}),
    view("4_6", clay_owl), view("4_7", paperweight),
    view("4_8", drawings_wall, {f"4_{9 + i}": ((80 + (i % 3) * 320) if i < 3 else (240 + (i - 3) * 320),
                                               200 if i < 3 else 720, 280, 380) for i in range(5)}),
    *[view(f"4_{9 + i}", drawing_view(b, m)) for i, (b, m) in enumerate(BUSTS)],
    view("4_14", showcase_view, {"4_15": (160, 80, 760, 300), "4_16": (330, 420, 420, 680),
                                 "4_17": (160, 500, 200, 300), "4_18": (720, 500, 200, 300),
                                 "4_19": (300, 1170, 480, 180)}),
    overlay("4_14", "TrophyNoCover", showcase_open),
    overlay("4_1", "PaperSet", lambda: [k.rect(200, 312, 110, 146, "paper", "ink", 3, rx=3)]),
    overlay("4_1", "Rubbing", lambda: [k.rect(200, 312, 110, 146, "paper", "ink", 3, rx=3),
                                       *[k.seg(212, 330 + i * 16, 298, 326 + i * 16, "#8a8a8a", 5, opacity=0.6)
                                         for i in range(8)]]),
    overlay("4_1", "TrophyNoCover", lambda: [showcase_body(770, 300, 270, 780, dome=False)]),
    view("4_15", top_shelf), view("4_16", big_trophy()), overlay("4_16", "NoCover", big_trophy(True)),
    view("4_17", medals, {"remark_OrangeJewel": (630, 850, 300, 300)}), view("4_18", certificates),
    view("4_19", panel_view, {**{f"dial{i + 1}": (x - 65, y - 85, 130, 170) for i, (x, y) in enumerate(PANEL_DIALS)},
                              "button": (450, 870, 180, 180)}),
    piece("4_19", "ButtonPush", 240, 240, lambda: [k.push_button(120, 120, 90, "orange", True)]),
]
