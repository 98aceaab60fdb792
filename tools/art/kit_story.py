"""Scenery of the story pictures: skies at dusk and at night, the old art wing seen from outside (its windows dark,
lit, or lit with paper cut-outs in the panes), the courtyard lamp post, trees and a kitchen table by a window.
"""

import random

from kit_core import PAL, circle, dark, ellipse, fmt, group, light, lin, path, poly, rad, rect, round_rect_path, seg
from kit_font import symbol

SKIES = {"dusk": [(0, "#5a4a7a"), (0.45, "#e98a6a"), (0.8, "#f6c27a"), (1, "#f8dca0")],
         "night": [(0, "#141026"), (0.6, "#2a2448"), (1, "#4a3a5a")]}
WALLS = {"dusk": "#e0bfa0", "night": "#4a3e52"}
LIT = "#ffd98a"


def sky(w, h, kind="dusk", stars=0, seed=4):
    out = [rect(0, 0, w, h, lin(SKIES[kind]), None)]
    rnd = random.Random(seed)
    for _ in range(stars):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h * 0.55), rnd.uniform(2, 5)
        out.append(circle(x, y, r, "#fff6d8", None, opacity=rnd.uniform(0.5, 1)))
    return group(out)


def moon(cx, cy, r):
    return group([circle(cx, cy, r * 2.2, rad([(0, "#fff3c4", 0.35), (1, "#fff3c4", 0)]), None),
                  symbol("moon", cx, cy, r, "#fbeec0", "ink", 4)])


def window_boxes(x, y, w, h, rows=2, cols=4, big=False):
    """The pane boxes of the wing's windows, row by row, left to right (big: the studio's tall windows)."""
    boxes = []
    ww, wh = (w / cols * 0.84, h / rows * 0.8) if big else (w / cols * 0.6, h / rows * 0.56)
    for r in range(rows):
        for c in range(cols):
            cx = x + (c + 0.5) * w / cols
            cy = y + (r + 0.5) * h / rows
            boxes.append((cx - ww / 2, cy - wh / 2, ww, wh))
    return boxes


def school_wing(x, y, w, h, time="dusk", lit=(), cutout=None, door=False, roof=True, big=False):
    """The old two-storey art wing, front-on: plaster walls, a tiled roof, eight windows in two rows of four.
    lit: indexes of lit windows ("all" for every one). cutout(x, y, w, h) draws paper cut-outs over the whole
    window band; the wall is laid over them with holes at the panes, so the cut-outs show only in the glass."""
    wall = WALLS[time]
    band = (x + w * 0.04, y + h * 0.12, w * 0.92, h * 0.78)
    boxes = window_boxes(*band, big=big)
    if lit == "all":
        lit = range(len(boxes))
    out = []
    if roof:
        rc = dark("#7a4a3a", 0.3 if time == "night" else 0)
        out.append(poly([(x - w * 0.03, y + 4), (x + w * 0.06, y - h * 0.16), (x + w * 0.94, y - h * 0.16),
                         (x + w * 1.03, y + 4)], rc, "ink"))
        for i in range(1, 4):   # rows of old tiles
            ty = y - h * 0.16 * i / 4
            inset = w * 0.09 * (1 - i / 4)
            out.append(seg(x - w * 0.03 + w * 0.09 * i / 4, ty + 4 * (1 - i / 4), x + w * 1.03 - w * 0.09 * i / 4, ty,
                           dark(rc, 0.25), 3))
    glass_dark = "#2a2a44" if time == "night" else "#6a7a9a"
    for i, (bx, by, bw, bh) in enumerate(boxes):
        fill = rad([(0, "#fff3c4"), (1, LIT)], 50, 40, 70) if i in lit else lin([(0, glass_dark), (1, dark(glass_dark, 0.3))])
        out.append(rect(bx, by, bw, bh, fill, None))
    if cutout:
        out.append(cutout(*band))
    wall_d = f"M{fmt(x)} {fmt(y)} H{fmt(x + w)} V{fmt(y + h)} H{fmt(x)} Z " + " ".join(
        f"M{fmt(bx)} {fmt(by)} H{fmt(bx + bw)} V{fmt(by + bh)} H{fmt(bx)} Z" for bx, by, bw, bh in boxes)
    out.append(path(wall_d, lin([(0, light(wall, 0.1)), (1, dark(wall, 0.15))]), "ink", evenodd=True))
    out.append(rect(x, y + h * 0.5 - 8, w, 16, dark(wall, 0.18), "ink", 4))
    # age: rain streaks under the sills and a crack by the corner
    for bx, by, bw, bh in boxes:
        out.append(rect(bx + bw * 0.1, by + bh + 12, bw * 0.8, h * 0.08, lin([(0, dark(wall, 0.2), 0.35),
                                                                                (1, dark(wall, 0.2), 0)]), None))
    out.append(path(f"M{fmt(x + w * 0.9)} {fmt(y + h * 0.05)} l-14 40 l10 26 l-18 44", None, dark(wall, 0.35), 3))
    for i, (bx, by, bw, bh) in enumerate(boxes):
        frame = "#f4ead8" if time == "dusk" else "#8a7a8a"
        out.append(rect(bx, by, bw, bh, "none", "ink", 10))
        out.append(rect(bx, by, bw, bh, "none", frame, 5))
        out.append(seg(bx + bw / 2, by, bx + bw / 2, by + bh, frame, 6))
        out.append(seg(bx, by + bh * 0.45, bx + bw, by + bh * 0.45, frame, 6))
        out.append(rect(bx - 8, by + bh, bw + 16, 12, light(wall, 0.2), "ink", 3))
        if i in lit:
            out.append(rect(bx - 30, by + bh + 12, bw + 60, 60, rad([(0, LIT, 0.35), (1, LIT, 0)], 50, 0, 60), None))
    if door:
        dx, dw = x + w / 2 - w * 0.04, w * 0.08
        out.append(rect(dx - 14, y + h * 0.62 - 14, dw + 28, h * 0.38 + 14, dark(wall, 0.25), "ink"))
        out.append(rect(dx, y + h * 0.62, dw, h * 0.38, rad([(0, "#fff3c4"), (1, "#f0a84a")], 50, 70, 80), "ink"))
        out.append(seg(dx + dw / 2, y + h * 0.62, dx + dw / 2, y + h, "ink", 5))
    return group(out)


