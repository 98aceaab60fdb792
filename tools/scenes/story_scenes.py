#!/usr/bin/env python3
"""Writes the opening and ending scenes: their pictures (data/art/story), the lettering of each language laid on
them, the message boards, video surfaces, final buttons and controllers.

Run from the project root: tools/scenes/story_scenes.py [DATA_DIR]. Videos are named when their files exist
(else .webm); the words of the language objects are in tools/scenes/scene_words.py.
"""
import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_words import CHALK, CREAM, GOLD, INK, INK_BLUE, LANGS, WORDS, collect, label, lists, words  # noqa: E402
from scene_parts import clip_fields, write_or_check  # noqa: E402

SCREEN = [1080, 1920]
FRAME = 1 / 60


def picture(name, art, active=True, size=None, position=None, alpha=1, children=None, **extra):
    """A drawn picture; `alpha` 0 for those a sequence fades in."""
    o = {"name": name}
    if not active:
        o["active"] = False
    if position:
        o["position"] = position
    o["size"] = size or SCREEN
    o["image"] = {"file": art, "color": [1, 1, 1, alpha]}
    if children:
        o["children"] = children
    o.update(extra)
    return o


def cover(name, alpha=1):
    return {"name": name, "size": SCREEN, "image": {"file": "", "color": [0, 0, 0, alpha]}}


def box(x, y, w, h, art_w=1080, art_h=1920):
    """Centre and size in scene units of a box given in a picture's own pixels (top left, y down)."""
    return [x + w / 2 - art_w / 2, art_h / 2 - (y + h / 2)], [w, h]


def lettering(name, key, english, at, size, font, color):
    """The language objects of a lettered picture: `english` places the drawn English words (a full-size layer
    unless it says otherwise); the other languages get the words as a label in the picture's box."""
    return words(name, key, at, size, font, color, picture={"size": SCREEN, **english})


