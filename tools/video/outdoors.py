"""The old art wing from outside: its front at dusk (the first opening video) and its courtyard side at night with
all eight rooms' windows lit (the ending video). Both are flat front views drawn in world units (1080 wide) over
which the camera pans and zooms.
"""

import math
import random

from film import lerp, noise
import kit

INK = kit.PAL["ink"]


def blob(cx, cy, rx, ry, n=7, seed=1):
    """A bumpy rounded mass (a bush, a tree crown): arcs around an ellipse, the same for the same seed."""
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = -math.pi + i * 2 * math.pi / n
        k = rnd.uniform(0.85, 1.08)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    d = f"M{kit.fmt(pts[0][0])} {kit.fmt(pts[0][1])}"
    for i in range(n):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        ox, oy = mx - cx, my - cy
        bulge = 0.32
        d += f" Q{kit.fmt(mx + ox * bulge)} {kit.fmt(my + oy * bulge)} {kit.fmt(x1)} {kit.fmt(y1)}"
    return d + " Z"


def owl_emblem(cx, cy, r, face="brass"):
    """The art wing's emblem: an owl's face on a round plaque."""
    f = kit.brass() if face == "brass" else face
    return kit.group([kit.circle(cx, cy, r, f, "ink"),
                      kit.circle(cx, cy, r * 0.84, "none", kit.PAL["brass_dark"], kit.line(0.5)),
                      kit.poly([(cx - r * 0.62, cy - r * 0.35), (cx - r * 0.48, cy - r * 0.78), (cx - r * 0.22, cy - r * 0.42)],
                               kit.PAL["brass_dark"], "ink", kit.line(0.6)),
                      kit.poly([(cx + r * 0.62, cy - r * 0.35), (cx + r * 0.48, cy - r * 0.78), (cx + r * 0.22, cy - r * 0.42)],
                               kit.PAL["brass_dark"], "ink", kit.line(0.6)),
                      kit.circle(cx - r * 0.3, cy - r * 0.05, r * 0.26, "cream", "ink", kit.line(0.6)),
                      kit.circle(cx + r * 0.3, cy - r * 0.05, r * 0.26, "cream", "ink", kit.line(0.6)),
                      kit.circle(cx - r * 0.3, cy - r * 0.05, r * 0.11, "ink", None),
                      kit.circle(cx + r * 0.3, cy - r * 0.05, r * 0.11, "ink", None),
                      kit.poly([(cx - r * 0.1, cy + r * 0.25), (cx + r * 0.1, cy + r * 0.25), (cx, cy + r * 0.48)],
                               "orange", "ink", kit.line(0.5))])


def _roof(x0, x1, eave_y, ridge_y, colour):
    over = 34
    out = [kit.poly([(x0 - over, eave_y), (x1 + over, eave_y), (x1 - 70, ridge_y), (x0 + 70, ridge_y)],
                    kit.vgrad(kit.light(colour, 0.12), kit.dark(colour, 0.15)), "ink")]
    for k in range(1, 4):
        y = lerp(ridge_y, eave_y, k / 4)
        inset = lerp(70, -over, k / 4)
        out.append(kit.seg(x0 + inset + 8, y, x1 - inset - 8, y, kit.dark(colour, 0.3), kit.line(0.5), 0.7))
    out.append(kit.rect(x0 - over - 6, eave_y - 4, x1 - x0 + 2 * over + 12, 18, kit.dark(colour, 0.25), "ink",
                        kit.line(0.7)))
    out.append(kit.rect(x0, eave_y + 14, x1 - x0, 36, kit.lin([(0, "shadow", 0.35), (1, "shadow", 0)]), None))
    return out


# --- the front at dusk ---------------------------------------------------------------------------------------------

DOOR = (470.0, 1130.0, 140.0, 270.0)   # the entrance door: x, y, width, height
DUSK_WALL_TOP, DUSK_WALL_BOTTOM = "#cfb6a2", "#9f8584"


