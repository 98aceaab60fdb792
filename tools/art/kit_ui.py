"""Interface parts of the art kit: raised buttons, edge-cursor tabs, frames, boards and the small icons on them.

UI pieces share one look: a cream or coloured face with a lighter top, a darker lip below, the ink outline and a
soft drop shadow, so every control reads as pressable over any view.
"""

import math

from kit_core import (PAL, circle, dark, ellipse, fmt, group, light, lin, line, path, poly, rad, rect,
                      round_rect_path, seg, vgrad)
from kit_font import symbol, text


def raised(x, y, w, h, color="cream", rx=None, lip=None, shadow=True):
    """A raised rounded slab: drop shadow, darker lip, lit face. The face spans (x, y, w, h - lip)."""
    c = PAL.get(color, color)
    r = rx if rx is not None else min(w, h) * 0.22
    lp = lip if lip is not None else max(4, h * 0.07)
    out = []
    if shadow:
        out.append(rect(x + 2, y + lp + 3, w - 4, h - lp, "#1a0e08", None, rx=r, opacity=0.3))
    out.append(rect(x, y + lp, w, h - lp, dark(c, 0.35), "ink", rx=r))
    out.append(rect(x, y, w, h - lp, lin([(0, light(c, 0.35)), (0.5, c), (1, dark(c, 0.08))]), "ink", rx=r))
    out.append(path(f"M{fmt(x + r)} {fmt(y + line(1.1))} H{fmt(x + w - r)}", None, "#ffffff", line(0.6),
                    opacity=0.55))
    return group(out)


def round_raised(cx, cy, r, color="cream"):
    """A raised round button face; the face centre is (cx, cy - r*0.06)."""
    c = PAL.get(color, color)
    return group([circle(cx + 2, cy + r * 0.14, r, "#1a0e08", None, opacity=0.3),
                  circle(cx, cy + r * 0.1, r, dark(c, 0.35), "ink"),
                  circle(cx, cy - r * 0.04, r, rad([(0, light(c, 0.45)), (0.6, c), (1, dark(c, 0.1))], 40, 30, 75),
                         "ink")])


def chevron(cx, cy, s, direction="left", color="cream"):
    """A thick rounded chevron arrow (edge cursors), outlined in ink."""
    pts = {"left": [(0.35, -0.8), (-0.4, 0), (0.35, 0.8)], "right": [(-0.35, -0.8), (0.4, 0), (-0.35, 0.8)],
           "up": [(-0.8, 0.35), (0, -0.4), (0.8, 0.35)], "down": [(-0.8, -0.35), (0, 0.4), (0.8, -0.35)]}[direction]
    d = "M" + " L".join(f"{fmt(cx + px * s)} {fmt(cy + py * s)}" for px, py in pts)
    return group([path(d, None, "ink", s * 0.42 + 2 * line()), path(d, None, PAL.get(color, color), s * 0.42)])


def edge_tab(w, h, side="left", color="#2a1a10", opacity=0.55):
    """The translucent tab behind an edge cursor, rounded on the side that faces the view's centre."""
    r = min(w, h) * 0.45
    if side == "left":
        d = f"M0 0 H{fmt(w - r)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(w)} {fmt(r)} V{fmt(h - r)} " \
            f"A{fmt(r)} {fmt(r)} 0 0 1 {fmt(w - r)} {fmt(h)} H0 Z"
    elif side == "right":
        d = f"M{fmt(w)} 0 H{fmt(r)} A{fmt(r)} {fmt(r)} 0 0 0 0 {fmt(r)} V{fmt(h - r)} " \
            f"A{fmt(r)} {fmt(r)} 0 0 0 {fmt(r)} {fmt(h)} H{fmt(w)} Z"
    elif side == "bottom":
        d = f"M0 {fmt(h)} V{fmt(r)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(r)} 0 H{fmt(w - r)} " \
            f"A{fmt(r)} {fmt(r)} 0 0 1 {fmt(w)} {fmt(r)} V{fmt(h)} Z"
    else:  # top
        d = f"M0 0 V{fmt(h - r)} A{fmt(r)} {fmt(r)} 0 0 0 {fmt(r)} {fmt(h)} H{fmt(w - r)} " \
            f"A{fmt(r)} {fmt(r)} 0 0 0 {fmt(w)} {fmt(h - r)} V0 Z"
    return path(d, color, None, opacity=opacity)


