"""A tiny stroke font (digits, capital letters, a little punctuation) and filled symbol shapes, all as SVG paths.

Pictures may not use text elements, so every clue, dial face and sign is lettered with these strokes. Glyphs are
drawn on a 4 x 6 grid (y down, 0 = cap line, 6 = baseline) and scaled to the wanted cap height.
"""

import math

from kit_core import col, fmt, line

_O = "M2 0 C0.6 0 0 1.5 0 3 C0 4.5 0.6 6 2 6 C3.4 6 4 4.5 4 3 C4 1.5 3.4 0 2 0 Z"
_P = "M0.3 6 V0 H2.2 C3.3 0 3.9 0.7 3.9 1.7 C3.9 2.7 3.3 3.4 2.2 3.4 H0.3"
_DOT = "M1.95 5.9 L2.05 5.9"

GLYPHS = {
    "0": "M2 0 C0.4 0 0.1 1.8 0.1 3 C0.1 4.2 0.4 6 2 6 C3.6 6 3.9 4.2 3.9 3 C3.9 1.8 3.6 0 2 0 Z",
    "1": "M0.9 1.3 L2.4 0 V6 M1 6 H3.8",
    "2": "M0.3 1.4 C0.6 0.4 1.4 0 2.1 0 C3.2 0 3.9 0.7 3.9 1.7 C3.9 2.8 2.9 3.5 1.9 4.2 C1 4.9 0.3 5.4 0.2 6 H3.9",
    "3": "M0.4 0.6 C1 0.1 1.6 0 2.1 0 C3.2 0 3.8 0.7 3.8 1.5 C3.8 2.3 3 2.9 1.8 2.9 C3.1 2.9 4 3.6 4 4.5 "
         "C4 5.5 3.1 6 2 6 C1.3 6 0.6 5.7 0.2 5.2",
    "4": "M3 6 V0 L0 4.2 H4",
    "5": "M3.7 0 H0.6 L0.3 2.8 C0.9 2.4 1.5 2.3 2 2.3 C3.2 2.3 4 3.1 4 4.1 C4 5.3 3.1 6 2 6 C1.2 6 0.6 5.7 0.2 5.2",
    "6": "M3.5 0.4 C3.1 0.1 2.6 0 2.2 0 C0.8 0 0.1 1.6 0.1 3.6 C0.1 5.1 0.9 6 2.1 6 C3.2 6 3.9 5.2 3.9 4.1 "
         "C3.9 3 3.1 2.3 2.1 2.3 C1.2 2.3 0.5 2.8 0.1 3.6",
    "7": "M0.1 0 H3.9 L1.5 6",
    "8": "M2 2.8 C0.9 2.8 0.3 2.2 0.3 1.4 C0.3 0.6 1 0 2 0 C3 0 3.7 0.6 3.7 1.4 C3.7 2.2 3.1 2.8 2 2.8 "
         "C0.8 2.8 0 3.5 0 4.4 C0 5.4 0.9 6 2 6 C3.1 6 4 5.4 4 4.4 C4 3.5 3.2 2.8 2 2.8 Z",
    "9": "M0.5 5.6 C0.9 5.9 1.4 6 1.8 6 C3.2 6 3.9 4.4 3.9 2.4 C3.9 0.9 3.1 0 1.9 0 C0.8 0 0.1 0.8 0.1 1.9 "
         "C0.1 3 0.9 3.7 1.9 3.7 C2.8 3.7 3.5 3.2 3.9 2.4",
    "A": "M0 6 L2 0 L4 6 M0.7 4 H3.3",
    "B": "M0.3 0 V6 H2.4 C3.4 6 4 5.3 4 4.4 C4 3.5 3.3 2.9 2.3 2.9 H0.3 M0.3 0 H2.2 C3.1 0 3.6 0.6 3.6 1.45 "
         "C3.6 2.3 3.1 2.9 2.3 2.9",
    "C": "M3.9 1 C3.5 0.3 2.8 0 2.1 0 C0.8 0 0 1.3 0 3 C0 4.7 0.8 6 2.1 6 C2.8 6 3.5 5.7 3.9 5",
    "D": "M0.3 0 V6 H1.8 C3.2 6 4 4.7 4 3 C4 1.3 3.2 0 1.8 0 Z",
    "E": "M3.8 0 H0.3 V6 H3.8 M0.3 2.9 H3",
    "F": "M3.8 0 H0.3 V6 M0.3 2.9 H3",
    "G": "M3.9 1 C3.5 0.3 2.8 0 2.1 0 C0.8 0 0 1.3 0 3 C0 4.7 0.8 6 2.1 6 C3.2 6 4 5.3 4 4 V3.3 H2.3",
    "H": "M0.2 0 V6 M3.8 0 V6 M0.2 3 H3.8",
    "I": "M1 0 H3 M2 0 V6 M1 6 H3",
    "J": "M3.5 0 V4.2 C3.5 5.3 2.8 6 1.9 6 C1 6 0.4 5.5 0.2 4.7",
    "K": "M0.3 0 V6 M3.8 0 L0.3 3.8 M1.5 2.6 L3.9 6",
    "L": "M0.4 0 V6 H3.8",
    "M": "M0 6 V0 L2 4 L4 0 V6",
    "N": "M0.3 6 V0 L3.7 6 V0",
    "O": _O,
    "P": _P,
    "Q": _O + " M2.6 4.5 L4 6.2",
    "R": _P + " M2.1 3.4 L3.9 6",
    "S": "M3.7 0.9 C3.3 0.3 2.7 0 2 0 C1 0 0.3 0.6 0.3 1.5 C0.3 2.4 1 2.8 2 3.1 C3.1 3.4 3.8 3.9 3.8 4.6 "
         "C3.8 5.5 3 6 2 6 C1.2 6 0.5 5.7 0.1 5",
    "T": "M0 0 H4 M2 0 V6",
    "U": "M0.3 0 V4 C0.3 5.3 1 6 2 6 C3 6 3.7 5.3 3.7 4 V0",
    "V": "M0 0 L2 6 L4 0",
    "W": "M0 0 L1 6 L2 2 L3 6 L4 0",
    "X": "M0.2 0 L3.8 6 M3.8 0 L0.2 6",
    "Y": "M0 0 L2 3 L4 0 M2 3 V6",
    "Z": "M0.2 0 H3.8 L0.2 6 H3.8",
    " ": "",
    "-": "M0.8 3 H3.2",
    ".": _DOT,
    ",": "M2.1 5.6 L1.6 6.8",
    ":": "M1.95 1.9 L2.05 1.9 " + _DOT,
    "?": "M0.5 1.2 C0.8 0.4 1.4 0 2.1 0 C3.1 0 3.8 0.7 3.8 1.5 C3.8 2.4 3 2.8 2.4 3.3 C2 3.7 2 4 2 4.4 " + _DOT,
    "!": "M2 0 V4.2 " + _DOT,
    "/": "M3.6 0 L0.4 6",
    "+": "M2 1.6 V4.4 M0.6 3 H3.4",
    "=": "M0.6 2.2 H3.4 M0.6 3.8 H3.4",
    "<": "M3.4 0.8 L0.6 3 L3.4 5.2",
    ">": "M0.6 0.8 L3.4 3 L0.6 5.2",
    "'": "M2 0 L1.8 1.6",
    "#": "M1.4 0.5 L1 5.5 M3 0.5 L2.6 5.5 M0.3 2 H3.8 M0.2 4 H3.7",
}