def _dusk_sky(t):
    out = [kit.rect(-60, -200, 1200, 1600, kit.lin([(0, "#2c2b58"), (0.3, "#5e4478"), (0.55, "#c0697a"),
                                                   (0.72, "#ef8f66"), (0.86, "#ffc07a"), (1, "#ffe0a0")]), None),
           kit.ellipse(860, 1150, 560, 300, kit.rad([(0, "#fff2b8", 0.8), (1, "#fff2b8", 0)]), None)]
    rnd = random.Random(5)
    for i in range(18):
        x, y = rnd.uniform(0, 1080), rnd.uniform(-150, 380)
        out.append(kit.circle(x, y, rnd.uniform(1.6, 3.2), "#fff6dc", None,
                              opacity=0.35 + 0.35 * noise(i + 40, t * 2)))
    drift = t * 10
    for (x, y, w, h, c) in ((260, 430, 300, 26, "#d88a9a"), (700, 560, 360, 30, "#f2a08a"),
                            (180, 760, 260, 22, "#f6b08a"), (860, 330, 220, 18, "#b87a9a")):
        out.append(kit.ellipse(x + drift, y, w, h, kit.vgrad(kit.light(c, 0.25), c), None, opacity=0.85))
        out.append(kit.ellipse(x + drift + w * 0.25, y - h * 0.7, w * 0.45, h * 0.8, kit.light(c, 0.2), None,
                               opacity=0.7))
    return out


def _dusk_trees():
    out = []
    for i, (x, y, r) in enumerate(((-40, 1000, 180), (120, 960, 150), (300, 1010, 170), (820, 990, 160),
                                   (980, 950, 190), (1120, 1010, 170))):
        out.append(kit.path(blob(x, y, r, r * 0.8, 8, i + 3), "#4a3452", None))
    out.append(kit.rect(-60, 1000, 1200, 440, "#4a3452", None))
    return out


def _dusk_window(x, y, w, h):
    """A dark window reflecting the dusk sky."""
    return kit.group([kit.rect(x - 14, y - 14, w + 28, h + 28, kit.vgrad("#e9dcc6", "#b9a89a"), "ink"),
                      kit.rect(x, y, w, h, kit.lin([(0, "#d49498"), (0.45, "#7e6184"), (1, "#3f3552")]), "ink",
                               kit.line(0.7)),
                      kit.poly([(x + w * 0.15, y + h), (x + w * 0.55, y), (x + w * 0.72, y), (x + w * 0.32, y + h)],
                               "#ffffff", None, opacity=0.12),
                      kit.rect(x + w / 2 - 6, y, 12, h, "#d8c8b4", "ink", kit.line(0.5)),
                      kit.rect(x, y + h * 0.5 - 6, w, 12, "#d8c8b4", "ink", kit.line(0.5)),
                      kit.rect(x - 24, y + h + 12, w + 48, 18, "#c9b8a4", "ink", kit.line(0.6), rx=3)])


def _door_swing(x, y, w, h, angle, vx=540.0, vy=1265.0, dist=1500.0):
    """Corners of a door hinged on its left edge turned away from the viewer by angle degrees, in perspective
    towards the vanishing point (vx, vy)."""
    a = math.radians(angle)
    k = dist / (dist + w * math.sin(a))
    fx = vx + (x + w * math.cos(a) - vx) * k
    ty, by = vy + (y - vy) * k, vy + (y + h - vy) * k
    return [(x, y), (fx, ty), (fx, by), (x, y + h)]