# --- icons: each drawn in a box centred on (cx, cy) of size s --------------------------------------------------

def icon_menu(cx, cy, s, color="ink"):
    return group([seg(cx - s * 0.34, cy + dy * s, cx + s * 0.34, cy + dy * s, color, s * 0.11)
                  for dy in (-0.24, 0, 0.24)])


def icon_bulb(cx, cy, s, color="yellow"):
    c = PAL.get(color, color)
    r = s * 0.3
    out = [circle(cx, cy - s * 0.1, r * 1.5, rad([(0, "#fff3b0", 0.8), (1, "#fff3b0", 0)]), None),
           path(f"M{fmt(cx - r)} {fmt(cy - s * 0.08)} A{fmt(r)} {fmt(r)} 0 1 1 {fmt(cx + r)} {fmt(cy - s * 0.08)} "
                f"C{fmt(cx + r)} {fmt(cy + s * 0.08)} {fmt(cx + r * 0.45)} {fmt(cy + s * 0.1)} {fmt(cx + r * 0.45)} "
                f"{fmt(cy + s * 0.2)} H{fmt(cx - r * 0.45)} C{fmt(cx - r * 0.45)} {fmt(cy + s * 0.1)} {fmt(cx - r)} "
                f"{fmt(cy + s * 0.08)} {fmt(cx - r)} {fmt(cy - s * 0.08)} Z",
                rad([(0, light(c, 0.6)), (1, c)], 40, 30, 70), "ink", line(0.8)),
           rect(cx - r * 0.5, cy + s * 0.2, r, s * 0.14, PAL["metal"], "ink", line(0.7), rx=3),
           seg(cx - r * 0.3, cy + s * 0.38, cx + r * 0.3, cy + s * 0.38, "ink", line(1.2))]
    out.append(path(f"M{fmt(cx - r * 0.3)} {fmt(cy + s * 0.2)} V{fmt(cy - s * 0.02)} Q{fmt(cx)} {fmt(cy - s * 0.2)} "
                    f"{fmt(cx + r * 0.3)} {fmt(cy - s * 0.02)} V{fmt(cy + s * 0.2)}", None, PAL["orange"], line(0.7)))
    return group(out)


def icon_memo(cx, cy, s):
    w, h = s * 0.56, s * 0.7
    x, y = cx - w / 2 - s * 0.06, cy - h / 2
    out = [rect(x, y, w, h, PAL["paper"], "ink", line(0.8), rx=4)]
    out.append(rect(x, y, w, h * 0.16, PAL["red"], "ink", line(0.8), rx=4))
    for i in range(3):
        ly = y + h * (0.38 + i * 0.18)
        out.append(seg(x + w * 0.15, ly, x + w * 0.85, ly, PAL["blue"], line(0.5)))
    # pencil across the corner
    px, py = cx + s * 0.26, cy - s * 0.12
    out.append(group([rect(-s * 0.06, -s * 0.3, s * 0.12, s * 0.46, PAL["yellow"], "ink", line(0.7)),
                      poly([(-s * 0.06, s * 0.16), (s * 0.06, s * 0.16), (0, s * 0.3)], "#f1cf9c", "ink", line(0.7)),
                      rect(-s * 0.06, -s * 0.36, s * 0.12, s * 0.07, PAL["pink"], "ink", line(0.7))],
                     f"translate({fmt(px)} {fmt(py)}) rotate(30)"))
    return group(out)


def icon_cross(cx, cy, s, color="cream"):
    d = s * 0.28
    return group([path(f"M{fmt(cx - d)} {fmt(cy - d)} L{fmt(cx + d)} {fmt(cy + d)} M{fmt(cx + d)} {fmt(cy - d)} "
                       f"L{fmt(cx - d)} {fmt(cy + d)}", None, "ink", s * 0.17 + 2 * line(0.7)),
                  path(f"M{fmt(cx - d)} {fmt(cy - d)} L{fmt(cx + d)} {fmt(cy + d)} M{fmt(cx + d)} {fmt(cy - d)} "
                       f"L{fmt(cx - d)} {fmt(cy + d)}", None, PAL.get(color, color), s * 0.17)])


