"""Descriptions of the buttons of the title, license and ending scenes (data/art/ui/): cream slabs whose words are
laid on by the scene in each language, some with an icon at their left end (review star, home, letter, channel),
and the dark strip behind the ending's channel invitation."""

from build import Picture
import kit as k


def slab(w, h, color="cream", icon=None):
    """A raised slab; an icon sits in a square at its left end, the words go in the rest."""
    def draw():
        out = [k.raised(6, 6, w - 12, h - 12, color, rx=min(40, h * 0.32))]
        if icon:
            out.append(icon(h * 0.55 + 6, h / 2 - 4, h * 0.62))
        return out
    return draw


def star(cx, cy, s):
    return k.symbol("star", cx, cy, s * 0.48, "yellow")


def home(cx, cy, s):
    """A little house: roof, walls and a door, the sign for going back to the title."""
    x0, x1 = cx - s * 0.34, cx + s * 0.34
    return k.group([k.rect(x0, cy - s * 0.04, x1 - x0, s * 0.4, "wall", "ink", k.line(0.8)),
                    k.poly([(cx - s * 0.46, cy), (cx, cy - s * 0.42), (cx + s * 0.46, cy)], "red", "ink", k.line(0.8)),
                    k.rect(cx - s * 0.09, cy + s * 0.12, s * 0.18, s * 0.24, "wood", "ink", k.line(0.6))])


def letter(cx, cy, s):
    """A closed envelope with a red seal."""
    w, h = s * 0.86, s * 0.58
    x, y = cx - w / 2, cy - h / 2
    return k.group([k.rect(x, y, w, h, "#f6ecd4", "ink", k.line(0.8), rx=5),
                    k.poly([(x, y), (cx, y + h * 0.58), (x + w, y)], "#efe2c6", "ink", k.line(0.8)),
                    k.circle(cx, y + h * 0.56, s * 0.08, "red", "ink", k.line(0.6))])


def channel(cx, cy, s):
    return k.icon_speech(cx, cy, s * 1.1)


def strip(w, h):
    return lambda: [k.board(4, 4, w - 8, h - 8, opacity=0.82)]


PICTURES = [
    Picture("ui/button_text.svg", 560, 140, slab(560, 140), 5),
    Picture("ui/button_text_small.svg", 300, 110, slab(300, 110), 4),
    Picture("ui/button_review.svg", 330, 110, slab(330, 110, icon=star), 4),
    Picture("ui/button_home.svg", 330, 110, slab(330, 110, icon=home), 4),
    Picture("ui/button_letter.svg", 330, 110, slab(330, 110, icon=letter), 4),
    Picture("ui/button_channel.svg", 240, 100, slab(240, 100, "green", icon=channel), 4),
    Picture("ui/caption_strip.svg", 720, 120, strip(720, 120), 4),
]
