"""Draws the game's desktop icon with the art kit: a panelled door on a cream tile, a brass padlock on it.

    python3 packaging/icon/draw_icon.py   # writes packaging/icon/eightrooms.svg and the hicolor PNG sizes

The PNG sizes are rendered with the game's own SVG loader (tools/art/svgpng.c, SDL2_image), as render.sh does.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import kit as k  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def icon():
    k.set_line(14)
    body = [
        k.rect(24, 24, 464, 464, fill=k.vgrad("sky", k.dark("sky", 0.25)), rx=96),
        k.shadow(256, 452, 150, 22, opacity=0.3),
        k.door(126, 70, 260, 384, t="wood", kind="panel", knob="lever", frame=True),
        k.padlock(300, 300, s=1.25, kind="key", color="brass"),
    ]
    return k.document(512, 512, body)


def main():
    svg = os.path.join(HERE, "eightrooms.svg")
    with open(svg, "w") as f:
        f.write(icon())
    tool = os.path.join(ROOT, "build", "art", "svgpng")
    os.makedirs(os.path.dirname(tool), exist_ok=True)
    cflags = subprocess.check_output(["pkg-config", "--cflags", "--libs", "SDL2_image"], text=True).split()
    subprocess.check_call(["gcc", "-O2", "-o", tool, os.path.join(ROOT, "tools", "art", "svgpng.c"), *cflags])
    for n in SIZES:
        subprocess.check_call([tool, svg, os.path.join(HERE, f"eightrooms-{n}.png"), str(n), str(n)])
    print(f"wrote {svg} and {len(SIZES)} PNG sizes")


if __name__ == "__main__":
    main()
