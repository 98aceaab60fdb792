"""Motifs of the art kit that clues and dials are made of: fruit, weather, animals, bust silhouettes, fabric
patterns, paint swatches, dice faces and the small lock tags (pictograms) that tie a clue to its lock.

Every motif is drawn centred on (cx, cy) inside a box of size s, so one call serves a dial face, a clue card or a
button cap.
"""

import math

from kit_core import PAL, circle, dark, ellipse, fmt, group, light, line, path, poly, rect, seg, shine
from kit_font import symbol


# --- fruit ---------------------------------------------------------------------------------------------------

def fruit(kind, cx, cy, s):
    r = s * 0.36
    if kind == "apple":
        return group([path(f"M{fmt(cx)} {fmt(cy - r * 0.7)} C{fmt(cx + r * 1.2)} {fmt(cy - r * 1.2)} "
                           f"{fmt(cx + r * 1.3)} {fmt(cy + r * 0.9)} {fmt(cx)} {fmt(cy + r)} C{fmt(cx - r * 1.3)} "
                           f"{fmt(cy + r * 0.9)} {fmt(cx - r * 1.2)} {fmt(cy - r * 1.2)} {fmt(cx)} {fmt(cy - r * 0.7)} Z",
                           shine(PAL["red"]), "ink"),
                      seg(cx, cy - r * 0.7, cx + r * 0.15, cy - r * 1.2, "wood_dark", line(1.1)),
                      _leaf_small(cx + r * 0.45, cy - r * 1.05, r * 0.35, 60)])
    if kind == "pear":
        return group([path(f"M{fmt(cx)} {fmt(cy - r * 1.1)} C{fmt(cx + r * 0.5)} {fmt(cy - r * 1.1)} "
                           f"{fmt(cx + r * 0.4)} {fmt(cy - r * 0.2)} {fmt(cx + r * 0.85)} {fmt(cy + r * 0.3)} "
                           f"C{fmt(cx + r * 1.2)} {fmt(cy + r * 1.1)} {fmt(cx - r * 1.2)} {fmt(cy + r * 1.1)} "
                           f"{fmt(cx - r * 0.85)} {fmt(cy + r * 0.3)} C{fmt(cx - r * 0.4)} {fmt(cy - r * 0.2)} "
                           f"{fmt(cx - r * 0.5)} {fmt(cy - r * 1.1)} {fmt(cx)} {fmt(cy - r * 1.1)} Z",
                           shine("#b8c94a"), "ink"),
                      seg(cx, cy - r * 1.1, cx - r * 0.1, cy - r * 1.45, "wood_dark", line(1.1))])
    if kind == "grapes":
        out = [seg(cx, cy - r * 1.1, cx + r * 0.2, cy - r * 1.4, "wood_dark", line(1.1)),
               _leaf_small(cx - r * 0.45, cy - r * 1.1, r * 0.35, -60)]
        for row, n in enumerate((3, 3, 2, 1)):
            for i in range(n):
                gx = cx + (i - (n - 1) / 2) * r * 0.55
                gy = cy - r * 0.75 + row * r * 0.5
                out.append(circle(gx, gy, r * 0.3, shine(PAL["purple"]), "ink", line(0.7)))
        return group(out)
    if kind == "lemon":
        return group([ellipse(cx, cy, r * 1.05, r * 0.75, shine(PAL["yellow"]), "ink"),
                      ellipse(cx - r * 1.02, cy, r * 0.14, r * 0.12, PAL["yellow"], "ink", line(0.7)),
                      ellipse(cx + r * 1.02, cy, r * 0.14, r * 0.12, PAL["yellow"], "ink", line(0.7))])
    if kind == "cherry":
        return group([path(f"M{fmt(cx - r * 0.5)} {fmt(cy + r * 0.3)} Q{fmt(cx - r * 0.2)} {fmt(cy - r * 0.8)} "
                           f"{fmt(cx + r * 0.2)} {fmt(cy - r * 1.2)} Q{fmt(cx + r * 0.4)} {fmt(cy - r * 0.5)} "
                           f"{fmt(cx + r * 0.55)} {fmt(cy + r * 0.2)}", None, PAL["green_dark"], line(1.1)),
                      circle(cx - r * 0.5, cy + r * 0.55, r * 0.45, shine(PAL["red"]), "ink"),
                      circle(cx + r * 0.55, cy + r * 0.45, r * 0.45, shine(PAL["red"]), "ink")])
    raise KeyError(kind)


