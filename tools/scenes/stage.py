#!/usr/bin/env python3
"""Writes the stage scene, data/scenes/Stage1Scene.json, from the stage design (data/design/puzzles.json) and the
art present under data/art.

usage: tools/scenes/stage.py [--check] [--checker PROGRAM] [OUT]
  (run from anywhere; --check compares instead of writing; PROGRAM is eightrooms-check, by default build/'s,
  which lists the component types the game registers: a scene may name only these)

The scene holds the 118 views on the view panel with their pictures, hot spots, lock inputs, pick-ups and use
targets; the locks' judges; the common UI with the inventory strip and the item detail view; the stage start-up's
show and hide lists; and the objects kept for the whole run (language, sound effects, music, banner, screenshot
key). Pictures not drawn yet are labelled placeholders.
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from scene_kit import Art, Lists, Node, check_unique  # noqa: E402
from scene_parts import clip_fields, game_notice, write_or_check  # noqa: E402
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



def registered_types(checker):
    """The component type names the game registers, as its checker lists them."""
    if not os.path.exists(checker):
        raise SystemExit(f"{checker} is not there: build the game first (make build) or pass --checker PROGRAM")
    listed = subprocess.run([checker, "--list-types"], capture_output=True, text=True, check=True).stdout
    return set(listed.split())


def check_types(roots, registered):
    """Every component the scene names is a type the game registers."""
    unknown = sorted({f"{n.path}: {c['type']}" for r in roots for n in r.walk() for c in n.components
                      if c["type"] not in registered})
    if unknown:
        raise ValueError("component types the game does not register:\n" + "\n".join(unknown))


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
    # The banner and the screenshot key live for the whole run too.
    for name in ("ShowBannerAds", "ShotScreen"):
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


def build(data_dir, registered=None):
    with open(os.path.join(data_dir, "design", "puzzles.json"), encoding="utf-8") as f:
        design = json.load(f)
    art = Art(data_dir)
    flags, lock_lists = Lists(), Lists()

    views = build_views(design, art)
    ui = UI(art)
    ui.build()
    ui.finish()
    items = Items(views, ui, flags, art).build()
    locks = Locks(design, views, items, lock_lists, art).build()
    text = Text(design, views, ui, flags, art).build(lettering_path(HERE))
    panels = Panels(design, ui, text, art).build()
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
    # The marks of the tappable areas lie over the views and the UI; they take no taps.
    marks = ui.node.add(Node("TapAreaMarks"))
    panels.tap_areas.comp("ShowTapAreas", Views=panel, Overlay=marks)

    roots = kept_objects(data_dir) + [managers, *panels.slots, locks.root, panel, ui.node, panels.root]
    check_unique(roots)
    check_keys(roots)
    if registered is not None:  # tools that only read the model (the walkthrough) leave the types unchecked
        check_types(roots, registered)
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
    checker = os.path.join(ROOT, "build", "eightrooms-check")
    if "--checker" in args:
        at = args.index("--checker")
        checker = args[at + 1]
        del args[at:at + 2]
    out = args[0] if args else os.path.join(ROOT, "data", "scenes", "Stage1Scene.json")
    data_dir = os.path.dirname(os.path.dirname(os.path.abspath(out)))
    scene, _ = build(data_dir, registered_types(checker))
    return 0 if write_or_check(out, render(scene), check, "tools/scenes/stage.py") else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
