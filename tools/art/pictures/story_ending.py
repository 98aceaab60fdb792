"""Descriptions of the ending's pictures (data/art/story/): the courtyard at night with Aoi at the lamp post, her two
portraits, the wing with all eight windows lit and the paper cut-outs in the panes, the pencil drawing of the two
friends, their sketchbooks, the owl statue, and the end picture behind its words (lettering.py).

Full-screen pictures are 1080 x 1920; the portraits 600 x 1100 on a transparent ground; the two small
illustrations 540 x 960 (they sit side by side on the upper half)."""

from build import Picture
import kit as k

W, H = 1080, 1920
CUTOUT = "#3a2418"


def courtyard_night(ground=1300, stars=40):
    return [k.sky(W, ground, "night", stars=stars, seed=9), k.moon(860, 230, 60),
            k.rect(0, ground, W, H - ground, k.vgrad("#4a4050", "#221c28"), "ink"),
            *[k.seg(0, ground + 60 + i * 90 + i * i * 12, W, ground + 60 + i * 90 + i * i * 12, "#3a3242", 4)
              for i in range(5)]]


def panel1():
    """The courtyard at night: the dark wing, a lamp post, a figure leaning against it."""
    ground = 1300
    return [*courtyard_night(ground),
            k.tree(80, ground - 200, 1.0, "#2f4030"), k.tree(1000, ground - 220, 0.9, "#2f4030"),
            k.school_wing(90, 560, 900, 540, "night"),
            k.rect(0, ground - 200, W, 200, k.vgrad("#3a3242", "#4a4050"), None),
            k.lamp_post(770, ground + 40, 760),
            k.figure_leaning(700, ground + 40, 1.05),
            k.rect(0, 0, W, H, k.rad([(0.55, "shadow", 0), (1, "shadow", 0.4)], 55, 45, 75), None)]


def cutouts(x, y, w, h):
    """The paper cut-outs behind the panes: the old sketch of the two friends at one desk, as one silhouette."""
    s = min(w / 780, h / 520)
    x0, y0 = x + (w - 780 * s) / 2, y + (h - 520 * s) / 2 + 10
    return k.group([k.friends_at_desk(x0, y0, 780 * s, fill=CUTOUT, older=True),
                    k.symbol("heart", x0 + 390 * s, y0 + 70 * s, 34 * s, "#c0483a", CUTOUT, 4)])


def lit_wing():
    """All eight windows lit, the cut-outs in them together making the picture of the two friends."""
    ground = 1380
    return [*courtyard_night(ground, 30),
            k.school_wing(30, 480, 1020, 900, "night", lit="all", cutout=cutouts, big=True),
            k.ellipse(540, ground + 60, 620, 120, k.rad([(0, k.LIT, 0.35), (1, k.LIT, 0)]), None),
            k.rect(0, 0, W, H, k.rad([(0.6, "shadow", 0), (1, "shadow", 0.35)], 50, 45, 75), None)]


def pencil_drawing():
    """The closing drawing: the two friends at one desk again, grown up, in soft pencil on a sheet."""
    out = [k.rect(0, 0, W, H, k.wood("light", False), None), k.grain(0, 0, W, H, "light", seed=12, vertical=False),
           k.paper_sheet(90, 240, 900, 1300, 0, "#fdf8ea"),
           k.friends_at_desk(112, 706, 860, "#c9c0b4", 3, older=True),
           k.friends_at_desk(110, 700, 860, "#6b6560", 5, older=True)]
    # the window of the club room behind them, a mug each on the desk
    pencil = "#6b6560"
    out += [k.rect(400, 330, 280, 250, "none", pencil, 5), k.seg(540, 330, 540, 580, pencil, 4),
            k.seg(400, 455, 680, 455, pencil, 4), k.symbol("moon", 620, 380, 22, "none", pencil, 4),
            k.rect(478, 1113, 44, 50, "none", pencil, 4, rx=6), k.rect(558, 1113, 44, 50, "none", pencil, 4,
                                                                          rx=6)]
    # a little shading under the desk and light hatching behind them
    for i in range(16):
        x = 170 + i * 48
        out.append(k.seg(x, 1290, x + 40, 1250, "#b9b0a6", 3))
    for i in range(10):
        out.append(k.seg(150, 330 + i * 26, 330 - i * 12, 310 + i * 26, "#d6cdc0", 3))
        out.append(k.seg(930, 330 + i * 26, 750 + i * 12, 310 + i * 26, "#d6cdc0", 3))
    out.append(k.seg(140, 1370, 940, 1370, "#b9b0a6", 4))
    out.append(k.group([k.place_item("Pencil", 0, 0, 420, 6)], "translate(790 1470) rotate(-18)"))
    return out


