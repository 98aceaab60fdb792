"""The entrance corridor of the art wing at dusk, as a set in centimetres seen through a Pinhole camera.

Both opening videos use it: the first walks from the entrance (z = 0) to the art club room's door (z = LENGTH),
the second looks back from near that door at the entrance door swinging shut. Windows are on the wall at
x = -HALF; shoe lockers, the notice board and a side door on the wall at x = +HALF.

Lighting is done in layers: everything is drawn in its daylight colours, a night tint darkens the whole frame,
then what gives light (window panes, the doorways, sun patches, lit lamps) is drawn over the tint, and the few
things standing in that light (the entrance door, window bars) are drawn last with their colours darkened by hand.
"""

import math

from film import cover, lerp, noise
import kit

HALF, HEIGHT, LENGTH = 130.0, 290.0, 1100.0
WINDOWS = ((300, 500), (620, 820), (920, 1070))     # z ranges of the windows
WIN_LOW, WIN_HIGH = 95.0, 235.0
LAMPS = (250.0, 600.0, 950.0)                      # z of the ceiling lights
DOOR_HALF, DOOR_H = 55.0, 215.0                    # entrance door
CLUB_HALF, CLUB_H = 50.0, 210.0                    # art club room door
NIGHT = "#2c1a26"

WALL, WAINSCOT, FLOOR, CEILING = "#eadbc0", "#c99a68", "#c4ab86", "#efe7d6"


def _shade(c, amb):
    """A colour as it looks under the night tint of strength amb (what the cover does to drawn things)."""
    return kit.mix(c, NIGHT, amb)


def _wall_fill(c, near_left):
    """Side walls and floor get lighter towards the camera, which is on the screen side the wall comes in from."""
    a, b = kit.light(c, 0.1), kit.dark(c, 0.22)
    return kit.hgrad(a, b) if near_left else kit.hgrad(b, a)


def _shell(cam):
    out = []
    for x in (-HALF, HALF):
        near_left = cam.s * x < 0
        out.append(cam.poly([(x, 0, 0), (x, HEIGHT, 0), (x, HEIGHT, LENGTH), (x, 0, LENGTH)],
                            _wall_fill(WALL, near_left), None))
        out.append(cam.poly([(x, 0, 0), (x, 100, 0), (x, 100, LENGTH), (x, 0, LENGTH)],
                            _wall_fill(WAINSCOT, near_left), None))
        out.append(cam.seg((x, 100, 0), (x, 100, LENGTH), "ink", kit.line(0.6)))
        out.append(cam.poly([(x, 0, 0), (x, 14, 0), (x, 14, LENGTH), (x, 0, LENGTH)], kit.PAL["skirting"], None))
        for y in (0, HEIGHT):
            out.append(cam.seg((x, y, 0), (x, y, LENGTH), "ink", kit.line(0.7)))
    out.append(cam.poly([(-HALF, 0, 0), (HALF, 0, 0), (HALF, 0, LENGTH), (-HALF, 0, LENGTH)],
                        kit.vgrad(kit.dark(FLOOR, 0.2), kit.light(FLOOR, 0.05)), None))
    for i in range(1, 6):
        x = -HALF + i * 2 * HALF / 6
        out.append(cam.seg((x, 0, 0), (x, 0, LENGTH), kit.dark(FLOOR, 0.35), kit.line(0.35), 0.6))
    for z in range(50, int(LENGTH), 50):
        out.append(cam.seg((-HALF, 0, z), (HALF, 0, z), kit.dark(FLOOR, 0.35), kit.line(0.35), 0.6))
    out.append(cam.poly([(-HALF, HEIGHT, 0), (HALF, HEIGHT, 0), (HALF, HEIGHT, LENGTH), (-HALF, HEIGHT, LENGTH)],
                        kit.vgrad(kit.dark(CEILING, 0.1), kit.dark(CEILING, 0.25)), None))
    for z in LAMPS:
        out.append(cam.poly([(-24, HEIGHT - 1, z - 70), (24, HEIGHT - 1, z - 70), (24, HEIGHT - 1, z + 70),
                             (-24, HEIGHT - 1, z + 70)], "#d9d3c6", "ink", kit.line(0.5)))
    return out