def _entrance(door_angle, lamp):
    x, y, w, h = DOOR
    out = [kit.rect(x - 60, y - 50, w + 120, h + 50, kit.vgrad("#b59d90", "#8e7674"), "ink"),
           kit.rect(x - 18, y - 18, w + 36, h + 18, kit.wood("dark"), "ink"),
           # the unlit corridor behind the door, its far end warm with the art club room's sunset window
           kit.rect(x, y, w, h, kit.vgrad("#2a1c22", "#1a1216"), "ink", kit.line(0.7)),
           kit.rect(x + w * 0.42, y + h * 0.48, w * 0.16, h * 0.26, kit.vgrad("#e9a06a", "#9a5a3a"), None,
                    opacity=0.9),
           kit.poly([(x + w * 0.3, y + h), (x + w * 0.42, y + h * 0.74), (x + w * 0.58, y + h * 0.74),
                     (x + w * 0.7, y + h)], "#3a2a2a", None)]
    q = _door_swing(x, y, w, h, door_angle)
    out.append(kit.poly(q, kit.hgrad("#8d5a3a", "#6e4128"), "ink"))
    # sunk panels and the handle follow the panel as it turns
    def on(u, v):
        top = (lerp(q[0][0], q[1][0], u), lerp(q[0][1], q[1][1], u))
        bot = (lerp(q[3][0], q[2][0], u), lerp(q[3][1], q[2][1], u))
        return (lerp(top[0], bot[0], v), lerp(top[1], bot[1], v))
    for v0, v1 in ((0.07, 0.45), (0.53, 0.93)):
        out.append(kit.poly([on(0.15, v0), on(0.85, v0), on(0.85, v1), on(0.15, v1)], kit.wood("dark", False),
                            kit.dark("#6e4128", 0.3), kit.line(0.6)))
    hx, hy = on(0.86, 0.5)
    out.append(kit.circle(hx, hy, 9 * (q[1][0] - q[0][0]) / w if door_angle < 85 else 0.1, kit.shine(kit.PAL["brass"]),
                          "ink", kit.line(0.6)))
    # canopy, emblem, lamp and steps
    out += [kit.rect(x - 80, y - 48, w + 160, 26, kit.wood("dark", False), "ink"),
            kit.poly([(x - 70, y - 22), (x - 50, y - 22), (x - 70, y + 10)], kit.PAL["metal_dark"], "ink", kit.line(0.6)),
            kit.poly([(x + w + 70, y - 22), (x + w + 50, y - 22), (x + w + 70, y + 10)], kit.PAL["metal_dark"], "ink",
                     kit.line(0.6)),
            owl_emblem(x + w / 2, y - 110, 46),
            kit.rect(x - 40, y + h, w + 80, 22, "#b8a89c", "ink", kit.line(0.8)),
            kit.rect(x - 64, y + h + 22, w + 128, 24, "#a89688", "ink", kit.line(0.8))]
    lx, ly = x + w + 48, y + 40
    out += [kit.ellipse(lx, ly + 10, 150, 170, kit.rad([(0, "#ffd68a", 0.55 * lamp), (1, "#ffd68a", 0)]), None),
            kit.rect(lx - 5, ly - 40, 10, 24, kit.PAL["metal_dark"], "ink", kit.line(0.5)),
            kit.rect(lx - 20, ly - 18, 40, 52, kit.vgrad("#fff3c8", "#ffc870") if lamp > 0.5 else "#9a8e7e", "ink",
                     kit.line(0.7), rx=6),
            kit.rect(lx - 26, ly - 24, 52, 10, kit.PAL["metal_dark"], "ink", kit.line(0.6), rx=3)]
    return out


def _barrier(x, y, w):
    """A striped site barrier: the wing is to be torn down."""
    out = [kit.rect(x + 10, y, 14, 90, kit.PAL["metal_dark"], "ink", kit.line(0.6)),
           kit.rect(x + w - 24, y, 14, 90, kit.PAL["metal_dark"], "ink", kit.line(0.6)),
           kit.rect(x, y + 14, w, 34, "#e9c25a", "ink", kit.line(0.8), rx=4)]
    for i in range(int(w / 40)):
        sx = x + 14 + i * 40
        out.append(kit.poly([(sx, y + 14), (sx + 18, y + 14), (sx + 4, y + 48), (sx - 14, y + 48)], "#3a2418", None))
    out.append(kit.rect(x, y + 14, w, 34, "none", "ink", kit.line(0.8), rx=4))
    return out