ADVANCE = 5.4  # grid units from one glyph to the next (4 of glyph, 1.4 of space)


def text_width(s, size):
    """Width in pixels of one line lettered at cap height size."""
    return max(0, len(s) * ADVANCE - 1.4) * size / 6


def text(s, x, y, size, color="ink", weight=None, anchor="middle", spacing=1.0, rotate=0):
    """Letters s (upper-cased) with its cap line at y. anchor: start, middle or end of the line at x.

    Lines split at newlines are stacked 1.6 cap heights apart. weight is the stroke width in pixels.
    """
    k = size / 6
    w = (weight if weight is not None else size * 0.13) / k
    parts = []
    for row, ln in enumerate(s.upper().split("\n")):
        adv = ADVANCE * spacing
        width = max(0, len(ln) * adv - 1.4) * k
        x0 = x - width / 2 if anchor == "middle" else (x - width if anchor == "end" else x)
        for i, ch in enumerate(ln):
            d = GLYPHS.get(ch)
            if not d:
                continue
            gx = x0 / k + i * adv
            gy = y / k + row * 9.6
            parts.append(f'<path transform="translate({fmt(gx)} {fmt(gy)})" d="{d}"/>')
    body = "".join(parts)
    t = f"scale({fmt(k)})"
    if rotate:
        t = f"rotate({fmt(rotate)} {fmt(x)} {fmt(y + size / 2)}) " + t
    return (f'<g transform="{t}" fill="none" stroke="{col(color)}" stroke-width="{fmt(w)}" '
            f'stroke-linecap="round" stroke-linejoin="round">{body}</g>')


def outlined_text(s, x, y, size, color="cream", outline="ink", weight=None, anchor="middle"):
    """Lettering with a darker rim behind it, for signs that sit on busy backgrounds."""
    w = weight if weight is not None else size * 0.13
    return (text(s, x, y, size, outline, w + max(3, size * 0.1), anchor)
            + text(s, x, y, size, color, w, anchor))


# --- symbols -----------------------------------------------------------------------------------------------------

def _star_points(n=5, inner=0.45):
    pts = []
    for i in range(n * 2):
        r = 1 if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / n
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def _pts(points):
    return "M" + " L".join(f"{x:.3f} {y:.3f}" for x, y in points) + " Z"