def _leaf_small(cx, cy, s, angle, color=None):
    d = "M0 1 C-0.7 0.5 -0.7 -0.45 0 -1 C0.7 -0.45 0.7 0.5 0 1 Z"
    w = line() / s
    return (f'<path transform="translate({fmt(cx)} {fmt(cy)}) rotate({fmt(angle)}) scale({fmt(s)})" d="{d}" '
            f'fill="{color or PAL["green"]}" stroke="{PAL["ink"]}" stroke-width="{fmt(w)}" stroke-linejoin="round"/>')


# --- weather, sky and animals ---------------------------------------------------------------------------------

def weather(kind, cx, cy, s):
    r = s * 0.36
    if kind == "sun":
        out = []
        for i in range(8):
            a = i * math.pi / 4
            out.append(seg(cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.8, cx + math.cos(a) * r * 1.25,
                           cy + math.sin(a) * r * 1.25, PAL["orange"], line(1.4)))
        out.append(circle(cx, cy, r * 0.65, shine(PAL["yellow"]), "ink"))
        return group(out)
    if kind == "cloud":
        return cloud(cx, cy, s * 0.9, "#f4f6f8")
    if kind == "rain":
        out = [cloud(cx, cy - r * 0.35, s * 0.75, "#c9d3dc")]
        for i in (-1, 0, 1):
            out.append(symbol("drop", cx + i * r * 0.55, cy + r * 0.75, r * 0.22, PAL["blue"], "ink", line(0.6)))
        return group(out)
    if kind == "moon":
        return symbol("moon", cx, cy, r, PAL["yellow"])
    raise KeyError(kind)


def cloud(cx, cy, s, color="#f4f6f8"):
    r = s * 0.36
    d = (f"M{fmt(cx - r * 1.05)} {fmt(cy + r * 0.45)} A{fmt(r * 0.45)} {fmt(r * 0.45)} 0 0 1 {fmt(cx - r * 0.75)} "
         f"{fmt(cy - r * 0.25)} A{fmt(r * 0.55)} {fmt(r * 0.55)} 0 0 1 {fmt(cx + r * 0.15)} {fmt(cy - r * 0.55)} "
         f"A{fmt(r * 0.5)} {fmt(r * 0.5)} 0 0 1 {fmt(cx + r * 0.95)} {fmt(cy - r * 0.05)} A{fmt(r * 0.4)} "
         f"{fmt(r * 0.4)} 0 0 1 {fmt(cx + r * 1.05)} {fmt(cy + r * 0.45)} Z")
    return path(d, color, "ink")


def fish(cx, cy, s, color="blue"):
    r = s * 0.36
    c = PAL.get(color, color)
    return group([path(f"M{fmt(cx - r)} {fmt(cy)} Q{fmt(cx - r * 0.1)} {fmt(cy - r * 0.75)} {fmt(cx + r * 0.6)} "
                       f"{fmt(cy)} Q{fmt(cx - r * 0.1)} {fmt(cy + r * 0.75)} {fmt(cx - r)} {fmt(cy)} Z", shine(c), "ink"),
                  poly([(cx + r * 0.5, cy), (cx + r * 1.1, cy - r * 0.5), (cx + r * 1.1, cy + r * 0.5)], c, "ink"),
                  circle(cx - r * 0.55, cy - r * 0.1, r * 0.1, "ink", None)])


def bird(cx, cy, s, color="red"):
    r = s * 0.36
    c = PAL.get(color, color)
    return group([ellipse(cx, cy + r * 0.1, r * 0.85, r * 0.6, shine(c), "ink"),
                  circle(cx + r * 0.7, cy - r * 0.35, r * 0.38, shine(c), "ink"),
                  poly([(cx + r * 1.05, cy - r * 0.4), (cx + r * 1.4, cy - r * 0.28), (cx + r * 1.02, cy - r * 0.16)],
                       PAL["orange"], "ink", line(0.6)),
                  circle(cx + r * 0.8, cy - r * 0.42, r * 0.07, "ink", None),
                  path(f"M{fmt(cx - r * 0.3)} {fmt(cy)} Q{fmt(cx)} {fmt(cy - r * 0.6)} {fmt(cx + r * 0.3)} "
                       f"{fmt(cy - r * 0.05)} Z", dark(c, 0.2), "ink", line(0.6)),
                  poly([(cx - r * 0.8, cy + r * 0.05), (cx - r * 1.3, cy - r * 0.3), (cx - r * 1.2, cy + r * 0.35)],
                       dark(c, 0.15), "ink", line(0.7))])


