"""Descriptions of the title and license scenes' pictures (data/art/title/): the title background (the old wing
at dusk, low, under a wide sky that leaves room for the logo and the buttons), the title logo lettered in English
and blank for the labels of the other languages, and the license scene's background."""

from build import Picture
import kit as k

W, H = 1080, 1920
LOGO_W, LOGO_H = 900, 360
LOGO_TEXT = (100, 130, 700, 170)     # where the title's words go on the logo plaque


def background():
    ground = 1780
    return [k.sky(W, ground, "dusk", stars=14, seed=2),
            k.circle(300, 1380, 120, k.rad([(0, "#fff3c4", 0.9), (1, "#f6c27a", 0)]), None),
            k.tree(110, ground, 1.2), k.tree(980, ground, 1.1),
            k.school_wing(220, 1420, 640, 360, "dusk", lit=(1, 2, 5, 6), door=True),
            k.ivy(220, 1500, 110, 280, 5),
            k.rect(0, ground, W, H - ground, k.vgrad("#8a6a58", "#5a4034"), "ink"),
            k.poly([(510, ground), (570, ground), (660, H), (420, H)], k.vgrad("#c9a886", "#a9876a"), "ink"),
            k.rect(0, 0, W, H, k.rad([(0.6, "shadow", 0), (1, "shadow", 0.3)], 50, 45, 75), None)]


def logo(words):
    """The title plaque: walnut in a brass rim with the owl medallion on top; words lettered or left blank."""
    def draw():
        out = [k.rect(26, 70, 860, 270, "#1a0e08", None, rx=60, opacity=0.3),
               k.rect(16, 56, 868, 270, k.brass(), "ink", rx=62),
               k.rect(40, 80, 820, 222, k.lin([(0, "#9a5a34"), (1, "#5e3420")], 0, 0, 30, 100), "ink", 5, rx=44),
               k.path(f"M92 {84 + 5} H808", None, "#c98a5a", 4, opacity=0.6)]
        for x in (70, 830):
            out.append(k.circle(x, 191, 12, k.metal(), "ink", 4))
        out += [k.circle(450, 66, 60, k.brass(), "ink", 6), k.circle(450, 66, 46, "#3a2418", "ink", 4),
                k.owl(450, 70, 106, "#c9bfae")]
        for i in range(8):
            out.append(k.rect(150 + i * 86, 312, 40, 22, "#ffd98a", "ink", 3, rx=5))
        if words:
            size = min(92, LOGO_TEXT[2] / k.text_width(words, 1))
            out.append(k.outlined_text(words, 450, 215 - size / 2, size, "#f6d27a", "ink", size * 0.17))
        return out
    return draw


def license_background():
    out = [k.rect(0, 0, W, H, k.rad([(0, "#4a2e1e"), (1, "#1e120c")], 50, 40, 75), None)]
    for i in range(8):
        out.append(k.rect(180 + i * 95, 1560, 60, 60, "#ffd98a", "ink", 4, rx=8, opacity=0.8))
    out.append(k.parchment_panel(40, 80, 1000, 1400, header=0))
    return out


PICTURES = [
    Picture("title/background.svg", W, H, background, 6),
    Picture("title/logo_en.svg", LOGO_W, LOGO_H, logo("EIGHT ROOMS"), 6),
    Picture("title/logo_blank.svg", LOGO_W, LOGO_H, logo(None), 6),
    Picture("title/license_background.svg", W, H, license_background, 6),
]
