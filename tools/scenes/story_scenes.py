#!/usr/bin/env python3
"""Writes the opening and ending scenes: their pictures, boards, video surfaces, buttons and controllers.

Run from the project root: tools/scenes/story_scenes.py [DATA_DIR]. Pictures are plain placeholder panels with
a caption until the art lands; clips and videos are named when their files exist (videos default to .webm).
"""
import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_parts import clip_fields  # noqa: E402

SCREEN = [1080, 1920]
LANGS = ["EN", "JP", "CT", "KR"]
DATA = "data"  # set by main: drawn pictures are used where they exist


def art(rel, color):
    """The drawn picture when there is one, else a plain panel of the colour."""
    if os.path.exists(os.path.join(DATA, rel)):
        return {"file": rel, "color": [1, 1, 1, color[3]]}
    return {"file": "", "color": color}


def panel(name, color, caption=None, active=True, size=None, position=None, children=None, picture=None, **extra):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position:
        o["position"] = position
    o["size"] = size or SCREEN
    o["image"] = art(picture, color) if picture else {"file": "", "color": color}
    if caption and not (picture and o["image"]["file"]):
        o["label"] = {"text": caption, "size": 64, "color": [0.85, 0.85, 0.9, 1]}
    if children:
        o["children"] = children
    o.update(extra)
    return o


def board(name, component, extra_fields=None):
    """A message board where the layout puts it: speaker label above, typed text below."""
    return {
        "name": name, "active": False, "position": [0, -480], "size": [1040, 300],
        "image": art("art/ui/message_board.svg", [0.05, 0.05, 0.08, 0.85]),
        "children": [
            {"name": "NameText", "position": [-300, 95], "size": [400, 60],
             "label": {"text": "", "size": 44, "color": [1, 0.85, 0.55, 1], "align": "left"}},
            {"name": "TalkText", "position": [0, -30], "size": [960, 200],
             "label": {"text": "", "size": 42, "color": [1, 1, 1, 1], "align": "left"}},
        ],
        "components": [{"type": component, "nameText": f"{name}/NameText", "talkText": f"{name}/TalkText",
                        **(extra_fields or {})}],
    }


def video(name, surface, stem, data_dir):
    found = sorted(glob.glob(os.path.join(data_dir, "video", stem + ".*")))
    clip = "video/" + (os.path.basename(found[0]) if found else stem + ".webm")
    return {"name": name, "components": [{"type": "VideoPlayer", "clip": clip, "Surface": surface}]}


def kept(data_dir):
    """The players and the language controller live for the whole run; a scene started first creates them."""
    bgm = "sound/BackGroundMusic.ogg"
    return [
        {"name": "LocalizationController", "components": [{"type": "LocalizationController"}]},
        {"name": "PlaySE", "components": [{"type": "AudioSource"}, {"type": "PlaySE", **clip_fields(data_dir)}]},
        {"name": "PlayBGM", "components": [
            {"type": "AudioSource", "loop": True},
            {"type": "PlayBGM", "audioSource1": "PlayBGM",
             **({"BackGroundMusic": bgm} if os.path.exists(os.path.join(data_dir, bgm)) else {})}]},
    ]


def lettering(prefix, caption):
    """One hidden caption per language; the scene controller shows the one of the current language."""
    return [panel(f"{prefix}_{l}", [0, 0, 0, 0], f"{caption} ({l})", active=False, size=[900, 160]) for l in LANGS]


def opening(data_dir):
    title_letters = lettering("Title", "Eight Rooms")
    objects = kept(data_dir) + [
        panel("OP1", [0.22, 0.2, 0.3, 1], "OP1", size=[1080, 1440], position=[0, 100], picture="art/views/OP1.svg"),
        panel("Animation1", [0.1, 0.12, 0.18, 1], "video 1", active=False),
        panel("Animation2", [0.12, 0.1, 0.16, 1], "video 2", active=False),
        panel("FadePanel", [0, 0, 0, 1]),
        board("MessageBoard", "UITextOpening"),
        {"name": "SoundButton", "position": [440, 880], "size": [140, 120], "button": {"onClick": [
            {"call": "VolumeControl.OpeningVolumeChange"}]},
         "components": [{"type": "VolumeControl", "SoundOn": "SoundButton/SoundOn", "SoundOff": "SoundButton/SoundOff"}],
         "children": [panel("SoundOn", [0.9, 0.9, 0.9, 1], "on", size=[140, 120], picture="art/ui/se_on.svg"),
                      panel("SoundOff", [0.4, 0.4, 0.4, 1], "off", active=False, size=[140, 120],
                            picture="art/ui/se_off.svg")]},
        {"name": "Title", "active": False, "size": SCREEN, "children": [
            panel("Title_Image", [0.08, 0.07, 0.1, 0], size=[900, 500], picture="art/ui/title_logo.svg")] + title_letters},
        {"name": "LoadingUI", "active": False, "size": SCREEN, "image": {"file": "", "color": [0, 0, 0, 1]},
         "children": [{"name": "Slider", "position": [0, -300], "size": [800, 40], "slider": 0,
                       "image": {"file": "", "color": [0.3, 0.3, 0.35, 1]}}]},
        video("VideoPlayerObject", "Animation1", "Opening1", data_dir),
        video("VideoPlayerObject2", "Animation2", "Opening2", data_dir),
        {"name": "OpeningManagement", "components": [{
            "type": "OpeningManagement",
            **{f"{l}Objects": [f"Title/Title_{l}"] for l in LANGS},
            "SoundOn": "SoundButton/SoundOn", "SoundOff": "SoundButton/SoundOff",
            "TextWriterOpening": "TextWriterOpening"}]},
        {"name": "TextWriterOpening", "components": [{
            "type": "TextWriterOpening", "uitext": "MessageBoard", "MessageBoard": "MessageBoard",
            "_loadingUI": "LoadingUI", "_slider": "LoadingUI/Slider",
            "SoundOff": "SoundButton/SoundOff", "SoundOn": "SoundButton/SoundOn", "Title": "Title",
            "VideoPlayerObject": "VideoPlayerObject", "VideoPlayerObject2": "VideoPlayerObject2",
            "Animation1": "Animation1", "Animation2": "Animation2", "FadePanel": "FadePanel", "OP1": "OP1"}]},
    ]
    return {"scene": "OpeningScene", "objects": objects}


