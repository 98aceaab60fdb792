"""Lock parts of the art kit: padlocks, dials with digits, letters or symbols, push buttons, keypads and keyholes.

Everything a player taps in a lock close-up is drawn raised, with a brass or cream face, a dark outline and a
visible bevel, so it reads as a control even at phone size. Dial faces are separate pictures in the game (one per
symbol), so dial() can draw the window alone, the face alone, or both.
"""

from kit_core import (PAL, circle, dark, ellipse, fmt, group, light, lin, line, path, rad, rect, seg,
                      shadow, shine, vgrad)
from kit_font import glyph, text
from kit_materials import brass, metal


def dial_window(cx, cy, w, h, color="cream", arrows=True):
    """The empty frame of a tappable dial: a raised brass bezel around a recessed face, with a small advance arrow."""
    c = PAL.get(color, color)
    out = [rect(cx - w / 2 - 12, cy - h / 2 - 12, w + 24, h + 24, brass(), "ink", rx=18)]
    out.append(rect(cx - w / 2, cy - h / 2, w, h, lin([(0, dark(c, 0.18)), (0.18, c), (0.85, c), (1, dark(c, 0.2))]),
                    "ink", line(0.8), rx=12))
    if arrows:
        ay = cy + h / 2 + 6
        out.append(path(f"M{fmt(cx - 14)} {fmt(ay)} L{fmt(cx)} {fmt(ay - 9)} L{fmt(cx + 14)} {fmt(ay)} Z",
                        PAL["brass_dark"], None))
    return group(out)


def dial_face(cx, cy, h, face, color="ink"):
    """Just the glyph of a dial (a digit, letter, or symbol name), sized for a window of height h."""
    return glyph(face, cx, cy, h * 0.82, color)


def dial(cx, cy, w, h, face, color="cream", face_color="ink"):
    """A complete dial: window and face."""
    return group([dial_window(cx, cy, w, h, color), dial_face(cx, cy, h, face, face_color)])


def dial_row(cx, cy, faces, w=150, h=190, gap=40, color="cream"):
    """Dials side by side centred on (cx, cy); faces is a list (None draws an empty window)."""
    n = len(faces)
    total = n * w + (n - 1) * gap
    out = []
    for i, f in enumerate(faces):
        x = cx - total / 2 + w / 2 + i * (w + gap)
        out.append(dial_window(x, cy, w, h, color) if f is None else dial(x, cy, w, h, f, color))
    return group(out)


def dial_centres(cx, cy, n, w=150, gap=40):
    """Centres of the dials of a dial_row with the same arguments (for placing separate face pictures)."""
    total = n * w + (n - 1) * gap
    return [(cx - total / 2 + w / 2 + i * (w + gap), cy) for i in range(n)]


