"""Descriptions of the display marks of the two number-entry locks (data/art/faces/lcd_<digit>.svg): the lit
digit a key shows in its display position when it is pressed."""

from helpers import face
import kit as k


def lcd(d):
    return lambda: [k.rect(2, 2, 106, 116, k.vgrad("#25362c", "#3d5a46"), "ink", 4, rx=10),
                    k.rect(12, 12, 86, 96, "#bff0a8", None, rx=8, opacity=0.12),
                    k.text(d, 55, 30, 60, "#bff0a8", 9)]


PICTURES = [face("lcd", str(d), 110, 120, lcd(str(d))) for d in range(10)]
