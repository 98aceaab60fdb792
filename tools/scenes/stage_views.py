"""The stage's views on the view panel, and what each view holds: pictures, tap targets and view-change hot spots.

A view's picture sits at the panel offset of its name, lifted by the picture area's centre (y 100 on the screen);
everything inside a view is placed relative to the view's centre, from the art kit's table of tappable boxes where
the art is drawn, else in a grid of labelled placeholders.
"""
from scene_kit import Node, VIEW_W, VIEW_H, placeholder

PICTURE_Y = 100   # centre of the view picture on the screen


def offset(view):
    if view == "OP1":
        return [16000, PICTURE_Y]
    room, n = (int(x) for x in view.split("_"))
    return [2000 * (room - 1), -2500 * (n - 1) + PICTURE_Y]


# Objects whose picture the art files under another word.
ART_ROLE = {"Stage1_6_13_2_Image_OpenDrawer": "OpenDoor"}


def role_of(name, view):
    """Stage1_1_7_2_Image_OpenDrawer -> OpenDrawer; Stage1_3_8_2 -> 2: the suffix the art files use."""
    if name in ART_ROLE:
        return ART_ROLE[name]
    rest = name[len(f"Stage1_{view}_"):]
    for pre in ("2_Image_", "Image_"):
        if rest.startswith(pre):
            return rest[len(pre):]
    return rest