def padlock(cx, cy, s=1.0, kind="key", faces=None, color="brass", is_open=False):
    """A padlock hanging at (cx, cy) (the body centre). kind: key (keyhole), dial (a row of small wheels showing
    faces), heart or other symbol shapes are drawn on the body when kind is a symbol name."""
    c = PAL.get(color, color)
    bw, bh = 150 * s, 120 * s
    out = []
    sh_y = cy - bh / 2
    lift = 40 * s if is_open else 0
    d = (f"M{fmt(cx - 46 * s)} {fmt(sh_y + 4)} V{fmt(sh_y - 50 * s - lift)} "
         f"A{fmt(46 * s)} {fmt(46 * s)} 0 0 1 {fmt(cx + 46 * s)} {fmt(sh_y - 50 * s - lift)} "
         f"V{fmt(sh_y + 4 - (lift + 30 * s if is_open else 0))}")
    out.append(path(d, None, "ink", 26 * s + 2 * line()))
    out.append(path(d, None, metal(), 26 * s))
    fill = brass() if color == "brass" else lin([(0, light(c, 0.3)), (1, dark(c, 0.25))], 0, 0, 30, 100)
    out.append(rect(cx - bw / 2, cy - bh / 2, bw, bh, fill, "ink", rx=22 * s))
    out.append(rect(cx - bw / 2 + 10 * s, cy - bh / 2 + 8 * s, bw - 20 * s, 10 * s, "#fff6d8", None, rx=5 * s,
                    opacity=0.45))
    if kind == "key":
        out.append(circle(cx, cy - 8 * s, 14 * s, PAL["ink"], None))
        out.append(path(f"M{fmt(cx - 7 * s)} {fmt(cy - 4 * s)} L{fmt(cx - 10 * s)} {fmt(cy + 30 * s)} "
                        f"H{fmt(cx + 10 * s)} L{fmt(cx + 7 * s)} {fmt(cy - 4 * s)} Z", PAL["ink"], None))
    elif kind == "dial":
        faces = faces or ["0", "0", "0"]
        n = len(faces)
        ww = (bw - 30 * s) / n
        for i, f in enumerate(faces):
            x = cx - bw / 2 + 15 * s + ww * i + ww / 2
            out.append(rect(x - ww / 2 + 3 * s, cy - 30 * s, ww - 6 * s, 60 * s,
                            lin([(0, "#8a8378"), (0.3, "#f4efe4"), (0.7, "#f4efe4"), (1, "#8a8378")]),
                            "ink", line(0.6), rx=5 * s))
            out.append(glyph(f, x, cy, 48 * s))
    else:
        from kit_font import symbol
        out.append(symbol(kind, cx, cy + 4 * s, 32 * s, light(c, 0.5) if c != PAL["brass"] else None))
    return group(out)


def push_button(cx, cy, r=60, color="red", pressed=False, face=None, face_color="cream"):
    """A round push button in a metal bezel; pressed sits lower and darker. face: an optional glyph on the cap."""
    c = PAL.get(color, color)
    out = [circle(cx, cy + r * 0.12, r * 1.22, "#2a1a10", None, opacity=0.25),
           circle(cx, cy, r * 1.2, metal(), "ink")]
    if pressed:
        out.append(circle(cx, cy + r * 0.08, r * 0.95, rad([(0, dark(c, 0.1)), (1, dark(c, 0.35))], 50, 40, 60),
                          "ink"))
    else:
        out.append(circle(cx, cy + r * 0.14, r, dark(c, 0.4), "ink"))
        out.append(circle(cx, cy - r * 0.04, r, shine(c), "ink"))
    if face:
        out.append(glyph(face, cx, cy + (r * 0.08 if pressed else -r * 0.04), r * 1.1, face_color))
    return group(out)


def square_button(cx, cy, w, h, color="cream", face=None, face_color="ink", pressed=False):
    """A raised rectangular key (keypads, sequence panels) with an optional glyph."""
    c = PAL.get(color, color)
    dy = 8 if not pressed else 2
    out = [rect(cx - w / 2, cy - h / 2 + dy, w, h, dark(c, 0.45), "ink", rx=14)]
    top = lin([(0, light(c, 0.35)), (1, dark(c, 0.12) if not pressed else dark(c, 0.3))])
    out.append(rect(cx - w / 2, cy - h / 2 + (6 if pressed else 0), w, h - 2, top, "ink", rx=14))
    if face:
        out.append(glyph(face, cx, cy + (6 if pressed else 0) - 2, min(w, h) * 0.9, face_color))
    return group(out)


def keypad(x, y, w, h, keys="123456789C0E", cols=3, screen=None, color="cream", body="metal_dark"):
    """A keypad panel with an optional display strip showing screen (digits) on top."""
    rows = (len(keys) + cols - 1) // cols
    out = [rect(x, y, w, h, metal(body), "ink", rx=24)]
    top = y + 30
    if screen is not None:
        sh = h * 0.17
        out.append(rect(x + 30, top, w - 60, sh, vgrad("#25362c", "#3d5a46"), "ink", rx=10))
        out.append(text(screen, x + w / 2, top + sh * 0.22, sh * 0.52, "#bff0a8"))
        top += sh + 30
    kw = (w - 60) / cols
    kh = (y + h - 30 - top) / rows
    for i, k in enumerate(keys):
        r, cidx = divmod(i, cols)
        kx = x + 30 + kw * cidx + kw / 2
        ky = top + kh * r + kh / 2
        kc = color if k not in "CE*#" else ("red" if k in "C*" else "green")
        out.append(square_button(kx, ky, kw - 20, kh - 22, kc, k, "ink" if kc == color else "cream"))
    return group(out)


