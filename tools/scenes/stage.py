#!/usr/bin/env python3
"""Writes the stage scene, data/scenes/Stage1Scene.json, from the stage design (data/design/puzzles.json) and the
art present under data/art.

usage: tools/scenes/stage.py [--check] [OUT]   (run from anywhere; --check compares instead of writing)

The scene holds the 118 views on the view panel with their pictures, hot spots, lock inputs, pick-ups and use
targets; the locks' judges; the common UI with the inventory strip and the item detail view; the stage start-up's
show and hide lists; and the objects kept for the whole run (language, sound effects, music). Pictures not drawn
yet are labelled placeholders. Components of a game folder that has not landed yet are left out, so the scene
always loads; their objects are there already.
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from scene_kit import Art, Lists, Node, check_unique  # noqa: E402
from scene_parts import clip_fields, game_notice  # noqa: E402
from stage_items import Items  # noqa: E402
from stage_locks import Locks  # noqa: E402
from stage_panels import Panels  # noqa: E402
from stage_text import Text, lettering_path  # noqa: E402
from stage_ui import ITEMS, UI  # noqa: E402
from stage_views import add_hot_spots, build_views, layer_taps  # noqa: E402

STARTUP_FLAGS = ["getHouki", "useHouki", "getJougi", "useJougi", "getPencil", "resetAircon", "usePencil", "getPencilKezuri",
                 "getWhitePaper", "useWhitePaper", "usePencilKezuri", "getGaban", "useGaban", "getHangaro", "useHangaro",
                 "getPrepareKey", "usePrepareKey", "getHose", "useHose", "turnOnTheFaucet", "checkHoseSide",
                 "getFertilizer", "useFertilizer", "getSponge", "useSponge", "getNomiHammer", "useNomiHammer",
                 "getStatue", "useStatue", "getBattery", "useBattery", "getExitKey", "useExitKey"]



def landed(folder):
    """Whether a game folder is in the source tree (its components can then be named in the scene)."""
    return os.path.exists(os.path.join(ROOT, "src", folder, f"register_{os.path.basename(folder)}.cpp"))


REGISTERED = re.compile(r'(?:TypeBuilder<\w+>|TapTargetType<\w+>)\s*(?:\w+\s*)?\(\s*"(\w+)"')


def registered_types():
    """Component type names registered in the game's source (a scene may only name these)."""
    names = set()
    for d, _, files in os.walk(os.path.join(ROOT, "src")):
        for f in files:
            if f.endswith(".cpp"):
                with open(os.path.join(d, f), encoding="utf-8") as src:
                    names.update(REGISTERED.findall(src.read()))
    return names


def available(folder):
    """A check for component types: registered by name in the source, or belonging to a folder that has landed
    (whose types may be registered from a table)."""
    names = registered_types()
    whole = landed(folder)
    return lambda type_name: whole or type_name in names


def kept_objects(data_dir):
    clips = clip_fields(data_dir)
    bgm = "sound/BackGroundMusic.ogg"
    music = {"BackGroundMusic": bgm} if os.path.exists(os.path.join(data_dir, bgm)) else {}
    lc = Node("LocalizationController")
    lc.comp("LocalizationController")
    se = Node("PlaySE")
    se.comp("AudioSource")
    se.comp("PlaySE", **clips)
    bg = Node("PlayBGM")
    bg.comp("AudioSource", loop=True)
    bg.comp("PlayBGM", audioSource1=bg, **music)
    kept = [lc, se, bg]
    # The banner and the screenshot key live for the whole run too, once their folders are in the game.
    for name, folder in (("ShowBannerAds", "ads"), ("ShotScreen", "menus")):
        if landed(folder):
            n = Node(name)
            n.comp(name)
            kept.append(n)
    kept.append(node_from_json(game_notice()))
    return kept


def node_from_json(o):
    """A Node for an object written as plain JSON (paths in its fields stay as they are written)."""
    n = Node(o["name"], **{k: v for k, v in o.items() if k not in ("name", "components", "children")})
    n.components = list(o.get("components", []))
    for c in o.get("children", []):
        n.add(node_from_json(c))
    return n