def owl(cx, cy, s, color="#b8b2a6", wings_open=False):
    r = s * 0.36
    c = PAL.get(color, color)
    out = []
    if wings_open:
        for sx in (-1, 1):
            out.append(path(f"M{fmt(cx + sx * r * 0.5)} {fmt(cy - r * 0.2)} Q{fmt(cx + sx * r * 1.6)} "
                            f"{fmt(cy - r * 0.9)} {fmt(cx + sx * r * 1.5)} {fmt(cy + r * 0.4)} Q{fmt(cx + sx * r)} "
                            f"{fmt(cy + r * 0.2)} {fmt(cx + sx * r * 0.5)} {fmt(cy + r * 0.6)} Z", dark(c, 0.1), "ink"))
    out += [ellipse(cx, cy + r * 0.15, r * 0.7, r * 0.85, shine(c, 0.2), "ink"),
            poly([(cx - r * 0.55, cy - r * 0.45), (cx - r * 0.45, cy - r * 0.95), (cx - r * 0.2, cy - r * 0.6)],
                 c, "ink", line(0.7)),
            poly([(cx + r * 0.55, cy - r * 0.45), (cx + r * 0.45, cy - r * 0.95), (cx + r * 0.2, cy - r * 0.6)],
                 c, "ink", line(0.7)),
            circle(cx - r * 0.27, cy - r * 0.25, r * 0.22, light(c, 0.5), "ink", line(0.7)),
            circle(cx + r * 0.27, cy - r * 0.25, r * 0.22, light(c, 0.5), "ink", line(0.7)),
            circle(cx - r * 0.27, cy - r * 0.25, r * 0.09, "ink", None),
            circle(cx + r * 0.27, cy - r * 0.25, r * 0.09, "ink", None),
            poly([(cx - r * 0.08, cy - r * 0.05), (cx + r * 0.08, cy - r * 0.05), (cx, cy + r * 0.12)],
                 PAL["orange"], "ink", line(0.5))]
    return group(out)


def picture_motif(kind, cx, cy, s):
    """The five picture dials of the sharpener lock and the mobile: star, moon, fish, bird, leaf."""
    r = s * 0.36
    if kind == "star":
        return symbol("star", cx, cy, r, PAL["yellow"])
    if kind == "moon":
        return symbol("moon", cx, cy, r, PAL["yellow"])
    if kind == "fish":
        return fish(cx, cy, s)
    if kind == "bird":
        return bird(cx, cy, s)
    if kind == "leaf":
        return group([_leaf_small(cx, cy, r * 0.9, 35, PAL["green"]),
                      seg(cx - r * 0.5, cy + r * 0.7, cx + r * 0.45, cy - r * 0.6, PAL["green_dark"], line(0.7))])
    if kind == "sun":
        return weather("sun", cx, cy, s)
    if kind == "cloud":
        return cloud(cx, cy, s)
    raise KeyError(kind)


# --- busts ---------------------------------------------------------------------------------------------------