def keypad_keys(x, y, w, h, keys="123456789C0E", cols=3, screen=None):
    """Centres and sizes of the keys of a keypad with the same arguments: list of (key, cx, cy, kw, kh)."""
    rows = (len(keys) + cols - 1) // cols
    top = y + 30
    if screen is not None:
        top += h * 0.17 + 30
    kw = (w - 60) / cols
    kh = (y + h - 30 - top) / rows
    res = []
    for i, k in enumerate(keys):
        r, c = divmod(i, cols)
        res.append((k, x + 30 + kw * c + kw / 2, top + kh * r + kh / 2, kw - 20, kh - 22))
    return res


def display(x, y, w, h, digits="", color="#bff0a8"):
    """A small green digital read-out showing digits."""
    return group([rect(x, y, w, h, vgrad("#25362c", "#3d5a46"), "ink", rx=10),
                  text(digits, x + w / 2, y + h * 0.22, h * 0.55, color)])


def keyhole(cx, cy, s=1.0, plate=True):
    """A keyhole with a brass escutcheon plate."""
    out = []
    if plate:
        out.append(ellipse(cx, cy + 10 * s, 46 * s, 70 * s, brass(), "ink"))
    out.append(circle(cx, cy - 6 * s, 15 * s, "#1d120c", None))
    out.append(path(f"M{fmt(cx - 8 * s)} {fmt(cy)} L{fmt(cx - 12 * s)} {fmt(cy + 38 * s)} H{fmt(cx + 12 * s)} "
                    f"L{fmt(cx + 8 * s)} {fmt(cy)} Z", "#1d120c", None))
    return group(out)


def lock_plate(x, y, w, h, color="metal"):
    """The brushed plate a close-up lock is mounted on, with four screws."""
    out = [shadow(x + w / 2, y + h + 10, w * 0.5, 18), rect(x, y, w, h, metal(color), "ink", rx=20)]
    for sx, sy in ((x + 26, y + 26), (x + w - 26, y + 26), (x + 26, y + h - 26), (x + w - 26, y + h - 26)):
        out.append(circle(sx, sy, 9, metal(), "ink", line(0.6)))
        out.append(seg(sx - 5, sy - 5, sx + 5, sy + 5, "ink", line(0.5)))
    return group(out)


def arrow_button(cx, cy, r, direction="up", color="teal", pressed=False):
    """A round button marked with an arrow (route and order puzzles)."""
    from kit_font import symbol
    out = [push_button(cx, cy, r, color, pressed)]
    out.append(symbol("arrow_" + direction, cx, cy + (r * 0.08 if pressed else -r * 0.04), r * 0.55, "cream",
                      "ink", line(0.6)))
    return group(out)


def hasp(cx, cy, s=1.0):
    """The metal hasp and staple a padlock hangs from, on a box front."""
    return group([rect(cx - 34 * s, cy - 70 * s, 68 * s, 100 * s, metal(), "ink", rx=10 * s),
                  rect(cx - 16 * s, cy - 10 * s, 32 * s, 44 * s, "none", "ink", line(1.4), rx=8 * s)])


def rim_dial(cx, cy, r, rim, inner="#3a3432", hub=False):
    """A round dial window with a coloured rim (the rim colour names the dial in a clue); faces are laid inside."""
    out = [circle(cx, cy, r, PAL.get(rim, rim), "ink"), circle(cx, cy, r * 0.8, inner, "ink", line(0.7))]
    if hub:
        out.append(circle(cx, cy, r * 0.32, "none", "ink_soft", line(0.5)))
    return group(out)


def dim(body, opacity=0.5):
    """A fragment drawn dimmed, for controls that cannot be used yet."""
    return group([body], opacity=opacity)
