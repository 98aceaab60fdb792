"""Close-up backgrounds of the art kit: a zoomed wall, a wooden front, a table top, a dark inside, and the soft
vignette every close-up gets so the player feels the step closer.
"""

from kit_core import PAL, dark, group, light, lin, line, rad, rect, seg, vgrad
from kit_materials import grain, tone, wood

W, H = 1080, 1440


def vignette(opacity=0.32):
    return rect(0, 0, W, H, rad([(0.55, "shadow", 0), (1, "shadow", opacity)], 50, 50, 75), None)


def cu_wall(color="wall", stripes=None):
    c = PAL.get(color, color)
    out = [rect(0, 0, W, H, vgrad(light(c, 0.1), dark(c, 0.08)), None)]
    if stripes:
        for i in range(0, W // 120 + 1):
            out.append(rect(i * 120 + 40, 0, 40, H, PAL.get(stripes, stripes), None, opacity=0.3))
    return group(out)


def cu_wood(t="wood", vertical=True, seed=3):
    """The whole view as a wooden surface (a cabinet front or door seen close)."""
    return group([rect(0, 0, W, H, wood(t, vertical), None), grain(20, 20, W - 40, H - 40, t, seed=seed,
                                                                    vertical=vertical)])


def cu_table(top_y=700, t="wood", wall="wall", edge=46):
    """Wall above, a table top seen from a little above below top_y, with its front edge at the bottom."""
    c = PAL.get(wall, wall)
    tc = tone(t)
    return group([rect(0, 0, W, top_y, vgrad(light(c, 0.1), dark(c, 0.12)), None),
                  rect(0, top_y, W, H - top_y - edge, lin([(0, dark(tc, 0.12)), (1, light(tc, 0.1))]), None),
                  grain(20, top_y + 20, W - 40, H - top_y - edge - 40, t, seed=5, vertical=False),
                  seg(0, top_y, W, top_y, "ink", line(0.8)),
                  rect(-10, H - edge, W + 20, edge + 10, wood(t, False), "ink")])


def cu_inside(color="#3b2519"):
    """The dark inside of a cupboard or compartment, lit from the front."""
    return rect(0, 0, W, H, rad([(0, light(color, 0.15)), (1, dark(color, 0.5))], 50, 40, 80), None)


def cu_floor(color="floor", wall="wall", floor_y=420):
    """Looking down at the floor: a strip of wall and skirting at the top, boards below."""
    from kit_room import floor_part
    c = PAL.get(wall, wall)
    return group([rect(0, 0, W, floor_y, vgrad(light(c, 0.1), dark(c, 0.1)), None),
                  floor_part(W, H, floor_y, color, "planks"),
                  rect(-10, floor_y - 34, W + 20, 40, wood("dark", False), "ink", line(0.8))])
