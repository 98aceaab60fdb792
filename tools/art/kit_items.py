"""Item drawings of the art kit: the fifteen stage items (broom, stencil ruler, blunt and sharpened pencil, white
paper, drawing board, printing roller, prep-room key, hose, plant food, sponge, chisel and hammer, owl statue,
battery, exit key) and the three parts of the impact driver, each drawn in an
800 x 800 box so one drawing serves the strip icon, the detail picture and the item lying in a view (place_item).
"""

import math

from kit_core import (PAL, at, circle, dark, ellipse, fmt, group, hgrad, light, lin, line, path, rad, rect,
                      seg, set_line, shadow, vgrad)
from kit_font import symbol, text
from kit_materials import brass, metal, wood


def _rot(body, angle, cx=400, cy=400):
    return group(body, f"rotate({fmt(angle)} {cx} {cy})")


def houki():
    """A broom: long wooden handle, straw head tied with red cord."""
    body = [rect(385, 40, 30, 470, hgrad("#e0a96a", "#9a5c32", "#c98a4f"), "ink", rx=14),
            path("M352 500 H448 L520 745 Q400 775 280 745 Z", lin([(0, "#f3d27e"), (1, "#c9973e")]), "ink"),
            rect(346, 496, 108, 44, PAL["red"], "ink", rx=10),
            seg(352, 518, 448, 518, PAL["red_dark"], line(0.5))]
    for i in range(9):
        x0 = 364 + i * 9
        body.append(seg(x0, 550, 300 + i * 25, 740, "#a8782e", line(0.4)))
    return group([shadow(400, 740, 260, 32), _rot(body, 38)])


def jougi(with_shadow=True):
    """The stencil ruler: a wooden ruler with eight square windows and a balcony-door icon at one end."""
    body = [rect(70, 330, 660, 140, lin([(0, "#f3d9a0"), (1, "#d2a35e")]), "ink", rx=12)]
    for i in range(33):
        x = 96 + i * 19
        body.append(seg(x, 332, x, 332 + (26 if i % 5 == 0 else 14), "ink", line(0.5)))
    for i in range(8):
        x = 110 + i * 66
        body.append(rect(x, 378, 46, 46, "#5a3a22", "ink", line(0.8), rx=4))
    # balcony-door icon: a glass door with a handle, at the right end
    body.append(rect(655, 360, 52, 90, "#9fd0ea", "ink", line(0.8), rx=4))
    body.append(seg(681, 362, 681, 448, "ink", line(0.5)))
    body.append(seg(657, 400, 705, 400, "ink", line(0.5)))
    body.append(circle(697, 416, 5, "ink", None))
    return group(([shadow(400, 640, 300, 34)] if with_shadow else []) + [_rot(body, -28)])


def pencil(sharp=True):
    """A yellow hexagonal pencil with a pink eraser; blunt, its lead is worn flat and short."""
    body = [rect(190, 362, 420, 76, lin([(0, "#fbe07a"), (0.35, "#f3c24f"), (0.36, "#e0a93a"),
                                         (0.65, "#e0a93a"), (0.66, "#c88d28"), (1, "#c88d28")]), "ink"),
            rect(120, 360, 76, 80, metal(), "ink"),
            seg(140, 360, 140, 440, "ink", line(0.5)), seg(170, 360, 170, 440, "ink", line(0.5)),
            rect(66, 362, 60, 76, lin([(0, "#f7b2bd"), (1, "#d27d8e")]), "ink", rx=16)]
    if sharp:
        body.append(path("M610 362 L690 392 L740 400 L690 408 L610 438 Z", "#f1cf9c", "ink"))
        body.append(path("M688 391 L740 400 L688 409 Z", "#3a3a3a", "ink", line(0.6)))
    else:
        # worn down square: a short stub of wood and a flat, broad lead, no point at any size
        body.append(path("M610 362 L636 374 V426 L610 438 Z", "#f1cf9c", "ink"))
        body.append(rect(632, 380, 16, 40, "#3a3a3a", "ink", line(0.6), rx=3))
    return group([shadow(400, 620, 300, 30), _rot(body, -30)])