class View:
    """One view: its node and the placing of the things in it."""

    # Where placeholders go when the art has no box for a thing: hot spots in the upper band, things to tap
    # (pick-ups, use targets) in the lower band, pictures in the middle; lock inputs use the centre themselves.
    BANDS = {
        "top": [(x, y) for y in (580, 370) for x in (-330, 0, 330)],
        "bottom": [(x, y) for y in (-400, -560) for x in (-330, 330, 0)],
        "middle": [(x, y) for y in (170, -60, -230) for x in (-300, 0, 300)],
    }

    def __init__(self, design_view, art):
        self.name = design_view["name"]
        self.d = design_view
        self.art = art
        pic = art.file(f"views/{self.name}.svg")
        look = {"image": pic} if pic else placeholder("view", f"{self.name}  {short(design_view['shows'])}", 30)
        if pic:
            look["label"] = None
        self.node = Node(f"View_{self.name}", position=offset(self.name) + [0], size=[VIEW_W, VIEW_H], **look)
        self.used = {k: 0 for k in self.BANDS}

    def cell(self, band="middle"):
        cells = self.BANDS[band]
        i = self.used[band]
        self.used[band] += 1
        x, y = cells[i % len(cells)]
        return [x, y - 40 * (i // len(cells))]

    def place(self, spot_names, size, at=None, band="middle"):
        """Centre and size of a thing: the first art box found under one of `spot_names`, else `at` or a free cell."""
        for s in spot_names:
            hit = self.art.spot(self.name, s)
            if hit:
                return list(hit[0]), list(hit[1]), True
        return (list(at) if at else self.cell(band)), list(size), False

    def add(self, node, parent=None):
        (parent or self.node).add(node)
        return node

    # -- pictures --

    def layer(self, name, active=False, parent=None, text=None):
        """A full-view picture drawn over the view (an opened door, a lit lamp); a labelled box until drawn."""
        role = role_of(name, self.name)
        pic = self.art.file(f"views/{self.name}_{role}.svg")
        if pic:
            return self.add(Node(name, active=active, position=[0, 0, 0], size=[VIEW_W, VIEW_H],
                                 image={"file": pic, "color": [1, 1, 1, 1]}), parent)
        # Until it is drawn: the layer keeps the view's frame (so what lies on it is placed as on a drawn layer)
        # and shows a labelled box.
        n = self.add(Node(name, active=active, position=[0, 0, 0]), parent)
        n.add(Node(f"{name}_Look", position=self.cell() + [0], size=[280, 150], **placeholder("layer", text or role, 28)))
        return n

    def group(self, name, active=True, parent=None):
        """An object without a picture that shows or hides what it holds."""
        return self.add(Node(name, active=active, position=[0, 0, 0]), parent)

    def piece(self, name, spots, size, kind="picture", active=False, parent=None, text=None, role=None, at=None):
        """A compact picture on a box of the view (a pick-up, a pressed button, a moving tool)."""
        role = role or role_of(name, self.name)
        rel = f"views/{self.name}_{role}.svg"
        pic = self.art.file(rel)
        centre, box, _ = self.place(spots, size, at, "bottom" if kind == "pickup" else "middle")
        if pic:
            own = self.art.size(rel) or box
            n = Node(name, active=active, position=centre + [0], size=own, image={"file": pic, "color": [1, 1, 1, 1]})
        else:
            n = Node(name, active=active, position=centre + [0], size=box, **placeholder(kind, text or role, 28))
        return self.add(n, parent)

    def target(self, name, spots, size, kind, text, active=True, parent=None, at=None):
        """A tap area: invisible over drawn art, a labelled box over a placeholder view."""
        centre, box, drawn = self.place(spots, size, at, "top" if kind in ("move", "remark") else "bottom")
        look = {} if drawn else placeholder(kind, text, 30)
        n = Node(name, active=active, position=centre + [0], size=box, hitArea=True, **look)
        return self.add(n, parent)


def layer_taps(view):
    """Draw order, which is also the order in which taps find their target (the topmost wins): pictures first, then
    the hot spots, then the things used or taken in the view, so that a target lying on a way into a close-up is
    reached while it is there."""
    def rank(n):
        if not n.props.get("hitArea"):
            return 0
        return 1 if "_Move_" in n.name else 2
    view.node.children.sort(key=rank)   # stable: each group keeps its order


def short(text, n=60):
    text = text.split(":")[0] if len(text) > n else text
    return text if len(text) <= n else text[: n - 1] + "…"


def build_views(design, art):
    views = {v["name"]: View(v, art) for v in design["views"]}
    return views


# Hot spots that go when a lock opens (the sharpener's lock comes off: nothing is left to look at up close).
HIDDEN_WHEN_OPEN = {("5_13", "5_14"): "openPencilSharpener"}
# Ways through a door that opens: over the doorway, which the opened picture shows.
DOORWAYS = {("2_11", "8_1"): ([0, -60], [560, 1000]), ("2_12", "7_1"): ([0, -60], [520, 1000])}


def add_hot_spots(design, views, flags, lock_lists):
    """Every close-up's entry, on the view it is entered from; the ones shown later start hidden."""
    lock_by_flag = {l["open_flag"]: l["name"] for l in design["locks"]}
    for h in design["hotspots"]:
        v = views[h["from"]]
        full = h["from"] == "5_20"
        size = [VIEW_W, VIEW_H] if full else [300, 180]
        name = f"Stage1_{h['from']}_Move_{h['to']}"
        doorway = DOORWAYS.get((h["from"], h["to"]))
        if full:
            n = v.add(Node(name, position=[0, 0, 0], size=size, hitArea=True))
        elif doorway and not v.art.spot(v.name, h["to"]) and v.node.props.get("label") is None:
            n = v.add(Node(name, position=doorway[0] + [0], size=doorway[1], hitArea=True))
        else:
            n = v.target(name, [h["to"]], size, "move", f"→ {h['to']} {h['label']}")
        after = h["shown_after"]
        if after:
            n.props["active"] = False
            if after in lock_by_flag:
                lock_lists.shows(lock_by_flag[after], n)
            else:
                flags.shows(after, n)
        n.comp("TapCameraMove", EnableCameraPositionName=h["from"], MovePositionName=h["to"], PlaySoundName=h["sound"])
        gone = HIDDEN_WHEN_OPEN.get((h["from"], h["to"]))
        if gone:
            lock_lists.hides(lock_by_flag[gone], n)
    return views
