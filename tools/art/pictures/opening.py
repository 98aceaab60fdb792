"""Description of the extra view OP1: the invitation on a kitchen table at evening (the letter's words are a
language object laid over the blank sheet)."""

import kit as k
from helpers import view


def invitation():
    return [k.cu_table(700, "wood", "#c98a6a"),
            k.window(300, 110, 480, 420, "sunset", curtains=True, curtain_color="yellow"),
            k.rect(0, 690, 1080, 20, "#000000", None, opacity=0.1),
            k.group([k.rect(-230, -150, 460, 300, "#f6ecd4", "ink", rx=8),
                     k.poly([(-230, -150), (0, 30), (230, -150)], "#efe2c6", "ink"),
                     k.circle(0, 20, 26, "red", "ink", 4)], "translate(300 1000) rotate(-8)"),
            k.group([k.rect(-250, -320, 500, 640, "#fffaf0", "ink"),
                     *[k.seg(-200, -200 + i * 70, 200, -200 + i * 70, "#e6dccb", 3) for i in range(7)],
                     k.owl(160, 240, 90, "#8a7060")], "translate(720 980) rotate(6)"),
            k.vignette()]


PICTURES = [view("OP1", invitation)]
