"""Descriptions of the item pictures (data/art/items/): a strip icon and a detail picture for every item."""

from build import Picture
import kit as k

# The fifteen stage items, in the game's order, then the three parts of the impact driver.
STAGE_ITEMS = ["Houki", "Jougi", "Pencil", "PencilKezuri", "WhitePaper", "Gaban", "Hangaro", "PrepareKey", "Hose",
               "Fertilizer", "Sponge", "NomiHammer", "Statue", "Battery", "ExitKey"]
JOIN_ITEMS = ["Impact", "ScrewDriverBroken", "ImpactDriver"]


def detail(name):
    """The detail picture: the item on a soft warm glow, so it reads on the dark cover and on the zoom panel."""
    def draw():
        return [k.circle(400, 400, 390, k.rad([(0, "#fff8e6", 0.95), (0.7, "#fbe9c4", 0.6), (1, "#fbe9c4", 0)]),
                         None), k.ITEMS[name]()]
    return draw


def icon(name):
    return lambda: k.ITEMS[name]()


def zoom(bit):
    def draw():
        return [k.circle(400, 400, 390, k.rad([(0, "#fff8e6", 0.95), (0.7, "#fbe9c4", 0.6), (1, "#fbe9c4", 0)]),
                         None), k.impact(bit, zoom=True)]
    return draw


PICTURES = []
for _n in STAGE_ITEMS + JOIN_ITEMS:
    # icons are drawn in the same 800 box and shown at 128: a thick outline keeps them crisp in the strip
    PICTURES.append(Picture(f"items/{_n}.svg", 128, 128, icon(_n), 24, view=(0, 0, 800, 800)))
    PICTURES.append(Picture(f"items/{_n}_detail.svg", 800, 800, detail(_n), 8))
PICTURES.append(Picture("items/Impact_zoom.svg", 800, 800, zoom(False), 8))
PICTURES.append(Picture("items/ImpactDriver_zoom.svg", 800, 800, zoom(True), 8))
