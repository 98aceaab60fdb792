"""The art club room at dusk, as the player first sees it at the end of the first opening video: the empty
blackboard and the teacher's desk ahead, the plan chest under the sunset window on the left, the tall cupboard
with the ruler on top on the right. One full screen (1080 x 1920) with the floor line at FLOOR.
"""

import random

from film import cover, noise
import kit

FLOOR = 1400
NIGHT = "#241a34"


def _furniture():
    out = [kit.wall(1080, 1920, "#efe2c6", FLOOR, kind="wainscot", accent="light")]
    out.append(kit.clock(575, 330, 58, 5, 35))
    out.append(kit.blackboard(350, 470, 450, 300))
    out += [kit.chalk(420, 784, "cream"), kit.chalk(500, 784, "pink", 46), kit.chalk(572, 784, "yellow", 40),
            kit.rect(700, 778, 80, 26, kit.wood("red"), "ink", rx=4)]
    # the cork board with the festival planning sketches, between blackboard and cupboard
    out.append(kit.notice_board(846, 250, 190, 150, [(14, 14, 70, 90, "paper", -4), (100, 24, 74, 60, "yellow", 5)]))
    # tall cupboard on the right, the ruler lying on its top out of reach
    out.append(kit.cabinet(836, 560, 220, 850, "wood", doors=2, legs=False))
    out.append(kit.place_item("Jougi", 946, 520, 170))
    # plan chest under the window on the left: wide flat drawers, hearts on the top one
    out.append(kit.chest_of_drawers(24, 1020, 290, 390, rows=5, t="light", legs=False))
    for x, y in ((250, 1050), (232, 1068), (268, 1068), (250, 1086)):
        out.append(kit.symbol("heart", x, y, 9, "pink", sw=kit.line(0.4)))
    # the teacher's desk with the club logbook lying open
    out.append(kit.desk(370, 1200, 380, 300, "wood", drawers=2))
    out += [kit.rect(440, 1140, 110, 60, "paper", "ink", rx=4), kit.rect(550, 1140, 110, 60, "paper", "ink", rx=4),
            kit.seg(460, 1160, 530, 1160, "ink_soft", kit.line(0.5)), kit.seg(570, 1160, 640, 1160, "ink_soft",
                                                                                kit.line(0.5))]
    out.append(kit.chair(470, 1700, 190, "light"))
    return out


def _sun(t):
    """The sunset window and its light: a warm band across the wall and floor, with dust turning in it."""
    out = [kit.window(40, 430, 200, 360, "sunset", curtains=True, curtain_color="green")]
    beam = kit.lin([(0, "#ffb46a", 0.42), (1, "#ffb46a", 0)], 0, 0, 100, 60)
    out.append(kit.poly([(240, 440), (240, 790), (860, 1720), (1080, 1720), (1080, 1360)], beam, None))
    rnd = random.Random(9)
    for i in range(26):
        x0, y0 = rnd.uniform(300, 900), rnd.uniform(520, 1500)
        x = x0 + 30 * (noise(i + 60, t * 0.6) - 0.5) + t * 8
        y = y0 + 40 * (noise(i + 90, t * 0.5) - 0.5) - t * 6
        out.append(kit.circle(x, y, rnd.uniform(2.2, 4.2), "#fff0c8", None,
                              opacity=0.25 + 0.45 * noise(i + 120, t * 1.5)))
    return out


def dusk(t, amb=0.38):
    """The room at dusk; amb is the strength of the evening dimness."""
    return _furniture() + [cover(NIGHT, amb)] + _sun(t)
