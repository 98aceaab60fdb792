"""Core of the art kit: palette, colour maths, gradient registry, basic shapes and the SVG document writer.

Every picture of the game is plain SVG that SDL2_image's nanosvg renderer can draw. Two of its limits shape this
module: a gradient must be defined before the first shape that uses it (so the gradients a picture uses go into one <defs> at
the top of the document; the registry keeps every gradient made, keyed by its content), and gradient coordinates in bounding-box units must be written as percentages.
"""

import hashlib
import re

# The warm palette shared by every picture. Outlines are a dark brown, never black, so shapes read softly.
PAL = {
    "ink": "#3a2418",        # outlines and lettering
    "ink_soft": "#6b4a36",   # thin inner lines
    "cream": "#fbf1dc",
    "paper": "#fffaf0",
    "wall": "#f1dfbf",
    "wall_dark": "#e0c59a",
    "floor": "#b8794a",
    "floor_dark": "#8f5633",
    "skirting": "#6e4128",
    "wood_light": "#dba56b",
    "wood": "#b97a45",
    "wood_dark": "#7f4a2a",
    "metal_light": "#e4e1da",
    "metal": "#b3aea4",
    "metal_dark": "#7b766e",
    "brass_light": "#f6d27a",
    "brass": "#d9a43c",
    "brass_dark": "#9a6b1e",
    "red": "#d4573f",
    "red_dark": "#9c3526",
    "orange": "#ec8a3a",
    "yellow": "#f3c24f",
    "green": "#6fa54b",
    "green_dark": "#3f7a37",
    "teal": "#3f9189",
    "teal_dark": "#2a6863",
    "blue": "#4f80b8",
    "blue_dark": "#2f5684",
    "sky": "#9fd0ea",
    "purple": "#8a5fa5",
    "pink": "#e98ea0",
    "white": "#ffffff",
    "shadow": "#2a1a10",
    "night": "#1b1420",
}

# Outline width in the units of the picture being drawn; set per picture by the builder (see set_line).
_line = [6.0]


def set_line(width):
    """Sets the outline width used by every part that is not given its own."""
    _line[0] = float(width)


def line(scale=1.0):
    """The current outline width, optionally scaled (for thinner inner lines)."""
    return _line[0] * scale


def fmt(v):
    """Short decimal text for coordinates: no trailing zeros, at most two decimals."""
    if isinstance(v, str):
        return v
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# --- colour maths -----------------------------------------------------------------------------------------------

def _rgb(c):
    c = PAL.get(c, c).lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in rgb)


def col(c):
    """A palette name or a hex colour, as hex."""
    return _hex(_rgb(c)) if not str(c).startswith("url(") and c != "none" else c


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def light(c, t=0.3):
    """Lighter colour, towards a warm white so highlights stay in the palette."""
    return mix(c, "#fff8ea", t)


def dark(c, t=0.3):
    """Darker colour, towards the outline brown so shadows stay warm."""
    return mix(c, "#2a1408", t)


# --- gradients ------------------------------------------------------------------------------------------------

_defs = {}


def _stops(stops):
    out = []
    for s in stops:
        off, c = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        extra = f' stop-opacity="{fmt(op)}"' if op != 1 else ""
        out.append(f'<stop offset="{fmt(off)}" stop-color="{col(c)}"{extra}/>')
    return "".join(out)


def _register(kind, body, attrs):
    key = hashlib.sha1((kind + attrs + body).encode()).hexdigest()[:8]
    gid = f"{kind[0]}{key}"
    if gid not in _defs:
        _defs[gid] = f'<{kind} id="{gid}"{attrs}>{body}</{kind}>'
    return f"url(#{gid})"


def lin(stops, x1=0, y1=0, x2=0, y2=100, user=False):
    """Linear gradient; coordinates are percent of the shape's box (or user units with user=True)."""
    if user:
        attrs = (f' gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" '
                 f'y2="{fmt(y2)}"')
    else:
        attrs = f' x1="{fmt(x1)}%" y1="{fmt(y1)}%" x2="{fmt(x2)}%" y2="{fmt(y2)}%"'
    return _register("linearGradient", _stops(stops), attrs)


def rad(stops, cx=50, cy=50, r=50, fx=None, fy=None, user=False):
    """Radial gradient; centre, radius and focus are percent of the shape's box (or user units)."""
    u = "" if user else "%"
    attrs = f' cx="{fmt(cx)}{u}" cy="{fmt(cy)}{u}" r="{fmt(r)}{u}"'
    if fx is not None:
        attrs += f' fx="{fmt(fx)}{u}" fy="{fmt(fy)}{u}"'
    if user:
        attrs = ' gradientUnits="userSpaceOnUse"' + attrs
    return _register("radialGradient", _stops(stops), attrs)


