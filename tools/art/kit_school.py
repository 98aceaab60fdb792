"""School and studio props of the art kit: blackboard, notice board, air conditioner and its outdoor unit, sink and
faucet, show case with trophy, easel, plaster bust, paint bucket, calendar, theatre masks, stone statue, chair and school desk.
"""

import math

from kit_core import (PAL, circle, dark, ellipse, fmt, group, light, lin, line, path, poly, rad, rect, seg, shadow,
                      shine, vgrad)
from kit_font import text
from kit_materials import brass, glass, metal, slab, wood


def blackboard(x, y, w, h, writing=None, tray=True):
    """A green chalkboard in a wooden frame; writing: list of (text, x, y, size) drawn in chalk."""
    out = [rect(x - 24, y - 24, w + 48, h + 48, wood("wood"), "ink"),
           rect(x, y, w, h, lin([(0, "#3f6b52"), (1, "#2c4f3c")], 0, 0, 40, 100), "ink", line(0.8))]
    out.append(path(f"M{fmt(x + w * 0.1)} {fmt(y + h * 0.8)} Q{fmt(x + w * 0.3)} {fmt(y + h * 0.7)} "
                    f"{fmt(x + w * 0.5)} {fmt(y + h * 0.82)}", None, "#ffffff", 14, opacity=0.07))
    for t, tx, ty, ts in writing or []:
        out.append(text(t, tx, ty, ts, "#f4f1e6", ts * 0.11))
    if tray:
        out.append(rect(x - 10, y + h + 10, w + 20, 26, wood("dark", False), "ink", line(0.8)))
    return group(out)


def chalk(x, y, color="cream", length=60):
    c = PAL.get(color, color)
    return rect(x, y, length, 16, vgrad(light(c, 0.2), dark(c, 0.15)), "ink", line(0.5), rx=7)


def notice_board(x, y, w, h, notes=None):
    """A cork board in a frame; notes: list of (x, y, w, h, colour, rotation) relative to the board."""
    out = [rect(x - 20, y - 20, w + 40, h + 40, wood("light"), "ink"),
           rect(x, y, w, h, rad([(0, "#d7a66c"), (1, "#b98650")], 50, 40, 80), "ink", line(0.8))]
    for nx, ny, nw, nh, c, r in notes or []:
        out.append(group([rect(-nw / 2, -nh / 2, nw, nh, PAL.get(c, c), "ink", line(0.6)),
                          circle(0, -nh / 2 + 14, 8, PAL["red"], "ink", line(0.5))],
                         f"translate({fmt(x + nx + nw / 2)} {fmt(y + ny + nh / 2)}) rotate({fmt(r)})"))
    return group(out)


def aircon(x, y, w=460, h=150, is_open=False, blowing=False):
    """A wall air conditioner; open, its front panel lifts showing the filter; blowing adds air streaks."""
    out = [rect(x + 6, y + 10, w, h, "#000000", None, rx=26, opacity=0.12),
           rect(x, y, w, h, vgrad("#fbfaf6", "#dcd8ce"), "ink", rx=26)]
    if is_open:
        out.append(rect(x + 20, y + 20, w - 40, h - 50, "#b9b4aa", "ink", line(0.7), rx=8))
        for i in range(12):
            gx = x + 34 + i * (w - 68) / 11
            out.append(seg(gx, y + 26, gx, y + h - 36, "#8a857c", line(0.5)))
        out.append(poly([(x - 6, y + 10), (x + w + 6, y + 10), (x + w - 10, y - 70), (x + 10, y - 70)],
                        vgrad("#fbfaf6", "#e6e2d8"), "ink"))
    else:
        out.append(seg(x + 24, y + h * 0.35, x + w - 24, y + h * 0.35, "#c8c3b8", line(0.6)))
    out.append(rect(x + 16, y + h - 34, w - 32, 22, "#a9a49a", "ink", line(0.6), rx=10))
    out.append(circle(x + w - 40, y + 30, 7, PAL["green"] if blowing else "#9a968e", "ink", line(0.4)))
    if blowing:
        for i in range(4):
            bx = x + 60 + i * (w - 120) / 3
            out.append(path(f"M{fmt(bx)} {fmt(y + h + 10)} q20 40 0 80 q-20 40 0 80", None, "#bfe6f2", line(1.2),
                            opacity=0.8))
    return group(out)