def pencil_kezuri():
    """The sharpened pencil: a long fine point, a few curls of shaving beside it."""
    out = [pencil(True)]
    for x, y, r in ((560, 600, 34), (640, 560, 26)):
        out.append(path(f"M{x - r} {y} A{r} {r * 0.6} 0 1 1 {x + r} {y} L{x} {y + r * 0.2} Z",
                        "#f1cf9c", "ink", line(0.7)))
        out.append(path(f"M{x - r} {y} A{r} {r * 0.6} 0 0 1 {x + r} {y}", None, PAL["orange"], line(0.9)))
    out.append(sparkle_small(745, 220))
    return group(out)


def sparkle_small(cx, cy):
    d = (f"M{cx} {cy - 40} Q{cx + 6} {cy - 6} {cx + 40} {cy} Q{cx + 6} {cy + 6} {cx} {cy + 40} "
         f"Q{cx - 6} {cy + 6} {cx - 40} {cy} Q{cx - 6} {cy - 6} {cx} {cy - 40} Z")
    return path(d, "#fffbe8", "ink", line(0.5))


def white_paper():
    """A blank white sheet with a turned-up corner."""
    out = [shadow(400, 700, 270, 30),
           path("M170 150 H600 L640 190 V680 H170 Z", "#ffffff", "ink"),
           path("M540 680 Q610 640 640 560 V680 Z", vgrad("#e9e4da", "#cfc6b6"), "ink", line(0.8)),
           path("M600 150 V190 H640", None, "ink", line(0.8))]
    out.insert(1, path("M190 170 H620 L660 210 V700 H190 Z", "#d9d0c0", None, opacity=0.6))
    return group(out)


def jar_sketch(x, y, w, h):
    """The pencil sketch on the drawing board: three jars, tall, round, square, each with a question mark."""
    out = [rect(x, y, w, h, "#fffaf0", "ink", line(0.6))]
    ink = "#6b5a4e"
    jw = w / 3
    for i, kind in enumerate(("tall", "round", "square")):
        cx = x + jw * (i + 0.5)
        base = y + h * 0.82
        if kind == "tall":
            out.append(rect(cx - jw * 0.18, base - h * 0.6, jw * 0.36, h * 0.6, "none", ink, line(0.8), rx=8))
        elif kind == "round":
            out.append(circle(cx, base - h * 0.22, jw * 0.3, "none", ink, line(0.8)))
            out.append(rect(cx - jw * 0.12, base - h * 0.5, jw * 0.24, h * 0.08, "none", ink, line(0.8)))
        else:
            out.append(rect(cx - jw * 0.3, base - h * 0.36, jw * 0.6, h * 0.36, "none", ink, line(0.8), rx=6))
        out.append(text("?", cx, base - h * 0.75 if kind == "tall" else base - h * 0.68, h * 0.12, PAL["red"]))
    return group(out)


def gaban():
    """The drawing board: a plywood board with a clip holding a sheet with a sketch of three jars."""
    out = [shadow(400, 710, 300, 34),
           rect(110, 150, 580, 540, lin([(0, "#e6c08a"), (1, "#c08d55")], 0, 0, 40, 100), "ink", rx=26),
           rect(300, 120, 200, 70, metal(), "ink", rx=14), circle(400, 138, 10, "ink", None),
           jar_sketch(170, 220, 460, 420),
           ellipse(200, 190, 30, 12, "#5a3a22", "ink", line(0.6))]
    return group(out)


def hangaro():
    """The printing roller (brayer): a black rubber roller in a metal frame on a wooden handle."""
    out = [shadow(400, 660, 300, 30),
           rect(150, 300, 360, 150, lin([(0, "#6a6a6a"), (0.35, "#2f2f2f"), (1, "#1a1a1a")]), "ink", rx=60),
           rect(170, 318, 320, 22, "#ffffff", None, rx=11, opacity=0.2),
           ellipse(150, 375, 22, 75, "#3a3a3a", "ink"), ellipse(510, 375, 22, 75, "#3a3a3a", "ink"),
           path("M510 375 H560 L600 470", None, "ink", 22 + 2 * line()),
           path("M510 375 H560 L600 470", None, PAL["metal"], 22),
           path("M150 375 H120 V250 H560 V375", None, "ink", 20 + 2 * line()),
           path("M150 375 H120 V250 H560 V375", None, PAL["metal"], 20),
           group([rect(-40, 0, 80, 220, wood("red"), "ink", rx=36)], "translate(610 440) rotate(-25)")]
    return group(out)