def bust(kind, cx, cy, s, color="#f4f1ea", outline="ink", silhouette=False):
    """Head-and-shoulders of a plaster bust, recognisable by its hair or hat: Venus (bun), David (curls, head
    turned), Hermes (winged hat), Agrippa (short hair), Medici (crested helmet)."""
    r = s * 0.36
    f = dark(color, 0.6) if silhouette else color
    o = outline
    hx = cx + (r * 0.12 if kind == "David" else 0)
    out = [path(f"M{fmt(cx - r)} {fmt(cy + r * 1.1)} Q{fmt(cx - r * 0.9)} {fmt(cy + r * 0.35)} {fmt(cx - r * 0.25)} "
                f"{fmt(cy + r * 0.25)} H{fmt(cx + r * 0.25)} Q{fmt(cx + r * 0.9)} {fmt(cy + r * 0.35)} {fmt(cx + r)} "
                f"{fmt(cy + r * 1.1)} Z", f, o),
           rect(cx - r * 0.18, cy + r * 0.05, r * 0.36, r * 0.35, f, o, line(0.8)),
           ellipse(hx, cy - r * 0.3, r * 0.42, r * 0.52, f, o)]
    hair = dark(f, 0.12)
    if kind == "Venus":
        out.append(path(f"M{fmt(hx - r * 0.44)} {fmt(cy - r * 0.3)} Q{fmt(hx - r * 0.4)} {fmt(cy - r * 0.9)} "
                        f"{fmt(hx)} {fmt(cy - r * 0.85)} Q{fmt(hx + r * 0.4)} {fmt(cy - r * 0.9)} {fmt(hx + r * 0.44)} "
                        f"{fmt(cy - r * 0.3)} Q{fmt(hx)} {fmt(cy - r * 0.65)} {fmt(hx - r * 0.44)} {fmt(cy - r * 0.3)} Z",
                        hair, o, line(0.8)))
        out.append(circle(hx, cy - r * 1.0, r * 0.22, hair, o, line(0.8)))
    elif kind == "David":
        for i in range(5):
            out.append(circle(hx - r * 0.36 + i * r * 0.18, cy - r * 0.72 + (i % 2) * r * 0.06, r * 0.14, hair, o,
                              line(0.6)))
    elif kind == "Hermes":
        out.append(path(f"M{fmt(hx - r * 0.55)} {fmt(cy - r * 0.5)} Q{fmt(hx)} {fmt(cy - r * 1.15)} {fmt(hx + r * 0.55)} "
                        f"{fmt(cy - r * 0.5)} Z", hair, o, line(0.8)))
        for sx in (-1, 1):
            out.append(path(f"M{fmt(hx + sx * r * 0.45)} {fmt(cy - r * 0.6)} L{fmt(hx + sx * r * 0.95)} "
                            f"{fmt(cy - r * 1.05)} L{fmt(hx + sx * r * 0.85)} {fmt(cy - r * 0.75)} L{fmt(hx + sx * r)} "
                            f"{fmt(cy - r * 0.7)} L{fmt(hx + sx * r * 0.55)} {fmt(cy - r * 0.45)} Z", hair, o, line(0.7)))
    elif kind == "Agrippa":
        out.append(path(f"M{fmt(hx - r * 0.43)} {fmt(cy - r * 0.35)} Q{fmt(hx - r * 0.4)} {fmt(cy - r * 0.82)} "
                        f"{fmt(hx)} {fmt(cy - r * 0.82)} Q{fmt(hx + r * 0.4)} {fmt(cy - r * 0.82)} {fmt(hx + r * 0.43)} "
                        f"{fmt(cy - r * 0.35)} L{fmt(hx + r * 0.3)} {fmt(cy - r * 0.55)} H{fmt(hx - r * 0.3)} Z",
                        hair, o, line(0.8)))
    elif kind == "Medici":
        out.append(path(f"M{fmt(hx - r * 0.48)} {fmt(cy - r * 0.25)} Q{fmt(hx - r * 0.5)} {fmt(cy - r * 0.9)} "
                        f"{fmt(hx)} {fmt(cy - r * 0.9)} Q{fmt(hx + r * 0.5)} {fmt(cy - r * 0.9)} {fmt(hx + r * 0.48)} "
                        f"{fmt(cy - r * 0.25)} H{fmt(hx + r * 0.3)} V{fmt(cy - r * 0.45)} H{fmt(hx - r * 0.3)} "
                        f"V{fmt(cy - r * 0.25)} Z", hair, o, line(0.8)))
        out.append(path(f"M{fmt(hx - r * 0.1)} {fmt(cy - r * 0.88)} Q{fmt(hx + r * 0.3)} {fmt(cy - r * 1.45)} "
                        f"{fmt(hx + r * 0.75)} {fmt(cy - r * 1.1)} Q{fmt(hx + r * 0.3)} {fmt(cy - r * 1.1)} "
                        f"{fmt(hx + r * 0.2)} {fmt(cy - r * 0.85)} Z", hair, o, line(0.7)))
    if not silhouette:
        out.append(seg(hx - r * 0.2, cy - r * 0.32, hx - r * 0.06, cy - r * 0.32, "#a9a294", line(0.6)))
        out.append(seg(hx + r * 0.06, cy - r * 0.32, hx + r * 0.2, cy - r * 0.32, "#a9a294", line(0.6)))
        out.append(path(f"M{fmt(hx)} {fmt(cy - r * 0.28)} L{fmt(hx + r * 0.05)} {fmt(cy - r * 0.12)} H{fmt(hx - r * 0.03)}",
                        None, "#a9a294", line(0.6)))
    return group(out)


def rosette(cx, cy, s, medal="gold"):
    c = {"gold": PAL["yellow"], "silver": "#d9dadc", "bronze": "#c98a52"}[medal]
    out = [poly([(cx - s * 0.2, cy), (cx - s * 0.32, cy + s * 0.6), (cx - s * 0.12, cy + s * 0.5),
                 (cx, cy + s * 0.62), (cx + s * 0.05, cy)], PAL["red"], "ink", line(0.6)),
           poly([(cx + s * 0.2, cy), (cx + s * 0.32, cy + s * 0.6), (cx + s * 0.12, cy + s * 0.5),
                 (cx, cy + s * 0.62), (cx - s * 0.05, cy)], PAL["blue"], "ink", line(0.6))]
    pts = []
    for i in range(24):
        a = i * math.pi / 12
        rr = s * (0.34 if i % 2 == 0 else 0.28)
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    out.append(poly(pts, c, "ink", line(0.6)))
    out.append(circle(cx, cy, s * 0.18, shine(c), "ink", line(0.6)))
    return group(out)


# --- fabric, paint, dice ---------------------------------------------------------------------------------------

