"""Shared helpers of the view descriptions: the view size, close-up picture records, compact pieces (pick-ups,
dial faces, pressed buttons) and full-view overlays for opened states."""

from build import Picture
import kit as k

W, H = 1080, 1440


def view(name, body, spots=None):
    """A whole view picture, data/art/views/<name>.svg."""
    return Picture(f"views/{name}.svg", W, H, body, 6, spots=spots)


def overlay(name, role, body):
    """A full-view transparent layer (opened door, lit lamp...), drawn in the view's own coordinates so the scene
    lays it exactly over the view: data/art/views/<name>_<role>.svg."""
    return Picture(f"views/{name}_{role}.svg", W, H, body, 6)


def piece(name, role, w, h, body, line=6):
    """A compact picture placed by the scene on a box of hotspots.json (a pick-up, a pressed button, a moving
    part): data/art/views/<name>_<role>.svg, drawn in a w x h box."""
    return Picture(f"views/{name}_{role}.svg", w, h, body, line)


def pickup(view_name, item, box, size=None):
    """The pick-up picture of an item lying in a view: the item drawn to fit its box, outline as in the view."""
    x, y, w, h = box
    s = size or min(w, h) * 1.1
    return piece(view_name, f"ItemGet_{item}", w, h, lambda: k.place_item(item, w / 2, h / 2, s))


def face(family, name, w, h, body):
    """One symbol of a dial (data/art/faces/<family>_<name>.svg), laid over a dial window by the scene."""
    return Picture(f"faces/{family}_{name}.svg", w, h, body, 6)
