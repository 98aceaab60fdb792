#!/usr/bin/env python3
"""Builds the game's pictures: reads the picture descriptions in tools/art/pictures/ and writes SVG into data/art/.

A description is a Picture: an output path, a size, an outline width and a body. The body is a list whose entries
are kit calls written as (part name, keyword arguments), ready SVG fragments, or callables returning fragments, so
most pictures are plain data and the odd complex one is a small function.

Besides the pictures it writes data/art/views/hotspots.json: for every view, the boxes of the things drawn in it that
the player taps (close-up entries, lock inputs, pick-ups), so scene data can put its tap areas on the drawings.

usage: build.py [--out DIR] [--list] [FILTER ...]   (FILTER: substrings of output paths; none builds everything)
"""

import argparse
import importlib
import json
import os
import pkgutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import kit  # noqa: E402


class Picture:
    """One picture to build: out is relative to data/art/, e.g. "ui/menu_button.svg"."""

    def __init__(self, out, w, h, body, line=6, view=None, spots=None):
        self.out, self.w, self.h, self.body, self.line, self.view = out, w, h, body, line, view
        # spots: {name: (x, y, w, h)} in picture pixels (top left, y down): where tappable things are drawn
        self.spots = spots or {}

    def render(self):
        kit.set_line(self.line)
        return kit.document(self.w, self.h, compose(self.body), self.view)


def compose(body):
    """Turns a body (list of (part, kwargs) pairs, fragments, callables or nested lists) into SVG text."""
    if body is None:
        return ""
    if isinstance(body, str):
        return body
    if callable(body):
        return compose(body())
    if isinstance(body, tuple) and len(body) == 2 and isinstance(body[0], str) and isinstance(body[1], dict):
        name, kwargs = body
        fn = getattr(kit, name, None)
        if fn is None:
            raise KeyError(f"the kit has no part named {name!r}")
        return fn(**kwargs)
    return "".join(compose(b) for b in body)


def all_pictures():
    """Every Picture of every module in tools/art/pictures/, in module order."""
    pics = []
    pkg = os.path.join(HERE, "pictures")
    sys.path.insert(0, pkg)
    for info in sorted(pkgutil.iter_modules([pkg]), key=lambda m: m.name):
        mod = importlib.import_module(info.name)
        pics.extend(getattr(mod, "PICTURES", []))
    seen = set()
    for p in pics:
        if p.out in seen:
            raise ValueError(f"two descriptions write {p.out}")
        seen.add(p.out)
    return pics


def spots_table(pics):
    """The tappable boxes of every view picture, in the stage layout's terms: centre and size relative to the
    view's centre, y up. Scene data places hot spots, lock inputs and pick-ups from this table."""
    table = {}
    for p in pics:
        if not p.spots:
            continue
        name = os.path.splitext(os.path.basename(p.out))[0]
        table[name] = {k: {"center": [round(x + w / 2 - p.w / 2), round(p.h / 2 - (y + h / 2))],
                           "size": [round(w), round(h)]}
                       for k, (x, y, w, h) in sorted(p.spots.items())}
    return table


def main():
    ap = argparse.ArgumentParser(description="Build the game's SVG pictures.")
    ap.add_argument("filters", nargs="*")
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "data", "art"))
    ap.add_argument("--list", action="store_true", help="only list the pictures that would be written")
    a = ap.parse_args()
    n = 0
    pics = all_pictures()
    if not a.list:
        dest = os.path.normpath(os.path.join(a.out, "views", "hotspots.json"))
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest, "w") as f:
            json.dump(spots_table(pics), f, indent=1, sort_keys=True)
            f.write("\n")
    for p in pics:
        if a.filters and not any(f in p.out for f in a.filters):
            continue
        n += 1
        if a.list:
            print(p.out)
            continue
        dest = os.path.normpath(os.path.join(a.out, p.out))
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest, "w") as f:
            f.write(p.render())
    if not a.list:
        print(f"{n} pictures written to {os.path.normpath(a.out)}")


if __name__ == "__main__":
    main()