def icon_check(cx, cy, s, color="cream"):
    d = f"M{fmt(cx - s * 0.32)} {fmt(cy + s * 0.02)} L{fmt(cx - s * 0.08)} {fmt(cy + s * 0.26)} " \
        f"L{fmt(cx + s * 0.34)} {fmt(cy - s * 0.24)}"
    return group([path(d, None, "ink", s * 0.17 + 2 * line(0.7)), path(d, None, PAL.get(color, color), s * 0.17)])


def icon_arrow_back(cx, cy, s, color="cream"):
    d = f"M{fmt(cx + s * 0.3)} {fmt(cy)} H{fmt(cx - s * 0.22)} M{fmt(cx - s * 0.02)} {fmt(cy - s * 0.24)} " \
        f"L{fmt(cx - s * 0.28)} {fmt(cy)} L{fmt(cx - s * 0.02)} {fmt(cy + s * 0.24)}"
    return group([path(d, None, "ink", s * 0.15 + 2 * line(0.7)), path(d, None, PAL.get(color, color), s * 0.15)])


def icon_speaker(cx, cy, s, on=True):
    out = [path(f"M{fmt(cx - s * 0.36)} {fmt(cy - s * 0.12)} H{fmt(cx - s * 0.2)} L{fmt(cx)} {fmt(cy - s * 0.32)} "
                f"V{fmt(cy + s * 0.32)} L{fmt(cx - s * 0.2)} {fmt(cy + s * 0.12)} H{fmt(cx - s * 0.36)} Z",
                PAL["cream"], "ink", line(0.8))]
    if on:
        for r in (0.16, 0.3):
            out.append(path(f"M{fmt(cx + s * 0.08)} {fmt(cy - s * r)} A{fmt(s * r)} {fmt(s * r)} 0 0 1 "
                            f"{fmt(cx + s * 0.08)} {fmt(cy + s * r)}", None, "ink", line(1.3)))
    else:
        out.append(icon_cross(cx + s * 0.24, cy, s * 0.5, "red"))
    return group(out)


def icon_note(cx, cy, s, on=True):
    out = [path(f"M{fmt(cx - s * 0.14)} {fmt(cy + s * 0.22)} V{fmt(cy - s * 0.28)} L{fmt(cx + s * 0.26)} "
                f"{fmt(cy - s * 0.36)} V{fmt(cy + s * 0.14)}", None, "ink", line(1.4)),
           path(f"M{fmt(cx - s * 0.14)} {fmt(cy - s * 0.28)} L{fmt(cx + s * 0.26)} {fmt(cy - s * 0.36)} "
                f"V{fmt(cy - s * 0.22)} L{fmt(cx - s * 0.14)} {fmt(cy - s * 0.14)} Z", "ink", "ink", line(0.6)),
           ellipse(cx - s * 0.22, cy + s * 0.22, s * 0.1, s * 0.08, PAL["cream"], "ink", line(0.8)),
           ellipse(cx + s * 0.18, cy + s * 0.14, s * 0.1, s * 0.08, PAL["cream"], "ink", line(0.8))]
    if not on:
        out.append(icon_cross(cx + s * 0.26, cy + s * 0.22, s * 0.45, "red"))
    return group(out)


def icon_magnifier(cx, cy, s, sign="+"):
    r = s * 0.24
    ox, oy = cx - s * 0.06, cy - s * 0.06
    out = [seg(ox + r * 0.7, oy + r * 0.7, cx + s * 0.34, cy + s * 0.34, "ink", s * 0.14 + 2 * line(0.7)),
           seg(ox + r * 0.7, oy + r * 0.7, cx + s * 0.34, cy + s * 0.34, PAL["wood_dark"], s * 0.14),
           circle(ox, oy, r, lin([(0, "#e9f6fa"), (1, "#a8d2df")], 0, 0, 100, 100), "ink", line(1.4))]
    out.append(text(sign, ox, oy - r * 0.5, r, "ink", r * 0.22))
    return group(out)


