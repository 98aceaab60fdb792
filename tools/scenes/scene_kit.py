"""Building blocks of the scene generators: the object tree, the art on disk, placeholders and show/hide lists.

Objects are Nodes; a component field may hold a Node or a list of Nodes, which are written as the objects' paths
when the scene is saved, so a generator never spells a path by hand. Names are checked to be unique in the scene,
because scripts and tests address objects by name.
"""
import json
import os
import re

VIEW_W, VIEW_H = 1080, 1440


class Node:
    def __init__(self, name, **props):
        self.name = name
        self.props = props          # active, position, size, image, label, button, hitArea, ...
        self.components = []
        self.children = []
        self.parent = None

    def add(self, child):
        child.parent = self
        self.children.append(child)
        return child

    def comp(self, type_name, **fields):
        c = {"type": type_name, **fields}
        self.components.append(c)
        return c

    def find_comp(self, type_name):
        return next((c for c in self.components if c["type"] == type_name), None)

    @property
    def path(self):
        parts, n = [], self
        while n is not None and n.parent is not None:
            parts.append(n.name)
            n = n.parent
        if n is not None:
            parts.append(n.name)
        return "/".join(reversed(parts))

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()

    def to_json(self):
        out = {"name": self.name}
        for k in ("active", "position", "size", "image", "label", "button", "slider", "hitArea", "canvas", "inputField",
                  "fadeWithParent"):
            if k in self.props and self.props[k] is not None:
                out[k] = self.props[k]
        if self.components:
            out["components"] = [{k: refs(v) for k, v in c.items()} for c in self.components]
        if self.children:
            out["children"] = [c.to_json() for c in self.children]
        return out


def refs(v):
    """Node -> path, lists of Nodes -> lists of paths; everything else as it is."""
    if isinstance(v, Node):
        return v.path
    if isinstance(v, (list, tuple)):
        return [refs(x) for x in v]
    return v


def check_unique(roots):
    seen = {}
    for r in roots:
        for n in r.walk():
            if n.name in seen:
                raise ValueError(f"two objects are named {n.name}: {seen[n.name]} and {n.path}")
            seen[n.name] = n.path


class Lists:
    """Show and hide lists gathered while objects are made: per flag (the stage start-up) or per lock."""

    def __init__(self):
        self.show, self.hide = {}, {}

    def shows(self, key, *nodes):
        self.show.setdefault(key, []).extend(nodes)

    def hides(self, key, *nodes):
        self.hide.setdefault(key, []).extend(nodes)


# --- art --------------------------------------------------------------------------------------------------------

SVG_SIZE = re.compile(r'<svg[^>]*\bwidth="([\d.]+)"[^>]*\bheight="([\d.]+)"')


class Art:
    """The pictures present under data/art and the tappable boxes the art kit recorded per view."""

    def __init__(self, data_dir):
        self.data = data_dir
        self.root = os.path.join(data_dir, "art")
        spots = os.path.join(self.root, "views", "hotspots.json")
        self.spots = {}
        if os.path.exists(spots):
            with open(spots, encoding="utf-8") as f:
                self.spots = json.load(f)
        self.used = set()

    def file(self, rel):
        """'views/1_7.svg' -> 'art/views/1_7.svg' when it exists, else None."""
        if os.path.exists(os.path.join(self.root, rel)):
            self.used.add(rel)
            return "art/" + rel
        return None

    def size(self, rel):
        try:
            with open(os.path.join(self.root, rel), encoding="utf-8") as f:
                m = SVG_SIZE.search(f.read(2000))
            return [float(m.group(1)), float(m.group(2))] if m else None
        except OSError:
            return None

    def spot(self, view, name):
        s = self.spots.get(view, {}).get(name)
        return (s["center"], s["size"]) if s else None

    def view_spots(self, view):
        return self.spots.get(view, {})


# --- looks ------------------------------------------------------------------------------------------------------

# Placeholder colours by what the thing is, so an unfinished view still reads at a glance.
PH = {
    "view": [0.80, 0.78, 0.72, 1], "move": [1, 1, 1, 0.35], "pickup": [0.98, 0.84, 0.30, 0.9],
    "target": [0.45, 0.75, 0.55, 0.55], "input": [0.30, 0.32, 0.38, 0.95], "layer": [0.55, 0.45, 0.35, 0.85],
    "picture": [0.62, 0.72, 0.90, 0.85], "remark": [0.90, 0.60, 0.80, 0.45], "ui": [0.2, 0.2, 0.24, 0.9],
}

NAMED_COLOURS = {
    "white": [0.96, 0.95, 0.92], "yellow": [0.97, 0.85, 0.30], "red": [0.88, 0.30, 0.26], "blue": [0.30, 0.52, 0.88],
    "green": [0.38, 0.72, 0.40], "black": [0.12, 0.12, 0.14], "orange": [0.95, 0.58, 0.20],
}


def placeholder(kind, text, size=36, colour=None):
    """The look of a thing whose picture is not drawn yet: a flat colour and a label saying what it is."""
    c = colour or PH[kind]
    dark = sum(c[:3]) / 3 < 0.5
    return {"image": {"file": "", "color": list(c)},
            "label": {"text": text, "size": size, "color": [1, 1, 1, 1] if dark else [0.12, 0.1, 0.1, 1]}}


def colour_of(symbol):
    """A colour named in a symbol ('blue', 'red bucket', 'green trowel'), with full alpha, or None."""
    for w in symbol.replace("-", " ").split():
        if w in NAMED_COLOURS:
            return NAMED_COLOURS[w] + [1]
    return None


def slug(text):
    return re.sub(r"[^a-z0-9]+", "_", text.lower()).strip("_")