def outdoor_unit(x, y, w=420, h=320, display_text=None):
    """The outdoor unit of an air conditioner: fan grille, and a small display panel on the right."""
    out = [shadow(x + w / 2, y + h + 8, w * 0.55, 18), rect(x, y, w, h, vgrad("#f1efe8", "#c9c5bb"), "ink", rx=16)]
    cx, cy, r = x + w * 0.4, y + h / 2, h * 0.38
    out.append(circle(cx, cy, r, "#5a5750", "ink"))
    for i in range(4):
        a = i * math.pi / 2 + 0.4
        out.append(path(f"M{fmt(cx)} {fmt(cy)} Q{fmt(cx + math.cos(a) * r)} {fmt(cy + math.sin(a) * r)} "
                        f"{fmt(cx + math.cos(a + 0.8) * r * 0.9)} {fmt(cy + math.sin(a + 0.8) * r * 0.9)} Z",
                        "#8a867e", "ink", line(0.5)))
    for i in range(-3, 4):
        out.append(seg(cx + i * r / 3.5, cy - r * 0.95, cx + i * r / 3.5, cy + r * 0.95, "#3a3832", line(0.5)))
    out.append(circle(cx, cy, r * 0.15, metal(), "ink", line(0.6)))
    if display_text is not None:
        px = x + w * 0.78
        out.append(rect(px - 50, y + 50, 100, 60, vgrad("#25362c", "#3d5a46"), "ink", line(0.7), rx=8))
        out.append(text(display_text, px, y + 66, 26, "#ff8a6a" if display_text.startswith("E") else "#bff0a8"))
    return group(out)


def sink(x, y, w=520, h=260, faucet=True, water=False, dirty=False):
    """A wall sink basin on a pedestal with a tap above it; y is the basin's rim."""
    out = [shadow(x + w / 2, y + h + 260, w * 0.3, 18),
           rect(x + w * 0.4, y + h * 0.6, w * 0.2, 260 + h * 0.4, vgrad("#f6f3ea", "#cfcac0"), "ink"),
           path(f"M{fmt(x)} {fmt(y)} H{fmt(x + w)} Q{fmt(x + w)} {fmt(y + h)} {fmt(x + w / 2)} {fmt(y + h)} "
                f"Q{fmt(x)} {fmt(y + h)} {fmt(x)} {fmt(y)} Z", vgrad("#ffffff", "#d9d4ca"), "ink"),
           ellipse(x + w / 2, y + 14, w / 2 - 16, 20, vgrad("#c9c4ba", "#e9e6de"), "ink", line(0.6))]
    if dirty:
        for i in range(6):
            out.append(ellipse(x + w * (0.2 + i * 0.12), y + h * (0.35 + (i % 3) * 0.12), 28, 14, "#7a6a4a", None,
                               opacity=0.55))
    if faucet:
        out.append(faucet_tap(x + w / 2, y - 120, water))
    return group(out)


def faucet_tap(cx, cy, water=False, s=1.0):
    """A wall tap with a cross handle; its spout ends at (cx, cy + 90 s); water shows a running stream."""
    out = [rect(cx - 24 * s, cy - 40 * s, 48 * s, 60 * s, metal(), "ink", rx=10 * s),
           path(f"M{fmt(cx - 14 * s)} {fmt(cy)} H{fmt(cx + 14 * s)} V{fmt(cy + 70 * s)} Q{fmt(cx + 14 * s)} "
                f"{fmt(cy + 90 * s)} {fmt(cx)} {fmt(cy + 90 * s)} Q{fmt(cx - 14 * s)} {fmt(cy + 90 * s)} "
                f"{fmt(cx - 14 * s)} {fmt(cy + 70 * s)} Z", metal(), "ink"),
           rect(cx - 60 * s, cy - 60 * s, 120 * s, 18 * s, metal(), "ink", rx=9 * s),
           rect(cx - 9 * s, cy - 80 * s, 18 * s, 56 * s, metal(), "ink", rx=9 * s),
           circle(cx, cy - 52 * s, 12 * s, PAL["blue"], "ink", line(0.5))]
    if water:
        out.append(water_stream(cx, cy + 90 * s, 200 * s))
    return group(out)


