#!/usr/bin/env python3
"""Writes the stage scene's spine: the 118 views on the view panel, the cursors, the common UI and the managers.

Run from the project root: tools/scenes/stage_spine.py [OUT]. The view graph mirrors the game's view table;
each close-up gets a hot spot in the view it is entered from, so every view can be reached.
"""
import json
import os
import sys

VIEW_COUNTS = [13, 14, 9, 19, 20, 16, 19, 7]
# Close-ups per parent view (the parent is where their under cursor leads back to).
UNDER = {
    "1_1": ["1_2", "1_4", "1_8", "1_9", "1_13"], "1_2": ["1_3"], "1_4": ["1_5", "1_6", "1_7"],
    "1_9": ["1_10", "1_12"], "1_10": ["1_11"],
    "2_1": ["2_2", "2_3", "2_8", "2_10", "2_11", "2_12", "2_13", "2_14", "7_1", "8_1"],
    "2_2": ["2_4", "2_5"], "2_3": ["2_6", "2_7"], "2_8": ["2_9"],
    "3_1": ["3_2", "3_5", "3_7", "3_8", "3_9"], "3_2": ["3_3", "3_4"], "3_5": ["3_6"],
    "4_1": ["4_2", "4_5", "4_8", "4_14"], "4_2": ["4_3", "4_4"], "4_5": ["4_6", "4_7"],
    "4_8": ["4_9", "4_10", "4_11", "4_12", "4_13"], "4_14": ["4_15", "4_16", "4_17", "4_18", "4_19"],
    "5_1": ["5_2", "5_3", "5_8", "5_12", "5_18"], "5_3": ["5_4", "5_5", "5_7"], "5_4": ["5_11"],
    "5_7": ["5_6"], "5_8": ["5_9", "5_10"], "5_12": ["5_13", "5_15", "5_16", "5_17"], "5_13": ["5_14"],
    "5_18": ["5_19"],
    "6_1": ["6_2", "6_3", "6_12", "6_16"], "6_3": ["6_4", "6_11"], "6_4": ["6_5", "6_6", "6_9", "6_10"],
    "6_12": ["6_13", "6_14", "6_15"],
    "7_1": ["7_2", "7_3"], "7_3": ["7_4", "7_6", "7_7"], "7_4": ["7_5"],
    "7_8": ["7_9", "7_10", "7_11", "7_12", "7_13"], "7_13": ["7_14", "7_15", "7_16", "7_17"],
    "7_15": ["7_18"], "7_16": ["7_19"],
    "8_1": ["8_2", "8_4", "8_7"], "8_2": ["8_3"], "8_4": ["8_5", "8_6"],
}
# Views without moves of their own are reached by a hot spot too in the spine.
EXTRA = {"5_3": ["5_20"], "6_4": ["6_7", "6_8"]}

SOUND_NAMES = [
    "TitleUISound", "TitleCancelSound", "GameUISound", "MoveSound", "MessageSound", "MessageTapSound",
    "ItemGetSound", "JoinSound", "CorrectSound", "AirconOpenSound", "AirconSound", "DoorNotOpenSound",
    "AppearSound", "MaskMoveSound", "ResetSound", "HundleSetSound", "DoorOpenSound", "DoorOpen3Sound",
    "CancelSound", "ChoukokuSound", "WhitePaperSound", "NormalSwitch4Sound", "BoxOpen3Sound", "DoorOpen2Sound",
    "EnpitsuKezuriSound", "FallItemSound", "HoukiSound", "EnpitsuSound", "TapFaucetOnceSound", "TapFaucetSound",
    "TapeSetSound", "KakejikuSound", "KeyUseSound", "NormalSwitchSound", "NormalSwitch2Sound", "NormalSwitch3Sound",
    "NormalSwitch5Sound", "BoxOpenSound", "BoxOpen2Sound", "BoxOpen4Sound", "BoxOpen5Sound", "ObjectSetSound",
    "ObjectMoveSound",
]


def views():
    for room, n in enumerate(VIEW_COUNTS, start=1):
        for v in range(1, n + 1):
            yield f"{room}_{v}"
    yield "OP1"


def offset(view):
    if view == "OP1":
        return [16000, 0]
    room, n = (int(x) for x in view.split("_"))
    return [2000 * (room - 1), -2500 * (n - 1)]


def hot_spots(parent):
    targets = UNDER.get(parent, []) + EXTRA.get(parent, [])
    spots = []
    for i, t in enumerate(targets):
        col, row = i % 3, i // 3
        spots.append({
            "name": f"Stage1_{parent}_Move_{t}",
            "position": [-320 + 320 * col, 400 - 260 * row],
            "size": [280, 200],
            "image": {"file": "", "color": [1, 1, 1, 0.35]},
            "label": {"text": t, "size": 48},
            "hitArea": True,
            "components": [{"type": "TapCameraMove", "EnableCameraPositionName": parent,
                            "MovePositionName": t, "PlaySoundName": "MoveSound"}],
        })
    return spots


