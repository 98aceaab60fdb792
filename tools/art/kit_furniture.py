"""Furniture parts of the art kit: drawers, cabinets, shelves, books, tables, desks, lockers, chests and plants.

Furniture is drawn straight on with a thin top face for depth. Every part that opens has an is_open form, drawn
over the same box, so a scene can swap the closed picture for the open one in place.
"""

import math
import random

from kit_core import (PAL, circle, dark, ellipse, fmt, group, light, lin, line, path, poly, rad, rect, seg, shadow,
                      shine, vgrad)
from kit_materials import metal, slab, tone, wood


def knob(cx, cy, kind="round", s=1.0, color="brass"):
    """A drawer or door knob: round, bar (a pull handle) or ring."""
    c = PAL.get(color, color)
    if kind == "bar":
        return group([rect(cx - 50 * s, cy - 9 * s, 100 * s, 18 * s, metal(color), "ink", line(0.7), rx=9 * s)])
    if kind == "ring":
        return group([circle(cx, cy - 4 * s, 8 * s, shine(c), "ink", line(0.6)),
                      circle(cx, cy + 14 * s, 18 * s, "none", "ink", line(1.8)),
                      circle(cx, cy + 14 * s, 18 * s, "none", c, line(0.9))])
    return circle(cx, cy, 15 * s, shine(c), "ink", line(0.8))


def drawer(x, y, w, h, t="wood", knob_kind="round", is_open=False, inside="#3a2416", depth=None):
    """A drawer front; open, it is pulled out below its slot showing its inside from above."""
    if not is_open:
        return group([slab(x, y, w, h, t, rx=5, vertical=False, seed=int(x + y)),
                      rect(x + 14, y + 12, w - 28, h - 24, "none", dark(tone(t), 0.25), line(0.5), rx=4),
                      knob(x + w / 2, y + h / 2, knob_kind, min(1.0, h / 90))])
    d = depth or h * 0.9
    out = [rect(x, y, w, h, "#24160e", "ink")]  # the empty slot
    # drawer box seen from above, pulled towards the viewer
    out.append(poly([(x - 10, y + h * 0.55), (x + w + 10, y + h * 0.55), (x + w + 30, y + h * 0.55 + d),
                     (x - 30, y + h * 0.55 + d)], wood(t, False), "ink"))
    out.append(poly([(x + 12, y + h * 0.62), (x + w - 12, y + h * 0.62), (x + w + 4, y + h * 0.55 + d - 14),
                     (x - 4, y + h * 0.55 + d - 14)], vgrad(dark(inside, 0.2), inside), "ink", line(0.6)))
    fy = y + h * 0.55 + d
    out.append(slab(x - 30, fy, w + 60, h, t, rx=5, vertical=False, seed=int(x)))
    out.append(knob(x + w / 2, fy + h / 2, knob_kind, min(1.0, h / 90)))
    return group(out)


def drawer_inside_box(x, y, w, h):
    """Where a drawer's contents sit when it is open (x, y, w, h as given to drawer): the centre of its floor."""
    return x + w / 2, y + h * 0.55 + h * 0.45


