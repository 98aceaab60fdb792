"""Parts the scene generators share: the view names, the sound clips of the effect player, and plain-JSON helpers
for labels, buttons, the loading bar and the objects every scene keeps for the whole run."""
import os
import sys

VIEW_COUNTS = [13, 14, 9, 19, 20, 16, 19, 7]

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
    """The 118 view names in the order of the view table."""
    for room, n in enumerate(VIEW_COUNTS, start=1):
        for v in range(1, n + 1):
            yield f"{room}_{v}"
    yield "OP1"


def clip_fields(data_dir):
    """The effect player's clip fields for the sound files present."""
    out = {}
    for n in SOUND_NAMES:
        f = f"sound/{n}.ogg"
        if os.path.exists(os.path.join(data_dir, f)):
            out[n] = f
    return out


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


INK = [0.227, 0.141, 0.094, 1]  # the dialogs' ink, as in scene_words


def game_notice():
    """The notice panel kept for the whole run: a dimmed cover that takes every click, a dialog with the words
    (from the text table "GameNotice", filled in when shown) and its answers: OK, back to the title, yes and no."""
    def answer(name, pos, size, art, call, words=False):
        o = {"name": "Notice" + name, "active": False, "position": pos, "size": size, "image": art,
             "button": {"onClick": [{"call": f"GameNotice.{call}", "object": "GameNotice"}]}}
        if words:
            o["children"] = [{"name": f"Notice{name}Words", "position": [0, 4], "size": [size[0] - 60, size[1] - 30],
                              "fadeWithParent": True, "label": {"text": "", "size": 44, "color": INK}}]
        return o

    dialog = {"name": "NoticeDialog", "position": [0, 40], "size": [940, 900], "image": "art/ui/panel_small.svg", "children": [
        {"name": "NoticeMessage", "position": [0, 90], "size": [820, 560],
         "label": {"text": "", "size": 38, "color": INK}},
        answer("OkButton", [0, -300], [440, 130], "art/ui/button_text.svg", "TapOk", words=True),
        answer("TitleButton", [0, -300], [560, 130], "art/ui/button_text.svg", "TapTitle", words=True),
        answer("YesButton", [-190, -300], [320, 124], "art/ui/button_yes.svg", "TapYes"),
        answer("NoButton", [190, -300], [320, 124], "art/ui/button_no.svg", "TapNo"),
    ]}
    panel = {"name": "NoticePanel", "active": False, "size": [1080, 1920],
             "image": {"file": "", "color": [0.08, 0.05, 0.03, 0.6]}, "button": {"onClick": []},
             "children": [dialog]}
    base = "GameNotice/NoticePanel/NoticeDialog/"
    return {"name": "GameNotice", "components": [{
        "type": "GameNotice", "Panel": "GameNotice/NoticePanel", "Message": base + "NoticeMessage",
        "OkButton": base + "NoticeOkButton", "TitleButton": base + "NoticeTitleButton",
        "YesButton": base + "NoticeYesButton", "NoButton": base + "NoticeNoButton"}], "children": [panel]}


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
        game_notice(),
    ]


def write_or_check(path, text, check, generator):
    """Writes a generated file, or with `check` tells whether the file on disk is what the generator makes."""
    if check:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return True
        print(f"{path} is not what {generator} makes; run it again", file=sys.stderr)
        return False
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return True