def fabric_swatch(kind, cx, cy, s, base="#f3e3c3"):
    """A square of cloth: polka dots, stripes, check, plain or flowers (each with its own colours)."""
    h = s * 0.42
    x, y = cx - h, cy - h
    col = {"polka dots": "#e98ea0", "stripes": "#4f80b8", "check": "#d4573f", "plain": "#8fbf6a",
           "flowers": "#f3c24f"}[kind]
    out = [rect(x, y, 2 * h, 2 * h, base if kind != "plain" else col, "ink", rx=h * 0.12)]
    if kind == "polka dots":
        for i in range(3):
            for j in range(3):
                out.append(circle(x + h * (0.4 + i * 0.6), y + h * (0.4 + j * 0.6) + (i % 2) * h * 0.12, h * 0.13,
                                  col, None))
    elif kind == "stripes":
        for i in range(4):
            out.append(rect(x + h * (0.12 + i * 0.5), y + 2, h * 0.22, 2 * h - 4, col, None))
    elif kind == "check":
        for i in range(4):
            out.append(rect(x + h * (0.12 + i * 0.5), y + 2, h * 0.2, 2 * h - 4, col, None, opacity=0.55))
            out.append(rect(x + 2, y + h * (0.12 + i * 0.5), 2 * h - 4, h * 0.2, col, None, opacity=0.55))
    elif kind == "flowers":
        for fx, fy in ((0.55, 0.55), (1.45, 0.8), (0.8, 1.45)):
            for p in range(5):
                a = p * math.pi * 2 / 5
                out.append(circle(x + h * fx + math.cos(a) * h * 0.17, y + h * fy + math.sin(a) * h * 0.17,
                                  h * 0.13, PAL["pink"], None))
            out.append(circle(x + h * fx, y + h * fy, h * 0.09, col, None))
    out.append(rect(x, y, 2 * h, 2 * h, "none", "ink", rx=h * 0.12))
    return group(out)


PAINTS = {"red": PAL["red"], "yellow": PAL["yellow"], "blue": PAL["blue"], "white": "#fbf8f0", "black": "#2f2a28",
          "green": PAL["green"], "orange": PAL["orange"], "pink": PAL["pink"], "light blue": "#9fd0ea",
          "purple": PAL["purple"]}


def paint_blob(cx, cy, s, color):
    """A glossy blob of paint (palette wells, chart blobs, chalk-colour dials)."""
    c = PAINTS.get(color, PAL.get(color, color))
    r = s * 0.36
    d = (f"M{fmt(cx - r)} {fmt(cy)} C{fmt(cx - r)} {fmt(cy - r * 0.9)} {fmt(cx - r * 0.2)} {fmt(cy - r)} {fmt(cx)} "
         f"{fmt(cy - r * 0.95)} C{fmt(cx + r * 0.7)} {fmt(cy - r * 1.05)} {fmt(cx + r * 1.05)} {fmt(cy - r * 0.4)} "
         f"{fmt(cx + r)} {fmt(cy + r * 0.1)} C{fmt(cx + r * 0.95)} {fmt(cy + r * 0.8)} {fmt(cx + r * 0.3)} "
         f"{fmt(cy + r)} {fmt(cx - r * 0.1)} {fmt(cy + r * 0.95)} C{fmt(cx - r * 0.7)} {fmt(cy + r * 0.9)} "
         f"{fmt(cx - r)} {fmt(cy + r * 0.6)} {fmt(cx - r)} {fmt(cy)} Z")
    return group([path(d, shine(c, 0.2), "ink"),
                  ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.22, r * 0.12, "#ffffff", None, opacity=0.6)])


# --- colour stamps: the second cue beside every colour of a clue --------------------------------------------------

# One shape per paint colour, the same wherever the colour is a clue or an input (pins and dial rims, petals and
# buttons, the mixing chart and the palette wells), so the colour clues read in greyscale and for colour-blind players.
STAMPS = {"red": "heart", "blue": "drop", "yellow": "star", "white": "diamond", "black": "cross"}