def clip_fields(data_dir):
    out = {}
    for n in SOUND_NAMES:
        f = f"sound/{n}.ogg"
        if os.path.exists(os.path.join(data_dir, f)):
            out[n] = f
    return out


def cursor(name, pos, size, art):
    return {"name": name, "position": pos, "size": size, "image": f"art/ui/{art}.svg",
            "button": {"onClick": [{"call": "PlayMoveSound.OnClick"}]},
            "components": [{"type": "PlayMoveSound"}]}


def build(data_dir):
    panel_children = []  # view pictures: drawn art where it exists, else a plain numbered card
    for v in views():
        panel_children.append({
            "name": f"View_{v}",
            "position": [offset(v)[0], offset(v)[1] + 100, 0],
            "size": [1080, 1440],
            "image": {"file": f"art/views/{v}.svg" if os.path.exists(os.path.join(data_dir, f"art/views/{v}.svg")) else "",
                      "color": [1, 1, 1, 1] if os.path.exists(os.path.join(data_dir, f"art/views/{v}.svg")) else [0.85, 0.82, 0.76, 1]},
            "label": {"text": v, "size": 120, "color": [0.2, 0.2, 0.25, 1]},
            "children": hot_spots(v),
        })
    bgm = "sound/BackGroundMusic.ogg"
    ui = [
        {"name": "MenuButton", "position": [-440, 890], "size": [140, 120], "image": "art/ui/menu_button.svg", "button": True},
        {"name": "HintButton", "position": [440, 890], "size": [140, 120], "image": "art/ui/hint_button.svg", "button": True},
        {"name": "MemoButton", "position": [290, 890], "size": [140, 120], "image": "art/ui/memo_button.svg", "button": True},
        {"name": "UnderPanel", "position": [0, -730], "size": [1080, 220], "image": {"file": "", "color": [0.15, 0.13, 0.12, 1]}},
        {"name": "ScrollView", "position": [0, -730], "size": [1080, 220], "image": {"file": "", "color": [0, 0, 0, 0.26]}},
        cursor("LeftCursor", [-490, 100], [100, 160], "cursor_left"),
        cursor("RightCursor", [490, 100], [100, 160], "cursor_right"),
        cursor("UnderCursor", [0, -560], [200, 100], "cursor_under"),
        cursor("UpCursor", [0, 760], [200, 100], "cursor_up"),
        {"name": "InitializePanel", "active": False, "size": [1080, 1920], "image": {"file": "", "color": [0.05, 0.05, 0.07, 1]}},
    ]
    managers = {
        "name": "StageManagers",
        "components": [
            {"type": "Action"}, {"type": "Item"},
            {"type": "CameraManager", "LeftCursor": "UI/LeftCursor", "RightCursor": "UI/RightCursor",
             "UnderCursor": "UI/UnderCursor", "UpCursor": "UI/UpCursor", "ParentPanel": "ParentPanel"},
            {"type": "FadeCommonUI", "MenuButton": "UI/MenuButton", "HintButton": "UI/HintButton",
             "MemoButton": "UI/MemoButton", "ScrollView": "UI/ScrollView", "UpCursor": "UI/UpCursor",
             "UnderCursor": "UI/UnderCursor", "LeftCursor": "UI/LeftCursor", "RightCursor": "UI/RightCursor",
             "UnderPanel": "UI/UnderPanel", "InitializePanel": "UI/InitializePanel"},
            {"type": "InitializeStatus", "InitializePanel": "UI/InitializePanel",
             "ENObjects": [], "JPObjects": [], "CTObjects": [], "KRObjects": [],
             **{n: None for n in ["Houki", "Jougi", "Pencil", "PencilKezuri", "WhitePaper", "Gaban", "Hangaro",
                                  "PrepareKey", "Hose", "Fertilizer", "Sponge", "NomiHammer", "Statue",
                                  "Battery", "ExitKey"]}},
        ],
    }
    kept = [
        {"name": "LocalizationController", "components": [{"type": "LocalizationController"}]},
        {"name": "PlaySE", "components": [{"type": "AudioSource"}, {"type": "PlaySE", **clip_fields(data_dir)}]},
        {"name": "PlayBGM", "components": [
            {"type": "AudioSource", "loop": True},
            {"type": "PlayBGM", "audioSource1": "PlayBGM",
             **({"BackGroundMusic": bgm} if os.path.exists(os.path.join(data_dir, bgm)) else {})}]},
    ]
    return {"scene": "Stage1Scene",
            "objects": kept + [managers, {"name": "ParentPanel", "children": panel_children},
                               {"name": "UI", "children": ui}]}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "data/scenes/Stage1Scene.json"
    data_dir = os.path.dirname(os.path.dirname(os.path.abspath(out)))
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Generated by tools/scenes/stage_spine.py: the stage's views, cursors and common UI.\n")
        json.dump(build(data_dir), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
