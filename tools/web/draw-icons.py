#!/usr/bin/env python3
"""Draws the web app's icons with the art kit: a walnut door ajar on a warm wall, the brass "8" above it.

usage: draw-icons.py OUT_DIR   -> icon.svg, icon-192.png, icon-512.png and icon-maskable-512.png
The PNGs are rendered by the game's own SVG loader (tools/art/svgpng.c, built on first use).
"""
import os
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "art"))
import kit as k  # noqa: E402


def picture(safe_margin):
    """The icon on a 512 box; `safe_margin` keeps the drawing inside the circle a maskable icon may be cut to."""
    m = safe_margin
    s = (512 - 2 * m) / 512
    k.set_line(10 * s)
    body = [k.rect(0, 0, 512, 512, fill=k.vgrad("wall", "wall_dark"), stroke="none")]
    art = [
        k.shadow(256, 448, 150, 18),
        k.door(146, 120, 220, 326, t="wood_dark", is_open=False, kind="panel"),
        k.circle(256, 74, 46, fill=k.brass()),
        k.glyph("8", 256, 74, 56, color="ink"),
    ]
    body.append(k.at(m, m, art, scale=s))
    return k.document(512, 512, "".join(body))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    build = ROOT / "build" / "art"
    build.mkdir(parents=True, exist_ok=True)
    svgpng = build / "svgpng"
    src = ROOT / "tools" / "art" / "svgpng.c"
    if not svgpng.exists() or src.stat().st_mtime > svgpng.stat().st_mtime:
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "SDL2_image"], check=True, capture_output=True,
                               text=True).stdout.split()
        subprocess.run(["gcc", "-O2", "-o", str(svgpng), str(src), *flags], check=True)
    (out / "icon.svg").write_text(picture(0))
    (out / "icon-maskable.svg").write_text(picture(64))
    for name, svg, size in [("icon-192.png", "icon.svg", 192), ("icon-512.png", "icon.svg", 512),
                            ("icon-maskable-512.png", "icon-maskable.svg", 512)]:
        subprocess.run([str(svgpng), str(out / svg), str(out / name), str(size), str(size)], check=True)
    os.remove(out / "icon-maskable.svg")


if __name__ == "__main__":
    main()