def stamp_shape(kind, cx, cy, s, fill="ink", stroke="#fffaf0", sw=None):
    """The stamp of a kind, centred on (cx, cy) in a box of size s: heart, drop, star, diamond or cross."""
    r = s / 2
    sw = line(0.5) if sw is None else sw
    if kind == "heart":
        d = (f"M{fmt(cx)} {fmt(cy + r * 0.85)} C{fmt(cx - r * 1.25)} {fmt(cy - r * 0.05)} {fmt(cx - r * 0.7)} "
             f"{fmt(cy - r * 1.05)} {fmt(cx)} {fmt(cy - r * 0.45)} C{fmt(cx + r * 0.7)} {fmt(cy - r * 1.05)} "
             f"{fmt(cx + r * 1.25)} {fmt(cy - r * 0.05)} {fmt(cx)} {fmt(cy + r * 0.85)} Z")
        return path(d, fill, stroke, sw)
    if kind == "drop":
        d = (f"M{fmt(cx)} {fmt(cy - r)} C{fmt(cx + r * 0.35)} {fmt(cy - r * 0.45)} {fmt(cx + r * 0.75)} "
             f"{fmt(cy - r * 0.05)} {fmt(cx + r * 0.75)} {fmt(cy + r * 0.35)} A{fmt(r * 0.75)} {fmt(r * 0.65)} 0 0 1 "
             f"{fmt(cx - r * 0.75)} {fmt(cy + r * 0.35)} C{fmt(cx - r * 0.75)} {fmt(cy - r * 0.05)} "
             f"{fmt(cx - r * 0.35)} {fmt(cy - r * 0.45)} {fmt(cx)} {fmt(cy - r)} Z")
        return path(d, fill, stroke, sw)
    if kind == "star":
        pts = [(cx + math.cos(-math.pi / 2 + i * math.pi / 5) * (r if i % 2 == 0 else r * 0.45),
                cy + math.sin(-math.pi / 2 + i * math.pi / 5) * (r if i % 2 == 0 else r * 0.45)) for i in range(10)]
        return poly(pts, fill, stroke, sw)
    if kind == "diamond":
        return poly([(cx, cy - r), (cx + r * 0.75, cy), (cx, cy + r), (cx - r * 0.75, cy)], fill, stroke, sw)
    if kind == "cross":
        w = r * 0.32
        return poly([(cx - r, cy - r + w), (cx - r + w, cy - r), (cx, cy - w), (cx + r - w, cy - r), (cx + r, cy - r + w),
                     (cx + w, cy), (cx + r, cy + r - w), (cx + r - w, cy + r), (cx, cy + w), (cx - r + w, cy + r),
                     (cx - r, cy + r - w), (cx - w, cy)], fill, stroke, sw)
    raise ValueError(f"no stamp {kind!r}")


def colour_stamp(colour, cx, cy, s, **kw):
    """The stamp of a paint colour (STAMPS), in ink with a light edge so it reads on light and dark paint alike."""
    return stamp_shape(STAMPS[colour], cx, cy, s, **kw)


def dice_face(cx, cy, s, pips):
    h = s * 0.4
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
             6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[pips]
    out = [rect(cx - h, cy - h, 2 * h, 2 * h, "#fbf8f0", "ink", rx=h * 0.28)]
    for px, py in spots:
        out.append(circle(cx + px * h * 0.5, cy + py * h * 0.5, h * 0.16, PAL["red"] if pips == 1 else "ink", None))
    return group(out)


def hand(cx, cy, s, fingers, color="#f4f1ea"):
    """A plaster hand held up, showing 0 (fist), 1, 3 or 5 fingers."""
    r = s * 0.36
    out = [rect(cx - r * 0.22, cy + r * 0.45, r * 0.44, r * 0.6, color, "ink", line(0.8)),
           rect(cx - r * 0.45, cy - r * 0.15, r * 0.9, r * 0.7, color, "ink", rx=r * 0.25)]
    xs = [cx - r * 0.33, cx - r * 0.11, cx + r * 0.11, cx + r * 0.33]
    up = {0: [], 1: [0], 3: [0, 1, 2], 5: [0, 1, 2, 3]}[fingers]
    for i, fx in enumerate(xs):
        if i in up:
            out.append(rect(fx - r * 0.1, cy - r * 0.85 + abs(i - 1.5) * r * 0.08, r * 0.2, r * 0.8, color, "ink",
                            line(0.7), rx=r * 0.1))
        else:
            out.append(rect(fx - r * 0.1, cy - r * 0.28, r * 0.2, r * 0.26, color, "ink", line(0.6), rx=r * 0.1))
    if fingers == 5:
        out.append(group([rect(-r * 0.1, -r * 0.45, r * 0.2, r * 0.5, color, "ink", line(0.7), rx=r * 0.1)],
                         f"translate({fmt(cx - r * 0.5)} {fmt(cy + r * 0.05)}) rotate(-40)"))
    else:
        # the thumb folded across the palm
        out.append(rect(cx - r * 0.42, cy + r * 0.02, r * 0.55, r * 0.18, color, "ink", line(0.6), rx=r * 0.09))
    return group(out)


# --- lock tags: tiny pictograms that say which lock a clue belongs to --------------------------------------------

