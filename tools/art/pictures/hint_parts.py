"""Machinery of the hint cards (data/art/hints/): the drawn views, items and dial faces looked up by name, cut-outs
of them placed on a card (Shot), and the card itself, which stacks cut-outs, their covers, frames, marks and rim.

A hint card reuses the very drawings of the stage, so what a hint shows is what the player finds in the room.
"""

import os

from build import Picture, compose
import kit as k

CARD = (k.CARD_RIM, k.CARD_RIM, k.CARD_W - 2 * k.CARD_RIM, k.CARD_H - 2 * k.CARD_RIM)

_art = {}


def art():
    """Every stage picture by output path (views, layers, pieces, faces, glyphs, items)."""
    if not _art:
        import glyphs
        import items
        import room1, room2, room3, room4, room5, room6, room7, room8  # noqa: E401
        for mod in (glyphs, items, room1, room2, room3, room4, room5, room6, room7, room8):
            _art.update({p.out: p for p in mod.PICTURES})
    return _art


def find(name):
    """A stage picture by short name: "1_7", "1_7_OpenDrawer" (views), "faces/chalk_blue", "glyphs/digit_3"."""
    for cand in (f"views/{name}.svg", f"{name}.svg", name):
        if cand in art():
            return art()[cand]
    raise KeyError(f"no stage picture named {name!r}")


def drawn(name):
    """The SVG fragments of a stage picture, drawn with that picture's own outline width."""
    p = find(name)
    old = k.line()
    k.set_line(p.line)
    body = compose(p.body)
    k.set_line(old)
    return body


def spot(view, name):
    """A tappable box of a view, (x, y, w, h) in the view's pixels."""
    return find(view).spots[name]


def spot_centre(view, name):
    x, y, w, h = spot(view, name)
    return x + w / 2, y + h / 2


def on_spot(view, name, piece):
    """A compact picture (dial face, pressed button, book spine) centred on a view's box, at its own size or
    shrunk to the box when it is bigger."""
    p = find(piece)
    x, y, w, h = spot(view, name)
    s = min(1.0, w / p.w, h / p.h)
    cx, cy = x + w / 2, y + h / 2
    return k.group([drawn(piece)], f"translate({k.fmt(cx - p.w * s / 2)} {k.fmt(cy - p.h * s / 2)}) scale({k.fmt(s)})")


def faces_on(view, faces):
    """Dial faces laid on a view: {spot name: face picture}."""
    return [on_spot(view, s, f) for s, f in faces.items()]


def digit(d):
    return f"glyphs/digit_{d}"


class Shot:
    """A cut-out of a drawn picture: the src box of the picture (its own pixels) shown whole inside the card box
    dst, centred. layers are picture names or ready fragments in the picture's pixels, drawn in order."""

    def __init__(self, layers, src, dst, rx=16):
        self.layers = layers if isinstance(layers, (list, tuple)) else [layers]
        base = next(find(n) for n in self.layers if isinstance(n, str) and not n.startswith("<"))
        self.pw, self.ph = base.w, base.h
        self.dst, self.rx = dst, rx
        self.whole = False      # a whole picture shown whole: its few stray pixels stay under the frame
        sx, sy, sw, sh = src
        dx, dy, dw, dh = dst
        self.s = min(dw / sw, dh / sh)
        cx, cy = sx + sw / 2, sy + sh / 2
        # keep the cut inside the picture where the picture is big enough, so no empty margin shows
        hw, hh = dw / self.s / 2, dh / self.s / 2
        if 2 * hw <= self.pw:
            cx = min(max(cx, hw), self.pw - hw)
        if 2 * hh <= self.ph:
            cy = min(max(cy, hh), self.ph - hh)
        self.tx = dx + dw / 2 - cx * self.s
        self.ty = dy + dh / 2 - cy * self.s

    def map(self, x, y):
        """A point of the picture in card pixels."""
        return self.tx + x * self.s, self.ty + y * self.s

    def map_box(self, box):
        x, y, w, h = box
        mx, my = self.map(x, y)
        return mx, my, w * self.s, h * self.s

    def at_spot(self, view, name):
        """Card centre and half sizes of a view's tappable box."""
        x, y, w, h = self.map_box(spot(view, name))
        return x + w / 2, y + h / 2, w / 2, h / 2

    def content(self):
        body = [drawn(n) if isinstance(n, str) and not n.startswith("<") else k.group([n]) for n in self.layers]
        return k.group(body, f"translate({k.fmt(self.tx)} {k.fmt(self.ty)}) scale({k.fmt(self.s)})")

    def outer(self):
        """Where the drawing may reach on the card (with a margin for shapes that poke past the picture's edge)."""
        m = 24
        x0, y0 = self.map(-m, -m)
        x1, y1 = self.map(self.pw + m, self.ph + m)
        cx, cy, cw, ch = CARD
        x0, y0, x1, y1 = max(x0, cx), max(y0, cy), min(x1, cx + cw), min(y1, cy + ch)
        return x0, y0, x1 - x0, y1 - y0

    def needs_cover(self):
        if self.whole:
            return False
        x, y, w, h = self.outer()
        dx, dy, dw, dh = self.dst
        return x < dx - 4 or y < dy - 4 or x + w > dx + dw + 4 or y + h > dy + dh + 4