def cabinet(x, y, w, h, t="wood", doors=2, is_open=False, legs=True, knob_kind="round", glass_doors=False,
            inside="#3b2519", shelves=1, knob_left=False):
    """A cabinet with hinged doors, a top face and short legs; open, the doors stand aside and the inside shows.
    knob_left: a single door's knob on its left edge (hinged right), e.g. when the screen's edge cursor would
    cover a knob on the right."""
    out = []
    if legs:
        out.append(shadow(x + w / 2, y + h + 28, w * 0.55, 22))
        for lx in (x + 20, x + w - 48):
            out.append(rect(lx, y + h - 4, 28, 34, wood("dark"), "ink", line(0.7), rx=4))
    else:
        out.append(shadow(x + w / 2, y + h + 4, w * 0.55, 18))
    out.append(poly([(x - 14, y), (x + w + 14, y), (x + w + 4, y - 26), (x - 4, y - 26)], wood(t, False), "ink"))
    out.append(rect(x, y, w, h, wood(t), "ink"))
    m = 16
    if is_open:
        out.append(rect(x + m, y + m, w - 2 * m, h - 2 * m, vgrad(dark(inside, 0.3), inside), "ink", line(0.7)))
        for i in range(1, shelves + 1):
            sy = y + m + (h - 2 * m) * i / (shelves + 1)
            out.append(rect(x + m, sy, w - 2 * m, 14, wood(t, False), "ink", line(0.6)))
        dw = (w - 2 * m) / doors
        if doors == 2:
            out.append(poly([(x + m, y + m), (x - dw * 0.35, y - 10), (x - dw * 0.35, y + h + 10), (x + m, y + h - m)],
                            wood(t), "ink"))
            out.append(poly([(x + w - m, y + m), (x + w + dw * 0.35, y - 10), (x + w + dw * 0.35, y + h + 10),
                             (x + w - m, y + h - m)], wood(t), "ink"))
        else:
            out.append(poly([(x + m, y + m), (x - dw * 0.3, y - 14), (x - dw * 0.3, y + h + 14), (x + m, y + h - m)],
                            wood(t), "ink"))
        return group(out)
    dw = (w - 2 * m) / doors
    for i in range(doors):
        dx = x + m + i * dw
        if glass_doors:
            out.append(rect(dx + 2, y + m, dw - 4, h - 2 * m, wood(t), "ink", line(0.8), rx=4))
            out.append(rect(dx + 22, y + m + 22, dw - 44, h - 2 * m - 44,
                            lin([(0, "#d9eef2", 0.9), (0.5, "#a9d0d8", 0.75), (1, "#d9eef2", 0.9)], 0, 0, 100, 100),
                            "ink", line(0.6)))
        else:
            out.append(slab(dx + 2, y + m, dw - 4, h - 2 * m, t, rx=4, seed=i + int(x)))
            out.append(rect(dx + 22, y + m + 22, dw - 44, h - 2 * m - 44, "none", dark(tone(t), 0.25), line(0.5), rx=5))
        kx = dx + dw - 28 if ((doors == 1 and not knob_left) or (doors > 1 and i == 0)) else dx + 28
        out.append(knob(kx, y + h / 2, knob_kind, 0.9))
    return group(out)


def opened_door(x, y, w, h, t="wood"):
    """A small door at (x, y, w, h) swung open to the left: the dark inside and the door seen edge-on, for an
    overview that follows a compartment opened in its close-up."""
    return group([rect(x, y, w, h, rad([(0, "#4a3428"), (1, "#1a0f0a")], 50, 40, 80), "ink"),
                  poly([(x, y), (x - w * 0.14, y - h * 0.05), (x - w * 0.14, y + h * 1.05), (x, y + h)], wood(t), "ink")])


def chest_of_drawers(x, y, w, h, rows=3, t="wood", knob_kind="round", open_rows=(), legs=True):
    """A body with rows of drawers; rows listed in open_rows are drawn pulled out."""
    out = []
    if legs:
        out.append(shadow(x + w / 2, y + h + 28, w * 0.55, 22))
        for lx in (x + 20, x + w - 48):
            out.append(rect(lx, y + h - 4, 28, 34, wood("dark"), "ink", line(0.7), rx=4))
    out.append(poly([(x - 14, y), (x + w + 14, y), (x + w + 4, y - 26), (x - 4, y - 26)], wood(t, False), "ink"))
    out.append(rect(x, y, w, h, wood(t), "ink"))
    m = 16
    dh = (h - m) / rows
    for i in range(rows):
        if i not in open_rows:
            out.append(drawer(x + m, y + m + i * dh, w - 2 * m, dh - m, t, knob_kind))
    for i in open_rows:
        out.append(drawer(x + m, y + m + i * dh, w - 2 * m, dh - m, t, knob_kind, is_open=True))
    return group(out)


BOOK_COLORS = ["red", "blue", "green", "yellow", "teal", "purple", "orange", "wood_dark", "pink", "cream"]