def key_shape(cx, cy, s, bow="round", fill=None, teeth=True, gem=None):
    """A key lying horizontally, bow on the left at (cx - 0.6 s, cy)."""
    f = fill or brass()
    bx = cx - 0.55 * s
    out = []
    if bow == "ornate":
        for a in (0, 90, 180, 270):
            r = math.radians(a)
            out.append(circle(bx + math.cos(r) * 0.13 * s, cy + math.sin(r) * 0.13 * s, 0.12 * s, f, "ink"))
        out.append(circle(bx, cy, 0.16 * s, f, "ink"))
        out.append(symbol("heart", bx, cy, 0.08 * s, gem or PAL["red"], "ink", line(0.7)))
    else:
        out.append(circle(bx, cy, 0.2 * s, f, "ink"))
        out.append(circle(bx - 0.04 * s, cy, 0.07 * s, "#fff6dc", "ink", line(0.8)))
    out.append(rect(bx + 0.17 * s, cy - 0.05 * s, 0.82 * s, 0.1 * s, f, "ink"))
    if bow == "ornate":
        out.append(rect(bx + 0.2 * s, cy - 0.08 * s, 0.06 * s, 0.16 * s, f, "ink", line(0.7)))
        out.append(rect(bx + 0.3 * s, cy - 0.08 * s, 0.06 * s, 0.16 * s, f, "ink", line(0.7)))
    if teeth:
        tx = bx + 0.74 * s
        out.append(path(f"M{fmt(tx)} {fmt(cy + 0.05 * s)} V{fmt(cy + 0.2 * s)} H{fmt(tx + 0.08 * s)} "
                        f"V{fmt(cy + 0.12 * s)} H{fmt(tx + 0.14 * s)} V{fmt(cy + 0.22 * s)} H{fmt(tx + 0.25 * s)} "
                        f"V{fmt(cy + 0.05 * s)}", f, "ink"))
    return group(out)


def prepare_key():
    """A freshly cut silver key on a ring with a paper tag."""
    m = metal()
    out = [shadow(420, 620, 300, 30),
           circle(210, 330, 70, "none", "ink", 12 + 2 * line()), circle(210, 330, 70, "none", PAL["metal_light"], 12),
           _rot([key_shape(470, 420, 520, "round", m)], -18, 470, 420),
           group([rect(-50, 0, 100, 140, "#f6ecd4", "ink", rx=12), circle(0, 26, 12, "#c9b890", "ink", line(0.6))],
                 "translate(160 400) rotate(12)")]
    return group(out)


def hose():
    """A coiled green garden hose with a brass nozzle."""
    g = PAL["green"]
    out = [shadow(400, 690, 300, 36)]
    for i, r in enumerate((230, 190, 150)):
        out.append(ellipse(400, 430, r, r * 0.62, "none", "ink", 46 + 2 * line()))
        out.append(ellipse(400, 430, r, r * 0.62, "none", light(g, 0.1) if i % 2 else g, 46))
        out.append(ellipse(400, 424, r, r * 0.62, "none", light(g, 0.5), 6, opacity=0.5))
    out.append(path("M600 520 Q680 560 690 640", None, "ink", 46 + 2 * line()))
    out.append(path("M600 520 Q680 560 690 640", None, g, 46))
    out.append(group([rect(-32, 0, 64, 80, brass(), "ink", rx=10), rect(-22, 78, 44, 70, brass(), "ink", rx=8),
                      ellipse(0, 148, 22, 8, "#5a3a1a", "ink", line(0.6))], "translate(690 610) rotate(-12)"))
    return group(out)


def fertilizer():
    """Plant food: a green plastic ampoule with a spike tip and a leaf on its label."""
    g = "#5aa84a"
    body = [path("M330 160 H470 V200 L500 240 V560 L440 680 H360 L300 560 V240 L330 200 Z",
                 lin([(0, light(g, 0.35)), (0.5, g), (1, dark(g, 0.25))], 0, 0, 100, 0), "ink"),
            rect(345, 90, 110, 80, lin([(0, "#f3c24f"), (1, "#c88d28")], 0, 0, 100, 0), "ink", rx=18),
            path("M360 680 L400 770 L440 680 Z", light(g, 0.2), "ink"),
            rect(320, 300, 160, 190, "#fbf1dc", "ink", line(0.8), rx=14),
            path("M400 460 V380", None, PAL["green_dark"], line(1.4)),
            path("M400 400 C370 400 350 380 344 350 C380 348 396 368 400 400 Z", PAL["green"], "ink", line(0.6)),
            path("M400 385 C430 385 452 362 458 330 C420 330 404 352 400 385 Z", PAL["green"], "ink", line(0.6)),
            rect(330, 250, 30, 280, "#ffffff", None, rx=14, opacity=0.3)]
    return group([shadow(400, 720, 200, 26), _rot(body, 18)])