def water_stream(cx, top, length, width=22):
    return group([rect(cx - width / 2, top, width, length, lin([(0, "#bfe6f2", 0.9), (1, "#8fd0e6", 0.7)], 0, 0, 100, 0),
                       "#4f9fc0", line(0.5), rx=width / 2),
                  seg(cx - width * 0.15, top + 10, cx - width * 0.15, top + length - 10, "#ffffff", line(0.6),
                      opacity=0.8),
                  ellipse(cx, top + length, width * 2, width * 0.6, "#bfe6f2", "#4f9fc0", line(0.5), opacity=0.8)])


def showcase(x, y, w, h, t="dark", contents=None, is_open=False):
    """A glass display case on a wooden base; contents is an SVG fragment drawn behind the glass."""
    out = [shadow(x + w / 2, y + h + 6, w * 0.55, 20), rect(x, y + h - 120, w, 120, wood(t), "ink"),
           rect(x, y, w, h - 120, "#e9f0ee", "ink")]
    if contents:
        out.append(contents)
    if not is_open:
        out.append(rect(x + 12, y + 12, w - 24, h - 144, lin([(0, "#d6eef2", 0.55), (0.5, "#ffffff", 0.2),
                                                              (1, "#d6eef2", 0.55)], 0, 0, 100, 100),
                        "ink", line(0.7)))
        out.append(poly([(x + w * 0.2, y + 12), (x + w * 0.35, y + 12), (x + w * 0.15, y + h - 132),
                         (x + 12, y + h - 132), (x + 12, y + h * 0.6)], "#ffffff", None, opacity=0.35))
    out.append(rect(x - 10, y - 20, w + 20, 26, wood(t, False), "ink"))
    out.append(rect(x + w * 0.3, y + h - 90, w * 0.4, 40, wood(t, False), "ink", line(0.6), rx=6))
    return group(out)


def trophy(cx, base_y, s=1.0, color="brass"):
    """A cup trophy on a plinth."""
    f = brass() if color == "brass" else metal(color)
    return group([rect(cx - 60 * s, base_y - 60 * s, 120 * s, 60 * s, wood("dark"), "ink"),
                  rect(cx - 14 * s, base_y - 120 * s, 28 * s, 62 * s, f, "ink"),
                  ellipse(cx, base_y - 120 * s, 40 * s, 12 * s, f, "ink"),
                  path(f"M{fmt(cx - 80 * s)} {fmt(base_y - 300 * s)} H{fmt(cx + 80 * s)} Q{fmt(cx + 80 * s)} "
                       f"{fmt(base_y - 150 * s)} {fmt(cx)} {fmt(base_y - 140 * s)} Q{fmt(cx - 80 * s)} "
                       f"{fmt(base_y - 150 * s)} {fmt(cx - 80 * s)} {fmt(base_y - 300 * s)} Z", f, "ink"),
                  path(f"M{fmt(cx - 78 * s)} {fmt(base_y - 270 * s)} Q{fmt(cx - 140 * s)} {fmt(base_y - 260 * s)} "
                       f"{fmt(cx - 70 * s)} {fmt(base_y - 190 * s)}", None, "ink", 12 * s + 2 * line()),
                  path(f"M{fmt(cx + 78 * s)} {fmt(base_y - 270 * s)} Q{fmt(cx + 140 * s)} {fmt(base_y - 260 * s)} "
                       f"{fmt(cx + 70 * s)} {fmt(base_y - 190 * s)}", None, "ink", 12 * s + 2 * line()),
                  path(f"M{fmt(cx - 78 * s)} {fmt(base_y - 270 * s)} Q{fmt(cx - 140 * s)} {fmt(base_y - 260 * s)} "
                       f"{fmt(cx - 70 * s)} {fmt(base_y - 190 * s)}", None, PAL["brass"], 12 * s),
                  path(f"M{fmt(cx + 78 * s)} {fmt(base_y - 270 * s)} Q{fmt(cx + 140 * s)} {fmt(base_y - 260 * s)} "
                       f"{fmt(cx + 70 * s)} {fmt(base_y - 190 * s)}", None, PAL["brass"], 12 * s),
                  ellipse(cx, base_y - 300 * s, 80 * s, 16 * s, PAL["brass_dark"], "ink")])