def books(x, y, w, h, n=None, seed=3, colors=None, lean_last=True, letters=None):
    """A row of books standing on y + h, filling about width w. letters: optional spine glyphs, one per book."""
    from kit_font import text
    rnd = random.Random(seed)
    out = []
    bx = x
    i = 0
    cols = colors or BOOK_COLORS
    while bx < x + w - 20 and (n is None or i < n):
        bw = rnd.uniform(28, 48)
        bh = h * rnd.uniform(0.72, 1.0)
        c = PAL.get(cols[i % len(cols)] if colors else rnd.choice(cols), cols[i % len(cols)])
        top = y + h - bh
        out.append(rect(bx, top, bw, bh, lin([(0, light(c, 0.2)), (0.5, c), (1, dark(c, 0.2))], 0, 0, 100, 0),
                        "ink", line(0.7), rx=3))
        out.append(rect(bx + 4, top + bh * 0.12, bw - 8, 8, light(c, 0.5), None, opacity=0.8))
        out.append(rect(bx + 4, top + bh * 0.82, bw - 8, 8, light(c, 0.5), None, opacity=0.8))
        if letters and i < len(letters) and letters[i]:
            out.append(text(letters[i], bx + bw / 2, top + bh * 0.35, min(bw * 0.6, 30), "cream", None))
        bx += bw + 2
        i += 1
    if lean_last and bx < x + w - 40:
        c = PAL[rnd.choice(cols) if not colors else cols[i % len(cols)]]
        out.append(group([rect(0, -h * 0.85, 40, h * 0.85, lin([(0, light(c, 0.2)), (1, dark(c, 0.2))], 0, 0, 100, 0),
                                "ink", line(0.7), rx=3)], f"translate({fmt(bx + 6)} {fmt(y + h)}) rotate(18)"))
    return group(out)


def bookshelf(x, y, w, h, rows=4, t="wood", fill_rows=None, seed=5):
    """An open shelf unit; each row is filled with books unless fill_rows says otherwise (True/False per row)."""
    out = [shadow(x + w / 2, y + h + 6, w * 0.55, 22)]
    out.append(rect(x, y, w, h, wood(t), "ink"))
    m = 20
    rh = (h - m) / rows
    for r in range(rows):
        ry = y + m + r * rh
        out.append(rect(x + m, ry, w - 2 * m, rh - m, vgrad(dark(tone(t), 0.55), dark(tone(t), 0.35)), "ink",
                        line(0.6)))
        if fill_rows is None or (r < len(fill_rows) and fill_rows[r]):
            out.append(books(x + m + 6, ry + 14, (w - 2 * m) * 0.8, rh - m - 14, seed=seed + r))
    return group(out)


def shelf_unit(x, y, w, h, rows=3, t="wood", back=None):
    """An empty open shelf unit (things are drawn on it by the caller); returns the frame only.
    Use shelf_rows() to find where each row's floor lies."""
    out = [shadow(x + w / 2, y + h + 6, w * 0.55, 22), rect(x, y, w, h, wood(t), "ink")]
    m = 20
    rh = (h - m) / rows
    for r in range(rows):
        ry = y + m + r * rh
        out.append(rect(x + m, ry, w - 2 * m, rh - m, back or vgrad(dark(tone(t), 0.55), dark(tone(t), 0.3)),
                        "ink", line(0.6)))
    return group(out)


def shelf_rows(x, y, w, h, rows=3):
    """Floor line (y) of each row of a shelf_unit with the same box, top row first."""
    m = 20
    rh = (h - m) / rows
    return [y + m + r * rh + rh - m for r in range(rows)]


def table(x, y, w, h, t="wood", top=28, legs="four", cloth=None):
    """A table whose top surface is at y; h is the height down to the feet."""
    out = [shadow(x + w / 2, y + h, w * 0.55, 24)]
    if legs == "four":
        for lx in (x + 30, x + w - 60):
            out.append(rect(lx, y + top, 30, h - top, wood("dark"), "ink", line(0.8)))
        out.append(rect(x + 60, y + top, w - 120, 40, wood(t, False), "ink", line(0.7)))
    else:  # pedestal
        out.append(rect(x + w / 2 - 22, y + top, 44, h - top - 20, wood("dark"), "ink"))
        out.append(ellipse(x + w / 2, y + h - 14, w * 0.22, 16, wood("dark"), "ink"))
    out.append(poly([(x, y), (x + w, y), (x + w - 20, y - 30), (x + 20, y - 30)], wood(t, False), "ink"))
    out.append(rect(x - 4, y, w + 8, top, wood(t, False), "ink", rx=4))
    if cloth:
        c = PAL.get(cloth, cloth)
        out.append(path(f"M{fmt(x - 10)} {fmt(y - 4)} H{fmt(x + w + 10)} L{fmt(x + w + 20)} {fmt(y + top + 60)} "
                        f"Q{fmt(x + w / 2)} {fmt(y + top + 90)} {fmt(x - 20)} {fmt(y + top + 60)} Z",
                        vgrad(light(c, 0.1), dark(c, 0.1)), "ink"))
    return group(out)