def lamp_post(x, ground, h, lit=True):
    """A courtyard lamp post standing at x on the ground line, h tall, with its warm pool of light."""
    top = ground - h
    out = []
    if lit:
        out.append(ellipse(x, ground, h * 0.45, h * 0.08, rad([(0, LIT, 0.55), (1, LIT, 0)]), None))
        out.append(circle(x, top + 40, h * 0.32, rad([(0, "#fff3c4", 0.55), (0.5, LIT, 0.2), (1, LIT, 0)]), None))
    out += [rect(x - 26, ground - 30, 52, 30, "#3a3440", "ink", 4, rx=6),
            rect(x - 10, top + 70, 20, h - 100, lin([(0, "#5a5464"), (1, "#2a2430")], 0, 0, 100, 0), "ink", 4),
            poly([(x - 44, top + 20), (x + 44, top + 20), (x + 30, top + 80), (x - 30, top + 80)],
                 "#fff3c4" if lit else "#8a8494", "ink", 4),
            poly([(x - 56, top + 22), (x, top - 16), (x + 56, top + 22)], "#3a3440", "ink", 4),
            rect(x - 34, top + 78, 68, 12, "#3a3440", "ink", 3)]
    return group(out)


def tree(cx, ground, s=1.0, color="#3f5a3a"):
    """A round courtyard tree, dark against the sky."""
    c = PAL.get(color, color)
    return group([rect(cx - 14 * s, ground - 200 * s, 28 * s, 200 * s, dark(c, 0.4), "ink", 4),
                  circle(cx - 60 * s, ground - 240 * s, 90 * s, dark(c, 0.1), "ink"),
                  circle(cx + 60 * s, ground - 250 * s, 95 * s, dark(c, 0.05), "ink"),
                  circle(cx, ground - 320 * s, 110 * s, c, "ink")])


def paper_sheet(x, y, w, h, angle=0, color="#fffaf0", lines=0):
    """A sheet of paper with a soft shadow, optionally ruled."""
    out = [rect(x + 8, y + 14, w, h, PAL["shadow"], None, rx=4, opacity=0.25), rect(x, y, w, h, color, "ink", 5, rx=4)]
    for i in range(lines):
        ly = y + h * 0.14 + i * (h * 0.78 / max(1, lines))
        out.append(seg(x + w * 0.08, ly, x + w * 0.92, ly, "#e6dccb", 3))
    body = group(out)
    if angle:
        return group([body], f"rotate({fmt(angle)} {fmt(x + w / 2)} {fmt(y + h / 2)})")
    return body


def envelope(cx, cy, w, h, angle=0):
    """A plain envelope, flap open, no name on it."""
    x, y = cx - w / 2, cy - h / 2
    body = group([rect(x + 6, y + 12, w, h, PAL["shadow"], None, rx=8, opacity=0.25),
                  rect(x, y, w, h, "#f6ecd4", "ink", 5, rx=8),
                  poly([(x, y), (cx, y + h * 0.55), (x + w, y)], "#efe2c6", "ink", 5),
                  poly([(x, y + h), (cx, y + h * 0.45), (x + w, y + h)], "none", "#d9c9a6", 3)])
    return group([body], f"rotate({fmt(angle)} {fmt(cx)} {fmt(cy)})")


def sketchbook(x, y, w, h, cover="red", label=True):
    """A closed sketchbook with a spiral binding at the top, seen from above."""
    c = PAL.get(cover, cover)
    out = [rect(x + 8, y + 14, w, h, PAL["shadow"], None, rx=12, opacity=0.25),
           rect(x, y, w, h, lin([(0, light(c, 0.15)), (1, dark(c, 0.2))], 0, 0, 40, 100), "ink", rx=12),
           rect(x + w * 0.06, y + h * 0.06, w * 0.88, h * 0.88, "none", light(c, 0.3), 4, rx=8)]
    for i in range(9):
        cx = x + w * (0.12 + i * 0.095)
        out.append(ellipse(cx, y + 2, 10, 18, "none", "#8a8494", 6))
    if label:
        out.append(rect(x + w * 0.2, y + h * 0.3, w * 0.6, h * 0.18, "#fffaf0", "ink", 4, rx=4))
    return group(out)


def rounded_frame(x, y, w, h, r, color, width):
    return path(round_rect_path(x, y, w, h, r), "none", color, width)


def ivy(x, y, w, h, seed=3, color="#4f7a3a"):
    """A patch of ivy climbing a wall from its foot at the bottom of the box."""
    rnd = random.Random(seed)
    out = []
    for _ in range(int(w * h / 900)):
        lx, ly = x + rnd.uniform(0, w), y + h - rnd.triangular(0, h, 0)
        out.append(circle(lx, ly, rnd.uniform(10, 16), dark(color, rnd.uniform(0, 0.3)), "ink", 2.5))
    return group(out)
