#!/usr/bin/env python3
"""Writes the stage scene's spine: the 118 views on the view panel, the cursors, the common UI, the managers,
and the overlay panels (hints, menu, memo, bug report) with the ad slots.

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


# The hint steps in solving order with their kinds (1 hint, 2 hint and answer, 3 two hints and answer).
HINT_STEPS = [
    (2, 2), (4, 2), (6, 2), (7, 1), (9, 3), (12, 2), (14, 2), (17, 3), (19, 3), (21, 2), (23, 2), (24, 1),
    (26, 2), (28, 3), (30, 2), (32, 1), (33, 1), (35, 3), (37, 1), (39, 3), (41, 1), (43, 2), (45, 1), (48, 2),
    (50, 2), (52, 1), (54, 1), (55, 3), (57, 1), (59, 2), (61, 1), (62, 1), (65, 3), (68, 3), (69, 1), (70, 1),
    (72, 1), (75, 3), (77, 2), (79, 1), (81, 2), (83, 2), (85, 1),
]


def hint_entries():
    for step, kind in HINT_STEPS:
        yield f"H{step}_1"
        if kind == 3:
            yield f"H{step}_2"
        if kind >= 2:
            yield f"A{step}_1"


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


def panel(name, pos, size, children, art="art/ui/panel.svg", active=False):
    return {"name": name, "active": active, "position": pos, "size": size, "image": art, "children": children}


def text(name, pos, size, words, font=44, active=True):
    return {"name": name, "active": active, "position": pos, "size": size,
            "label": {"text": words, "size": font, "color": [0.1, 0.1, 0.12, 1]}}


def button(name, pos, size, art, calls, components=(), label=None, active=True):
    o = {"name": name, "active": active, "position": pos, "size": size, "image": art,
         "button": {"onClick": calls}, "components": list(components)}
    if label:
        o["label"] = {"text": label, "size": 44}
    return o


def loading_ui():
    return {"name": "LoadingUI", "active": False, "position": [0, -700], "size": [900, 140], "children": [
        text("LoadingText", [0, 50], [600, 60], "Loading...", font=40),
        {"name": "LoadingBar", "position": [0, -30], "size": [800, 40],
         "image": {"file": "", "color": [0.3, 0.6, 0.9, 1]}, "slider": 0},
    ]}


def kept_objects(data_dir):
    """The objects the first scene that holds them keeps for the whole run (later copies remove themselves)."""
    bgm = "sound/BackGroundMusic.ogg"
    return [
        {"name": "LocalizationController", "components": [{"type": "LocalizationController"}]},
        {"name": "PlaySE", "components": [{"type": "AudioSource"}, {"type": "PlaySE", **clip_fields(data_dir)}]},
        {"name": "PlayBGM", "components": [
            {"type": "AudioSource", "loop": True},
            {"type": "PlayBGM", "audioSource1": "PlayBGM",
             **({"BackGroundMusic": bgm} if os.path.exists(os.path.join(data_dir, bgm)) else {})}]},
        {"name": "ShowBannerAds", "components": [{"type": "ShowBannerAds"}]},
        {"name": "ShotScreen", "components": [{"type": "ShotScreen"}]},
    ]


HINT = "Panels/HintPanel"


def hint_panel():
    entries = list(hint_entries())
    pictures = [{"name": f"HintPicture_{e}", "active": False, "position": [0, 250], "size": [800, 600],
                 "image": {"file": "", "color": [0.93, 0.9, 0.82, 1]},
                 "label": {"text": e, "size": 96, "color": [0.3, 0.3, 0.3, 1]}} for e in entries]

    def entry_button(name, num, art, y):
        return button(name, [0, y], [640, 150], art, [{"call": "TapHintButton.OnClick"}],
                      [{"type": "TapHintButton", "ShowHintPanel": "UI/HintButton", "RewardAds": "StageAds",
                        "ShowHint": "HintContent", "HintButtonNum": num}], active=False)

    children = [
        text("HintGuidanceText", [0, 520], [900, 200], "Watch a short advertisement to open a hint."),
        entry_button("Hint1Button", 1, "art/ui/hint_entry_1.svg", 200),
        entry_button("Hint2Button", 2, "art/ui/hint_entry_2.svg", 0),
        entry_button("AnswerButton", 3, "art/ui/hint_entry_answer.svg", -200),
        {"name": "HintPictures", "children": pictures},
        text("HintText", [0, -250], [900, 340], "", font=40, active=False),
        text("HintError", [0, 0], [900, 300], "The network cannot be reached.", active=False),
        button("HintBackButton", [-380, -620], [160, 120], "art/ui/button_back.svg",
               [{"call": "HintBack.PushHintBackButton"}],
               [{"type": "HintBack", "HintButton": "UI/HintButton", "HintText": f"{HINT}/HintText",
                 "HintBackButton": f"{HINT}/HintBackButton", "HintGuidanceText": f"{HINT}/HintGuidanceText"}],
               active=False),
        button("HintCloseButton", [420, 640], [120, 120], "art/ui/button_close.svg",
               [{"call": "CloseHintPanel.OnClick"}],
               [{"type": "CloseHintPanel", "HintPanel": HINT, "HintText": f"{HINT}/HintText",
                 "HintGuidanceText": f"{HINT}/HintGuidanceText", "HintBackButton": f"{HINT}/HintBackButton",
                 "HintError": f"{HINT}/HintError"}]),
    ]
    content = {"name": "HintContent", "components": [{
        "type": "ShowHint", "targetTableName": "HintTable", "HintText": f"{HINT}/HintText",
        "HintButton": "UI/HintButton", "HintGuidanceText": f"{HINT}/HintGuidanceText",
        "Hint1Button": f"{HINT}/Hint1Button", "Hint2Button": f"{HINT}/Hint2Button",
        "AnswerButton": f"{HINT}/AnswerButton", "HintBackButton": f"{HINT}/HintBackButton",
        "HintError": f"{HINT}/HintError",
        **{e: f"{HINT}/HintPictures/HintPicture_{e}" for e in entries}}]}
    return panel("HintPanel", [0, 100], [1000, 1440], children), content


MENU = "Panels/MenuPanel"
REPORT = "Panels/ReportPanel"


def menu_panel():
    switch = [{"call": "VolumeControl.VolumeChange", "object": MENU}]
    music = [{"call": "VolumeControl.BGMVolumeChange", "object": MENU}]
    children = [
        text("MenuTitle", [0, 520], [800, 120], "Menu", font=64),
        button("SE_On", [-200, 250], [240, 160], "art/ui/se_on.svg", switch, active=False),
        button("SE_Off", [-200, 250], [240, 160], "art/ui/se_off.svg", switch, active=False),
        button("BGM_On", [200, 250], [240, 160], "art/ui/bgm_on.svg", music, active=False),
        button("BGM_Off", [200, 250], [240, 160], "art/ui/bgm_off.svg", music, active=False),
        button("ReportButton", [0, 0], [640, 150], "art/ui/button_report.svg", [],
               [{"type": "ShowReportPanel", "ReportPanel": REPORT, "MenuPanel": MENU,
                 "Confirmation": f"{REPORT}/Confirmation", "ReportInput": f"{REPORT}/ReportInput",
                 "SendButton": f"{REPORT}/SendButton"}], label="Report a problem"),
        button("TitleButton", [0, -220], [640, 150], "art/ui/button_back.svg",
               [{"call": "MoveScene.MoveToTitleSceneWithAds"}],
               [{"type": "MoveScene", "InterstitialAds": "BackHomeAds", "_loadingUI": "Panels/LoadingUI",
                 "_slider": "Panels/LoadingUI/LoadingBar"}], label="Back to the title"),
        button("MenuCloseButton", [420, 640], [120, 120], "art/ui/button_close.svg",
               [{"call": "CloseMenuPanel.OnClick"}], [{"type": "CloseMenuPanel", "MenuPanel": MENU}]),
    ]
    p = panel("MenuPanel", [0, 100], [1000, 1440], children)
    p["components"] = [{"type": "VolumeControl", "SE_ON": f"{MENU}/SE_On", "SE_OFF": f"{MENU}/SE_Off",
                        "BGM_ON": f"{MENU}/BGM_On", "BGM_OFF": f"{MENU}/BGM_Off"}]
    return p


def memo_panels():
    memo = panel("Memo", [0, 100], [1000, 1440], [
        button("MemoCloseButton", [420, 640], [120, 120], "art/ui/button_close.svg",
               [{"call": "CloseMemoPanel.OnClick"}],
               [{"type": "CloseMemoPanel", "Memo": "Panels/Memo", "MemoCanvas": "Panels/MemoCanvas"}]),
    ])
    canvas = {"name": "MemoCanvas", "active": False, "position": [0, 60], "size": [920, 1240],
              "image": {"file": "", "color": [1, 1, 1, 0.95]}, "canvas": True}
    return [memo, canvas]


def report_panel():
    closer = {"type": "CloseReportPanelButton", "ReportPanel": REPORT, "ReportError": f"{REPORT}/ReportError",
              "ReportThanks": f"{REPORT}/ReportThanks"}
    sender = {"type": "ReportBugs", "ReportInput": f"{REPORT}/ReportInput", "Confirmation": f"{REPORT}/Confirmation",
              "ReportThanks": f"{REPORT}/ReportThanks", "ReportError": f"{REPORT}/ReportError",
              "SendButton": f"{REPORT}/SendButton", "CloseReportButton": f"{REPORT}/CloseReportButton"}
    children = [
        text("Confirmation", [0, 500], [900, 260], "Tell us what went wrong. The text is sent to the makers.",
             active=False),
        {"name": "ReportInput", "active": False, "position": [0, 80], "size": [900, 520],
         "image": {"file": "", "color": [1, 1, 1, 1]}, "inputField": True,
         "label": {"text": "", "size": 40, "align": "left"}},
        button("SendButton", [0, -320], [480, 150], "art/ui/button_send.svg", [{"call": "ReportBugs.OnClick"}],
               [sender], active=False),
        text("ReportThanks", [0, 100], [900, 300], "Thank you. Your report has been sent.", active=False),
        text("ReportError", [0, 100], [900, 300], "The report could not be sent. Please try again later.",
             active=False),
        # The close button offered with the result, and one to leave without sending.
        button("CloseReportButton", [0, -320], [480, 150], "art/ui/panel_small.svg",
               [{"call": "CloseReportPanelButton.OnClick"}], [closer], label="Close", active=False),
        button("ReportCancelButton", [420, 640], [120, 120], "art/ui/button_close.svg",
               [{"call": "CloseReportPanelButton.OnClick"}], [closer]),
    ]
    return panel("ReportPanel", [0, 100], [1000, 1440], children)


def stage_panels():
    hint, content = hint_panel()
    panels = {"name": "Panels", "children": [hint, menu_panel(), *memo_panels(), report_panel(), loading_ui()]}
    slots = [
        content,
        {"name": "StageAds", "components": [{"type": "ShowRewardAds", "ShowHintObject": "HintContent"}]},
        {"name": "BackHomeAds", "components": [
            {"type": "ShowInterstitialAdsForHome", "TitleButton": f"{MENU}/TitleButton"},
            {"type": "MainScene", "InterstitialAdsObject": "BackHomeAds"}]},
        {"name": "StageChange", "components": [
            {"type": "InterstitialForStageChange", "InitializePanel": "UI/InitializePanel"},
            {"type": "ShowInterstitialAdsForStage"}]},
    ]
    return panels, slots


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
    ui = [
        {"name": "MenuButton", "position": [-440, 890], "size": [140, 120], "image": "art/ui/menu_button.svg", "button": True,
         "components": [{"type": "ShowMenuPanel", "MenuPanel": MENU, "BGM_On": f"{MENU}/BGM_On",
                         "BGM_Off": f"{MENU}/BGM_Off", "SE_On": f"{MENU}/SE_On", "SE_Off": f"{MENU}/SE_Off"}]},
        {"name": "HintButton", "position": [440, 890], "size": [140, 120], "image": "art/ui/hint_button.svg", "button": True,
         "components": [{"type": "ShowHintPanel", "HintPanel": HINT, "HintGuidanceText": f"{HINT}/HintGuidanceText",
                         "Hint1Button": f"{HINT}/Hint1Button", "Hint2Button": f"{HINT}/Hint2Button",
                         "AnswerButton": f"{HINT}/AnswerButton"}]},
        {"name": "MemoButton", "position": [290, 890], "size": [140, 120], "image": "art/ui/memo_button.svg", "button": True,
         "components": [{"type": "ShowMemoPanel", "MemoCanvas": "Panels/MemoCanvas", "Memo": "Panels/Memo"}]},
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
    panels, slots = stage_panels()
    return {"scene": "Stage1Scene",
            "objects": kept_objects(data_dir) + [managers, *slots, {"name": "ParentPanel", "children": panel_children},
                                                 {"name": "UI", "children": ui}, panels]}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "data/scenes/Stage1Scene.json"
    data_dir = os.path.dirname(os.path.dirname(os.path.abspath(out)))
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Generated by tools/scenes/stage_spine.py: the stage's views, cursors, common UI and panels.\n")
        json.dump(build(data_dir), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