def desk(x, y, w, h, t="wood", drawers=3, open_drawer=None, knob_kind="bar"):
    """A desk with a drawer pedestal on the right; top surface at y."""
    out = [shadow(x + w / 2, y + h, w * 0.55, 24)]
    pw = w * 0.38
    px = x + w - pw - 10
    out.append(rect(x + 20, y + 20, 34, h - 20, wood("dark"), "ink", line(0.8)))
    out.append(rect(px, y + 20, pw, h - 20, wood(t), "ink"))
    dh = (h - 40) / drawers
    for i in range(drawers):
        if i != open_drawer:
            out.append(drawer(px + 12, y + 32 + i * dh, pw - 24, dh - 12, t, knob_kind))
    if open_drawer is not None:
        out.append(drawer(px + 12, y + 32 + open_drawer * dh, pw - 24, dh - 12, t, knob_kind, is_open=True))
    out.append(poly([(x, y), (x + w, y), (x + w - 20, y - 30), (x + 20, y - 30)], wood(t, False), "ink"))
    out.append(rect(x - 4, y, w + 8, 30, wood(t, False), "ink", rx=4))
    return group(out)


def locker(x, y, w, h, color="blue", is_open=False, vents=True, inside="#2c2a2c"):
    """A tall metal locker; open, the door swings to the left showing the dark inside with a hook rail."""
    c = PAL.get(color, color)
    out = [shadow(x + w / 2, y + h + 4, w * 0.55, 18)]
    body = lin([(0, light(c, 0.15)), (0.5, c), (1, dark(c, 0.2))], 0, 0, 100, 0)
    out.append(rect(x, y, w, h, body, "ink", rx=6))
    if is_open:
        out.append(rect(x + 14, y + 14, w - 28, h - 28, vgrad(dark(inside, 0.3), inside), "ink", line(0.7)))
        out.append(rect(x + 14, y + h * 0.22, w - 28, 12, metal(), "ink", line(0.6)))
        out.append(poly([(x + 14, y + 14), (x - w * 0.3, y - 8), (x - w * 0.3, y + h + 8), (x + 14, y + h - 14)],
                        body, "ink"))
        return group(out)
    out.append(rect(x + 14, y + 14, w - 28, h - 28, body, "ink", line(0.8), rx=4))
    if vents:
        for i in range(5):
            vy = y + 60 + i * 26
            out.append(rect(x + w * 0.25, vy, w * 0.5, 10, dark(c, 0.45), None, rx=5))
    out.append(rect(x + w - 52, y + h * 0.45, 22, 80, metal(), "ink", line(0.7), rx=8))
    return group(out)


def chest(x, y, w, h, t="red", is_open=False, bands=True, inside="#2e1c12", lid_h=None):
    """A lidded box or treasure chest; open, the lid stands up behind it and the dark inside shows."""
    lh = lid_h or h * 0.32
    out = [shadow(x + w / 2, y + h + 6, w * 0.58, 20)]
    body_y = y + lh
    if is_open:
        out.append(path(f"M{fmt(x + 6)} {fmt(body_y)} L{fmt(x + 20)} {fmt(body_y - lh * 1.9)} "
                        f"H{fmt(x + w - 20)} L{fmt(x + w - 6)} {fmt(body_y)} Z", wood(t, False), "ink"))
        out.append(poly([(x + 24, body_y - 4), (x + w - 24, body_y - 4), (x + w - 8, body_y + 30),
                         (x + 8, body_y + 30)], vgrad(dark(inside, 0.2), inside), "ink", line(0.7)))
        out.append(rect(x, body_y + 26, w, h - lh - 26, wood(t), "ink", rx=6))
    else:
        out.append(rect(x, body_y, w, h - lh, wood(t), "ink", rx=6))
        out.append(path(f"M{fmt(x)} {fmt(body_y)} Q{fmt(x)} {fmt(y)} {fmt(x + 30)} {fmt(y)} H{fmt(x + w - 30)} "
                        f"Q{fmt(x + w)} {fmt(y)} {fmt(x + w)} {fmt(body_y)} Z", wood(t, False), "ink"))
    if bands:
        for bx in (x + w * 0.18, x + w * 0.82):
            top = y if not is_open else body_y + 26
            out.append(rect(bx - 12, top, 24, y + h - top, metal("brass"), "ink", line(0.6)))
    return group(out)