def _overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def thumb(layers, x, y, h=None, w=None):
    """A whole picture, small, with its top left at (x, y), h pixels high (or w wide): it never needs a cover."""
    p = find(next(n for n in (layers if isinstance(layers, (list, tuple)) else [layers])
                  if isinstance(n, str) and not n.startswith("<")))
    if h is None:
        h = w * p.h / p.w
    w = h * p.w / p.h
    shot = Shot(layers, (0, 0, p.w, p.h), (x, y, w, h), rx=12)
    shot.whole = True
    return shot


def card_body(items, name):
    shots = [i for i in items if isinstance(i, Shot)]
    for j, later in enumerate(shots):
        if not later.needs_cover():
            continue
        for earlier in shots[:j]:
            if _overlap(later.outer(), earlier.dst):
                raise ValueError(f"hint {name}: a cut-out's cover would hide an earlier cut-out; reorder them")
    out = [k.card_background()]
    for s in shots:
        out.append(s.content())
        if s.needs_cover():
            out.append(k.card_cover(s.outer(), s.dst, s.rx))
    for s in shots:
        out += [k.frame_shadow(s.dst, s.rx), k.frame_edge(s.dst, s.rx)]
    out += [compose(i) for i in items if not isinstance(i, Shot)]
    out.append(k.card_rim())
    return out


def card(name, draw):
    """The hint picture data/art/hints/<name>.svg: draw() returns shots and marks, in drawing order."""
    return Picture(os.path.join("hints", f"{name}.svg"), k.CARD_W, k.CARD_H, lambda: card_body(draw(), name), 5)


# --- common pieces ---------------------------------------------------------------------------------------------

def slot(item, cx, cy, s=150, selected=True):
    """An item in its inventory slot, selected: what to hold before tapping."""
    icon = k.place_item(item, 70, 70, 100, 3)
    return k.group([k.slot_frame(140, selected), icon],
                   f"translate({k.fmt(cx - s / 2)} {k.fmt(cy - s / 2)}) scale({k.fmt(s / 140)})")


def item_picture(item, cx, cy, s):
    """An item drawn free on the card, with a soft glow under it."""
    glow = k.circle(cx, cy, s * 0.5, k.rad([(0, "#fff8e6", 0.95), (0.7, "#fbe9c4", 0.6), (1, "#fbe9c4", 0)]), None)
    return k.group([glow, k.place_item(item, cx, cy, s, 3)])


def ring_spot(shot, view, name, pad=1.15, **kw):
    cx, cy, hw, hh = shot.at_spot(view, name)
    return k.ring(cx, cy, hw * pad, hh * pad, **kw)


def tap_spot(shot, view, name, s=80, angle=-25, dx=0.15, dy=0.25):
    """The tapping hand on a view's box, its fingertip a little off the box's centre."""
    cx, cy, hw, hh = shot.at_spot(view, name)
    return k.tap_hand(cx + hw * dx, cy + hh * dy, s, angle)


