#!/usr/bin/env python3
"""Lays pictures out as the phone screen shows them (1080 x 1920), to judge sizes and contrast of views and UI
together. Writes build/art/mockup_<view>.svg and renders it to PNG next to it.

usage: mockup.py [--board] VIEW [ITEM ...]   e.g. mockup.py 1_1 Houki Jougi   (VIEW: a file under data/art/views/;
--board also shows the message board)
"""

import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "data", "art")


def embed(rel, cx, cy, w=None, h=None):
    """The body of data/art/<rel> placed with its centre at screen point (cx, cy) (y down, from the top left),
    scaled to w x h (default: its own size). Returns (defs, body)."""
    src = open(os.path.join(ART, rel)).read()
    W, H = (float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', src).groups())
    vb = [float(v) for v in re.search(r'viewBox="([^"]+)"', src).group(1).split()]
    w, h = w or W, h or H
    defs = re.search(r"<defs>(.*?)</defs>", src, re.S)
    body = src[src.index("</defs>") + 7: src.rindex("</svg>")] if defs else \
        src[src.index(">", src.index("<svg")) + 1: src.rindex("</svg>")]
    sx, sy = w / vb[2], h / vb[3]
    t = f"translate({cx - w / 2:.1f} {cy - h / 2:.1f}) scale({sx:.4f} {sy:.4f}) translate({-vb[0]} {-vb[1]})"
    return (defs.group(1) if defs else ""), f'<g transform="{t}">{body}</g>'


def screen(view, items, board=False):
    # layout boxes come from the game's reference layout (centre origin, y up) turned into top-left, y down
    def s(x, y):
        return 540 + x, 960 - y
    parts = [("ui/cover.svg", 540, 960, None, None), (f"views/{view}.svg", *s(0, 100), 1080, 1440),
             ("ui/top_bar.svg", *s(0, 890), None, None),
             ("ui/menu_button.svg", *s(-440, 890), None, None), ("ui/hint_button.svg", *s(300, 890), None, None),
             ("ui/memo_button.svg", *s(450, 890), None, None),
             ("ui/inventory_bar.svg", *s(0, -730), None, None),
             ("ui/cursor_left.svg", *s(-490, 100), None, None), ("ui/cursor_right.svg", *s(490, 100), None, None),
             ("ui/cursor_under.svg", *s(0, -560), None, None)]
    for i in range(7):
        x = -420 + i * 140
        parts.append(("ui/slot_selected.svg" if i == 0 and items else "ui/slot.svg", *s(x, -730), None, None))
        if i < len(items):
            parts.append((f"items/{items[i]}.svg", *s(x, -730), 104, 104))
    if board:
        parts.append(("ui/message_board.svg", *s(0, -480), None, None))
    defs, bodies = [], []
    for rel, cx, cy, w, h in parts:
        if not os.path.exists(os.path.join(ART, rel)):
            continue
        d, b = embed(rel, cx, cy, w, h)
        defs.append(d)
        bodies.append(b)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920">'
            f'<defs>{"".join(defs)}</defs>{"".join(bodies)}</svg>')


def main():
    if len([a for a in sys.argv[1:] if a != "--board"]) < 1:
        sys.exit(__doc__)
    args = sys.argv[1:]
    board = "--board" in args
    args = [a for a in args if a != "--board"]
    view, items = args[0], args[1:]
    out = os.path.join(ROOT, "build", "art")
    os.makedirs(out, exist_ok=True)
    svg = os.path.join(out, f"mockup_{view}.svg")
    with open(svg, "w") as f:
        f.write(screen(view, items, board))
    subprocess.run([os.path.join(ROOT, "tools", "art", "render.sh"), "__none__"], check=True,
                   stdout=subprocess.DEVNULL)
    png = svg[:-4] + ".png"
    subprocess.run([os.path.join(out, "svgpng"), svg, png, "540", "960"], check=True)
    print(png)


if __name__ == "__main__":
    main()