def easel(cx, base_y, h=700, canvas=None, cw=360, ch=300):
    """A wooden easel; canvas is a fragment drawn inside the board box (or a blank canvas when None)."""
    top = base_y - h
    out = [shadow(cx, base_y, 160, 18),
           seg(cx - 150, base_y, cx - 20, top, "ink", 26 + 2 * line()), seg(cx - 150, base_y, cx - 20, top,
                                                                              PAL["wood"], 26),
           seg(cx + 150, base_y, cx + 20, top, "ink", 26 + 2 * line()), seg(cx + 150, base_y, cx + 20, top,
                                                                             PAL["wood"], 26),
           seg(cx, base_y - 40, cx, top + 20, "ink", 22 + 2 * line()), seg(cx, base_y - 40, cx, top + 20,
                                                                           PAL["wood_dark"], 22)]
    by = top + 60
    out.append(rect(cx - cw / 2, by, cw, ch, PAL["paper"], "ink"))
    if canvas:
        out.append(canvas)
    out.append(rect(cx - cw / 2 - 20, by + ch, cw + 40, 26, wood("wood", False), "ink"))
    return group(out)


def plaster_bust(cx, base_y, s=1.0):
    """A white plaster head-and-shoulders bust on a square plinth (art-room study model)."""
    p = "#f4f1ea"
    out = [rect(cx - 90 * s, base_y - 80 * s, 180 * s, 80 * s, vgrad("#ece8df", "#cfcac0"), "ink"),
           path(f"M{fmt(cx - 110 * s)} {fmt(base_y - 80 * s)} Q{fmt(cx - 100 * s)} {fmt(base_y - 200 * s)} "
                f"{fmt(cx - 30 * s)} {fmt(base_y - 220 * s)} H{fmt(cx + 30 * s)} Q{fmt(cx + 100 * s)} "
                f"{fmt(base_y - 200 * s)} {fmt(cx + 110 * s)} {fmt(base_y - 80 * s)} Z",
                rad([(0, "#ffffff"), (1, "#d9d4c8")], 40, 30, 80), "ink"),
           rect(cx - 30 * s, base_y - 270 * s, 60 * s, 70 * s, p, "ink"),
           ellipse(cx, base_y - 340 * s, 70 * s, 92 * s, rad([(0, "#ffffff"), (1, "#d9d4c8")], 35, 30, 80), "ink"),
           path(f"M{fmt(cx - 72 * s)} {fmt(base_y - 360 * s)} Q{fmt(cx - 60 * s)} {fmt(base_y - 450 * s)} "
                f"{fmt(cx)} {fmt(base_y - 440 * s)} Q{fmt(cx + 70 * s)} {fmt(base_y - 450 * s)} {fmt(cx + 72 * s)} "
                f"{fmt(base_y - 350 * s)} Q{fmt(cx + 40 * s)} {fmt(base_y - 410 * s)} {fmt(cx - 72 * s)} "
                f"{fmt(base_y - 360 * s)} Z", "#e6e1d6", "ink", line(0.7)),
           path(f"M{fmt(cx + 4 * s)} {fmt(base_y - 360 * s)} L{fmt(cx + 14 * s)} {fmt(base_y - 320 * s)} "
                f"H{fmt(cx)}", None, "#b9b3a6", line(0.7)),
           seg(cx - 36 * s, base_y - 355 * s, cx - 14 * s, base_y - 355 * s, "#b9b3a6", line(0.7)),
           seg(cx + 18 * s, base_y - 355 * s, cx + 40 * s, base_y - 355 * s, "#b9b3a6", line(0.7)),
           seg(cx - 16 * s, base_y - 295 * s, cx + 16 * s, base_y - 295 * s, "#b9b3a6", line(0.7))]
    return group(out)