def sponge():
    """A yellow kitchen sponge with a green scouring layer."""
    out = [shadow(400, 650, 280, 34),
           path("M140 360 Q400 320 660 360 V540 Q400 500 140 540 Z", lin([(0, "#fbe07a"), (1, "#e2ae3a")]), "ink"),
           path("M140 540 Q400 500 660 540 V610 Q400 570 140 610 Z", lin([(0, "#7fb65a"), (1, "#4f8a3f")]), "ink"),
           path("M140 360 Q400 320 660 360 Q640 330 600 320 Q400 290 200 320 Q160 330 140 360 Z", "#fff0a8",
                "ink", line(0.8))]
    for x, y, r in ((220, 420, 14), (300, 460, 10), (380, 400, 16), (460, 450, 12), (540, 410, 10), (600, 470, 14),
                    (260, 500, 9), (500, 500, 9), (420, 480, 8)):
        out.append(ellipse(x, y, r, r * 0.8, "#d49b2e", None, opacity=0.8))
    return group(out)


def nomi_hammer():
    """A wooden-handled chisel crossed with a hammer."""
    chisel = [rect(100, 360, 300, 80, wood("wood", False), "ink", rx=30),
              rect(390, 368, 44, 64, metal("brass"), "ink"),
              path("M434 376 H640 L720 384 V416 L640 424 H434 Z", metal(), "ink")]
    hammer = [rect(380, 250, 44, 470, wood("light"), "ink", rx=18),
              rect(270, 150, 270, 120, metal("metal_dark"), "ink", rx=12),
              rect(530, 164, 44, 92, metal("metal_dark"), "ink", rx=8),
              rect(290, 166, 230, 18, "#ffffff", None, rx=9, opacity=0.3)]
    return group([shadow(400, 700, 300, 34), _rot(chisel, 28), _rot(hammer, -32)])


def statue():
    """A small carved stone figure (an owl) on a round plinth."""
    st = "#b8b2a6"
    out = [shadow(400, 700, 220, 32),
           rect(230, 600, 340, 90, lin([(0, light(st, 0.2)), (1, dark(st, 0.2))], 0, 0, 100, 0), "ink", rx=14),
           ellipse(400, 600, 170, 30, light(st, 0.25), "ink"),
           path("M400 210 C520 210 560 320 550 440 C540 560 480 610 400 610 C320 610 260 560 250 440 "
                "C240 320 280 210 400 210 Z", rad([(0, light(st, 0.35)), (1, dark(st, 0.25))], 40, 30, 80), "ink"),
           path("M300 230 L330 170 L360 225 Z", light(st, 0.1), "ink"),
           path("M500 230 L470 170 L440 225 Z", light(st, 0.1), "ink"),
           circle(350, 330, 50, light(st, 0.4), "ink"), circle(450, 330, 50, light(st, 0.4), "ink"),
           circle(350, 335, 20, "#5a5148", None), circle(450, 335, 20, "#5a5148", None),
           path("M385 380 L415 380 L400 415 Z", "#d9a43c", "ink", line(0.8)),
           path("M280 460 Q400 560 520 460 Q500 580 400 590 Q300 580 280 460 Z", dark(st, 0.1), "ink", line(0.7))]
    for x in (330, 370, 410, 450):
        out.append(path(f"M{x} 480 q20 20 40 0", None, dark(st, 0.3), line(0.5)))
    return group(out)


def battery():
    """An AA battery: copper-coloured cap, black body, plus mark."""
    body = [rect(160, 320, 480, 160, lin([(0, "#6a6a6a"), (0.3, "#3a3a3a"), (1, "#1f1f1f")]), "ink", rx=24),
            rect(160, 320, 150, 160, lin([(0, "#f3b768"), (0.3, "#e08a32"), (1, "#a85a1e")]), "ink", rx=24),
            rect(290, 320, 30, 160, lin([(0, "#f3b768"), (1, "#a85a1e")]), None),
            rect(636, 360, 34, 80, metal(), "ink", rx=8),
            rect(180, 334, 440, 20, "#ffffff", None, rx=10, opacity=0.25)]
    body.append(text("+", 230, 374, 56, "cream", 10))
    return group([shadow(400, 600, 290, 30), _rot(body, -20)])


