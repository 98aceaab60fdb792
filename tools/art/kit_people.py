"""People of the story pictures: Aoi's portrait (upper body, two expressions), small standing figures for the night
courtyard, and the two friends at one desk as a pencil drawing or as paper cut-outs.

Portraits are drawn in a 600 x 1100 box (head at the top, cut at the waist) in the kit's flat style; sketches are
plain strokes in one pencil colour on a given box, so the same composition serves the drawing and the cut-outs.
"""

from kit_core import PAL, circle, dark, ellipse, fmt, group, light, lin, path, poly, rad, rect, seg
from kit_font import symbol

SKIN = "#f1c8a2"
HAIR = "#4a2c1e"
JACKET = "#3f8a86"
SHIRT = "#fbf1dc"


def _paint_spots(spots):
    out = []
    for x, y, r, c in spots:
        col = PAL.get(c, c)
        out.append(path(f"M{fmt(x - r)} {fmt(y)} C{fmt(x - r)} {fmt(y - r * 0.9)} {fmt(x + r * 0.6)} {fmt(y - r * 1.1)} "
                        f"{fmt(x + r)} {fmt(y - r * 0.2)} C{fmt(x + r * 1.2)} {fmt(y + r * 0.7)} {fmt(x + r * 0.1)} "
                        f"{fmt(y + r)} {fmt(x - r * 0.4)} {fmt(y + r * 0.8)} C{fmt(x - r * 0.9)} {fmt(y + r * 0.6)} "
                        f"{fmt(x - r)} {fmt(y + r * 0.3)} {fmt(x - r)} {fmt(y)} Z", col, "ink", 3))
        out.append(circle(x + r * 1.5, y + r * 0.9, r * 0.28, col, "ink", 2))
    return group(out)


def aoi(expression="grin"):
    """Aoi, twenty-six: a dark bob with a yellow clip, a teal jacket spattered with paint over a cream shirt.
    expression: "grin" (crooked, teasing) or "moved" (smiling, eyes wet)."""
    out = []
    # hair behind the head, down to the jaw line with a soft flip
    out.append(path("M150 300 C130 140 230 70 310 72 C410 76 480 150 458 320 C450 420 470 470 492 520 "
                    "C440 540 400 520 392 470 C360 420 240 420 210 470 C200 520 150 540 110 520 "
                    "C140 470 156 410 150 300 Z",
                    lin([(0, light(HAIR, 0.12)), (1, dark(HAIR, 0.2))], 0, 0, 40, 100), "ink"))
    # body: shoulders, jacket, shirt in the opening
    out.append(path("M20 1100 L36 760 C44 650 120 600 230 574 L300 600 L370 574 C480 600 556 650 564 760 L580 1100 Z",
                    lin([(0, light(JACKET, 0.15)), (1, dark(JACKET, 0.25))], 0, 0, 30, 100), "ink"))
    out.append(path("M236 574 L300 600 L364 574 L346 1100 H254 Z", lin([(0, SHIRT), (1, dark(SHIRT, 0.08))]), "ink"))
    out.append(poly([(230, 574), (300, 610), (262, 840), (196, 640)], dark(JACKET, 0.1), "ink"))
    out.append(poly([(370, 574), (300, 610), (338, 840), (404, 640)], dark(JACKET, 0.1), "ink"))
    out.append(seg(120, 760, 128, 1100, dark(JACKET, 0.35), 4))
    out.append(seg(480, 760, 472, 1100, dark(JACKET, 0.35), 4))
    out.append(rect(400, 880, 110, 20, dark(JACKET, 0.2), "ink", 3, rx=6))
    out.append(rect(420, 842, 14, 60, PAL["wood_light"], "ink", 3, rx=4))   # a brush in the breast pocket
    out.append(rect(418, 826, 18, 22, PAL["red"], "ink", 3, rx=6))
    out.append(_paint_spots([(110, 700, 18, "yellow"), (160, 960, 14, "red"), (470, 720, 12, "blue"),
                             (500, 1000, 20, "orange"), (380, 980, 10, "yellow"), (80, 880, 10, "blue")]))
    # neck and head
    out.append(path("M262 430 V560 Q300 600 338 560 V430 Z", dark(SKIN, 0.12), "ink"))
    out.append(ellipse(178, 322, 22, 34, SKIN, "ink"))
    out.append(ellipse(422, 322, 22, 34, SKIN, "ink"))
    out.append(path("M180 270 C180 160 236 112 300 112 C364 112 420 160 420 270 C420 380 372 470 300 476 "
                    "C228 470 180 380 180 270 Z", rad([(0, light(SKIN, 0.25)), (1, SKIN)], 40, 35, 70), "ink"))
    # fringe with a side part and the yellow clip
    out.append(path("M168 300 C150 150 236 82 322 88 C410 96 452 170 432 300 C420 240 396 200 352 178 "
                    "C330 230 270 262 200 262 C186 270 176 286 168 300 Z",
                    lin([(0, light(HAIR, 0.18)), (1, dark(HAIR, 0.1))], 0, 0, 40, 100), "ink"))
    out.append(path("M352 178 C340 150 330 128 318 110", None, light(HAIR, 0.3), 4))
    out.append(group([rect(-30, -9, 60, 18, PAL["yellow"], "ink", 4, rx=8)], "translate(384 196) rotate(28)"))
    # face
    blush = rad([(0, PAL["pink"], 0.6), (1, PAL["pink"], 0)])
    out += [ellipse(232, 372, 34, 20, blush, None), ellipse(368, 372, 34, 20, blush, None)]
    out.append(path("M300 322 L290 356 Q298 364 310 358", None, dark(SKIN, 0.35), 4))
    if expression == "grin":
        out += [path("M218 276 Q246 258 274 272", None, HAIR, 8), path("M326 262 Q356 240 384 258", None, HAIR, 8)]
        for x in (248, 352):
            out += [ellipse(x, 310, 15, 21, "ink", None), circle(x + 5, 302, 6, "#ffffff", None)]
        # the crooked grin: one corner up, a little tooth showing
        out.append(path("M250 390 Q300 410 352 374 Q344 420 300 426 Q262 424 250 390 Z", "#9c3a32", "ink", 4))
        out.append(path("M262 398 Q300 412 342 388 L338 398 Q300 418 266 406 Z", "#ffffff", None))
        out.append(path("M352 374 Q360 368 364 360", None, "ink", 4))
    else:
        out += [path("M220 274 Q248 264 276 276", None, HAIR, 8), path("M324 276 Q352 264 380 274", None, HAIR, 8)]
        for x in (248, 352):
            out += [ellipse(x, 314, 16, 18, "ink", None), circle(x + 5, 307, 7, "#ffffff", None),
                    circle(x - 6, 320, 3.5, "#ffffff", None),
                    path(f"M{x - 20} 330 Q{x} 340 {x + 20} 330", None, "#bfe6f2", 5, opacity=0.9)]
        out.append(symbol("drop", 222, 358, 12, "#bfe6f2", "ink", 3))
        out.append(symbol("drop", 380, 352, 10, "#bfe6f2", "ink", 3))
        out.append(path("M262 392 Q300 420 338 392 Q320 412 300 412 Q280 412 262 392 Z", "#9c3a32", "ink", 4))
    return group(out)