def _windows(cam):
    """Window frames on the left-hand wall (the panes themselves are light and come later)."""
    out = []
    x = -HALF + 0.5
    for z0, z1 in WINDOWS:
        out.append(cam.poly([(x, WIN_LOW - 14, z0 - 14), (x, WIN_HIGH + 14, z0 - 14), (x, WIN_HIGH + 14, z1 + 14),
                             (x, WIN_LOW - 14, z1 + 14)], kit.wood("white"), "ink"))
        out.append(cam.poly([(x + 12, WIN_LOW - 18, z0 - 20), (x + 12, WIN_LOW - 8, z0 - 20),
                             (x + 12, WIN_LOW - 8, z1 + 20), (x + 12, WIN_LOW - 18, z1 + 20)],
                            kit.wood("white", False), "ink", kit.line(0.6)))
    return out


def _right_wall_things(cam):
    """Shoe lockers by the entrance, the notice board and the side door to the next room."""
    out = []
    x, fx = HALF - 0.5, HALF - 38
    z0, z1, top = 40.0, 300.0, 160.0
    if cam.z < z0:
        out.append(cam.poly([(x, 0, z0), (x, top, z0), (fx, top, z0), (fx, 0, z0)], kit.dark("#8aa39a", 0.25)))
    if cam.z > z1:
        out.append(cam.poly([(x, 0, z1), (x, top, z1), (fx, top, z1), (fx, 0, z1)], kit.dark("#8aa39a", 0.25)))
    out.append(cam.poly([(fx, 0, z0), (fx, top, z0), (fx, top, z1), (fx, 0, z1)],
                        kit.vgrad(kit.light("#8aa39a", 0.1), kit.dark("#8aa39a", 0.1))))
    if cam.y > top:
        out.append(cam.poly([(x, top, z0), (fx, top, z0), (fx, top, z1), (x, top, z1)], kit.light("#8aa39a", 0.2)))
    for r in (1, 2):
        y = top * r / 3
        out.append(cam.seg((fx, y, z0), (fx, y, z1), "ink", kit.line(0.5)))
    for c in range(1, 6):
        z = z0 + (z1 - z0) * c / 6
        out.append(cam.seg((fx, 0, z), (fx, top, z), "ink", kit.line(0.5)))
    for r in range(3):
        for c in range(6):
            zc = z0 + (z1 - z0) * (c + 0.5) / 6
            yc = top * (r + 0.75) / 3
            out.append(cam.seg((fx - 0.5, yc, zc - 12), (fx - 0.5, yc, zc + 12), kit.PAL["metal_dark"], kit.line(0.7)))
    # notice board with a few papers
    out.append(cam.poly([(x, 110, 480), (x, 205, 480), (x, 205, 650), (x, 110, 650)], kit.wood("light"), "ink"))
    out.append(cam.poly([(x - 1, 118, 490), (x - 1, 197, 490), (x - 1, 197, 640), (x - 1, 118, 640)], "#c9965e",
                        "ink", kit.line(0.6)))
    for (pz, py, pw, ph, c) in ((500, 150, 40, 40, "paper"), (552, 130, 34, 52, "yellow"), (598, 160, 32, 30, "pink")):
        out.append(cam.poly([(x - 2, py, pz), (x - 2, py + ph, pz), (x - 2, py + ph, pz + pw), (x - 2, py, pz + pw)],
                            c, "ink", kit.line(0.5)))
    # side door
    out.append(cam.poly([(x, 0, 750), (x, 222, 750), (x, 222, 872), (x, 0, 872)], kit.wood("wood"), "ink"))
    out.append(cam.poly([(x - 1, 0, 760), (x - 1, 210, 760), (x - 1, 210, 862), (x - 1, 0, 862)],
                        kit.wood("dark"), "ink", kit.line(0.7)))
    out.append(cam.poly([(x - 2, 168, 785), (x - 2, 190, 785), (x - 2, 190, 837), (x - 2, 168, 837)], "paper",
                        "ink", kit.line(0.5)))
    out.append(cam.seg((x - 3, 100, 776), (x - 3, 100, 790), kit.PAL["brass"], kit.line(1.6)))
    return out


def _entrance_wall(cam):
    """The wall round the entrance door, drawn as the viewer inside the corridor sees it."""
    w, h = HALF, HEIGHT
    hole = (f"M{-w} 0 H{w} V{h} H{-w} Z M{-DOOR_HALF} {h - DOOR_H} H{DOOR_HALF} V{h} H{-DOOR_HALF} Z")
    body = [kit.path(hole, kit.vgrad(kit.light(WALL, 0.05), kit.dark(WALL, 0.1)), None, evenodd=True),
            kit.rect(-w, h - 100, w * 2, 100, kit.wood(WAINSCOT, False), None),
            kit.rect(-DOOR_HALF - 14, h - DOOR_H - 14, DOOR_HALF * 2 + 28, DOOR_H + 14, "none", kit.PAL["wood_dark"],
                     14),
            kit.rect(-DOOR_HALF - 21, h - DOOR_H - 21, DOOR_HALF * 2 + 42, DOOR_H + 21, "none", "ink", 3),
            kit.rect(-DOOR_HALF - 7, h - DOOR_H - 7, DOOR_HALF * 2 + 14, DOOR_H + 7, "none", "ink", 3),
            _owl_plaque(0, h - DOOR_H - 45, 20),
            kit.clock(-95, 70, 20, 5, 40)]
    return cam.facing_plane(0.0, HEIGHT, body)