def tag(kind, cx, cy, s):
    """A small round tag with a pictogram: chalkbox, locker, door (balcony door), desk, clock, keypad, unit
    (outdoor unit), trophy, paper, heart, jar, key, palette, hose, drawer, altar, sponge, bucket."""
    r = s * 0.5
    out = [circle(cx, cy, r, "#fbf1dc", "ink", line(0.8))]
    k = s * 0.3
    ink = "ink"
    if kind == "chalkbox":
        out.append(rect(cx - k, cy - k * 0.4, 2 * k, k * 1.1, PAL["red"], ink, line(0.6), rx=2))
        out.append(rect(cx - k * 0.7, cy - k * 0.8, k * 0.3, k * 0.5, "cream", ink, line(0.5)))
    elif kind == "locker":
        out.append(rect(cx - k * 0.6, cy - k, k * 1.2, 2 * k, PAL["blue"], ink, line(0.6), rx=2))
        out.append(seg(cx + k * 0.3, cy - k * 0.2, cx + k * 0.3, cy + k * 0.2, "cream", line(0.6)))
    elif kind == "door":
        out.append(rect(cx - k * 0.7, cy - k, k * 1.4, 2 * k, "#9fd0ea", ink, line(0.6), rx=2))
        out.append(seg(cx, cy - k, cx, cy + k, ink, line(0.4)))
    elif kind == "desk":
        out.append(rect(cx - k, cy - k * 0.5, 2 * k, k * 0.3, PAL["wood"], ink, line(0.6)))
        out.append(rect(cx + k * 0.2, cy - k * 0.2, k * 0.8, k * 1.1, PAL["wood"], ink, line(0.6)))
        out.append(seg(cx - k * 0.85, cy - k * 0.2, cx - k * 0.85, cy + k * 0.9, ink, line(0.6)))
    elif kind == "clock":
        out.append(circle(cx, cy, k, "paper", ink, line(0.6)))
        out.append(path(f"M{fmt(cx)} {fmt(cy - k * 0.7)} V{fmt(cy)} H{fmt(cx + k * 0.5)}", None, ink, line(0.6)))
    elif kind in ("keypad", "unit"):
        if kind == "unit":
            out.append(rect(cx - k, cy - k * 0.7, 2 * k, k * 1.4, "#e4e1da", ink, line(0.6), rx=2))
            out.append(circle(cx - k * 0.25, cy, k * 0.5, "#7b766e", ink, line(0.5)))
        else:
            for i in range(3):
                for j in range(3):
                    out.append(rect(cx - k + i * k * 0.7, cy - k + j * k * 0.7, k * 0.55, k * 0.55, "cream", ink,
                                    line(0.4)))
    elif kind == "trophy":
        out.append(path(f"M{fmt(cx - k * 0.7)} {fmt(cy - k)} H{fmt(cx + k * 0.7)} Q{fmt(cx + k * 0.7)} {fmt(cy)} "
                        f"{fmt(cx)} {fmt(cy + k * 0.2)} Q{fmt(cx - k * 0.7)} {fmt(cy)} {fmt(cx - k * 0.7)} {fmt(cy - k)} Z",
                        PAL["yellow"], ink, line(0.6)))
        out.append(rect(cx - k * 0.5, cy + k * 0.5, k, k * 0.4, PAL["wood_dark"], ink, line(0.5)))
        out.append(seg(cx, cy + k * 0.2, cx, cy + k * 0.5, ink, line(0.6)))
    elif kind == "paper":
        out.append(path(f"M{fmt(cx - k * 0.7)} {fmt(cy - k)} H{fmt(cx + k * 0.3)} L{fmt(cx + k * 0.7)} "
                        f"{fmt(cy - k * 0.6)} V{fmt(cy + k)} H{fmt(cx - k * 0.7)} Z", "#ffffff", ink, line(0.6)))
    elif kind == "heart":
        out.append(symbol("heart", cx, cy, k, PAL["pink"], ink, line(0.6)))
    elif kind == "jar":
        out.append(rect(cx - k * 0.6, cy - k * 0.6, k * 1.2, k * 1.6, "#cfe6ea", ink, line(0.6), rx=4))
        out.append(seg(cx - k * 0.1, cy - k * 1.0, cx + k * 0.1, cy - k * 0.2, PAL["wood"], line(0.8)))
    elif kind == "key":
        out.append(circle(cx - k * 0.5, cy, k * 0.35, PAL["brass"], ink, line(0.6)))
        out.append(rect(cx - k * 0.2, cy - k * 0.1, k * 1.1, k * 0.2, PAL["brass"], ink, line(0.5)))
    elif kind == "palette":
        out.append(ellipse(cx, cy, k, k * 0.75, PAL["wood_light"], ink, line(0.6)))
        for i, c in enumerate(("red", "yellow", "blue")):
            out.append(circle(cx - k * 0.45 + i * k * 0.45, cy - k * 0.2, k * 0.17, PAL[c], None))
    elif kind == "hose":
        out.append(circle(cx, cy, k * 0.8, "none", PAL["green"], line(1.3)))
        out.append(circle(cx, cy, k * 0.4, "none", PAL["green"], line(1.3)))
    elif kind == "drawer":
        out.append(rect(cx - k, cy - k * 0.6, 2 * k, k * 1.2, PAL["wood"], ink, line(0.6)))
        out.append(seg(cx - k * 0.3, cy, cx + k * 0.3, cy, ink, line(0.8)))
    elif kind == "altar":
        out.append(rect(cx - k * 0.4, cy - k * 0.7, k * 0.8, k * 1.5, PAL["red"], ink, line(0.6)))
        out.append(rect(cx - k, cy - k * 0.5, k * 0.55, k * 1.3, PAL["red"], ink, line(0.6)))
        out.append(rect(cx + k * 0.45, cy - k * 0.5, k * 0.55, k * 1.3, PAL["red"], ink, line(0.6)))
    return group(out)


