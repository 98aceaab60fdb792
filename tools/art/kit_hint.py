"""Parts of the hint cards: the wooden card frame, framed cut-outs of views, and the marks drawn over them (arrows,
highlight rings, order badges, the tapping hand, the item slot) so a hint can point without words.

A card is 800 x 600. Cut-outs are drawn scaled into a frame and the card's own background is painted back around the
frame (an even-odd cover), because the SVG the game loads has no clip paths. The background is one gradient in card
units, so every cover blends into it.
"""

import math

from kit_core import PAL, circle, dark, ellipse, fmt, group, light, lin, line, path, poly, rect, round_rect_path, seg
from kit_font import text

CARD_W, CARD_H = 800, 600
CARD_RIM = 20              # width of the wooden rim; the inner face starts here
MARK = PAL["orange"]       # arrows
HIGHLIGHT = "#ffd84a"      # rings round the thing to look at
BADGE = PAL["red"]         # order numbers


def card_face():
    """The fill of the card's inner face, in card units (covers reuse it so they vanish into the background)."""
    return lin([(0, "#fffaf0"), (1, "#f1dfbd")], 0, CARD_RIM, 0, CARD_H - CARD_RIM, user=True)


def card_background():
    return rect(CARD_RIM, CARD_RIM, CARD_W - 2 * CARD_RIM, CARD_H - 2 * CARD_RIM, card_face(), None)


def card_rim():
    """The wooden rim, drawn last: a ring between the card's outline and its rounded inner face."""
    outer = round_rect_path(2, 2, CARD_W - 4, CARD_H - 4, 34)
    inner = round_rect_path(CARD_RIM, CARD_RIM, CARD_W - 2 * CARD_RIM, CARD_H - 2 * CARD_RIM, 20)
    return group([path(outer + " " + inner, lin([(0, "#c78b54"), (1, "#8d5631")], 0, 0, 30, 100), "ink",
                       line(1), evenodd=True),
                  path(round_rect_path(8, 7, CARD_W - 16, CARD_H - 16, 29), None, "#e7b57c", line(0.5),
                       opacity=0.7)])


def card_cover(outer, hole, rx):
    """Card background everywhere in outer (x, y, w, h) except the rounded hole: hides a cut-out's overflow."""
    x, y, w, h = outer
    d = f"M{fmt(x)} {fmt(y)} H{fmt(x + w)} V{fmt(y + h)} H{fmt(x)} Z " + round_rect_path(*hole, rx)
    return path(d, card_face(), None, evenodd=True)


def frame_shadow(box, rx):
    x, y, w, h = box
    d = round_rect_path(x + 4, y + 8, w, h, rx) + " " + round_rect_path(x, y, w, h, rx)
    return path(d, PAL["shadow"], None, opacity=0.28, evenodd=True)


def frame_edge(box, rx):
    x, y, w, h = box
    return group([path(round_rect_path(x, y, w, h, rx), None, "ink", line(1.1)),
                  path(round_rect_path(x + line(0.9), y + line(0.9), w - line(1.8), h - line(1.8),
                                       max(2, rx - line(0.9))), None, "#fff8ea", line(0.45), opacity=0.8)])


# --- marks -----------------------------------------------------------------------------------------------------

def arrow(x1, y1, x2, y2, bend=0.0, width=14, color=None, head=None):
    """A thick outlined arrow from (x1, y1) to (x2, y2); bend curves it (fraction of its length, + to the left)."""
    c = PAL.get(color, color) if color else MARK
    hl = head or width * 2.2
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    dx, dy = x2 - x1, y2 - y1
    ln = math.hypot(dx, dy) or 1
    cx, cy = mx - dy / ln * bend * ln, my + dx / ln * bend * ln
    tx, ty = x2 - cx, y2 - cy
    tl = math.hypot(tx, ty) or 1
    ux, uy = tx / tl, ty / tl
    ex, ey = x2 - ux * hl * 0.8, y2 - uy * hl * 0.8   # the body stops inside the head
    d = f"M{fmt(x1)} {fmt(y1)} Q{fmt(cx)} {fmt(cy)} {fmt(ex)} {fmt(ey)}"
    bx, by = x2 - ux * hl, y2 - uy * hl
    head_pts = [(x2, y2), (bx - uy * hl * 0.62, by + ux * hl * 0.62), (bx + uy * hl * 0.62, by - ux * hl * 0.62)]
    o = line(1)
    return group([path(d, None, "ink", width + 2 * o),
                  poly(head_pts, c, "ink", o),
                  path(d, None, c, width),
                  path(d, None, light(c, 0.45), width * 0.28, opacity=0.8)])


def route(points, width=10, color=None):
    """An arrowed polyline through points (the order a path is followed in)."""
    out = []
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        out.append(arrow(x1, y1, x2, y2, 0, width, color))
    return group(out)


