"""Materials of the art kit: wood, metal, brass, glass and fabric as gradients, plus wood grain and slab shapes.

Texture is suggested, never painted: a material is a soft gradient and, for wood, a few faint grain strokes, so
pictures stay light for nanosvg and readable at phone size.
"""

import random

from kit_core import PAL, dark, fmt, group, light, lin, line, path, rad, rect, round_rect_path

WOOD_TONES = {
    "light": "#e2b57c",
    "wood": PAL["wood"],
    "dark": "#8a5330",
    "red": "#a9563a",
    "white": "#efe6d6",
    "green": "#7d9c62",
    "blue": "#6f8fae",
}


def tone(t):
    """A wood tone by name (light, wood, dark, red, white, green, blue) or any colour."""
    return WOOD_TONES.get(t, PAL.get(t, t))


def wood(t="wood", vertical=True):
    """Wood fill: lit edge to shaded edge, across the grain."""
    c = tone(t)
    if vertical:
        return lin([(0, light(c, 0.16)), (0.55, c), (1, dark(c, 0.14))], 0, 0, 100, 0)
    return lin([(0, light(c, 0.18)), (0.6, c), (1, dark(c, 0.16))])


def metal(t="metal"):
    """Brushed metal: a bright band near the top."""
    c = PAL.get(t, t)
    return lin([(0, light(c, 0.35)), (0.35, light(c, 0.55)), (0.6, c), (1, dark(c, 0.25))])


def brass():
    return lin([(0, PAL["brass_light"]), (0.45, PAL["brass"]), (1, PAL["brass_dark"])], 0, 0, 30, 100)


def glass(c="sky"):
    """Window glass: sky colour with a pale diagonal sheen."""
    g = PAL.get(c, c)
    return lin([(0, light(g, 0.45)), (0.45, g), (0.5, light(g, 0.35)), (0.56, g), (1, dark(g, 0.12))],
               0, 0, 100, 100)


def fabric(c):
    return rad([(0, light(c, 0.15)), (1, dark(c, 0.15))], 50, 30, 80)


def grain(x, y, w, h, t="wood", n=None, seed=1, vertical=True):
    """Faint grain strokes inside a box; deterministic for a seed so rebuilt pictures do not change."""
    rnd = random.Random(seed)
    c = dark(tone(t), 0.35)
    n = n or max(2, int((w if vertical else h) / 38))
    out = []
    for i in range(n):
        if vertical:
            gx = x + (i + 0.5 + rnd.uniform(-0.3, 0.3)) * w / n
            wob = rnd.uniform(-0.25, 0.25) * w / n
            y0, y1 = y + rnd.uniform(0.02, 0.25) * h, y + rnd.uniform(0.7, 0.98) * h
            d = f"M{fmt(gx)} {fmt(y0)} C{fmt(gx + wob)} {fmt(y0 + (y1 - y0) * 0.35)} {fmt(gx - wob)} " \
                f"{fmt(y0 + (y1 - y0) * 0.65)} {fmt(gx)} {fmt(y1)}"
        else:
            gy = y + (i + 0.5 + rnd.uniform(-0.3, 0.3)) * h / n
            wob = rnd.uniform(-0.25, 0.25) * h / n
            x0, x1 = x + rnd.uniform(0.02, 0.25) * w, x + rnd.uniform(0.7, 0.98) * w
            d = f"M{fmt(x0)} {fmt(gy)} C{fmt(x0 + (x1 - x0) * 0.35)} {fmt(gy + wob)} " \
                f"{fmt(x0 + (x1 - x0) * 0.65)} {fmt(gy - wob)} {fmt(x1)} {fmt(gy)}"
        out.append(path(d, None, c, line(0.4), opacity=0.35))
    return group(out)


def slab(x, y, w, h, t="wood", rx=None, vertical=True, grain_lines=True, seed=1, fill=None):
    """An outlined wooden board or panel with a lit top edge."""
    r = line(1.2) if rx is None else rx
    f = fill or wood(t, vertical)
    out = [rect(x, y, w, h, f, "ink", rx=r)]
    if grain_lines and w > 30 and h > 30:
        out.append(grain(x + 4, y + 4, w - 8, h - 8, t, seed=seed, vertical=vertical))
    hl = light(tone(t), 0.45)
    out.append(path(f"M{fmt(x + r + 2)} {fmt(y + line(0.9))} H{fmt(x + w - r - 2)}", None, hl, line(0.5),
                    opacity=0.8))
    return group(out)


def inset(x, y, w, h, fill, rx=0, depth=None):
    """A recessed area (drawer inset, dial window): a darker rim on its top and left."""
    d = depth or line(1.1)
    out = [path(round_rect_path(x, y, w, h, rx), fill, "ink", line(0.7))]
    out.append(path(f"M{fmt(x + rx)} {fmt(y + d / 2)} H{fmt(x + w - rx)}", None, "#2a1408", d, opacity=0.18))
    return group(out)