def garden_tool(kind, cx, cy, s):
    """The gardening stamps: trowel (green), watering can (blue), rake (yellow)."""
    r = s * 0.36
    if kind == "trowel":
        c = PAL["green"]
        return group([rect(cx - r * 0.12, cy + r * 0.2, r * 0.24, r * 0.8, PAL["wood"], "ink", line(0.7), rx=r * 0.1),
                      path(f"M{fmt(cx)} {fmt(cy - r)} C{fmt(cx + r * 0.7)} {fmt(cy - r * 0.5)} {fmt(cx + r * 0.5)} "
                           f"{fmt(cy + r * 0.2)} {fmt(cx)} {fmt(cy + r * 0.3)} C{fmt(cx - r * 0.5)} {fmt(cy + r * 0.2)} "
                           f"{fmt(cx - r * 0.7)} {fmt(cy - r * 0.5)} {fmt(cx)} {fmt(cy - r)} Z", shine(c), "ink")])
    if kind == "can":
        c = PAL["blue"]
        return group([path(f"M{fmt(cx + r * 0.45)} {fmt(cy - r * 0.1)} L{fmt(cx + r * 1.1)} {fmt(cy - r * 0.7)}",
                           None, "ink", r * 0.2 + 2 * line()),
                      path(f"M{fmt(cx + r * 0.45)} {fmt(cy - r * 0.1)} L{fmt(cx + r * 1.1)} {fmt(cy - r * 0.7)}",
                           None, c, r * 0.2),
                      rect(cx - r * 0.7, cy - r * 0.5, r * 1.2, r * 1.2, shine(c), "ink", rx=r * 0.2),
                      path(f"M{fmt(cx - r * 0.6)} {fmt(cy - r * 0.5)} Q{fmt(cx - r * 0.1)} {fmt(cy - r * 1.2)} "
                           f"{fmt(cx + r * 0.4)} {fmt(cy - r * 0.5)}", None, "ink", line(1.3))])
    if kind == "rake":
        c = PAL["yellow"]
        out = [rect(cx - r * 0.1, cy - r * 0.2, r * 0.2, r * 1.2, PAL["wood"], "ink", line(0.7)),
               rect(cx - r * 0.8, cy - r * 0.4, r * 1.6, r * 0.24, c, "ink", line(0.7), rx=r * 0.08)]
        for i in range(5):
            x = cx - r * 0.7 + i * r * 0.35
            out.append(rect(x - r * 0.06, cy - r * 0.9, r * 0.12, r * 0.52, c, "ink", line(0.6)))
        return group(out)
    raise KeyError(kind)


def bucket_icon(cx, cy, s, color):
    """A small paint bucket of a colour (tiles, buttons)."""
    c = PAINTS.get(color, PAL.get(color, color))
    r = s * 0.36
    return group([path(f"M{fmt(cx - r * 0.7)} {fmt(cy - r * 0.4)} Q{fmt(cx)} {fmt(cy - r * 1.3)} {fmt(cx + r * 0.7)} "
                       f"{fmt(cy - r * 0.4)}", None, "ink", line(1.1)),
                  path(f"M{fmt(cx - r * 0.75)} {fmt(cy - r * 0.4)} H{fmt(cx + r * 0.75)} L{fmt(cx + r * 0.6)} "
                       f"{fmt(cy + r * 0.8)} H{fmt(cx - r * 0.6)} Z", shine(c, 0.2), "ink"),
                  ellipse(cx, cy - r * 0.4, r * 0.75, r * 0.18, light(c, 0.3), "ink", line(0.7))])