def vgrad(top, bottom, mid=None):
    """Top-to-bottom two- or three-colour gradient."""
    stops = [(0, top), (1, bottom)] if mid is None else [(0, top), (0.5, mid), (1, bottom)]
    return lin(stops)


def hgrad(left, right, mid=None):
    """Left-to-right two- or three-colour gradient."""
    stops = [(0, left), (1, right)] if mid is None else [(0, left), (0.5, mid), (1, right)]
    return lin(stops, 0, 0, 100, 0)


def soft(c, t=0.18):
    """The kit's standard soft fill: a colour lit from the top left."""
    return lin([(0, light(c, t)), (1, dark(c, t * 0.8))], 0, 0, 35, 100)


def shine(c, t=0.25):
    """A rounded, glossy fill for knobs, buttons and balls."""
    return rad([(0, light(c, 0.55)), (0.45, light(c, t * 0.5)), (1, dark(c, t))], 38, 32, 70, 32, 26)


# --- shapes ---------------------------------------------------------------------------------------------------

def _paint(fill, stroke, sw, opacity, extra=""):
    a = f' fill="{col(fill)}"' if fill is not None else ' fill="none"'
    if stroke:
        w = line() if sw is None else sw
        a += f' stroke="{col(stroke)}" stroke-width="{fmt(w)}" stroke-linejoin="round" stroke-linecap="round"'
    if opacity is not None and opacity != 1:
        a += f' opacity="{fmt(opacity)}"'
    return a + extra


def rect(x, y, w, h, fill="cream", stroke="ink", sw=None, rx=0, opacity=None):
    r = f' rx="{fmt(rx)}" ry="{fmt(rx)}"' if rx else ""
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r}'
            f'{_paint(fill, stroke, sw, opacity)}/>')


def circle(cx, cy, r, fill="cream", stroke="ink", sw=None, opacity=None):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{_paint(fill, stroke, sw, opacity)}/>'


def ellipse(cx, cy, rx, ry, fill="cream", stroke="ink", sw=None, opacity=None):
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"'
            f'{_paint(fill, stroke, sw, opacity)}/>')


def path(d, fill="cream", stroke="ink", sw=None, opacity=None, evenodd=False):
    rule = ' fill-rule="evenodd"' if evenodd else ""
    return f'<path d="{d}"{_paint(fill, stroke, sw, opacity, rule)}/>'


def poly(points, fill="cream", stroke="ink", sw=None, opacity=None, closed=True):
    d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + (" Z" if closed else "")
    return path(d, fill if closed else None, stroke, sw, opacity)


def seg(x1, y1, x2, y2, stroke="ink", sw=None, opacity=None):
    """A straight stroke with round caps."""
    return path(f"M{fmt(x1)} {fmt(y1)} L{fmt(x2)} {fmt(y2)}", None, stroke, sw, opacity)


def group(children, transform=None, opacity=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{fmt(opacity)}"' if opacity is not None and opacity != 1 else ""
    body = "".join(children) if isinstance(children, (list, tuple)) else children
    return f"<g{t}{o}>{body}</g>"


def at(x, y, children, scale=1.0, rotate=0):
    """Places a fragment drawn around the origin at (x, y), scaled and rotated (degrees)."""
    t = f"translate({fmt(x)} {fmt(y)})"
    if rotate:
        t += f" rotate({fmt(rotate)})"
    if scale != 1:
        t += f" scale({fmt(scale)})"
    return group(children, t)


def shadow(cx, cy, rx, ry, opacity=0.22):
    """A soft floor shadow under furniture and items."""
    g = rad([(0, "shadow", 1), (0.7, "shadow", 0.6), (1, "shadow", 0)])
    return ellipse(cx, cy, rx, ry, g, None, opacity=opacity)


def round_rect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{fmt(x + r)} {fmt(y)} H{fmt(x + w - r)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} {fmt(y + r)} "
            f"V{fmt(y + h - r)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w - r)} {fmt(y + h)} H{fmt(x + r)} "
            f"A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x)} {fmt(y + h - r)} V{fmt(y + r)} "
            f"A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + r)} {fmt(y)} Z")


# --- document -------------------------------------------------------------------------------------------------

def document(w, h, body, view=None):
    """The finished SVG text: size, viewBox, the gradients the body uses first, then the body."""
    vb = view or (0, 0, w, h)
    body = "".join(body) if isinstance(body, (list, tuple)) else body
    used = sorted(set(re.findall(r"url\(#([a-z0-9]+)\)", body)))
    defs = "".join(_defs[k] for k in used)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
            f'viewBox="{" ".join(fmt(v) for v in vb)}">'
            f"<defs>{defs}</defs>{body}</svg>\n")