def icon_join(cx, cy, s):
    """Two pieces clicking together (the combine button)."""
    out = [rect(cx - s * 0.4, cy - s * 0.16, s * 0.36, s * 0.32, PAL["teal"], "ink", line(0.8), rx=5),
           rect(cx + s * 0.04, cy - s * 0.16, s * 0.36, s * 0.32, PAL["orange"], "ink", line(0.8), rx=5),
           circle(cx + s * 0.04, cy, s * 0.08, PAL["teal"], "ink", line(0.8))]
    for sx in (-1, 1):
        out.append(seg(cx + sx * s * 0.1, cy - s * 0.3, cx + sx * s * 0.04, cy - s * 0.22, "ink", line(0.9)))
        out.append(seg(cx + sx * s * 0.1, cy + s * 0.3, cx + sx * s * 0.04, cy + s * 0.22, "ink", line(0.9)))
    return group(out)


def icon_speech(cx, cy, s):
    d = (f"M{fmt(cx - s * 0.36)} {fmt(cy - s * 0.26)} H{fmt(cx + s * 0.36)} V{fmt(cy + s * 0.14)} "
         f"H{fmt(cx - s * 0.02)} L{fmt(cx - s * 0.2)} {fmt(cy + s * 0.32)} V{fmt(cy + s * 0.14)} "
         f"H{fmt(cx - s * 0.36)} Z")
    out = [path(d, PAL["paper"], "ink", line(0.9))]
    for i in (-1, 0, 1):
        out.append(circle(cx + i * s * 0.16, cy - s * 0.06, s * 0.045, "ink", None))
    return group(out)


def icon_play(cx, cy, s):
    """A film-frame with a play mark: the sign for 'watch an advertisement to unlock'."""
    out = [rect(cx - s * 0.38, cy - s * 0.28, s * 0.76, s * 0.56, PAL["ink"], None, rx=s * 0.1),
           poly([(cx - s * 0.1, cy - s * 0.16), (cx + s * 0.18, cy), (cx - s * 0.1, cy + s * 0.16)], PAL["cream"],
                None)]
    return group(out)


def icon_padlock(cx, cy, s, color="metal_dark"):
    c = PAL.get(color, color)
    return group([path(f"M{fmt(cx - s * 0.18)} {fmt(cy - s * 0.02)} V{fmt(cy - s * 0.16)} A{fmt(s * 0.18)} "
                       f"{fmt(s * 0.18)} 0 0 1 {fmt(cx + s * 0.18)} {fmt(cy - s * 0.16)} V{fmt(cy - s * 0.02)}",
                       None, "ink", line(1.6)),
                  rect(cx - s * 0.28, cy - s * 0.04, s * 0.56, s * 0.38, c, "ink", line(0.8), rx=s * 0.06),
                  circle(cx, cy + s * 0.13, s * 0.05, "ink", None)])


def icon_key(cx, cy, s, color="brass"):
    c = PAL.get(color, color)
    return group([circle(cx - s * 0.2, cy, s * 0.16, c, "ink", line(0.8)),
                  circle(cx - s * 0.2, cy, s * 0.06, "#fff6dc", "ink", line(0.6)),
                  rect(cx - s * 0.05, cy - s * 0.05, s * 0.42, s * 0.1, c, "ink", line(0.8)),
                  rect(cx + s * 0.2, cy + s * 0.04, s * 0.06, s * 0.12, c, "ink", line(0.6)),
                  rect(cx + s * 0.3, cy + s * 0.04, s * 0.06, s * 0.16, c, "ink", line(0.6))])


def icon_send(cx, cy, s):
    """A paper plane (send the report)."""
    return group([poly([(cx - s * 0.36, cy), (cx + s * 0.36, cy - s * 0.3), (cx + s * 0.08, cy + s * 0.32)],
                       PAL["paper"], "ink", line(0.8)),
                  poly([(cx - s * 0.02, cy + s * 0.08), (cx + s * 0.36, cy - s * 0.3), (cx - s * 0.04, cy + s * 0.28)],
                       "#d8ccb4", "ink", line(0.8))])