def dusk_front(t, door_angle=0.0):
    """The front of the art wing at dusk with its entrance door opening by door_angle degrees (hinged left,
    swinging in)."""
    x0, x1 = 40, 1040
    out = _dusk_sky(t) + _dusk_trees()
    out += _roof(x0, x1, 720, 600, "#4a4462")
    out.append(kit.rect(x0, 720, x1 - x0, 700, kit.vgrad(DUSK_WALL_TOP, DUSK_WALL_BOTTOM), "ink"))
    out.append(kit.rect(x0 - 8, 1046, x1 - x0 + 16, 22, kit.vgrad("#c4ab9a", "#9a8280"), "ink", kit.line(0.7)))
    for cx in (165, 405, 675, 915):
        out.append(_dusk_window(cx - 85, 790, 170, 200))
    for cx in (150, 330, 750, 930):
        out.append(_dusk_window(cx - 68, 1140, 136, 180))
    out += _entrance(door_angle, 1.0)
    # ground: lawn either side, the paved path up to the steps
    out.append(kit.rect(-60, 1420, 1200, 700, kit.vgrad("#5d6648", "#333c2c"), None))
    out.append(kit.rect(-60, 1416, 1200, 14, "#6e6658", "ink", kit.line(0.6)))
    out.append(kit.poly([(426, 1446), (654, 1446), (860, 2100), (220, 2100)], kit.vgrad("#b29a88", "#8a7468"), "ink"))
    for k, y in enumerate((1500, 1570, 1660, 1770, 1900, 2050)):
        tt = (y - 1446) / (2100 - 1446)
        out.append(kit.seg(lerp(426, 220, tt) + 6, y, lerp(654, 860, tt) - 6, y, "#7a6458", kit.line(0.6), 0.8))
    out.append(kit.seg(540, 1446, 540, 2100, "#7a6458", kit.line(0.5), 0.6))
    for i, (cx, cy, rx, ry) in enumerate(((110, 1400, 120, 60), (300, 1410, 110, 52), (790, 1410, 110, 52),
                                          (975, 1398, 120, 62))):
        out.append(kit.path(blob(cx, cy, rx, ry, 7, i + 11), kit.vgrad("#5f7a4a", "#3c5032"), "ink"))
    out += _barrier(820, 1350, 200)
    # a tall lamp post in the foreground on the left
    out += [kit.ellipse(130, 1330, 200, 220, kit.rad([(0, "#ffd68a", 0.45), (1, "#ffd68a", 0)]), None),
            kit.rect(118, 1350, 24, 800, kit.metal("metal_dark"), "ink"),
            kit.rect(96, 1300, 68, 60, kit.vgrad("#fff3c8", "#ffc870"), "ink", rx=8),
            kit.poly([(86, 1304), (174, 1304), (152, 1270), (108, 1270)], kit.PAL["metal_dark"], "ink")]
    return out


# --- the courtyard at night ----------------------------------------------------------------------------------------

NIGHT_H = 3700
COLS = (74, 318, 562, 806)            # left edges of the four window columns
WIN_W = 200
ROWS = ((1200, 1480), (1600, 1880))   # top and bottom of the two rows of windows
FACADE = (-40, 1150, 1120, 1950)   # the wing runs on past both edges of the picture


def _night_sky(t):
    out = [kit.rect(-60, -100, 1200, 1300, kit.lin([(0, "#0a0d26"), (0.55, "#1b1f4a"), (1, "#3b3464")]), None)]
    rnd = random.Random(17)
    for i in range(110):
        x, y = rnd.uniform(-20, 1100), rnd.uniform(-60, 1080)
        r = rnd.choice((1.6, 2.0, 2.4, 3.0, 3.8))
        tw = 0.35 + 0.65 * noise(i + 100, t * 1.6 + i * 0.37)
        out.append(kit.circle(x, y, r, "#fff6dc", None, opacity=tw))
    for i, (x, y) in enumerate(((180, 540), (470, 300), (960, 880), (90, 960))):
        s = 0.5 + 0.25 * noise(i + 300, t * 1.2)
        out.append(kit.sparkle(x, y, s))
    out += [kit.circle(820, 700, 190, kit.rad([(0, "#f6efc8", 0.35), (1, "#f6efc8", 0)]), None),
            kit.circle(820, 700, 62, kit.rad([(0, "#fffbe8"), (1, "#efe2b4")]), "ink", kit.line(0.6)),
            kit.circle(800, 688, 12, "#e3d4a4", None, opacity=0.8), kit.circle(842, 722, 8, "#e3d4a4", None,
                                                                              opacity=0.8)]
    return out