def cardboard_box(x, y, w, h, is_open=False, label=None):
    """A cardboard box with tape; open, its flaps fold outwards."""
    c = "#c99a62"
    out = [shadow(x + w / 2, y + h + 4, w * 0.58, 18), rect(x, y, w, h, wood(c), "ink")]
    if is_open:
        out.append(poly([(x, y), (x - w * 0.18, y - h * 0.25), (x + w * 0.35, y - h * 0.2), (x + w * 0.5, y)],
                        light(c, 0.1), "ink"))
        out.append(poly([(x + w, y), (x + w * 1.18, y - h * 0.25), (x + w * 0.65, y - h * 0.2), (x + w * 0.5, y)],
                        dark(c, 0.05), "ink"))
        out.append(rect(x + 10, y - 2, w - 20, 26, "#3a2416", None))
    else:
        out.append(rect(x + w / 2 - 24, y, 48, h * 0.4, "#e5c48f", "ink", line(0.5)))
        out.append(seg(x, y + 4, x + w, y + 4, "ink", line(0.6)))
    if label:
        from kit_font import text
        out.append(rect(x + w * 0.25, y + h * 0.55, w * 0.5, h * 0.25, PAL["paper"], "ink", line(0.5)))
        out.append(text(label, x + w / 2, y + h * 0.6, h * 0.13))
    return group(out)


def pot(cx, base_y, w, h, color="#c8714a"):
    """A flower pot standing on base_y."""
    c = PAL.get(color, color)
    return group([
        path(f"M{fmt(cx - w / 2)} {fmt(base_y - h)} H{fmt(cx + w / 2)} L{fmt(cx + w * 0.38)} {fmt(base_y)} "
             f"H{fmt(cx - w * 0.38)} Z", lin([(0, light(c, 0.15)), (1, dark(c, 0.2))], 0, 0, 100, 0), "ink"),
        rect(cx - w / 2 - 8, base_y - h - 4, w + 16, h * 0.22, lin([(0, light(c, 0.2)), (1, dark(c, 0.1))]), "ink",
             rx=4)])