def paint_bucket(cx, base_y, s=1.0, color="blue", lid=True):
    """A metal paint tin with a wire handle and a drip of its colour."""
    c = PAL.get(color, color)
    out = [shadow(cx, base_y, 120 * s, 14 * s),
           path(f"M{fmt(cx - 100 * s)} {fmt(base_y - 200 * s)} Q{fmt(cx)} {fmt(base_y - 330 * s)} "
                f"{fmt(cx + 100 * s)} {fmt(base_y - 200 * s)}", None, "ink", line(1.6)),
           rect(cx - 100 * s, base_y - 200 * s, 200 * s, 200 * s, metal(), "ink", rx=10 * s),
           rect(cx - 100 * s, base_y - 150 * s, 200 * s, 90 * s, lin([(0, light(c, 0.2)), (1, dark(c, 0.15))]), "ink",
                line(0.7)),
           path(f"M{fmt(cx - 60 * s)} {fmt(base_y - 200 * s)} V{fmt(base_y - 160 * s)} Q{fmt(cx - 50 * s)} "
                f"{fmt(base_y - 140 * s)} {fmt(cx - 40 * s)} {fmt(base_y - 160 * s)} V{fmt(base_y - 200 * s)} Z",
                c, "ink", line(0.6))]
    if lid:
        out.append(ellipse(cx, base_y - 200 * s, 104 * s, 22 * s, metal(), "ink"))
    else:
        out.append(ellipse(cx, base_y - 200 * s, 100 * s, 20 * s, c, "ink"))
    return group(out)


def calendar(x, y, w, h, month="4", marks=None, grid=True):
    """A wall calendar: a picture half on top, a month number, and a day grid; marks: {(row, col): colour}."""
    out = [rect(x + 5, y + 8, w, h, "#000000", None, opacity=0.12),
           rect(x, y, w, h, PAL["paper"], "ink"),
           rect(x, y, w, h * 0.4, vgrad("#9fd0ea", "#e3f2e6"), "ink", line(0.7)),
           path(f"M{fmt(x)} {fmt(y + h * 0.4)} Q{fmt(x + w * 0.4)} {fmt(y + h * 0.22)} {fmt(x + w)} "
                f"{fmt(y + h * 0.34)} V{fmt(y + h * 0.4)} Z", PAL["green"], "ink", line(0.5)),
           circle(x + w / 2, y - 6, 10, metal(), "ink", line(0.6))]
    out.append(text(month, x + w / 2, y + h * 0.44, h * 0.08, PAL["red"]))
    if grid:
        gx, gy, gw, gh = x + w * 0.06, y + h * 0.56, w * 0.88, h * 0.4
        for r in range(5):
            for c in range(7):
                cx, cy = gx + gw * (c + 0.5) / 7, gy + gh * (r + 0.5) / 5
                col = (marks or {}).get((r, c))
                if col:
                    out.append(circle(cx, cy, min(gw / 7, gh / 5) * 0.42, "none", PAL.get(col, col), line(0.9)))
                out.append(rect(cx - 6, cy - 3, 12, 6, "ink_soft" if c else "red", None, opacity=0.6))
    return group(out)


def stone_block(cx, base_y, w=300, h=360, carved=False):
    """A rough stone block on a stand; carved shows a figure emerging from it."""
    st = "#a9a398"
    out = [shadow(cx, base_y, w * 0.6, 18), rect(cx - w * 0.55, base_y - 60, w * 1.1, 60, wood("dark"), "ink")]
    top = base_y - 60 - h
    out.append(path(f"M{fmt(cx - w / 2)} {fmt(base_y - 60)} L{fmt(cx - w / 2 + 20)} {fmt(top + 40)} "
                    f"L{fmt(cx - w / 4)} {fmt(top)} L{fmt(cx + w / 3)} {fmt(top + 14)} L{fmt(cx + w / 2)} "
                    f"{fmt(top + 70)} L{fmt(cx + w / 2 - 10)} {fmt(base_y - 60)} Z",
                    lin([(0, light(st, 0.2)), (1, dark(st, 0.2))], 0, 0, 100, 100), "ink"))
    if carved:
        out.append(ellipse(cx, top + h * 0.45, w * 0.25, h * 0.3, light(st, 0.3), "ink", line(0.8)))
        out.append(circle(cx - 24, top + h * 0.38, 12, dark(st, 0.4), None))
        out.append(circle(cx + 24, top + h * 0.38, 12, dark(st, 0.4), None))
    else:
        for i in range(4):
            out.append(seg(cx - w * 0.3 + i * 40, top + 80 + i * 50, cx - w * 0.2 + i * 40, top + 110 + i * 50,
                           dark(st, 0.3), line(0.5)))
    return group(out)