def build(data_dir):
    with open(os.path.join(data_dir, "design", "puzzles.json"), encoding="utf-8") as f:
        design = json.load(f)
    art = Art(data_dir)
    flags, lock_lists = Lists(), Lists()

    views = build_views(design, art)
    ui = UI(art)
    ui.build()
    ui.finish()
    items = Items(views, ui, flags, art).build()
    locks = Locks(design, views, items, lock_lists, art, with_components=landed("locks")).build()
    text = Text(design, views, ui, flags, art, available("text")).build(lettering_path(HERE))
    folders = [available(f) for f in ("menus", "hints", "ads", "flow")]
    panels = Panels(design, ui, text, art, lambda t: any(f(t) for f in folders)).build()
    ui.finish()
    add_hot_spots(design, views, flags, lock_lists)
    locks.finish()
    items.finish()

    managers = Node("StageManagers")
    managers.comp("Action")
    managers.comp("Item")
    managers.comp("CameraManager", LeftCursor=ui.left, RightCursor=ui.right, UnderCursor=ui.under, UpCursor=ui.up,
                  ParentPanel=None)
    managers.comp("FadeCommonUI", MenuButton=ui.menu, HintButton=ui.hint, MemoButton=ui.memo, ScrollView=ui.scroll,
                  UpCursor=ui.up, UnderCursor=ui.under, LeftCursor=ui.left, RightCursor=ui.right,
                  UnderPanel=ui.under_panel, InitializePanel=ui.cover)
    startup = {"InitializePanel": ui.cover, **text.language_objects}
    for flag in STARTUP_FLAGS:
        if flag in flags.show:
            startup[f"SO_{flag}"] = flags.show[flag]
        if flag in flags.hide:
            startup[f"HO_{flag}"] = flags.hide[flag]
    unknown = (set(flags.show) | set(flags.hide)) - set(STARTUP_FLAGS)
    if unknown:
        raise ValueError(f"show/hide lists for flags the stage start-up does not apply: {sorted(unknown)}")
    startup.update({item: ui.na[item] for item in ITEMS})
    managers.comp("InitializeStatus", **startup)

    panel = Node("ParentPanel")
    for v in views.values():
        layer_taps(v)
        panel.add(v.node)
    managers.find_comp("CameraManager")["ParentPanel"] = panel
    if panels.on("ShowTapAreas"):
        # The marks of the tappable areas lie over the views and the UI; they take no taps.
        marks = ui.node.add(Node("TapAreaMarks"))
        panels.tap_areas.comp("ShowTapAreas", Views=panel, Overlay=marks)

    roots = kept_objects(data_dir) + [managers, *panels.slots, locks.root, panel, ui.node, panels.root]
    check_unique(roots)
    check_keys(roots)
    scene = {"scene": "Stage1Scene", "objects": [r.to_json() for r in roots]}
    return scene, {"views": views, "ui": ui, "items": items, "locks": locks, "text": text, "panels": panels, "art": art,
                   "design": design}


EVENT_KEYS = {"openChokeBox", "openCleanLocker", "openBalconyDoor", "openArtDesk", "openJunkBox", "openBulletinBoard",
              "openOutdoorUnit", "openPencilSharpener", "openPlasterStatueShelf", "openShowCase", "openWhitePaperShelf",
              "openHeartDrawer", "openHangaroShelf", "openKeyBox", "openPalette", "openHoseShelf",
              "openGardeningToolShelf", "openSpongeShelf", "openPaintBucketLock", "openAltar", "openCalenderLock",
              "openClothLock", "openStatueArrowShelf", "openAltarBack", "resetAircon", "turnOnTheFaucet",
              "checkHoseSide", "checkStoneStatue"}


def check_keys(roots):
    """Every saved key the scene's fields form (item names with "get"/"has", flags, open flags) is a key of the game."""
    items = set(ITEMS)
    keys = EVENT_KEYS | {p + i for p in ("get", "has", "use") for i in ITEMS}
    bad = []
    for r in roots:
        for n in r.walk():
            for c in n.components:
                for f in ("ItemName", "UseItemName", "GetItemName"):
                    if f in c and c[f] and c[f] not in items:
                        bad.append(f"{n.path}: {c['type']}.{f} {c[f]!r}")
                for f in ("Flg", "OpenFlg"):
                    if f in c and c[f] and c[f] not in keys:
                        bad.append(f"{n.path}: {c['type']}.{f} {c[f]!r}")
    if bad:
        raise ValueError("keys the game does not save:\n" + "\n".join(bad))


def render(scene):
    return ("// Generated by tools/scenes/stage.py from data/design/puzzles.json and data/art: do not edit.\n"
            + json.dumps(scene, ensure_ascii=False, indent=1) + "\n")


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    out = args[0] if args else os.path.join(ROOT, "data", "scenes", "Stage1Scene.json")
    data_dir = os.path.dirname(os.path.dirname(os.path.abspath(out)))
    scene, _ = build(data_dir)
    text = render(scene)
    if check:
        with open(out, encoding="utf-8") as f:
            if f.read() != text:
                print(f"{out} is not what tools/scenes/stage.py makes; run it again", file=sys.stderr)
                return 1
        return 0
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
