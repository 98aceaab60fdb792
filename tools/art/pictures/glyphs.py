"""Descriptions of the dial faces (data/art/glyphs/): one picture per digit, letter and symbol, to lay over a dial
window in a lock close-up; a dial shows one face at a time and the game swaps them on every tap."""

from build import Picture
import kit as k

FACE_W, FACE_H = 150, 190  # the inner face of kit.dial_window at its default size
SHAPES = ["circle", "triangle", "square", "star", "heart", "moon", "diamond", "cross", "drop", "spade", "sun",
          "hexagon", "leaf", "arrow_up", "arrow_down", "arrow_left", "arrow_right"]


def face(g):
    return lambda: k.dial_face(FACE_W / 2, FACE_H / 2, FACE_H, g)


def blank_dial():
    return lambda: k.dial_window(FACE_W / 2 + 12, FACE_H / 2 + 12, FACE_W, FACE_H)


PICTURES = [Picture(f"glyphs/digit_{d}.svg", FACE_W, FACE_H, face(d), 6) for d in "0123456789"]
PICTURES += [Picture(f"glyphs/letter_{c}.svg", FACE_W, FACE_H, face(c), 6) for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"]
PICTURES += [Picture(f"glyphs/shape_{s}.svg", FACE_W, FACE_H, face(s), 6) for s in SHAPES]
PICTURES.append(Picture("glyphs/dial_window.svg", FACE_W + 24, FACE_H + 24, blank_dial(), 6))