def chair(x, base_y, w=200, t="wood", facing="front"):
    """A simple wooden chair seen from the front; its seat is at base_y - 230."""
    sy = base_y - 230
    out = [shadow(x + w / 2, base_y, w * 0.55, 14)]
    for lx in (x + 10, x + w - 34):
        out.append(rect(lx, sy, 24, 230, wood("dark"), "ink", line(0.8)))
    out.append(rect(x + 14, sy - 230, 22, 230, wood(t), "ink", line(0.8)))
    out.append(rect(x + w - 36, sy - 230, 22, 230, wood(t), "ink", line(0.8)))
    out.append(slab(x + 10, sy - 220, w - 20, 80, t, rx=8, vertical=False, grain_lines=False))
    out.append(rect(x - 6, sy - 10, w + 12, 30, wood(t, False), "ink", rx=6))
    return group(out)


def school_desk(x, base_y, w=300, t="light"):
    """A pupil's desk: wooden top, metal frame and a book shelf under the top."""
    ty = base_y - 300
    out = [shadow(x + w / 2, base_y, w * 0.55, 16)]
    for lx in (x + 16, x + w - 36):
        out.append(rect(lx, ty + 20, 20, 280, metal("metal_dark"), "ink", line(0.7)))
    out.append(rect(x + 20, ty + 30, w - 40, 60, metal("metal"), "ink", line(0.7)))
    out.append(poly([(x, ty), (x + w, ty), (x + w - 16, ty - 24), (x + 16, ty - 24)], wood(t, False), "ink"))
    out.append(rect(x - 4, ty, w + 8, 24, wood(t, False), "ink", rx=4))
    return group(out)


def poster(x, y, w, h, kind="stars", color="yellow"):
    """A pinned poster with a simple motif (stars, arrow, circles, stripes) instead of words."""
    from kit_font import symbol
    c = PAL.get(color, color)
    out = [rect(x + 5, y + 8, w, h, "#000000", None, opacity=0.12),
           rect(x, y, w, h, vgrad(light(c, 0.5), light(c, 0.2)), "ink")]
    if kind == "stars":
        for i, (sx, sy, r) in enumerate(((0.3, 0.3, 0.16), (0.7, 0.45, 0.12), (0.4, 0.72, 0.1))):
            out.append(symbol("star", x + w * sx, y + h * sy, w * r, PAL["orange"]))
    elif kind == "circles":
        for i, cc in enumerate(("red", "blue", "green")):
            out.append(circle(x + w * (0.25 + i * 0.25), y + h * 0.5, w * 0.1, PAL[cc], "ink", line(0.6)))
    elif kind == "stripes":
        for i in range(4):
            out.append(rect(x + 10, y + h * (0.15 + i * 0.2), w - 20, h * 0.08, dark(c, 0.2), None))
    for px in (x + 14, x + w - 14):
        out.append(circle(px, y + 14, 7, PAL["red"], "ink", line(0.4)))
    return group(out)


def flower_pot_bud(cx, base_y, s=1.0, bloom=False, color="red"):
    """A pot with a closed bud, or with the flower open (bloom) and something sitting in its heart."""
    from kit_furniture import leaf, pot
    c = PAL.get(color, color)
    top = base_y - 110 * s
    out = [shadow(cx, base_y, 90 * s, 14 * s),
           path(f"M{fmt(cx)} {fmt(top)} V{fmt(top - 220 * s)}", None, PAL["green_dark"], line(1.6)),
           leaf(cx - 40 * s, top - 80 * s, 40 * s, -60), leaf(cx + 40 * s, top - 120 * s, 40 * s, 60)]
    fy = top - 240 * s
    if bloom:
        for i in range(8):
            a = i * math.pi / 4
            out.append(ellipse(cx + math.cos(a) * 60 * s, fy + math.sin(a) * 60 * s, 44 * s, 44 * s,
                               shine(c, 0.2), "ink", line(0.7)))
        out.append(circle(cx, fy, 40 * s, PAL["yellow"], "ink", line(0.8)))
    else:
        out.append(path(f"M{fmt(cx)} {fmt(fy - 60 * s)} C{fmt(cx + 50 * s)} {fmt(fy - 10 * s)} {fmt(cx + 40 * s)} "
                        f"{fmt(fy + 30 * s)} {fmt(cx)} {fmt(fy + 30 * s)} C{fmt(cx - 40 * s)} {fmt(fy + 30 * s)} "
                        f"{fmt(cx - 50 * s)} {fmt(fy - 10 * s)} {fmt(cx)} {fmt(fy - 60 * s)} Z", shine(c, 0.3), "ink"))
        out.append(path(f"M{fmt(cx - 30 * s)} {fmt(fy + 20 * s)} Q{fmt(cx)} {fmt(fy - 20 * s)} {fmt(cx + 30 * s)} "
                        f"{fmt(fy + 20 * s)} L{fmt(cx)} {fmt(fy + 40 * s)} Z", PAL["green"], "ink", line(0.7)))
    out.append(pot(cx, base_y, 150 * s, 110 * s))
    return group(out)


