"""Descriptions of the opening's pictures (data/art/story/): the invitation on the kitchen table, the old art wing
at dusk, the art club room's blackboard as the door slams, and the title card's emblem. All 1080 x 1920, with the
lower fifth (the message board) left quiet. The words (letter, chalk message, title) are language objects in
lettering.py, drawn in the same coordinates."""

import math

from build import Picture
import kit as k
import room1

W, H = 1080, 1920
LETTER = (200, 760, 680, 580)        # the unfolded letter, upright, so a text label fits it in any language
LETTER_TEXT = (250, 810, 580, 440)   # where its words go


def invitation():
    x, y, w, h = LETTER
    return [k.rect(0, 0, W, 700, k.vgrad(k.light("wall", 0.1), k.dark("wall", 0.15)), None),
            k.window(240, 110, 600, 440, "sunset", curtains=True, curtain_color="yellow"),
            k.rect(0, 700, W, H - 700, k.lin([(0, k.dark(k.tone("wood"), 0.15)), (1, k.light(k.tone("wood"), 0.05))]),
                   None),
            k.grain(20, 720, W - 40, H - 740, "wood", seed=6, vertical=False),
            k.seg(0, 700, W, 700, "ink", 5),
            k.rect(0, 560, W, 140, k.lin([(0, "#f8dca0", 0), (1, "#f8dca0", 0.35)]), None),
            # evening light from the window falls across the table
            k.poly([(240, 700), (840, 700), (1000, 1400), (80, 1400)], "#ffe2a8", None, opacity=0.18),
            k.envelope(300, 1330, 420, 260, -12),
            k.paper_sheet(x, y, w, h, 0, lines=7),
            k.owl(x + w - 90, y + h - 90, 90, "#8a7060"),
            k.group([k.rect(-24, -60, 48, 120, "#c05a3a", "ink", 5, rx=18),
                     k.rect(-18, -78, 36, 26, k.metal(), "ink", 4, rx=6)], "translate(940 1060) rotate(24)"),
            k.circle(950, 850, 78, k.shine("#4f80b8", 0.2), "ink"), k.circle(950, 850, 56, "#6a4a36", "ink", 4),
            k.path("M1026 830 Q1070 850 1026 880", None, "ink", 12), k.path("M1026 830 Q1070 850 1026 880", None,
                                                                            "#4f80b8", 6)]


def wing_at_dusk():
    ground = 1260
    return [k.sky(W, ground, "dusk", stars=6),
            k.circle(780, 520, 90, k.rad([(0, "#fff3c4", 0.9), (1, "#f6c27a", 0)]), None),
            k.tree(70, ground, 1.1), k.tree(1010, ground, 1.0),
            k.school_wing(110, 700, 860, 560, "dusk", lit=(5,), door=True),
            k.ivy(110, 820, 150, 440, 3), k.ivy(880, 980, 90, 280, 8),
            k.rect(0, ground, W, H - ground, k.vgrad("#8a6a58", "#5a4034"), "ink"),
            k.poly([(480, ground), (600, ground), (820, H), (260, H)], k.vgrad("#c9a886", "#a9876a"), "ink"),
            *[k.seg(80 + i * 140, ground + 40 + i * 8, 160 + i * 140, ground + 50 + i * 8, "#6a4a3a", 4)
              for i in range(0, 7, 3)],
            k.rect(0, 0, W, H, k.rad([(0.6, "shadow", 0), (1, "shadow", 0.35)], 50, 45, 75), None)]


def board_at_dusk():
    """The front of the art club room as the door slams: the room's own drawing, dimmed and tinted by dusk."""
    return [k.group(room1.front()),
            k.floor_part(W, H, 1400, "floor", "planks"),
            k.rect(0, 1380, W, 24, k.wood("dark", False), "ink"),
            k.rect(0, 0, W, H, k.lin([(0, "#2a2448", 0.35), (0.7, "#5a3a3a", 0.25), (1, "#1a1420", 0.5)]), None),
            k.poly([(0, 300), (260, 200), (420, 1920), (0, 1920)], "#ffb870", None, opacity=0.12),
            k.rect(0, 0, W, H, k.rad([(0.5, "shadow", 0), (1, "shadow", 0.45)], 50, 40, 75), None)]


def title_card():
    """The title card's emblem: the owl in a brass medallion on the dark of the fade; the title goes below it."""
    cx, cy = 540, 640
    out = [k.rect(0, 0, W, H, k.rad([(0, "#3a2418"), (1, "#120b08")], 50, 40, 70), None),
           k.circle(cx, cy, 300, k.rad([(0, "#ffd98a", 0.25), (1, "#ffd98a", 0)]), None),
           k.circle(cx, cy, 230, k.brass(), "ink", 8), k.circle(cx, cy, 196, k.rad([(0, "#5a3a28"), (1, "#2a1a10")]),
                                                                 "ink", 6),
           k.owl(cx, cy + 16, 420, "#c9bfae")]
    for i in range(8):
        a = -math.pi / 2 + i * math.pi / 4
        out.append(k.rect(cx + math.cos(a) * 213 - 12, cy + math.sin(a) * 213 - 12, 24, 24, "#ffd98a", "ink", 4,
                          rx=4))
    return out


PICTURES = [
    Picture("story/OP1.svg", W, H, invitation, 6),
    Picture("story/OP_Wing.svg", W, H, wing_at_dusk, 6),
    Picture("story/OP_Blackboard.svg", W, H, board_at_dusk, 6),
    Picture("story/Title.svg", W, H, title_card, 6),
]