def figure_leaning(x, y, s=1.0, color="#2c3a44", rim="#ffd98a"):
    """A small standing figure leaning with one shoulder on a post, seen at night: dark, lit along one edge.
    (x, y) is where her feet meet the ground; s = 1 is about 360 pixels tall."""
    def p(d):
        return path(d, color, "ink", 4)
    body = group([
        p("M-40 -300 C-44 -340 -20 -360 4 -360 C30 -360 50 -340 46 -300 C44 -272 26 -256 4 -256 "
          "C-18 -256 -38 -272 -40 -300 Z"),                                            # head and hair
        p("M-36 -240 C-20 -256 30 -256 44 -238 L60 -100 L40 -96 L30 -180 L20 -90 L-30 -90 L-34 -180 L-48 -110 "
          "L-62 -116 Z"),                                                               # jacket and arms
        p("M-30 -92 L20 -92 L26 0 L6 0 L-2 -70 L-12 0 L-32 0 Z"),                        # legs
        path("M46 -300 C44 -272 26 -256 4 -256 M44 -238 L60 -100 M20 -92 L26 0", None, rim, 5, opacity=0.85),
    ])
    return group([body], f"translate({fmt(x)} {fmt(y)}) rotate(-6) scale({fmt(s)})")


def friends_at_desk(x, y, w, pencil="#6b6560", weight=5, older=False, fill=None):
    """The two friends face to face at one desk, each drawing the other: the composition of the old sketchbook's
    page, drawn w pixels wide with its top left at (x, y) (it is 3:2). As pencil strokes, or as solid
    silhouettes when fill is given (the paper cut-outs in the windows). older: grown up, Aoi's bob and clip and
    her friend's ponytail."""
    s = w / 780
    ink = None if fill else pencil
    body = fill if fill else "none"
    out = []
    for cx, flip in ((180, 1), (600, -1)):
        head = 120
        if older:
            if flip > 0:   # Aoi: a bob to the jaw
                out.append(path(f"M{cx - 100} {head + 40} C{cx - 110} {head - 80} {cx + 110} {head - 80} "
                                f"{cx + 100} {head + 40} L{cx + 96} {head + 70} L{cx - 96} {head + 70} Z",
                                fill or "none", ink, weight))
            else:          # her friend: hair tied back in a tail
                out.append(path(f"M{cx + 80} {head - 40} C{cx + 150} {head - 30} {cx + 160} {head + 60} "
                                f"{cx + 120} {head + 110}", None, fill or pencil, weight * (5 if fill else 1)))
        out.append(circle(cx, head, 90, body, ink, weight))
        out.append(path(f"M{cx - 95} {head - 10} Q{cx} {head - 130} {cx + 95} {head - 10}", fill or "none", ink,
                        weight))
        if older and flip > 0:
            out.append(rect(cx + 30, head - 78, 40, 14, PAL["yellow"] if not fill else fill, ink, weight * 0.8,
                            rx=6))
        out.append(path(f"M{cx - 120} 420 Q{cx - 120} 240 {cx} 220 Q{cx + 120} 240 {cx + 120} 420 Z", body, ink,
                        weight))
        bx = cx + flip * 60 - 70
        out.append(rect(bx, 320, 140, 100, "#e9dcc0" if fill else "none", "ink" if fill else ink, weight * 0.8))
        out.append(seg(cx + flip * 40, 300, cx + flip * 100, 360, fill or pencil, weight))
        if not fill:
            out.append(circle(cx + flip * 30, head, 8, pencil, None))
            out.append(path(f"M{cx + flip * 10} {head + 40} Q{cx + flip * 34} {head + 52} {cx + flip * 56} "
                            f"{head + 36}", None, pencil, weight * 0.8))
    out.append(rect(20, 420, 680, 40, body, ink, weight))
    out.append(rect(60, 460, 24, 60, body, ink, weight))
    out.append(rect(636, 460, 24, 60, body, ink, weight))
    if not fill:
        out.append(path("M350 80 Q390 50 430 80", None, PAL["pink"], weight))
    return group(out, f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})")