def sketchbooks():
    """Their two sketchbooks side by side: the old one with the torn owl sticker, and a new one."""
    out = [k.rect(0, 0, 540, 960, k.wood("wood", False), None), k.grain(0, 0, 540, 960, "wood", seed=5,
                                                                         vertical=False),
           k.group([k.sketchbook(-110, -170, 220, 320, "#c05a3a")], "translate(150 500) rotate(-5) scale(1.1)"),
           k.group([k.sketchbook(-110, -170, 220, 320, "teal", label=False)], "translate(392 470) rotate(6) scale(1.1)")]
    out.append(k.group([k.circle(0, 0, 46, "#fff3c4", "ink", 4), k.owl(0, 2, 70, "#8a7060"),
                        k.poly([(20, -46), (48, -10), (48, -44)], "#c05a3a", None)],
                       "translate(150 544) rotate(-5) scale(1.1)"))
    out.append(k.symbol("star", 394, 470, 44, "yellow"))
    out.append(k.rect(0, 0, 540, 960, k.rad([(0.6, "shadow", 0), (1, "shadow", 0.35)], 50, 45, 75), None))
    return out


def owl_on_pedestal():
    """The carved owl back on its pedestal inside the altar."""
    stone = "#a9a398"
    return [k.rect(0, 0, 540, 960, k.rad([(0, "#6a4430"), (1, "#2a1810")], 50, 45, 75), None),
            k.circle(270, 420, 230, k.rad([(0, "#fff3c4", 0.3), (1, "#fff3c4", 0)]), None),
            k.rect(90, 560, 360, 420, k.hgrad(k.light(stone, 0.15), k.dark(stone, 0.2)), "ink"),
            k.ellipse(270, 560, 190, 56, k.light(stone, 0.25), "ink"),
            k.ellipse(270, 560, 90, 28, k.dark(stone, 0.3), "ink", 4),
            k.place_item("Statue", 270, 420, 330, 5)]


def end_picture():
    """Behind the last words: the lit wing, small, under a night sky; the words sit in the middle."""
    out = [k.sky(W, H, "night", stars=60, seed=21), k.moon(820, 300, 50),
           k.group([k.school_wing(0, 0, 1000, 860, "night", lit="all", cutout=cutouts, big=True)],
                   "translate(240 1180) scale(0.6)"),
           k.rect(0, 1690, W, H - 1690, k.vgrad("#2a2430", "#1a1420"), "ink"),
           k.circle(540, 520, 190, k.rad([(0, "#ffd98a", 0.25), (1, "#ffd98a", 0)]), None),
           k.circle(540, 520, 140, k.brass(), "ink", 7), k.circle(540, 520, 118, k.rad([(0, "#5a3a28"), (1, "#2a1a10")]),
                                                                 "ink", 5),
           k.owl(540, 530, 250, "#c9bfae")]
    return out


PICTURES = [
    Picture("story/Image_EndingPanel1.svg", W, H, panel1, 6),
    Picture("story/Girl.svg", 600, 1100, lambda: [k.aoi("grin")], 5),
    Picture("story/Girl2.svg", 600, 1100, lambda: [k.aoi("moved")], 5),
    Picture("story/ED2.svg", W, H, lit_wing, 6),
    Picture("story/Image_EndingPanel3.svg", W, H, pencil_drawing, 6),
    Picture("story/Image_EndingPanel4.svg", 540, 960, sketchbooks, 5),
    Picture("story/Image_EndingPanel5.svg", 540, 960, owl_on_pedestal, 5),
    Picture("story/EndImage.svg", W, H, end_picture, 6),
]