def icon_bug(cx, cy, s):
    out = [ellipse(cx, cy + s * 0.06, s * 0.2, s * 0.26, PAL["red"], "ink", line(0.8)),
           circle(cx, cy - s * 0.22, s * 0.11, PAL["ink"], None),
           seg(cx, cy - s * 0.14, cx, cy + s * 0.3, "ink", line(0.7))]
    for i in (-1, 0, 1):
        for sx in (-1, 1):
            out.append(seg(cx + sx * s * 0.18, cy + i * s * 0.12 + s * 0.06, cx + sx * s * 0.34,
                           cy + i * s * 0.16 + s * 0.02, "ink", line(0.8)))
    return group(out)


def icon_gear(cx, cy, s, color="metal"):
    teeth = []
    for i in range(16):
        a = i * math.pi / 8
        r = s * (0.36 if i % 2 == 0 else 0.28)
        teeth.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return group([poly(teeth, PAL.get(color, color), "ink", line(0.8)),
                  circle(cx, cy, s * 0.11, PAL["cream"], "ink", line(0.8))])


def board(x, y, w, h, color="#2a1a10", opacity=0.9, rim="brass"):
    """A dark rounded board for typed text: a thin brass rim and a faint inner line."""
    r = 34
    return group([rect(x + 4, y + 8, w - 8, h - 8, "#000000", None, rx=r, opacity=0.25),
                  rect(x, y, w, h, color, PAL.get(rim, rim), line(1.1), rx=r, opacity=opacity),
                  rect(x + 14, y + 14, w - 28, h - 28, "none", "#f3dfb6", line(0.4), rx=r - 12, opacity=0.45)])


def parchment_panel(x, y, w, h, header=110):
    """A big panel: wooden frame, cream paper face, a header band for the panel's title text."""
    out = [rect(x + 6, y + 12, w - 12, h - 12, "#000000", None, rx=44, opacity=0.3),
           rect(x, y, w, h, lin([(0, "#c78b54"), (1, "#8d5631")], 0, 0, 30, 100), "ink", rx=44),
           rect(x + 26, y + 26, w - 52, h - 52, vgrad("#fffaf0", "#f3e3c3"), "ink", line(0.8), rx=26)]
    if header:
        out.append(path(round_rect_path(x + 26, y + 26, w - 52, header, 26), vgrad("#f6d27a", "#e3ac48"), "ink",
                        line(0.8)))
        out.append(rect(x + 26, y + 26 + header - 20, w - 52, 20, "#e3ac48", None))
        out.append(seg(x + 26, y + 26 + header, x + w - 26, y + 26 + header, "ink", line(0.8)))
    for cx, cy in ((x + 24, y + 24), (x + w - 24, y + 24), (x + 24, y + h - 24), (x + w - 24, y + h - 24)):
        out.append(circle(cx, cy, 11, PAL["brass"], "ink", line(0.6)))
    return group(out)


def slot_frame(s=140, selected=False):
    """An inventory slot: a recessed cream tile in a wooden rim; the selected one glows orange."""
    m = 6
    out = []
    if selected:
        out.append(rect(0, 0, s, s, rad([(0.6, "orange", 0.0), (0.85, "orange", 0.55), (1, "orange", 0)]), None,
                        rx=30))
    out.append(rect(m, m, s - 2 * m, s - 2 * m, lin([(0, "#c78b54"), (1, "#8d5631")], 0, 0, 30, 100), "ink",
                    line(0.9), rx=22))
    out.append(rect(m + 11, m + 11, s - 2 * m - 22, s - 2 * m - 22, vgrad("#e9d8b8", "#fbf1dc"), "ink",
                    line(0.6), rx=14))
    if selected:
        out.append(rect(m, m, s - 2 * m, s - 2 * m, "none", PAL["orange"], line(1.6), rx=22))
        out.append(rect(m + 11, m + 11, s - 2 * m - 22, s - 2 * m - 22, "none", "#fff0c8", line(0.6), rx=14))
        for cx, cy, a in ((m + 4, m + 4, 0), (s - m - 4, m + 4, 90), (s - m - 4, s - m - 4, 180),
                          (m + 4, s - m - 4, 270)):
            out.append(group([path("M0 22 V0 H22", None, "ink", line(2.4)), path("M0 22 V0 H22", None,
                                                                                "#fff0c8", line(1.2))],
                             f"translate({fmt(cx)} {fmt(cy)}) rotate({a})"))
    return group(out)


def star_badge(cx, cy, r):
    return symbol("star", cx, cy, r, "yellow")