def _head(cx, cy, r, facing):
    """A head in profile: round skull, a small nose and chin on the side it faces (1 right, -1 left)."""
    f = facing
    return (f"M{cx - r * 0.15 * f} {cy - r} A{r} {r} 0 1 {0 if f > 0 else 1} {cx - r * 0.1 * f} {cy + r} "
            f"L{cx + r * 0.55 * f} {cy + r * 0.78} Q{cx + r * 0.98 * f} {cy + r * 0.62} {cx + r * 0.92 * f} {cy + r * 0.3} "
            f"L{cx + r * 1.18 * f} {cy + r * 0.12} L{cx + r * 0.98 * f} {cy - r * 0.12} Q{cx + r * 0.9 * f} {cy - r * 0.85} "
            f"{cx - r * 0.15 * f} {cy - r} Z")


def _girl(c):
    """One of the two girls in black paper, seated facing right at the desk, holding her sketchbook up; the
    sketchbook's page is left open so the little face she is drawing shows."""
    book = kit.group([kit.rect(-30, -40, 60, 80, c, None, rx=4),
                      kit.rect(-21, -31, 42, 62, "#ffd98a", None),
                      kit.circle(0, -6, 11, "none", c, 4),
                      kit.path("M-10 12 Q0 24 10 12", None, c, 4)], "translate(494 1636) rotate(-18)")
    return [kit.path(_head(412, 1352, 62, 1), c, None),
            kit.path("M384 1410 L436 1410 Q468 1428 474 1470 L478 1600 Q482 1700 470 1790 H366 Q350 1640 364 1470 "
                     "Q370 1428 384 1410 Z", c, None),
            kit.path("M366 1770 H486 V1800 H470 V1880 H450 V1800 H366 Z", c, None),       # lap and shin
            kit.path("M330 1596 H348 V1792 H486 V1810 H478 V1880 H462 V1810 H348 V1880 H330 Z", c, None),  # chair
            kit.path("M454 1448 Q492 1530 500 1600 L482 1606 Q468 1540 440 1480 Z", c, None),  # arm to the book
            book]


def _cutouts():
    """Black paper figures stuck in the panes: two girls at one desk, drawing each other; a moon and a star in the
    two corner windows. Only what falls in the panes shows; the wall is drawn over the rest."""
    c = "#2a1812"
    out = [kit.rect(430, 1690, 220, 24, c, None), kit.rect(446, 1714, 20, 170, c, None),
           kit.rect(614, 1714, 20, 170, c, None)]
    out += _girl(c)
    out.append(kit.path("M362 1310 Q296 1318 300 1410 Q318 1400 330 1380 Q340 1350 356 1336 Z", c, None))  # ponytail
    out.append(kit.group(_girl(c), "translate(1080 0) scale(-1 1)"))
    out.append(kit.path("M700 1296 Q742 1300 744 1352 L740 1420 Q716 1424 708 1404 L700 1360 Z", c, None))  # bob
    out.append(kit.symbol("moon", 174, 1330, 62, c, None))
    out.append(kit.symbol("star", 906, 1320, 64, c, None))
    out.append(kit.symbol("heart", 174, 1740, 56, c, None))
    out.append(kit.group([kit.circle(906, 1746, 56, c, None),
                          kit.poly([(856, 1726), (864, 1672), (890, 1704)], c, None),
                          kit.poly([(956, 1726), (948, 1672), (922, 1704)], c, None),
                          kit.circle(886, 1740, 15, "#ffd98a", None), kit.circle(926, 1740, 15, "#ffd98a", None),
                          kit.circle(886, 1742, 6, c, None), kit.circle(926, 1742, 6, c, None)]))  # the owl
    return out