def final_button(name, caption, position, **extra):
    """Final buttons start hidden with a transparent picture; the ending fades them in."""
    button = extra.pop("button", True)
    if button is not None:
        extra["button"] = button
    return panel(name, [0.95, 0.9, 0.8, 0], caption, active=False, size=[420, 120], position=position, **extra)


def ending(data_dir):
    end_letters = lettering("EndImage", "The End")
    objects = kept(data_dir) + [
        panel("Image_EndingPanel1", [0.3, 0.25, 0.2, 1], "ending 1", active=False),
        panel("ED2", [0.25, 0.3, 0.35, 1], "ending 2", active=False),
        panel("Girl", [0.9, 0.8, 0.85, 0], "Girl", active=False, size=[600, 1100], position=[0, 200]),
        panel("Girl2", [0.85, 0.8, 0.9, 0], "Girl 2", active=False, size=[600, 1100], position=[0, 200]),
        panel("InitializePanel", [0, 0, 0, 1]),
        board("MessagePanel", "UITextEnding", {"Girl": "Girl"}),
        panel("Animation", [0.1, 0.1, 0.12, 1], "video", active=False),
        panel("Image_EndingPanel3", [0.35, 0.3, 0.25, 0], "illustration 3", active=False),
        panel("Image_EndingPanel4", [0.3, 0.35, 0.25, 0], "illustration 4", active=False,
              size=[540, 960], position=[-270, 480]),
        panel("Image_EndingPanel5", [0.25, 0.3, 0.35, 0], "illustration 5", active=False,
              size=[540, 960], position=[270, 480]),
        panel("EndImage", [0.1, 0.1, 0.14, 0], None, active=False, children=end_letters),
        final_button("ReviewButton", "Review", [-250, -350]),
        final_button("TitleButton", "Title", [250, -350]),
        final_button("LineMessage", "Channel", [0, -520], button=None),
        final_button("LineLabel", "Join", [-250, -680], button=None),
        final_button("LineButton", "Open", [250, -680]),
        final_button("FromCreatorButton", "Letter", [0, -840], button={"onClick": [
            {"call": "EndingManagement.OpenLetterPanel", "object": "EndingManagement"}]}),
        {"name": "LetterPanel", "active": False, "size": SCREEN,
         "image": {"file": "", "color": [0.97, 0.95, 0.9, 1]},
         "children": [
             {"name": "LetterMessage", "position": [0, 100], "size": [960, 1500],
              "label": {"text": "", "size": 40, "color": [0.1, 0.1, 0.1, 1], "align": "left"}},
             panel("CloseButton", [0.3, 0.3, 0.3, 1], "x", size=[120, 120], position=[440, 860],
                   button={"onClick": [{"call": "EndingManagement.CloseLetterPanel", "object": "EndingManagement"}]}),
         ]},
        video("VideoPlayerObject", "Animation", "Ending", data_dir),
        {"name": "EndingManagement", "components": [{
            "type": "EndingManagement", "EndImage": "EndImage", "ReviewButton": "ReviewButton",
            "TitleButton": "TitleButton", "FromCreatorButton": "FromCreatorButton", "LineMessage": "LineMessage",
            "LineLabel": "LineLabel", "LineButton": "LineButton", "LetterPanel": "LetterPanel",
            **{f"{l}Objects": [f"EndImage/EndImage_{l}"] for l in LANGS},
            "TextWriterEnding": "TextWriterEnding", "InitializePanel": "InitializePanel",
            **{f"Image_EndingPanel{n}": f"Image_EndingPanel{n}" for n in (1, 3, 4, 5)}}]},
        {"name": "TextWriterEnding", "components": [{
            "type": "TextWriterEnding", "uitext": "MessagePanel", "MessagePanel": "MessagePanel",
            "InitializePanel": "InitializePanel", "EndingManagement": "EndingManagement", "ED2": "ED2",
            "VideoPlayerObject": "VideoPlayerObject", "Animation": "Animation",
            "LetterMessage": "LetterPanel/LetterMessage", "Girl": "Girl", "Girl2": "Girl2"}]},
    ]
    return {"scene": "EndingScene", "objects": objects}


def main():
    global DATA
    data_dir = DATA = sys.argv[1] if len(sys.argv) > 1 else "data"
    for build, name in ((opening, "OpeningScene"), (ending, "EndingScene")):
        with open(os.path.join(data_dir, "scenes", name + ".json"), "w", encoding="utf-8") as f:
            f.write("// Generated by tools/scenes/story_scenes.py: the story scene's pictures, boards and controllers.\n")
            json.dump(build(data_dir), f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