def _owl_plaque(cx, cy, r):
    """The art wing's owl emblem on a round brass plaque."""
    return kit.group([kit.circle(cx, cy, r, kit.brass(), "ink", 3),
                      kit.circle(cx - r * 0.35, cy - r * 0.05, r * 0.28, "cream", "ink", 2),
                      kit.circle(cx + r * 0.35, cy - r * 0.05, r * 0.28, "cream", "ink", 2),
                      kit.circle(cx - r * 0.35, cy - r * 0.05, r * 0.1, "ink", None),
                      kit.circle(cx + r * 0.35, cy - r * 0.05, r * 0.1, "ink", None),
                      kit.poly([(cx - r * 0.12, cy + r * 0.3), (cx + r * 0.12, cy + r * 0.3), (cx, cy + r * 0.55)],
                               "orange", "ink", 1.5),
                      kit.poly([(cx - r * 0.7, cy - r * 0.45), (cx - r * 0.55, cy - r * 0.85), (cx - r * 0.3, cy - r * 0.4)],
                               kit.PAL["brass_dark"], "ink", 1.5),
                      kit.poly([(cx + r * 0.7, cy - r * 0.45), (cx + r * 0.55, cy - r * 0.85), (cx + r * 0.3, cy - r * 0.4)],
                               kit.PAL["brass_dark"], "ink", 1.5)])


def _club_wall(cam):
    """The far wall with the art club room's open door and its name plate (a palette pictogram)."""
    w, h = HALF, HEIGHT
    hole = f"M{-w} 0 H{w} V{h} H{-w} Z M{-CLUB_HALF} {h - CLUB_H} H{CLUB_HALF} V{h} H{-CLUB_HALF} Z"
    top = h - CLUB_H
    palette = kit.group([kit.rect(-30, top - 52, 60, 34, "paper", "ink", 2.5, rx=3),
                         kit.ellipse(0, top - 35, 17, 11, kit.wood("light"), "ink", 1.8),
                         kit.circle(-7, top - 38, 3.2, "red", None), kit.circle(2, top - 41, 3.2, "blue", None),
                         kit.circle(9, top - 35, 3.2, "yellow", None), kit.circle(-4, top - 30, 2.6, "ink", None)])
    body = [kit.path(hole, kit.vgrad(kit.light(WALL, 0.05), kit.dark(WALL, 0.12)), None, evenodd=True),
            kit.path(f"M{-w} {h - 100} H{-CLUB_HALF} V{h} H{-w} Z M{CLUB_HALF} {h - 100} H{w} V{h} H{CLUB_HALF} Z",
                     kit.wood(WAINSCOT, False), None),
            kit.rect(-CLUB_HALF - 7, top - 7, CLUB_HALF * 2 + 14, CLUB_H + 7, "none", kit.PAL["wood_dark"], 14),
            kit.rect(-CLUB_HALF - 14, top - 14, CLUB_HALF * 2 + 28, CLUB_H + 14, "none", "ink", 3),
            palette]
    return cam.facing_plane(LENGTH, HEIGHT, body)