def _panes(t):
    out = []
    for r, (top, bottom) in enumerate(ROWS):
        for k, x in enumerate(COLS):
            s = 0.86 + 0.14 * noise(r * 4 + k + 1, t * 2.2)
            out.append(kit.rect(x, top, WIN_W, bottom - top, "#e89a48", None))
            out.append(kit.rect(x, top, WIN_W, bottom - top,
                                kit.rad([(0, "#fff6cc"), (0.6, "#ffd27a"), (1, "#f0a048")], 50, 45, 70), None,
                                opacity=s))
    return out


def _facade_wall(t):
    x0, y0, x1, y1 = FACADE
    d = f"M{x0} {y0} H{x1} V{y1} H{x0} Z"
    for top, bottom in ROWS:
        for x in COLS:
            d += f" M{x} {top} H{x + WIN_W} V{bottom} H{x} Z"
    out = [kit.path(d, kit.vgrad("#4c4560", "#3a3348"), "ink", evenodd=True)]
    out.append(kit.rect(x0 - 8, 1528, x1 - x0 + 16, 24, kit.vgrad("#5a5270", "#433c56"), "ink", kit.line(0.7)))
    # light spilling from every window onto the wall around it
    for r, (top, bottom) in enumerate(ROWS):
        for k, x in enumerate(COLS):
            s = 0.8 + 0.2 * noise(r * 4 + k + 21, t * 1.7)
            out.append(kit.rect(x - 60, top - 50, WIN_W + 120, bottom - top + 100,
                                kit.rad([(0, "#ffc870", 0.32), (0.55, "#ffc870", 0.12), (1, "#ffc870", 0)]), None,
                                opacity=s))
    for top, bottom in ROWS:
        for x in COLS:
            fr = "#cdbb9c"
            out += [kit.rect(x - 12, top - 12, WIN_W + 24, bottom - top + 24, "none", fr, 12),
                    kit.rect(x - 18, top - 18, WIN_W + 36, bottom - top + 36, "none", "ink", kit.line(0.8)),
                    kit.rect(x, top, WIN_W, bottom - top, "none", "ink", kit.line(0.8)),
                    kit.rect(x + WIN_W / 2 - 5, top, 10, bottom - top, fr, "ink", kit.line(0.5)),
                    kit.rect(x, top + (bottom - top) * 0.42 - 5, WIN_W, 10, fr, "ink", kit.line(0.5)),
                    kit.rect(x - 28, bottom + 12, WIN_W + 56, 18, "#8a7e78", "ink", kit.line(0.6), rx=3)]
    # the balcony off the studio, in front of the top right window
    bx, by = COLS[3] - 40, ROWS[0][1] - 70
    out.append(kit.rect(bx, by + 70, WIN_W + 80, 26, "#5e566e", "ink"))
    for i in range(9):
        out.append(kit.rect(bx + 10 + i * (WIN_W + 60) / 8, by, 8, 70, "#2e2838", None))
    out.append(kit.rect(bx - 6, by - 10, WIN_W + 92, 16, "#5e566e", "ink", kit.line(0.7), rx=4))
    return out


def _courtyard_ground():
    x0, y0, x1, y1 = FACADE
    out = [kit.rect(-60, y1, 1200, NIGHT_H - y1 + 100, kit.vgrad("#3a3348", "#1f1b2a"), None)]
    vx, vy = 540, 1150
    for i in range(-8, 9):
        xb = 540 + i * 150
        tt = (y1 - vy) / (NIGHT_H - vy)
        out.append(kit.seg(vx + (xb - vx) * tt, y1, xb, NIGHT_H, "#14101c", kit.line(0.5), 0.5))
    y = y1
    step = 40
    while y < NIGHT_H:
        out.append(kit.seg(-60, y, 1140, y, "#14101c", kit.line(0.5), 0.5))
        y += step
        step *= 1.28
    for px, pw in ((60, 420), (600, 420)):
        for i in range(4):
            out.append(kit.path(blob(px + 60 + i * 100, y1 - 4, 70, 46, 7, i + px), kit.vgrad("#3f5a44", "#26382c"),
                                "ink"))
        out.append(kit.rect(px, y1 - 10, pw, 80, kit.vgrad("#6a5a62", "#4a3e48"), "ink", rx=6))
    return out


