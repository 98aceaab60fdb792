#!/usr/bin/env python3
"""Writes the title and license scenes: new game with its confirmation, continue behind its advertisement,
the loading bar, the paged license list, and the objects kept for the whole run (shared with the stage).

Run from the project root: tools/scenes/flow_scenes.py [SCENES_DIR]. The license list comes from
tools/scenes/licenses.py (versions from dpkg), which also writes docs/licenses.md.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import licenses  # noqa: E402
from scene_words import CREAM, GOLD, INK, LANGS, WORDS, collect, label, lists, words  # noqa: E402
from scene_parts import kept_objects, write_or_check  # noqa: E402

SCREEN = [1080, 1920]
INK_SOFT = [0.42, 0.29, 0.21, 1]  # #6b4a36, the kit's thin inner lines


def button(name, pos, size, art, calls, components=(), word_key=None, font=48, active=True, words_at=(0, 4)):
    """A picture button; its words are language objects on it, drawn as a part of it (they dim with it)."""
    o = {"name": name, "active": active, "position": pos, "size": size, "image": art,
         "button": {"onClick": calls}, "components": list(components)}
    if word_key:
        o["children"] = words("Words", word_key, list(words_at), [size[0] - 60, size[1] - 30], font, INK)
    return o


def title_logos():
    """The English logo is lettered; the others lay the title on the blank plaque, in its words box."""
    out = []
    for lang in LANGS:
        o = {"name": f"TitleLogo_{lang}", "active": False, "position": [0, 540], "size": [900, 360]}
        if lang == "EN":
            o["image"] = "art/title/logo_en.svg"
        else:
            o["image"] = "art/title/logo_blank.svg"
            # the box 100, 130, 700 x 170 of the 900 x 360 plaque: its centre is 35 below the plaque's
            o["children"] = [{"name": "Words", "position": [0, -35], "size": [700, 170], "fadeWithParent": True,
                              "label": label(WORDS["Title"][lang], {"JP": 92, "CT": 120, "KR": 104}[lang], GOLD)}]
        out.append(o)
    return out


def loading_ui():
    """The bar under a word of the language, on a dark strip over the scene."""
    return {"name": "LoadingUI", "active": False, "position": [0, -620], "size": [720, 160],
            "image": "art/ui/caption_strip.svg", "children": [
                *words("LoadingText", "Loading", [0, 30], [640, 56], 36, CREAM),
                {"name": "LoadingBar", "position": [0, -32], "size": [600, 26], "slider": 0}]}


def title_scene(data_dir):
    new_game = button("NewGameButton", [0, 60], [560, 140], "art/ui/button_text.svg",
                      [{"call": "StartNewGame.OnClick"}],
                      [{"type": "StartNewGame", "Confirmation": "Confirmation", "LoadGameButton": "LoadGameButton",
                        "_loadingUI": "LoadingUI", "_slider": "LoadingUI/LoadingBar"}], word_key="NewGame")
    load_game = button("LoadGameButton", [0, -120], [560, 140], "art/ui/button_text.svg",
                       [{"call": "LoadGame.OnClick"}],
                       [{"type": "LoadGame", "InterstitialAds": "TitleAds", "WhitePanel": "WhitePanel",
                         "_loadingUI": "LoadingUI", "_slider": "LoadingUI/LoadingBar"}], word_key="Continue")
    license_button = button("LicenseButton", [0, -300], [300, 110], "art/ui/button_text_small.svg",
                            [{"call": "MoveScene.MoveToLicenseScene"}], [{"type": "MoveScene"}],
                            word_key="Licenses", font=36)
    # The dialog dims the title behind it and takes the clicks meant for it.
    confirmation = {"name": "Confirmation", "active": False, "size": SCREEN,
                    "image": {"file": "", "color": [0.08, 0.05, 0.03, 0.6]}, "children": [
                        {"name": "Dialog", "position": [0, 40], "size": [900, 640], "image": "art/ui/panel_small.svg",
                         "children": [
                             *words("ConfirmationText", "Confirm", [0, 110], [800, 300], {"EN": 42, "JP": 38, "CT": 40, "KR": 38}, INK),
                             button("YesButton", [-190, -190], [320, 124], "art/ui/button_yes.svg",
                                    [{"call": "StartNewGame.TapYesButton", "object": "NewGameButton"}]),
                             button("NoButton", [190, -190], [320, 124], "art/ui/button_no.svg",
                                    [{"call": "StartNewGame.TapNoButton", "object": "NewGameButton"}]),
                         ]}]}
    # Back on the title asks before the game ends.
    quit_panel = {"name": "QuitPanel", "active": False, "size": SCREEN,
                  "image": {"file": "", "color": [0.08, 0.05, 0.03, 0.6]}, "children": [
                      {"name": "QuitDialog", "position": [0, 40], "size": [900, 520], "image": "art/ui/panel_small.svg",
                       "children": [
                           {"name": "QuitText", "position": [0, 80], "size": [800, 200], "fadeWithParent": True,
                            "label": label("Quit the game?", 46, INK),
                            "components": [{"type": "TableText", "targetTableName": "MenuTable", "Key": "QuitQuestion"}]},
                           button("QuitYesButton", [-190, -130], [320, 124], "art/ui/button_yes.svg",
                                  [{"call": "QuitGame.OnClick"}], [{"type": "QuitGame"}]),
                           button("QuitNoButton", [190, -130], [320, 124], "art/ui/button_no.svg",
                                  [{"call": "CloseQuitPanel.OnClick"}], [{"type": "CloseQuitPanel", "QuitPanel": "QuitPanel"}]),
                       ]}]}
    # The panel on top closes first; while a scene loads (its bar cannot be tapped away) Back does nothing.
    back_key = {"name": "TitleBackKey", "components": [{
        "type": "BackKey", "Panels": ["LoadingUI", "Confirmation", "QuitPanel"],
        "CloseButtons": ["LoadingUI", "Confirmation/Dialog/NoButton", "QuitPanel/QuitDialog/QuitNoButton"],
        "OpenPanel": "QuitPanel"}]}
    lang = collect("", title_logos(), {})
    for path, obj in (("NewGameButton", new_game), ("LoadGameButton", load_game), ("LicenseButton", license_button),
                      ("Confirmation/Dialog", confirmation["children"][0]), ("LoadingUI", loading_ui())):
        collect(path, obj["children"], lang)
    objects = kept_objects(data_dir) + [
        {"name": "TitleManagers", "components": [{"type": "TitleSceneManagement", **lists(lang)}]},
        {"name": "TitleAds", "components": [{"type": "ShowInterstitialAds", "LoadGameButton": "LoadGameButton"}]},
        {"name": "Background", "size": SCREEN, "image": "art/title/background.svg"},
        *title_logos(), new_game, load_game, license_button, confirmation, quit_panel, back_key,
        {"name": "WhitePanel", "active": False, "size": SCREEN, "image": {"file": "", "color": [1, 1, 1, 1]}},
        loading_ui(),
    ]
    return {"scene": "TitleScene", "objects": objects}


PER_PAGE = 6
ROW = 178      # height of one entry: name, license, copyright
TOP = 650      # top of the first entry


def entry(i, r):
    y = TOP - i * ROW
    name = f"{r['name']}  {r['version']}" if r["version"] else r["name"]
    return {"name": f"Entry{i + 1}", "position": [0, y - ROW / 2], "size": [860, ROW], "children": [
        {"name": "Name", "position": [0, ROW / 2 - 30], "size": [860, 52],
         "label": {"text": name, "size": 36, "color": INK, "align": "left"}},
        {"name": "License", "position": [0, ROW / 2 - 76], "size": [860, 40],
         "label": {"text": r["license"], "size": 28, "color": INK, "align": "left"}},
        {"name": "Holders", "position": [0, ROW / 2 - 114], "size": [860, 38],
         "label": {"text": "© " + r["holders"], "size": 26, "color": INK_SOFT, "align": "left"}}]}


def pages(rows):
    """Pages of the list, each with its arrows: the arrows hide this page and show the next or the one before."""
    chunks = [rows[i:i + PER_PAGE] for i in range(0, len(rows), PER_PAGE)]
    out = []
    for n, chunk in enumerate(chunks):
        me = f"LicensePages/Page{n + 1}"
        kids = [entry(i, r) for i, r in enumerate(chunk)]
        kids.append({"name": "PageNumber", "position": [0, -740], "size": [200, 80],
                     "label": {"text": f"{n + 1} / {len(chunks)}", "size": 40, "color": CREAM}})
        for step, arrow, x in ((-1, "PrevButton", -170), (1, "NextButton", 170)):
            other = n + step
            if 0 <= other < len(chunks):
                kids.append({"name": arrow, "position": [x, -740], "size": [100, 112],
                             "image": f"art/ui/scroll_{'left' if step < 0 else 'right'}.svg",
                             "button": {"onClick": [{"call": "SetActive", "object": me, "arg": False},
                                                    {"call": "SetActive", "object": f"LicensePages/Page{other + 1}",
                                                     "arg": True}]}})
        out.append({"name": f"Page{n + 1}", "active": n == 0, "children": kids})
    return out


def license_scene(data_dir):
    heading = words("Heading", "Licenses", [0, 810], [900, 80], 56, INK)
    intro = words("Intro", "LicenseIntro", [0, 735], [900, 50], 30, INK)
    return {"scene": "LicenseScene", "objects": kept_objects(data_dir) + [
        {"name": "LicenseManagers", "components": [{"type": "TitleSceneManagement", **lists(collect("", heading + intro, {}))}]},
        {"name": "Background", "size": SCREEN, "image": "art/title/license_background.svg"},
        *heading, *intro,
        {"name": "LicensePages", "children": pages(licenses.rows(data_dir))},
        {"name": "LicenseText", "position": [0, -470], "size": [900, 40],
         "label": {"text": "Full license texts: /usr/share/doc/<package>/copyright (Debian)", "size": 24,
                   "color": INK_SOFT}},
        button("BackButton", [-420, -740], [120, 120], "art/ui/button_back.svg",
               [{"call": "MoveScene.MoveToTitleScene"}], [{"type": "MoveScene"}]),
        # Back leaves the list as its back button does.
        {"name": "LicenseBackKey", "components": [{"type": "BackKey", "OpenButton": "BackButton"}]},
    ]}


def render(scene):
    return "// Generated by tools/scenes/flow_scenes.py.\n" + json.dumps(scene, ensure_ascii=False, indent=1) + "\n"


def main(argv):
    """usage: flow_scenes.py [--check] [--only NAME] [OUT]   (OUT defaults to data/scenes; --check compares
    instead of writing; --only limits it to one scene: the license scene lists the versions dpkg reports, so only
    the machine that wrote it can check it)"""
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    only = None
    if "--only" in args:
        at = args.index("--only")
        only = args[at + 1]
        del args[at:at + 2]
    out = args[0] if args else "data/scenes"
    data_dir = os.path.dirname(os.path.abspath(out))
    ok = True
    for name, scene in (("TitleScene", title_scene), ("LicenseScene", license_scene)):
        if only is None or name == only:
            ok &= write_or_check(os.path.join(out, name + ".json"), render(scene(data_dir)), check,
                                 "tools/scenes/flow_scenes.py")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