def _window_light(cam, sun, t):
    """Dusk sky in the panes and the low sun's patches on the facing wall and the floor."""
    out = []
    x = -HALF + 1
    for k, (z0, z1) in enumerate(WINDOWS):
        out.append(cam.poly([(x, WIN_LOW, z0), (x, WIN_HIGH, z0), (x, WIN_HIGH, z1), (x, WIN_LOW, z1)],
                            kit.vgrad("#e58a6e", "#ffd48a", "#f6a66a"), "ink", kit.line(0.6)))
        # far trees against the sky, low in the pane
        out.append(cam.poly([(x, WIN_LOW, z0), (x, WIN_LOW + 38, z0), (x, WIN_LOW + 52, z0 + (z1 - z0) * 0.3),
                             (x, WIN_LOW + 30, z0 + (z1 - z0) * 0.55), (x, WIN_LOW + 46, z0 + (z1 - z0) * 0.8),
                             (x, WIN_LOW + 26, z1), (x, WIN_LOW, z1)], "#7a4a5a", None))
        a = sun * (0.42 + 0.05 * noise(k + 3, t * 3))
        mz = (z0 + z1) / 2
        for (za, zb) in ((z0, mz - 6), (mz + 6, z1)):
            for (ya, yb) in ((WIN_LOW - 60, (WIN_LOW + WIN_HIGH) / 2 - 66), ((WIN_LOW + WIN_HIGH) / 2 - 54,
                                                                           WIN_HIGH - 60)):
                out.append(cam.poly([(HALF - 1, ya, za + 150), (HALF - 1, yb, za + 120), (HALF - 1, yb, zb + 120),
                                     (HALF - 1, ya, zb + 150)], "#ffb46a", None, opacity=a))
        out.append(cam.poly([(-HALF, 0.5, z0), (-HALF + 120, 0.5, z0 + 80), (-HALF + 120, 0.5, z1 + 80),
                             (-HALF, 0.5, z1)], "#ffb46a", None, opacity=a * 0.5))
    return out


def _bars(cam, amb):
    """Window bars, drawn over the bright panes."""
    out = []
    x = -HALF + 1.5
    c = _shade(kit.PAL["cream"], amb)
    for z0, z1 in WINDOWS:
        mz, my = (z0 + z1) / 2, (WIN_LOW + WIN_HIGH) / 2
        out.append(cam.poly([(x, WIN_LOW, mz - 6), (x, WIN_HIGH, mz - 6), (x, WIN_HIGH, mz + 6), (x, WIN_LOW, mz + 6)],
                            c, "ink", kit.line(0.5)))
        out.append(cam.poly([(x, my - 5, z0), (x, my + 5, z0), (x, my + 5, z1), (x, my - 5, z1)], c, "ink",
                            kit.line(0.5)))
    return out


def _outside(cam):
    """Dusk outside the entrance door: sky, the far trees and the path the player came in by."""
    top = HEIGHT - DOOR_H
    d = DOOR_HALF
    body = [kit.rect(-d, top, 2 * d, DOOR_H, kit.vgrad("#a86a8a", "#ffc98a", "#f08a64"), None),
            kit.path(f"M{-d} {top + 120} Q{-20} {top + 96} {5} {top + 118} T{d} {top + 110} V{HEIGHT} H{-d} Z",
                     "#6a3f55", None),
            kit.rect(-d, top + 150, 2 * d, DOOR_H - 150, kit.vgrad("#8a6a55", "#b08a68"), None),
            kit.poly([(-8, top + 150), (8, top + 150), (36, HEIGHT), (-36, HEIGHT)], "#d8b48a", None)]
    return cam.facing_plane(0.0, HEIGHT, body)


def _entrance_floor_light(cam, angle, strength):
    """The wedge of dusk light the open entrance door lets onto the floor; angle: the door's opening in degrees."""
    if angle <= 0.5 or strength <= 0:
        return ""
    # light comes in straight; the door blocks x from its free edge to its hinge at +DOOR_HALF
    edge = DOOR_HALF - 2 * DOOR_HALF * math.cos(math.radians(angle))
    g = kit.lin([(0, "#ffb46a", 0.75), (1, "#ffb46a", 0)], 0, 0, 0, 100) if cam.s < 0 else \
        kit.lin([(0, "#ffb46a", 0), (1, "#ffb46a", 0.75)], 0, 0, 0, 100)
    return cam.poly([(-DOOR_HALF, 0.6, 0), (edge, 0.6, 0), (edge - 70, 0.6, 520), (-DOOR_HALF - 70, 0.6, 520)], g, None,
                    opacity=strength)