def use_item(item, layers, src, target, view=None, dst=(250, 44, 506, 512), result=None, extra=None):
    """The card of an item use: the selected item in its slot, an arrow, and the view with its target ringed and
    tapped; result (an item) is what the use gives. target is a box name of view, or (x, y, w, h) in its pixels.
    extra(shot) may add marks of its own."""
    def draw():
        shot = Shot(layers, src, dst)
        v = view or next(n for n in shot.layers if isinstance(n, str))
        if isinstance(target, str):
            cx, cy, hw, hh = shot.at_spot(v, target)
        else:
            x, y, w, h = shot.map_box(target)
            cx, cy, hw, hh = x + w / 2, y + h / 2, w / 2, h / 2
        sx, sy = 125, 190 if result else 300
        out = [shot, slot(item, sx, sy, 150),
               k.arrow(sx + 72, sy, max(dst[0] + 30, cx - hw - 16), cy, 0.12),
               k.ring(cx, cy, hw * 1.08, hh * 1.08), k.tap_hand(cx + hw * 0.2, cy + hh * 0.3, 90)]
        if result:
            out += [k.arrow(dst[0] - 8, 400, sx + 50, 440, -0.2, 10), slot(result, sx, 460, 140, selected=False),
                    k.check_mark(sx + 62, 400, 34)]
        if extra:
            out += extra(shot)
        return out
    return draw


def fit(name, cx, cy, size):
    """A stage picture (a face, a pressed button, a piece) scaled to fit a size box centred on (cx, cy)."""
    p = find(name)
    s = size / max(p.w, p.h)
    return k.group([drawn(name)], f"translate({k.fmt(cx - p.w * s / 2)} {k.fmt(cy - p.h * s / 2)}) scale({k.fmt(s)})")


def scaled(fragment, x, y, s):
    """A fragment drawn in its own pixels, moved to (x, y) and scaled by s."""
    return k.group([fragment], f"translate({k.fmt(x)} {k.fmt(y)}) scale({k.fmt(s)})")


def face_row(cx, cy, faces, size=96, gap=22, plate="metal", rims=None, labels=None):
    """A lock's dials in a row on a small plate, each showing a face picture (None: a question mark), with rims
    of the given colours and number labels above, so an answer reads as "set the dials like this"."""
    n = len(faces)
    w = n * size + (n - 1) * gap
    x0 = cx - w / 2
    top = cy - size / 2 - (40 if labels else 18)
    out = [k.rect(x0 - 24, top + 4, w + 48, cy + size / 2 + 18 - top, k.PAL["shadow"], None, rx=22, opacity=0.25),
           k.rect(x0 - 24, top, w + 48, cy + size / 2 + 18 - top, k.metal() if plate == "metal" else plate, "ink",
                  rx=22)]
    for i, f in enumerate(faces):
        x = x0 + size / 2 + i * (size + gap)
        rim = rims[i] if rims else None
        out.append(k.rect(x - size / 2 - 8, cy - size / 2 - 8, size + 16, size + 16,
                          k.PAL.get(rim, rim) if rim else k.brass(), "ink", rx=16))
        out.append(k.rect(x - size / 2, cy - size / 2, size, size, "cream", "ink", k.line(0.7), rx=10))
        out.append(fit(f, x, cy, size * 0.92) if f else k.question(x, cy, size * 0.26))
        if labels:
            out.append(k.text(str(labels[i]), x, top + 6, 24, "ink", 5))
    return k.group(out)


def press_row(x, y, buttons, size=80, gap=12, start=1):
    """Buttons to press in order, left to right from (x, y), each with its order badge."""
    out = []
    for i, b in enumerate(buttons):
        cx = x + size / 2 + i * (size + gap)
        out.append(fit(b, cx, y + size / 2, size))
        out.append(k.badge(start + i, cx + size * 0.36, y + size * 0.1, 15))
    return k.group(out)