def glass_pane(x, y, w, h):
    return rect(x, y, w, h, glass(), "ink", line(0.8))


def chalk_box(cx, base_y, s=1.0):
    """A little red chalk box with four round colour dials on its front, standing on a ledge at base_y."""
    w, h = 260 * s, 120 * s
    x, y = cx - w / 2, base_y - h
    out = [rect(x, y, w, h, wood("red"), "ink", rx=10 * s), rect(x - 6 * s, y - 10 * s, w + 12 * s, 30 * s,
                                                                 wood("red", False), "ink", rx=8 * s)]
    for i in range(4):
        out.append(circle(x + w * (0.16 + i * 0.227), y + h * 0.6, 20 * s, brass(), "ink", line(0.6)))
    return group(out)


def drafting_desk(x, base_y, w=340, h=420, t="light"):
    """A drafting desk: a tilted drawing board over a frame with a drawer, on splayed legs."""
    top = base_y - h
    out = [shadow(x + w / 2, base_y, w * 0.55, 16),
           seg(x + 30, base_y, x + 60, top + h * 0.45, "ink", 18 + 2 * line()),
           seg(x + 30, base_y, x + 60, top + h * 0.45, PAL["wood_dark"], 18),
           seg(x + w - 30, base_y, x + w - 60, top + h * 0.45, "ink", 18 + 2 * line()),
           seg(x + w - 30, base_y, x + w - 60, top + h * 0.45, PAL["wood_dark"], 18),
           rect(x + 40, top + h * 0.42, w - 80, h * 0.16, wood(t, False), "ink", rx=6),
           rect(x + w * 0.35, top + h * 0.46, w * 0.3, h * 0.08, wood(t), "ink", line(0.6), rx=4),
           poly([(x, top + h * 0.4), (x + w, top + h * 0.4), (x + w - 20, top), (x + 20, top + h * 0.1)],
                wood(t, False), "ink"),
           poly([(x + 30, top + h * 0.36), (x + w - 30, top + h * 0.36), (x + w - 40, top + 14),
                 (x + 40, top + h * 0.12)], PAL["paper"], "ink", line(0.6))]
    return group(out)


MASK_COLOURS = {"laughing": "#f6e7c8", "angry": "#e07a5a", "old man": "#e9e1d0", "fox": "#f0a860", "crying": "#c9d8ec"}