def entrance_door(cam, angle, amb):
    """The entrance door panel hinged on the side at x = +DOOR_HALF, opening into the corridor by angle (degrees)."""
    a = math.radians(angle)
    hx, fx, fz = DOOR_HALF, DOOR_HALF - 2 * DOOR_HALF * math.cos(a), 2 * DOOR_HALF * math.sin(a)
    th = 5.0  # the panel's thickness shows as its free edge
    face = [(hx, 0, 0.3), (hx, DOOR_H, 0.3), (fx, DOOR_H, fz + 0.3), (fx, 0, fz + 0.3)]
    wood = kit.hgrad(_shade("#9a6038", amb), _shade("#6f3f22", amb))
    out = [cam.poly(face, wood, "ink")]
    ex, ez = fx - th * math.sin(a), fz - th * math.cos(a)
    if angle > 2:
        out.append(cam.poly([(fx, 0, fz), (fx, DOOR_H, fz), (ex, DOOR_H, ez + 3), (ex, 0, ez + 3)],
                            _shade("#c28556", amb), "ink", kit.line(0.6)))
    # two sunk panels and the lever handle on the inner face
    for y0, y1 in ((14, 92), (108, 200)):
        pts = []
        for (u, y) in ((0.14, y0), (0.14, y1), (0.86, y1), (0.86, y0)):
            pts.append((lerp(hx, fx, u), y, lerp(0, fz, u) + 0.6))
        out.append(cam.poly(pts, _shade("#83502e", amb), kit.dark("#5a3018", 0.2), kit.line(0.5)))
    u = 0.86
    kx, kz = lerp(hx, fx, u), lerp(0, fz, u) + 1
    out.append(cam.poly([(kx, 100, kz), (kx, 106, kz), (lerp(hx, fx, 0.72), 106, lerp(0, fz, 0.72) + 1),
                         (lerp(hx, fx, 0.72), 100, lerp(0, fz, 0.72) + 1)], _shade(kit.PAL["brass"], amb), "ink",
                        kit.line(0.5)))
    return out


def _club_doorway(cam):
    """What shows through the art club room's open door: the room in the warm light of its sunset window."""
    top = HEIGHT - CLUB_H
    c = CLUB_HALF
    inside = [kit.rect(-c, top, 2 * c, CLUB_H, kit.vgrad("#e9a873", "#b06a48"), None),
              kit.rect(-c, HEIGHT - 38, 2 * c, 38, kit.vgrad("#9a5a3a", "#b87a52"), None),
              kit.rect(-c * 0.8, top + 40, c * 0.9, 70, "#3f5e4a", "ink", 2),
              kit.rect(c * 0.25, top + 30, c * 0.6, 90, kit.vgrad("#ffb070", "#ffe2a0"), "ink", 2),
              kit.rect(c * 0.25, top + 73, c * 0.6, 4, "cream", None),
              kit.rect(-c * 0.55, HEIGHT - 78, c * 0.8, 40, "#8a4f2e", "ink", 2)]
    out = [cam.facing_plane(LENGTH + 1, HEIGHT, inside)]
    # the door itself stands open into the room, hinged on the right-hand jamb
    a = math.radians(72)
    hx, fx, fz = CLUB_HALF, CLUB_HALF - 2 * CLUB_HALF * math.cos(a), LENGTH + 2 * CLUB_HALF * math.sin(a)
    out.append(cam.poly([(hx, 0, LENGTH + 1), (hx, CLUB_H, LENGTH + 1), (fx, CLUB_H, fz), (fx, 0, fz)],
                        kit.hgrad("#8d5a36", "#b77a4c"), "ink", kit.line(0.6)))
    return out


def _lamp_light(cam, level):
    """Lit ceiling tubes with their glow; level 0 (off) to 1."""
    if level <= 0.01:
        return []
    out = []
    for z in LAMPS:
        pts = cam.project([(-24, HEIGHT - 1, z - 70), (24, HEIGHT - 1, z - 70), (24, HEIGHT - 1, z + 70),
                           (-24, HEIGHT - 1, z + 70)])
        if not pts:
            continue
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        cx, cy = sum(xs) / len(xs), sum(ys) / len(ys)
        r = max(max(xs) - min(xs), 40)
        out.append(kit.ellipse(cx, cy + r * 0.25, r * 1.6, r * 0.9,
                               kit.rad([(0, "#fff4d8", 0.7), (1, "#fff4d8", 0)]), None, opacity=level))
        out.append(kit.poly(pts, "#fffdf2", "ink", kit.line(0.5), opacity=level))
    return out


def draw(cam, t, amb, sun=1.0, lamps=0.0, door_angle=None, door_light=1.0):
    """One view of the corridor. amb: strength of the night tint; sun: dusk light through the windows; lamps:
    ceiling lights 0..1; door_angle: the entrance door's opening (None leaves it out of the picture)."""
    angle = 90.0 if door_angle is None else door_angle
    out = [_entrance_wall(cam), _club_wall(cam)]
    out += _shell(cam)
    out += _windows(cam)
    out += _right_wall_things(cam)
    out.append(cover(NIGHT, amb))
    out += _window_light(cam, sun, t)
    out += _bars(cam, amb)
    out.append(_outside(cam) if angle > 0.5 else "")
    out.append(_entrance_floor_light(cam, angle, door_light))
    out += _club_doorway(cam)
    out += _lamp_light(cam, lamps)
    if door_angle is not None:
        out += entrance_door(cam, door_angle, amb)
    return out