def plant(cx, base_y, s=1.0, kind="leafy", pot_color="#c8714a", flower="red"):
    """A potted plant: leafy, tall (a floor plant), cactus, flower or sprout (a small wilted-looking shoot)."""
    g, gd = PAL["green"], PAL["green_dark"]
    out = [shadow(cx, base_y, 80 * s, 14 * s)]
    pw, ph = 120 * s, 110 * s
    top = base_y - ph
    if kind == "tall":
        pw, ph = 170 * s, 150 * s
        top = base_y - ph
        rnd = random.Random(11)
        for i in range(13):
            a = -80 + i * 13.3 + rnd.uniform(-5, 5)
            ln = (230 + rnd.uniform(0, 200) - abs(a) * 1.2) * s
            r = math.radians(a - 90)
            tx, ty = cx + math.cos(r) * ln * 0.75, top + math.sin(r) * ln
            out.append(path(f"M{fmt(cx + (a / 80) * 20 * s)} {fmt(top + 6)} Q{fmt(cx + (tx - cx) * 0.3)} "
                            f"{fmt(top + (ty - top) * 0.6)} {fmt(tx)} {fmt(ty + 30 * s)}", None, gd, line(0.9)))
            out.append(_leaf(tx, ty, 62 * s, a * 1.1, g if i % 2 else light(g, 0.14)))
    elif kind == "cactus":
        out.append(rect(cx - 35 * s, top - 220 * s, 70 * s, 240 * s, lin([(0, light(g, 0.1)), (1, gd)], 0, 0, 100, 0),
                        "ink", rx=35 * s))
        out.append(path(f"M{fmt(cx - 30 * s)} {fmt(top - 100 * s)} H{fmt(cx - 80 * s)} V{fmt(top - 170 * s)}",
                        None, "ink", 22 * s + 2 * line()))
        out.append(path(f"M{fmt(cx - 30 * s)} {fmt(top - 100 * s)} H{fmt(cx - 80 * s)} V{fmt(top - 170 * s)}",
                        None, g, 22 * s))
        for i in range(5):
            out.append(seg(cx - 10 * s + i * 5 * s, top - 200 * s + i * 40 * s, cx - 4 * s + i * 5 * s,
                           top - 190 * s + i * 40 * s, "cream", line(0.5)))
    elif kind == "flower":
        fc = PAL.get(flower, flower)
        for i, a in enumerate((-30, 0, 30)):
            r = math.radians(a - 90)
            tx, ty = cx + math.cos(r) * 120 * s, top + math.sin(r) * 150 * s
            out.append(seg(cx, top, tx, ty, gd, line(1.0)))
            out.append(_leaf(cx + (tx - cx) * 0.5 + 20 * s, top + (ty - top) * 0.5, 34 * s, a + 40, g))
            for p in range(5):
                pa = p * math.pi * 2 / 5
                out.append(circle(tx + math.cos(pa) * 18 * s, ty + math.sin(pa) * 18 * s, 15 * s, fc, "ink",
                                  line(0.5)))
            out.append(circle(tx, ty, 11 * s, PAL["yellow"], "ink", line(0.5)))
    elif kind == "sprout":
        out.append(path(f"M{fmt(cx)} {fmt(top)} Q{fmt(cx + 10 * s)} {fmt(top - 60 * s)} {fmt(cx - 20 * s)} "
                        f"{fmt(top - 90 * s)}", None, gd, line(1.0)))
        out.append(_leaf(cx - 28 * s, top - 92 * s, 26 * s, 150, "#a8a24a"))
        out.append(_leaf(cx + 6 * s, top - 60 * s, 22 * s, 60, "#a8a24a"))
    else:
        for i, a in enumerate((-70, -40, -15, 15, 40, 70, -5)):
            r = math.radians(a - 90)
            ln = (150 if i < 6 else 170) * s
            tx, ty = cx + math.cos(r) * ln, top + math.sin(r) * ln * 0.9
            out.append(_leaf(tx, ty, 58 * s, a, g if i % 2 else light(g, 0.12)))
    out.append(pot(cx, base_y, pw, ph, pot_color))
    return group(out)


def _leaf(cx, cy, s, angle, color):
    """One leaf centred at (cx, cy), s long, pointing along angle (degrees, 0 = up)."""
    d = "M0 1 C-0.55 0.5 -0.55 -0.45 0 -1 C0.55 -0.45 0.55 0.5 0 1 Z M0 0.9 L0 -0.8"
    w = line() / s
    return (f'<path transform="translate({fmt(cx)} {fmt(cy)}) rotate({fmt(angle)}) scale({fmt(s * 0.8)} {fmt(s)})"'
            f' d="{d}" fill="{color}" stroke="{PAL["ink"]}" stroke-width="{fmt(w * 1.4)}" stroke-linejoin="round"/>')


def leaf(cx, cy, s, angle=0, color="green"):
    return _leaf(cx, cy, s, angle, PAL.get(color, color))


def rad_glow(cx, cy, r, color="#fff3c4", opacity=0.5):
    """A soft round light spot (lamp light, sparkle base)."""
    return circle(cx, cy, r, rad([(0, color, opacity), (1, color, 0)]), None)


def sparkle(cx, cy, s=1.0):
    """A small four-point glint that marks something worth a tap."""
    d = (f"M{fmt(cx)} {fmt(cy - 28 * s)} Q{fmt(cx + 4 * s)} {fmt(cy - 4 * s)} {fmt(cx + 28 * s)} {fmt(cy)} "
         f"Q{fmt(cx + 4 * s)} {fmt(cy + 4 * s)} {fmt(cx)} {fmt(cy + 28 * s)} Q{fmt(cx - 4 * s)} {fmt(cy + 4 * s)} "
         f"{fmt(cx - 28 * s)} {fmt(cy)} Q{fmt(cx - 4 * s)} {fmt(cy - 4 * s)} {fmt(cx)} {fmt(cy - 28 * s)} Z")
    return group([rad_glow(cx, cy, 40 * s, "#fff6c8", 0.7), path(d, "#fffbe8", "ink", line(0.4))])