# Unit shapes (radius 1 around the origin). Each fills its box about equally so a row of them looks even.
SYMBOLS = {
    "circle": "M0 -0.88 A0.88 0.88 0 1 1 0 0.88 A0.88 0.88 0 1 1 0 -0.88 Z",
    "triangle": "M0 -0.92 L0.98 0.78 L-0.98 0.78 Z",
    "square": "M-0.78 -0.78 H0.78 V0.78 H-0.78 Z",
    "diamond": "M0 -1 L0.8 0 L0 1 L-0.8 0 Z",
    "star": _pts(_star_points()),
    "heart": "M0 0.88 C-0.55 0.48 -1 0.12 -1 -0.33 C-1 -0.73 -0.7 -0.93 -0.45 -0.93 C-0.2 -0.93 -0.05 -0.78 0 -0.58 "
             "C0.05 -0.78 0.2 -0.93 0.45 -0.93 C0.7 -0.93 1 -0.73 1 -0.33 C1 0.12 0.55 0.48 0 0.88 Z",
    "moon": "M0.3 -0.93 A0.95 0.95 0 1 0 0.3 0.93 A1.05 1.05 0 0 1 0.3 -0.93 Z",
    "cross": "M-0.3 -0.9 H0.3 V-0.3 H0.9 V0.3 H0.3 V0.9 H-0.3 V0.3 H-0.9 V-0.3 H-0.3 Z",
    "drop": "M0 -1 C0.35 -0.45 0.75 -0.05 0.75 0.35 C0.75 0.75 0.4 1 0 1 C-0.4 1 -0.75 0.75 -0.75 0.35 "
            "C-0.75 -0.05 -0.35 -0.45 0 -1 Z",
    "leaf": "M-0.8 0.8 C-0.9 -0.2 -0.3 -0.85 0.85 -0.85 C0.85 0.3 0.2 0.9 -0.8 0.8 Z",
    "spade": "M0 -0.95 C0.45 -0.5 0.95 -0.15 0.95 0.25 C0.95 0.6 0.65 0.75 0.4 0.75 C0.25 0.75 0.12 0.68 0.08 0.6 "
             "L0.3 0.98 H-0.3 L-0.08 0.6 C-0.12 0.68 -0.25 0.75 -0.4 0.75 C-0.65 0.75 -0.95 0.6 -0.95 0.25 "
             "C-0.95 -0.15 -0.45 -0.5 0 -0.95 Z",
    "arrow_up": "M0 -0.95 L0.9 0 H0.35 V0.9 H-0.35 V0 H-0.9 Z",
    "arrow_down": "M0 0.95 L0.9 0 H0.35 V-0.9 H-0.35 V0 H-0.9 Z",
    "arrow_left": "M-0.95 0 L0 -0.9 V-0.35 H0.9 V0.35 H0 V0.9 Z",
    "arrow_right": "M0.95 0 L0 -0.9 V-0.35 H-0.9 V0.35 H0 V0.9 Z",
    "sun": _pts([(math.cos(-math.pi / 2 + i * math.pi / 8) * (1 if i % 2 == 0 else 0.72),
                  math.sin(-math.pi / 2 + i * math.pi / 8) * (1 if i % 2 == 0 else 0.72)) for i in range(16)]),
    "hexagon": _pts([(0.92 * math.cos(math.pi / 6 + i * math.pi / 3), 0.92 * math.sin(math.pi / 6 + i * math.pi / 3))
                     for i in range(6)]),
}

SYMBOL_COLORS = {
    "circle": "red", "triangle": "yellow", "square": "blue", "star": "orange",
    "heart": "pink", "moon": "purple", "diamond": "teal", "cross": "green", "drop": "blue", "leaf": "green",
    "spade": "#4a4058", "sun": "orange", "hexagon": "teal",
}


def symbol(name, cx, cy, r, fill=None, stroke="ink", sw=None, rotate=0, opacity=None):
    """A filled symbol shape of radius r centred at (cx, cy); fill defaults to the symbol's own colour."""
    d = SYMBOLS[name]
    f = col(fill if fill is not None else SYMBOL_COLORS.get(name, "yellow"))
    w = (line() if sw is None else sw) / r
    t = f"translate({fmt(cx)} {fmt(cy)})" + (f" rotate({fmt(rotate)})" if rotate else "") + f" scale({fmt(r)})"
    s = f' stroke="{col(stroke)}" stroke-width="{fmt(w)}" stroke-linejoin="round"' if stroke else ""
    o = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
    return f'<path transform="{t}" d="{d}" fill="{f}"{s}{o}/>'


def glyph(g, cx, cy, size, color="ink", weight=None):
    """A dial face: a digit or letter (stroke font) or a symbol name, centred at (cx, cy) in a box of height size."""
    if len(g) == 1:
        return text(g, cx, cy - size * 0.36, size * 0.72, color, weight)
    return symbol(g, cx, cy, size * 0.42, None if color == "ink" else color)