def ring(cx, cy, rx, ry=None, width=8, color=None):
    """A bright ring round the thing to look at."""
    c = PAL.get(color, color) if color else HIGHLIGHT
    ry = rx if ry is None else ry
    o = line(0.8)
    return group([ellipse(cx, cy, rx, ry, "none", "ink", width + 2 * o),
                  ellipse(cx, cy, rx, ry, "none", c, width),
                  ellipse(cx, cy, rx - width * 0.25, ry - width * 0.25, "none", "#fffbe6", width * 0.2, opacity=0.8)])


def box_ring(x, y, w, h, width=8, color=None, rx=14):
    """A bright rounded rectangle round a row of things."""
    c = PAL.get(color, color) if color else HIGHLIGHT
    o = line(0.8)
    d = round_rect_path(x, y, w, h, rx)
    return group([path(d, None, "ink", width + 2 * o), path(d, None, c, width)])


def badge(label, cx, cy, r=22, color=None, text_color="cream"):
    """A round badge with a number (the order of a press, the position of a dial)."""
    c = PAL.get(color, color) if color else BADGE
    s = str(label)
    size = r * (1.05 if len(s) == 1 else 0.78)
    return group([circle(cx + 1.5, cy + 3, r, PAL["shadow"], None, opacity=0.3),
                  circle(cx, cy, r, c, "ink", line(0.8)),
                  text(s, cx, cy - size / 2, size, text_color, size * 0.2)])


def question(cx, cy, r=26):
    """A question-mark badge: something still to find out."""
    return badge("?", cx, cy, r, PAL["teal"])


def cross_mark(cx, cy, s=40):
    """A red cross over something that does not work."""
    return group([seg(cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2, "ink", s * 0.3 + 2 * line(0.8)),
                  seg(cx + s / 2, cy - s / 2, cx - s / 2, cy + s / 2, "ink", s * 0.3 + 2 * line(0.8)),
                  seg(cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2, PAL["red"], s * 0.3),
                  seg(cx + s / 2, cy - s / 2, cx - s / 2, cy + s / 2, PAL["red"], s * 0.3)])


def check_mark(cx, cy, s=40):
    d = f"M{fmt(cx - s / 2)} {fmt(cy)} L{fmt(cx - s / 8)} {fmt(cy + s * 0.38)} L{fmt(cx + s / 2)} {fmt(cy - s * 0.4)}"
    return group([path(d, None, "ink", s * 0.26 + 2 * line(0.8)), path(d, None, PAL["green"], s * 0.26)])


def tap_hand(x, y, s=90, angle=-25):
    """A pointing hand whose fingertip touches (x, y): tap here. s is the hand's length."""
    k = s / 100
    skin, o = "#fff4e0", line(0.9)
    parts = [
        # palm and folded fingers below the raised index finger
        rect(-26, 36, 56, 52, skin, "ink", o, rx=18),
        rect(-4, 30, 18, 26, skin, "ink", o * 0.8, rx=9),
        rect(12, 34, 18, 24, skin, "ink", o * 0.8, rx=9),
        rect(-36, 48, 22, 34, skin, "ink", o * 0.8, rx=11),
        rect(-11, 0, 20, 60, skin, "ink", o, rx=10),
        path("M-8 12 H6", None, dark(skin, 0.25), o * 0.5),
        rect(-16, 84, 40, 16, PAL["blue"], "ink", o * 0.9, rx=5),
    ]
    burst = []
    for a in (-150, -110, -70, -30):
        r1, r2 = 12 / k, 24 / k
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        burst.append(seg(ca * r1, sa * r1, ca * r2, sa * r2, "ink", o * 1.3))
    t = f"translate({fmt(x)} {fmt(y)}) rotate({fmt(angle)}) scale({fmt(k)})"
    return group([group(burst, f"translate({fmt(x)} {fmt(y)}) scale({fmt(k)})"),
                  group([rect(-24, 40, 56, 52, PAL["shadow"], None, rx=18, opacity=0.2)] + parts, t)])


def plus_sign(cx, cy, s=30, color="ink"):
    return group([seg(cx - s / 2, cy, cx + s / 2, cy, color, s * 0.22), seg(cx, cy - s / 2, cx, cy + s / 2, color,
                                                                            s * 0.22)])


def equals_sign(cx, cy, s=30, color="ink"):
    return group([seg(cx - s / 2, cy - s * 0.2, cx + s / 2, cy - s * 0.2, color, s * 0.2),
                  seg(cx - s / 2, cy + s * 0.2, cx + s / 2, cy + s * 0.2, color, s * 0.2)])


def answer_tile(x, y, w, h, color="cream", rx=14):
    """A small raised paper tile that answer rows are laid on."""
    c = PAL.get(color, color)
    return group([rect(x + 2, y + 5, w, h, PAL["shadow"], None, rx=rx, opacity=0.25),
                  rect(x, y, w, h, lin([(0, light(c, 0.3)), (1, dark(c, 0.06))]), "ink", line(0.8), rx=rx)])