def board(name, component, extra_fields=None):
    """A message board where the layout puts it: speaker label above, typed text below, inside the brass rim."""
    return {
        "name": name, "active": False, "position": [0, -480], "size": [1040, 300],
        "image": "art/ui/message_board.svg",
        "children": [
            {"name": "NameText", "position": [-250, 98], "size": [420, 56],
             "label": label("", 40, [1, 0.85, 0.55, 1], "left")},
            {"name": "TalkText", "position": [0, -26], "size": [940, 190],
             "label": label("", 40, [1, 1, 1, 1], "left")},
            # the stage board's "tap to go on" mark, so a finished line is seen to wait for a tap
            {"name": "NextMark", "position": [470, -110], "size": [60, 60], "image": "art/ui/message_next.svg"},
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


def opening(data_dir):
    letter_at, letter_size = box(250, 810, 580, 440)
    board_at, board_size = box(140, 200, 800, 300)
    op1 = picture("OP1", "art/story/OP1.svg", children=lettering(
        "OP1_Letter", "Letter", {"image": "art/lang/en/OP1_Letter.svg"}, letter_at, letter_size,
        {"JP": 44, "CT": 50, "KR": 46}, INK_BLUE))
    # The chalk message appears with the sound of its step: 2.5 + 1.5 s after the second video's surface shows
    # (the surface starts the clock a frame after it is shown, hence a frame less).
    blackboard = picture("Blackboard", "art/story/OP_Blackboard.svg", active=False, alpha=0, children=lettering(
        "BoardMessage", "Board", {"image": "art/lang/en/OP_BoardMessage.svg"}, board_at, board_size,
        {"JP": 60, "CT": 66, "KR": 54}, CHALK))
    animation2 = picture("Animation2", "art/story/OP_Blackboard.svg", active=False, children=[blackboard],
                         components=[{"type": "ShowLater", "Objects": ["Animation2/Blackboard"],
                                      "Delay": round(4.0 - FRAME, 4), "FadeSeconds": 0.4}])
    title = picture("Title", "art/story/Title.svg", active=False, alpha=0, children=lettering(
        "Title", "Title", {"image": "art/lang/en/Title.svg", "size": [900, 160]}, [0, 0], [900, 160], {"JP": 104, "CT": 128, "KR": 104}, GOLD))
    loading = {"name": "LoadingUI", "active": False, "size": SCREEN, "image": {"file": "", "color": [0, 0, 0, 1]},
               "children": [*words("LoadingText", "Loading", [0, -230], [800, 60], 40, CREAM),
                            {"name": "Slider", "position": [0, -300], "size": [800, 36], "slider": 0}]}
    lang = {}
    collect("OP1", op1["children"], lang)
    collect("Animation2/Blackboard", blackboard["children"], lang)
    collect("Title", title["children"], lang)
    collect("LoadingUI", loading["children"], lang)
    objects = kept(data_dir) + [
        op1,
        picture("Animation1", "art/story/OP_Wing.svg", active=False),
        animation2,
        cover("FadePanel"),
        board("MessageBoard", "UITextOpening"),
        {"name": "SoundButton", "position": [450, 870], "size": [120, 120], "button": {"onClick": [
            {"call": "VolumeControl.OpeningVolumeChange"}]},
         "components": [{"type": "VolumeControl", "SoundOn": "SoundButton/SoundOn", "SoundOff": "SoundButton/SoundOff"}],
         "children": [picture("SoundOn", "art/ui/se_on.svg", size=[120, 120]),
                      picture("SoundOff", "art/ui/se_off.svg", active=False, size=[120, 120])]},
        title,
        loading,
        video("VideoPlayerObject", "Animation1", "Opening1", data_dir),
        video("VideoPlayerObject2", "Animation2", "Opening2", data_dir),
        {"name": "OpeningManagement", "components": [{
            "type": "OpeningManagement", **lists(lang),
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


def end_words():
    """The end picture's words at its centre: the drawn English, or the title and the thanks as two labels."""
    out = []
    for lang in LANGS:
        o = {"name": f"EndImage_{lang}", "active": False, "fadeWithParent": True, "size": [900, 320]}
        if lang == "EN":
            o["image"] = "art/lang/en/EndImage.svg"
        else:
            o["children"] = [
                {"name": "Name", "position": [0, 60], "size": [900, 170], "fadeWithParent": True,
                 "label": label(WORDS["Title"][lang], {"JP": 110, "CT": 130, "KR": 110}[lang], GOLD)},
                {"name": "Thanks", "position": [0, -95], "size": [900, 80], "fadeWithParent": True,
                 "label": label(WORDS["Thanks"][lang], 52, CREAM)}]
        out.append(o)
    return out


def final_button(name, art, position, size, word_key=None, font=34, color=INK, words_at=(40, 4), calls=None,
                 components=()):
    """Final buttons start hidden with a transparent picture; the ending fades them in, their words with them."""
    o = picture(name, art, active=False, size=size, position=position, alpha=0)
    if calls is not None:
        o["button"] = {"onClick": calls}
    if components:
        o["components"] = list(components)
    if word_key:
        w = size[0] - 40 - 2 * abs(words_at[0])
        o["children"] = words("Words", word_key, list(words_at), [w, size[1] - 24], font, color)
    return o


def ending(data_dir):
    # The buttons sit just above the banner (which covers the bottom 120 all the time), under the lit wing;
    # the channel invitation goes in the sky at the top, so the windows of the end picture stay clear.
    row1, row2 = -770, 850
    buttons = [
        final_button("ReviewButton", "art/ui/button_review.svg", [-350, row1], [330, 110], "ReviewShort",
                     calls=[{"call": "GotoGooglePlayStoreReview.OnClick"}],
                     components=[{"type": "GotoGooglePlayStoreReview"}]),
        final_button("TitleButton", "art/ui/button_home.svg", [0, row1], [330, 110], "TitleShort",
                     calls=[{"call": "MoveScene.MoveToTitleScene"}], components=[{"type": "MoveScene"}]),
        final_button("LineMessage", "art/ui/caption_strip.svg", [-60, row2], [620, 100], "Channel", font=28,
                     color=CREAM, words_at=(0, 0)),
        final_button("LineLabel", "art/ui/button_message.svg", [-440, row2], [100, 100]),
        final_button("LineButton", "art/ui/button_channel.svg", [390, row2], [240, 100], "Join", font=34,
                     color=CREAM, words_at=(30, 4), calls=[{"call": "RegisterLine.OnClick"}],
                     components=[{"type": "RegisterLine"}]),
        final_button("FromCreatorButton", "art/ui/button_letter.svg", [350, row1], [330, 110], "LetterShort",
                     calls=[{"call": "EndingManagement.OpenLetterPanel", "object": "EndingManagement"}]),
    ]
    lang = collect("EndImage", end_words(), {})
    collect("LetterPanel/Paper", words("Heading", "FromMakers", [0, 0], [0, 0], 0, INK), lang)
    for b in buttons:
        collect(b["name"], b.get("children", []), lang)
    objects = kept(data_dir) + [
        picture("Image_EndingPanel1", "art/story/Image_EndingPanel1.svg", active=False, alpha=0),
        picture("ED2", "art/story/ED2.svg", active=False),
        # the portraits rise from the bottom edge of the screen, their faces above the board
        picture("Girl", "art/story/Girl.svg", active=False, size=[720, 1320], position=[0, -300], alpha=0),
        picture("Girl2", "art/story/Girl2.svg", active=False, size=[720, 1320], position=[0, -300], alpha=0),
        cover("InitializePanel"),
        board("MessagePanel", "UITextEnding", {"Girl": "Girl"}),
        # the video's last frame stays under the illustrations; its still is the lit wing it rises to
        picture("Animation", "art/story/ED2.svg", active=False),
        picture("Image_EndingPanel3", "art/story/Image_EndingPanel3.svg", active=False, alpha=0),
        picture("Image_EndingPanel4", "art/story/Image_EndingPanel4.svg", active=False, alpha=0,
                size=[540, 960], position=[-270, 480]),
        picture("Image_EndingPanel5", "art/story/Image_EndingPanel5.svg", active=False, alpha=0,
                size=[540, 960], position=[270, 480]),
        picture("EndImage", "art/story/EndImage.svg", active=False, alpha=0, children=end_words()),
        *buttons,
        {"name": "LetterPanel", "active": False, "size": SCREEN,
         "image": {"file": "", "color": [0.08, 0.05, 0.03, 0.6]},
         "children": [
             {"name": "Paper", "position": [0, 40], "size": [960, 1400], "image": "art/ui/panel.svg",
              "children": words("Heading", "FromMakers", [-40, 645], [760, 80], 44, INK)},
             {"name": "LetterMessage", "position": [0, -20], "size": [820, 1160],
              "label": label("", 42, INK, "left")},
             {"name": "CloseButton", "position": [420, 680], "size": [120, 120], "image": "art/ui/button_close.svg",
              "button": {"onClick": [{"call": "EndingManagement.CloseLetterPanel", "object": "EndingManagement"}]}},
         ]},
        video("VideoPlayerObject", "Animation", "Ending", data_dir),
        {"name": "EndingManagement", "components": [{
            "type": "EndingManagement", "EndImage": "EndImage", "ReviewButton": "ReviewButton",
            "TitleButton": "TitleButton", "FromCreatorButton": "FromCreatorButton", "LineMessage": "LineMessage",
            "LineLabel": "LineLabel", "LineButton": "LineButton", "LetterPanel": "LetterPanel",
            **lists(lang),
            "TextWriterEnding": "TextWriterEnding", "InitializePanel": "InitializePanel",
            **{f"Image_EndingPanel{n}": f"Image_EndingPanel{n}" for n in (1, 3, 4, 5)}}]},
        {"name": "TextWriterEnding", "components": [{
            "type": "TextWriterEnding", "uitext": "MessagePanel", "MessagePanel": "MessagePanel",
            "InitializePanel": "InitializePanel", "EndingManagement": "EndingManagement", "ED2": "ED2",
            "VideoPlayerObject": "VideoPlayerObject", "Animation": "Animation",
            "LetterMessage": "LetterPanel/LetterMessage", "Girl": "Girl", "Girl2": "Girl2"}]},
    ]
    return {"scene": "EndingScene", "objects": objects}


def main(argv):
    """usage: story_scenes.py [--check] [DATA]   (DATA defaults to data; --check compares instead of writing)"""
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    data_dir = args[0] if args else "data"
    ok = True
    for build, name in ((opening, "OpeningScene"), (ending, "EndingScene")):
        text = ("// Generated by tools/scenes/story_scenes.py: the story scene's pictures, boards and controllers.\n"
                + json.dumps(build(data_dir), ensure_ascii=False, indent=1) + "\n")
        ok &= write_or_check(os.path.join(data_dir, "scenes", name + ".json"), text, check, "tools/scenes/story_scenes.py")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