def exit_key():
    """An ornate golden key with a heart gem in its bow."""
    return group([shadow(400, 620, 300, 30),
                  circle(270, 470, 150, rad([(0, "#fff3b0", 0.6), (1, "#fff3b0", 0)]), None),
                  _rot([key_shape(440, 400, 560, "ornate")], -24, 440, 400)])


def impact(bit=False, zoom=False):
    """A cordless impact driver: orange body, black grip, battery foot; with bit the screwdriver bit sits in its
    chuck. zoom draws the chuck end close up."""
    o = "#e8833a"
    if zoom:
        out = [rect(40, 240, 420, 320, lin([(0, light(o, 0.2)), (1, dark(o, 0.25))]), "ink", rx=60),
               rect(440, 300, 120, 200, metal("metal_dark"), "ink", rx=20),
               rect(550, 340, 80, 120, metal(), "ink", rx=12)]
        for i in range(4):
            out.append(seg(460 + i * 26, 300, 460 + i * 26, 500, "#4a4640", line(0.6)))
        if bit:
            out.append(path("M630 370 H740 L770 400 L740 430 H630 Z", metal(), "ink"))
            out.append(seg(745, 400, 770, 400, "ink", line(0.7)))
        else:
            out.append(path("M600 372 h30 l14 28 l-14 28 h-30 l-14 -28 Z", "#2a1a10", "ink", line(0.6)))
        return group(out)
    out = [shadow(400, 700, 260, 30),
           rect(150, 220, 380, 180, lin([(0, light(o, 0.25)), (1, dark(o, 0.2))]), "ink", rx=60),
           rect(510, 260, 90, 100, metal("metal_dark"), "ink", rx=16),
           rect(590, 286, 40, 48, metal(), "ink", rx=8),
           path("M250 390 H400 L380 590 H270 Z", lin([(0, "#4a4a4a"), (1, "#222222")], 0, 0, 100, 0), "ink"),
           rect(210, 580, 250, 100, lin([(0, light(o, 0.15)), (1, dark(o, 0.3))]), "ink", rx=20),
           rect(390, 420, 30, 60, PAL["red"], "ink", rx=10),
           rect(190, 250, 220, 24, "#ffffff", None, rx=12, opacity=0.25)]
    if bit:
        out.append(path("M630 296 H720 L744 310 L720 324 H630 Z", metal(), "ink"))
    return group(out)


def screwdriver_broken():
    """A screwdriver whose handle has snapped: the shaft with its tip and a jagged stub of handle."""
    body = [path("M80 330 H300 L326 356 L296 384 L330 412 L300 450 H80 Q40 390 80 330 Z",
                 lin([(0, "#f07a6a"), (1, PAL["red_dark"])]), "ink"),
            rect(300, 370, 360, 40, metal(), "ink"),
            path("M660 364 H720 L750 390 L720 416 H660 Z", metal(), "ink"),
            path("M110 346 H280", None, "#ffd0c8", line(0.6), opacity=0.6)]
    pieces = [path("M500 580 L550 555 L600 580 L575 630 L515 625 Z", PAL["red"], "ink"),
              path("M620 620 L655 600 L685 630 L645 655 Z", PAL["red"], "ink")]
    return group([shadow(400, 640, 300, 30), _rot(body, -22), group(pieces)])


ITEMS = {
    "Houki": houki, "Jougi": jougi, "Pencil": lambda: pencil(False), "PencilKezuri": pencil_kezuri, "WhitePaper": white_paper,
    "Gaban": gaban, "Hangaro": hangaro, "PrepareKey": prepare_key, "Hose": hose, "Fertilizer": fertilizer,
    "Sponge": sponge, "NomiHammer": nomi_hammer, "Statue": statue, "Battery": battery, "ExitKey": exit_key,
    "Impact": impact, "ScrewDriverBroken": screwdriver_broken, "ImpactDriver": lambda: impact(True),
}


def place_item(name, cx, cy, size, view_line=6.0, draw=None):
    """Draws item name centred at (cx, cy) at size pixels (of its 800 box), keeping the view's outline width.
    draw: another drawing of the item in the same box (the ruler without its shadow, when it lies turned)."""
    from kit_core import line as cur
    old = cur()
    set_line(view_line * 800 / size)
    body = (draw or ITEMS[name])()
    set_line(old)
    return at(cx - size / 2, cy - size / 2, body, size / 800)