def _courtyard_light(t):
    """Window light lying on the paving in front of the wing."""
    y1 = FACADE[3]
    out = []
    for k, x in enumerate(COLS):
        s = 0.8 + 0.2 * noise(k + 41, t * 1.7)
        out.append(kit.poly([(x, y1 + 6), (x + WIN_W, y1 + 6), (x + WIN_W * 1.5 - 50 + (x - 540) * 0.3, y1 + 420),
                             (x - WIN_W * 0.5 + 50 + (x - 540) * 0.3, y1 + 420)],
                            kit.lin([(0, "#ffc870", 0.35), (1, "#ffc870", 0)]), None, opacity=s))
    return out


LAMP_X, LAMP_TOP = 190, 2500


def _lamp_pole():
    lx, top = LAMP_X, LAMP_TOP
    return kit.group([kit.rect(lx - 14, top + 90, 28, NIGHT_H - top, kit.metal("#4a4452"), "ink"),
                      kit.rect(lx - 30, 3520, 60, 60, kit.metal("#4a4452"), "ink", rx=6)])


def _lamp_light(t):
    """The courtyard lamp: its lantern, its glow and the pool of light under it."""
    lx, top = LAMP_X, LAMP_TOP
    s = 0.9 + 0.1 * noise(77, t * 3)
    return [kit.ellipse(lx, 3560, 330, 90, kit.rad([(0, "#ffd68a", 0.4), (1, "#ffd68a", 0)]), None, opacity=s),
            kit.circle(lx, top + 40, 330, kit.rad([(0, "#ffd68a", 0.5), (0.4, "#ffd68a", 0.18), (1, "#ffd68a", 0)]),
                       None, opacity=s),
            kit.rect(lx - 44, top, 88, 90, kit.vgrad("#fff6d2", "#ffc870"), "ink", rx=10),
            kit.seg(lx, top, lx, top + 90, "ink", kit.line(0.6)),
            kit.poly([(lx - 58, top + 4), (lx + 58, top + 4), (lx + 30, top - 44), (lx - 30, top - 44)],
                     "#3a3444", "ink"),
            kit.circle(lx, top - 52, 12, "#3a3444", "ink", kit.line(0.6))]


def _bench_and_tree():
    out = [kit.path(blob(1000, 2560, 300, 230, 9, 5), kit.vgrad("#2e4436", "#1a2820"), "ink"),
           kit.path(blob(860, 2700, 170, 130, 7, 8), kit.vgrad("#34503e", "#1e2e24"), "ink"),
           kit.rect(950, 2700, 54, 1100, kit.wood("dark"), "ink")]
    bx, by = 560, 3060
    out += [kit.rect(bx + 20, by + 60, 16, 110, "#2a2430", "ink", kit.line(0.6)),
            kit.rect(bx + 300, by + 60, 16, 110, "#2a2430", "ink", kit.line(0.6)),
            kit.rect(bx, by - 70, 340, 26, kit.wood("dark", False), "ink", rx=4),
            kit.rect(bx, by - 34, 340, 26, kit.wood("dark", False), "ink", rx=4),
            kit.rect(bx - 10, by + 30, 360, 30, kit.wood("wood", False), "ink", rx=4)]
    return out


def night_courtyard(t):
    """The courtyard side of the wing at night: all eight windows lit and the paper cut-outs in their panes."""
    out = _night_sky(t)
    out += _roof(FACADE[0], FACADE[2], FACADE[1], 1040, "#2c2840")
    out += _panes(t)
    out += _cutouts()
    out += _facade_wall(t)
    out += _courtyard_ground()
    out += _bench_and_tree()
    out.append(_lamp_pole())
    # the night darkens all that stands in the courtyard; what gives light is drawn over it
    out.append(kit.rect(-60, FACADE[3], 1200, NIGHT_H, "#120e1c", None, opacity=0.5))
    out += _courtyard_light(t)
    out += _lamp_light(t)
    return out