def theatre_mask(kind, cx, cy, s=1.0, glow=False):
    """One of the five masks: laughing, angry, old man, fox, crying. glow lights its left eye (the mask's own
    left, on the viewer's right)."""
    c = MASK_COLOURS[kind]
    r = 120 * s
    out = []
    if kind == "fox":
        out.append(poly([(cx - r * 0.9, cy - r * 0.3), (cx - r * 0.7, cy - r * 1.3), (cx - r * 0.2, cy - r * 0.7)],
                        c, "ink"))
        out.append(poly([(cx + r * 0.9, cy - r * 0.3), (cx + r * 0.7, cy - r * 1.3), (cx + r * 0.2, cy - r * 0.7)],
                        c, "ink"))
        out.append(path(f"M{fmt(cx - r)} {fmt(cy - r * 0.4)} Q{fmt(cx)} {fmt(cy - r * 1.0)} {fmt(cx + r)} "
                        f"{fmt(cy - r * 0.4)} Q{fmt(cx + r * 0.6)} {fmt(cy + r * 0.5)} {fmt(cx)} {fmt(cy + r * 1.05)} "
                        f"Q{fmt(cx - r * 0.6)} {fmt(cy + r * 0.5)} {fmt(cx - r)} {fmt(cy - r * 0.4)} Z",
                        rad([(0, light(c, 0.3)), (1, dark(c, 0.15))], 40, 35, 80), "ink"))
        out.append(circle(cx, cy + r * 0.9, r * 0.12, "ink", None))
    else:
        out.append(ellipse(cx, cy, r * 0.85, r, rad([(0, light(c, 0.3)), (1, dark(c, 0.15))], 40, 35, 80), "ink"))
    ey = cy - r * 0.2
    for side in (-1, 1):
        ex = cx + side * r * 0.36
        if kind == "laughing":
            out.append(path(f"M{fmt(ex - r * 0.18)} {fmt(ey + r * 0.05)} Q{fmt(ex)} {fmt(ey - r * 0.2)} "
                            f"{fmt(ex + r * 0.18)} {fmt(ey + r * 0.05)}", None, "ink", line(1.4)))
        elif kind == "crying":
            out.append(path(f"M{fmt(ex - r * 0.18)} {fmt(ey - r * 0.05)} Q{fmt(ex)} {fmt(ey + r * 0.15)} "
                            f"{fmt(ex + r * 0.18)} {fmt(ey - r * 0.05)}", None, "ink", line(1.4)))
            out.append(ellipse(ex, ey + r * 0.3, r * 0.06, r * 0.1, "#7fb4ea", "ink", line(0.5)))
        else:
            out.append(ellipse(ex, ey, r * 0.16, r * 0.09, "ink", None))
        if kind == "angry":
            out.append(seg(ex - side * r * 0.2, ey - r * 0.26, ex + side * r * 0.2, ey - r * 0.12, "ink", line(1.4)))
        if kind == "old man":
            out.append(path(f"M{fmt(ex - r * 0.2)} {fmt(ey - r * 0.2)} Q{fmt(ex)} {fmt(ey - r * 0.35)} "
                            f"{fmt(ex + r * 0.2)} {fmt(ey - r * 0.2)}", None, "#ffffff", line(2.2)))
    mouth_y = cy + r * 0.45
    if kind == "laughing":
        out.append(path(f"M{fmt(cx - r * 0.4)} {fmt(mouth_y - r * 0.1)} Q{fmt(cx)} {fmt(mouth_y + r * 0.45)} "
                        f"{fmt(cx + r * 0.4)} {fmt(mouth_y - r * 0.1)} Z", "#8a2a2a", "ink", line(0.8)))
    elif kind in ("angry", "crying"):
        out.append(path(f"M{fmt(cx - r * 0.35)} {fmt(mouth_y + r * 0.15)} Q{fmt(cx)} {fmt(mouth_y - r * 0.2)} "
                        f"{fmt(cx + r * 0.35)} {fmt(mouth_y + r * 0.15)}", None, "ink", line(1.4)))
    elif kind == "old man":
        out.append(path(f"M{fmt(cx - r * 0.5)} {fmt(mouth_y - r * 0.05)} Q{fmt(cx)} {fmt(mouth_y + r * 0.7)} "
                        f"{fmt(cx + r * 0.5)} {fmt(mouth_y - r * 0.05)} Q{fmt(cx)} {fmt(mouth_y + r * 0.2)} "
                        f"{fmt(cx - r * 0.5)} {fmt(mouth_y - r * 0.05)} Z", "#ffffff", "ink", line(0.7)))
    else:
        out.append(seg(cx - r * 0.12, mouth_y + r * 0.2, cx + r * 0.12, mouth_y + r * 0.2, "ink", line(1)))
    if glow:
        ex = cx + r * 0.36
        out.append(circle(ex, ey, r * 0.3, rad([(0, "#fff3b0", 0.95), (1, "#fff3b0", 0)]), None))
        out.append(circle(ex, ey, r * 0.1, "#fffbe0", "ink", line(0.5)))
    return group(out)
