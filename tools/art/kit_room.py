"""Room shell parts of the art kit: walls with floor and skirting, doors, windows, framed pictures, lamps, clocks, rugs.

A room view is a wall seen straight on: the wall fills the top, the skirting marks the floor line and the floor
recedes below it. Furniture stands with its feet a little below the floor line.
"""

import math

from kit_core import (PAL, circle, dark, ellipse, fmt, group, hgrad, light, lin, line, path, poly, rad,
                      rect, seg, shadow, shine, vgrad)
from kit_materials import brass, glass, grain, metal, slab, tone, wood

FLOOR_Y = 1080  # floor line of a 1080 x 1440 room view


def wall(w=1080, h=1440, color="wall", floor_y=FLOOR_Y, floor="floor", kind="plain", floor_kind="planks",
         trim="skirting", accent=None):
    """The back wall, cornice, skirting and floor of a view.

    kind: plain, stripes, wainscot (wooden lower third), tiles or brick; floor_kind: planks, tiles, carpet, stone.
    """
    c = PAL.get(color, color)
    out = [rect(0, 0, w, floor_y, vgrad(light(c, 0.12), dark(c, 0.1)), None)]
    if kind == "stripes":
        a = PAL.get(accent, accent) if accent else dark(c, 0.08)
        step = 90
        for i in range(0, w // step + 1):
            out.append(rect(i * step + 30, 0, 30, floor_y, a, None, opacity=0.35))
    elif kind == "wainscot":
        t = accent or "wood"
        top = floor_y * 0.62
        out.append(rect(0, top, w, floor_y - top, wood(t, False), None))
        out.append(seg(0, top, w, top, "ink", line(0.8)))
        n = max(1, round(w / 270))
        pw = w / n
        for i in range(n):
            out.append(rect(i * pw + 30, top + 40, pw - 60, floor_y - top - 110, "none", dark(tone(t), 0.25),
                            line(0.6), rx=6))
        out.append(rect(0, top - 14, w, 22, wood(t, False), "ink", line(0.6)))
    elif kind == "tiles":
        a = PAL.get(accent, accent) if accent else dark(c, 0.12)
        s = 90
        for yy in range(0, int(floor_y), s):
            out.append(seg(0, yy, w, yy, a, line(0.35), opacity=0.7))
        for xx in range(0, w + 1, s):
            out.append(seg(xx, 0, xx, floor_y, a, line(0.35), opacity=0.7))
    elif kind == "brick":
        a = PAL.get(accent, accent) if accent else dark(c, 0.18)
        bh, bw = 60, 150
        for row, yy in enumerate(range(0, int(floor_y), bh)):
            out.append(seg(0, yy, w, yy, a, line(0.4), opacity=0.6))
            off = (row % 2) * bw / 2
            x = -off
            while x < w:
                out.append(seg(x, yy, x, yy + bh, a, line(0.4), opacity=0.6))
                x += bw
    # cornice and a soft shade under it
    out.append(rect(0, 0, w, 46, vgrad(light(c, 0.3), dark(c, 0.18)), None))
    out.append(seg(0, 46, w, 46, dark(c, 0.35), line(0.6)))
    out.append(rect(0, 48, w, 40, lin([(0, "shadow", 0.14), (1, "shadow", 0)]), None))
    out.append(floor_part(w, h, floor_y, floor, floor_kind))
    if trim:
        out.append(rect(-10, floor_y - 34, w + 20, 40, wood("dark" if trim == "skirting" else trim, False),
                        "ink", line(0.8)))
    return group(out)


def floor_part(w, h, floor_y, floor="floor", kind="planks"):
    """The floor below the floor line with boards or tiles that recede towards a vanishing point above the wall."""
    c = PAL.get(floor, floor)
    out = [rect(0, floor_y, w, h - floor_y, vgrad(dark(c, 0.15), light(c, 0.05)), None)]
    vx, vy = w / 2, floor_y - 1400
    if kind in ("planks", "tiles", "stone"):
        n = 9 if kind == "planks" else 7
        for i in range(-n, n + 1):
            xb = vx + i * (w / n) * 1.1
            t = (floor_y - vy) / (h - vy)
            xt = vx + (xb - vx) * t
            out.append(seg(xt, floor_y, xb, h, dark(c, 0.35), line(0.45), opacity=0.55))
        if kind != "planks":
            for j, yy in enumerate((1150, 1250, 1380)):
                out.append(seg(0, yy, w, yy, dark(c, 0.35), line(0.45), opacity=0.55))
        else:
            for j, yy in enumerate((1135, 1210, 1310, 1420)):
                out.append(seg(0, yy, w, yy, dark(c, 0.3), line(0.3), opacity=0.35))
    elif kind == "carpet":
        out.append(rect(0, floor_y, w, h - floor_y, lin([(0, "shadow", 0.1), (1, "shadow", 0)]), None))
    out.append(rect(0, floor_y, w, 60, lin([(0, "shadow", 0.25), (1, "shadow", 0)]), None))
    return group(out)


def door(x, y, w, h, t="wood", is_open=False, kind="panel", knob="lever", frame=True, glass_color="#eeb07e"):
    """A door in its frame. kind: panel, glass (balcony door with panes) or plain; is_open shows a dark gap."""
    out = []
    if frame:
        out.append(rect(x - 26, y - 26, w + 52, h + 30, wood(t, True), "ink"))
        out.append(rect(x, y, w, h, "#2a1a12", "ink", line(0.8)))
    if is_open:
        out.append(rect(x, y, w, h, vgrad("#3a2a22", "#120c0a"), "ink"))
        out.append(poly([(x, y), (x + w * 0.2, y + 30), (x + w * 0.2, y + h - 10), (x, y + h)], wood(t), "ink"))
        return group(out)
    if kind == "glass":
        out.append(rect(x, y, w, h, wood(t), "ink"))
        px, py, pw, ph = x + w * 0.12, y + h * 0.07, w * 0.76, h * 0.62
        out.append(rect(px, py, pw, ph, glass(glass_color), "ink", line(0.8)))
        out.append(seg(px + pw / 2, py, px + pw / 2, py + ph, tone(t), line(2)))
        out.append(seg(px, py + ph / 2, px + pw, py + ph / 2, tone(t), line(2)))
        out.append(rect(x + w * 0.14, y + h * 0.75, w * 0.72, h * 0.2, wood(t, False), "ink", line(0.6), rx=4))
    else:
        out.append(slab(x, y, w, h, t, rx=4, seed=7))
        if kind == "panel":
            for py, ph in ((0.06, 0.4), (0.52, 0.42)):
                out.append(rect(x + w * 0.14, y + h * py, w * 0.72, h * ph, wood(t, False), dark(tone(t), 0.3),
                                line(0.6), rx=6))
    ky = y + h * 0.52
    kx = x + w * 0.84
    if knob == "lever":
        out.append(rect(kx - 14, ky - 40, 28, 90, metal("brass"), "ink", line(0.7), rx=10))
        out.append(rect(kx - 60, ky - 12, 70, 24, metal("brass"), "ink", line(0.7), rx=12))
        out.append(circle(kx, ky + 26, 6, "ink", None))
    elif knob == "round":
        out.append(circle(kx, ky, 26, shine(PAL["brass"]), "ink"))
    return group(out)


def passage(side, beyond, w=1080, floor_y=FLOOR_Y):
    """The doorway at a main view's left or right edge into the next room of the ring (its wall colour beyond,
    dimmer, under a lintel), so walking sideways reads as going from room to room, not turning within one."""
    x0, x1 = (0, 64) if side == "left" else (w - 64, w)
    jamb = x1 if side == "left" else x0 - 20
    c = PAL.get(beyond, beyond)
    return group([rect(x0, 230, x1 - x0, floor_y - 230, vgrad(dark(c, 0.18), dark(c, 0.32)), None),
                  rect(x0, floor_y - 40, x1 - x0, 40, dark(c, 0.45), None),
                  rect(jamb, 230, 20, floor_y - 230, wood("white", True), "ink", line(0.6)),
                  rect(min(x0, jamb) - 10, 206, x1 - x0 + 40, 28, wood("white", False), "ink", line(0.6))])


def window(x, y, w, h, scene="day", curtains=True, curtain_color="red", frame_tone="white", panes=2):
    """A window with a view outside (day, sunset, night or garden) and optional curtains. The game is set at dusk,
    so the garden is seen under the same evening sky as every other window."""
    skies = {"day": ("#8ccbea", "#d8efe8"), "sunset": ("#f0a46a", "#f8dca0"), "night": ("#1c2242", "#3b3a6a"),
             "garden": ("#f0a46a", "#f8dca0")}
    top, bottom = skies.get(scene, skies["day"])
    out = [rect(x - 22, y - 22, w + 44, h + 44, wood(frame_tone), "ink")]
    out.append(rect(x, y, w, h, vgrad(top, bottom), "ink", line(0.8)))
    if scene == "night":
        out.append(circle(x + w * 0.75, y + h * 0.25, min(w, h) * 0.08, "#f6efc8", None))
        for i, (sx, sy) in enumerate(((0.2, 0.2), (0.4, 0.12), (0.55, 0.35), (0.15, 0.45), (0.85, 0.5))):
            out.append(circle(x + w * sx, y + h * sy, 3, "#f6efc8", None, opacity=0.8))
    else:
        out.append(ellipse(x + w * 0.3, y + h * 0.25, w * 0.14, h * 0.05, "#ffffff", None, opacity=0.8))
        out.append(ellipse(x + w * 0.38, y + h * 0.22, w * 0.1, h * 0.05, "#ffffff", None, opacity=0.8))
        hill = {"sunset": "#a8735a", "garden": "#7d7048"}.get(scene, dark(PAL["green"], 0.1))
        out.append(path(f"M{fmt(x)} {fmt(y + h * 0.78)} Q{fmt(x + w * 0.3)} {fmt(y + h * 0.6)} {fmt(x + w * 0.6)} "
                        f"{fmt(y + h * 0.74)} T{fmt(x + w)} {fmt(y + h * 0.7)} V{fmt(y + h)} H{fmt(x)} Z",
                        hill, None))
        if scene == "garden":
            for i in range(5):
                out.append(circle(x + w * (0.1 + i * 0.2), y + h * 0.8, w * 0.07, "#4e5a36", None))
    # sheen and mullions
    out.append(poly([(x + w * 0.1, y + h), (x + w * 0.45, y), (x + w * 0.58, y), (x + w * 0.23, y + h)],
                    "#ffffff", None, opacity=0.14))
    for i in range(1, panes):
        px = x + w * i / panes
        out.append(rect(px - 8, y, 16, h, wood(frame_tone), "ink", line(0.6)))
    out.append(rect(x - 8, y + h * 0.5 - 8, w + 16, 16, wood(frame_tone, False), "ink", line(0.6)))
    out.append(rect(x - 40, y + h + 14, w + 80, 26, wood(frame_tone, False), "ink", rx=4))
    if curtains:
        out.append(curtain(x - 70, y - 60, w * 0.32, h + 120, curtain_color, left=True))
        out.append(curtain(x + w + 70 - w * 0.32, y - 60, w * 0.32, h + 120, curtain_color, left=False))
        out.append(rect(x - 110, y - 78, w + 220, 22, metal("brass"), "ink", line(0.7), rx=11))
    return group(out)


def curtain(x, y, w, h, color="red", left=True):
    """A gathered curtain hanging from (x, y); tied back towards the window side."""
    c = PAL.get(color, color)
    inner = x + w if left else x
    outer = x if left else x + w
    tie = y + h * 0.62
    d = (f"M{fmt(outer)} {fmt(y)} L{fmt(inner)} {fmt(y)} Q{fmt(inner - (w * 0.5 if left else -w * 0.5))} "
         f"{fmt(tie - h * 0.2)} {fmt(outer + (w * 0.35 if left else -w * 0.35))} {fmt(tie)} "
         f"Q{fmt(inner - (w * 0.3 if left else -w * 0.3))} {fmt(y + h * 0.85)} {fmt(inner)} {fmt(y + h)} "
         f"L{fmt(outer)} {fmt(y + h)} Z")
    out = [path(d, hgrad(light(c, 0.15), dark(c, 0.2), c) if left else hgrad(dark(c, 0.2), light(c, 0.15), c),
                "ink")]
    for i in (0.3, 0.6):
        fx = outer + (w * i if left else -w * i)
        out.append(seg(fx, y + 10, fx, y + h * 0.45, dark(c, 0.3), line(0.5), opacity=0.6))
    tx = outer + (w * 0.35 if left else -w * 0.35)
    out.append(ellipse(tx, tie, 18, 12, PAL["brass"], "ink", line(0.7)))
    return group(out)


def picture_frame(x, y, w, h, picture="landscape", t="brass", mat=True, fill=None):
    """A framed picture. picture: landscape, flowers, portrait, abstract, sea, blank, or an SVG fragment
    already drawn for the inner box (pass it as fill= and picture='custom')."""
    b = max(18, min(w, h) * 0.08)
    out = [rect(x, y, w, h, brass() if t == "brass" else wood(t), "ink")]
    ix, iy, iw, ih = x + b, y + b, w - 2 * b, h - 2 * b
    if mat:
        out.append(rect(ix, iy, iw, ih, PAL["cream"], "ink", line(0.6)))
        m = b * 0.6
        ix, iy, iw, ih = ix + m, iy + m, iw - 2 * m, ih - 2 * m
    out.append(painting(ix, iy, iw, ih, picture, fill))
    out.append(rect(ix, iy, iw, ih, "none", "ink", line(0.6)))
    return group(out)


def painting(x, y, w, h, kind="landscape", fill=None):
    """The picture inside a frame, drawn to fill its box."""
    if kind == "custom" and fill:
        return fill
    if kind == "blank":
        return rect(x, y, w, h, PAL["paper"], None)
    if kind == "sea":
        return group([rect(x, y, w, h, vgrad("#9fd0ea", "#fdf3da"), None),
                      rect(x, y + h * 0.55, w, h * 0.45, vgrad("#3f91b0", "#2a6883"), None),
                      circle(x + w * 0.7, y + h * 0.4, min(w, h) * 0.12, PAL["orange"], None),
                      path(f"M{fmt(x + w * 0.2)} {fmt(y + h * 0.7)} l{fmt(w * 0.12)} -{fmt(h * 0.1)} "
                           f"l{fmt(w * 0.08)} {fmt(h * 0.1)} Z", PAL["cream"], "ink", line(0.5))])
    if kind == "flowers":
        out = [rect(x, y, w, h, vgrad("#f4e3c4", "#e7cfa6"), None)]
        vx, vy = x + w / 2, y + h * 0.72
        for i, c in enumerate(("red", "yellow", "pink", "orange", "purple")):
            a = -math.pi / 2 + (i - 2) * 0.45
            fx, fy = vx + math.cos(a) * h * 0.32, vy + math.sin(a) * h * 0.4
            out.append(seg(vx, vy, fx, fy, PAL["green_dark"], line(0.6)))
            out.append(circle(fx, fy, min(w, h) * 0.08, PAL[c], "ink", line(0.5)))
        out.append(path(f"M{fmt(vx - w * 0.12)} {fmt(vy)} h{fmt(w * 0.24)} l-{fmt(w * 0.04)} {fmt(h * 0.22)} "
                        f"h-{fmt(w * 0.16)} Z", PAL["teal"], "ink", line(0.6)))
        return group(out)
    if kind == "portrait":
        cx = x + w / 2
        return group([rect(x, y, w, h, vgrad("#7f9b8a", "#4f6b5b"), None),
                      path(f"M{fmt(x + w * 0.15)} {fmt(y + h)} Q{fmt(cx)} {fmt(y + h * 0.5)} {fmt(x + w * 0.85)} "
                           f"{fmt(y + h)} Z", PAL["blue_dark"], "ink", line(0.6)),
                      ellipse(cx, y + h * 0.42, w * 0.2, h * 0.18, "#f1c8a2", "ink", line(0.6)),
                      path(f"M{fmt(cx - w * 0.21)} {fmt(y + h * 0.4)} Q{fmt(cx)} {fmt(y + h * 0.12)} "
                           f"{fmt(cx + w * 0.21)} {fmt(y + h * 0.4)} Q{fmt(cx)} {fmt(y + h * 0.28)} "
                           f"{fmt(cx - w * 0.21)} {fmt(y + h * 0.4)} Z", PAL["wood_dark"], "ink", line(0.6))])
    if kind == "abstract":
        return group([rect(x, y, w, h, PAL["cream"], None),
                      rect(x + w * 0.1, y + h * 0.1, w * 0.45, h * 0.5, PAL["red"], None),
                      circle(x + w * 0.68, y + h * 0.62, min(w, h) * 0.2, PAL["blue"], None),
                      rect(x + w * 0.2, y + h * 0.7, w * 0.3, h * 0.18, PAL["yellow"], None)])
    # landscape
    return group([rect(x, y, w, h, vgrad("#a9d6ec", "#f4ecd4"), None),
                  path(f"M{fmt(x)} {fmt(y + h * 0.7)} L{fmt(x + w * 0.3)} {fmt(y + h * 0.35)} "
                       f"L{fmt(x + w * 0.55)} {fmt(y + h * 0.65)} L{fmt(x + w * 0.72)} {fmt(y + h * 0.45)} "
                       f"L{fmt(x + w)} {fmt(y + h * 0.7)} V{fmt(y + h)} H{fmt(x)} Z", "#8a9bb0", None),
                  path(f"M{fmt(x)} {fmt(y + h * 0.8)} Q{fmt(x + w * 0.5)} {fmt(y + h * 0.65)} {fmt(x + w)} "
                       f"{fmt(y + h * 0.82)} V{fmt(y + h)} H{fmt(x)} Z", PAL["green"], None),
                  circle(x + w * 0.78, y + h * 0.22, min(w, h) * 0.08, PAL["yellow"], None)])


def ceiling_lamp(cx, y=0, s=1.0, lit=True, color="cream"):
    """A pendant lamp hanging from the top edge."""
    c = PAL.get(color, color)
    out = [seg(cx, y, cx, y + 120 * s, "ink", line(0.8))]
    if lit:
        out.append(ellipse(cx, y + 250 * s, 260 * s, 160 * s, rad([(0, "#fff3c4", 0.55), (1, "#fff3c4", 0)]),
                           None))
    out.append(path(f"M{fmt(cx - 30 * s)} {fmt(y + 120 * s)} H{fmt(cx + 30 * s)} L{fmt(cx + 110 * s)} "
                    f"{fmt(y + 200 * s)} H{fmt(cx - 110 * s)} Z", vgrad(light(c, 0.2), dark(c, 0.15)), "ink"))
    out.append(ellipse(cx, y + 204 * s, 40 * s, 16 * s, "#fff6d0" if lit else "#cfc6b0", "ink", line(0.7)))
    return group(out)


def floor_lamp(cx, base_y, h=700, color="cream", lit=True):
    """A standard lamp with a drum shade."""
    c = PAL.get(color, color)
    top = base_y - h
    out = [shadow(cx, base_y, 110, 20)]
    if lit:
        out.append(ellipse(cx, top + 60, 230, 190, rad([(0, "#fff3c4", 0.5), (1, "#fff3c4", 0)]), None))
    out.append(rect(cx - 7, top + 120, 14, h - 130, metal("brass"), "ink", line(0.7)))
    out.append(ellipse(cx, base_y - 8, 80, 18, metal("brass"), "ink"))
    out.append(path(f"M{fmt(cx - 70)} {fmt(top)} H{fmt(cx + 70)} L{fmt(cx + 110)} {fmt(top + 140)} "
                    f"H{fmt(cx - 110)} Z", vgrad(light(c, 0.25), dark(c, 0.12)), "ink"))
    return group(out)


def desk_lamp(cx, base_y, s=1.0, color="teal"):
    """An angled desk lamp standing on a surface at base_y."""
    c = PAL.get(color, color)
    out = [ellipse(cx, base_y - 8 * s, 60 * s, 14 * s, shine(c), "ink")]
    out.append(seg(cx, base_y - 12 * s, cx - 40 * s, base_y - 150 * s, "ink", line(2.2)))
    out.append(seg(cx, base_y - 12 * s, cx - 40 * s, base_y - 150 * s, c, line(1.2)))
    out.append(seg(cx - 40 * s, base_y - 150 * s, cx + 50 * s, base_y - 210 * s, "ink", line(2.2)))
    out.append(seg(cx - 40 * s, base_y - 150 * s, cx + 50 * s, base_y - 210 * s, c, line(1.2)))
    out.append(circle(cx - 40 * s, base_y - 150 * s, 10 * s, PAL["metal"], "ink", line(0.7)))
    out.append(path(f"M{fmt(cx + 20 * s)} {fmt(base_y - 240 * s)} L{fmt(cx + 100 * s)} {fmt(base_y - 190 * s)} "
                    f"L{fmt(cx + 130 * s)} {fmt(base_y - 120 * s)} L{fmt(cx + 30 * s)} {fmt(base_y - 150 * s)} Z",
                    shine(c), "ink"))
    return group(out)


def clock(cx, cy, r, hours=10, minutes=10, t="wood"):
    """A round wall clock showing the given time, with twelve tick marks (no numerals)."""
    out = [circle(cx, cy, r, wood(t), "ink"), circle(cx, cy, r * 0.84, PAL["paper"], "ink", line(0.7))]
    for i in range(12):
        a = i * math.pi / 6
        r0 = r * (0.66 if i % 3 == 0 else 0.72)
        out.append(seg(cx + math.sin(a) * r0, cy - math.cos(a) * r0, cx + math.sin(a) * r * 0.78,
                       cy - math.cos(a) * r * 0.78, "ink", line(0.8 if i % 3 == 0 else 0.5)))
    ha = (hours % 12 + minutes / 60) * math.pi / 6
    ma = minutes * math.pi / 30
    out.append(seg(cx, cy, cx + math.sin(ha) * r * 0.42, cy - math.cos(ha) * r * 0.42, "ink", line(1.4)))
    out.append(seg(cx, cy, cx + math.sin(ma) * r * 0.62, cy - math.cos(ma) * r * 0.62, "ink", line(0.9)))
    out.append(circle(cx, cy, r * 0.06, PAL["red"], "ink", line(0.5)))
    return group(out)


def rug(cx, cy, rx, ry, color="red", pattern=True):
    """An oval rug lying on the floor."""
    c = PAL.get(color, color)
    out = [ellipse(cx, cy, rx, ry, rad([(0, light(c, 0.15)), (1, dark(c, 0.15))]), "ink")]
    if pattern:
        out.append(ellipse(cx, cy, rx * 0.8, ry * 0.72, "none", light(c, 0.45), line(0.8)))
        out.append(ellipse(cx, cy, rx * 0.45, ry * 0.4, "none", PAL["yellow"], line(0.6), opacity=0.8))
    return group(out)


def wall_shelf(x, y, w, t="wood", brackets=True):
    """A single floating shelf board on brackets; things stand on y."""
    out = [slab(x, y, w, 26, t, rx=3, grain_lines=False, vertical=False)]
    if brackets:
        for bx in (x + 40, x + w - 60):
            out.append(poly([(bx, y + 26), (bx + 20, y + 26), (bx + 20, y + 80)], metal(), "ink", line(0.7)))
    return group(out)


def planks_fence(x, y, w, h, t="wood"):
    """A row of vertical boards, for balconies and garden fences."""
    n = max(3, int(w / 70))
    bw = w / n
    out = []
    for i in range(n):
        out.append(path(f"M{fmt(x + i * bw + 4)} {fmt(y + 20)} L{fmt(x + i * bw + bw / 2)} {fmt(y)} "
                        f"L{fmt(x + (i + 1) * bw - 4)} {fmt(y + 20)} V{fmt(y + h)} H{fmt(x + i * bw + 4)} Z",
                        wood(t), "ink", line(0.7)))
        out.append(grain(x + i * bw + 10, y + 30, bw - 20, h - 40, t, n=1, seed=i))
    out.append(rect(x, y + h * 0.25, w, 20, wood(t, False), "ink", line(0.6)))
    out.append(rect(x, y + h * 0.72, w, 20, wood(t, False), "ink", line(0.6)))
    return group(out)
