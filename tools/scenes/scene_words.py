"""The words of the title, license, opening and ending scenes in the four languages, and the language objects
that carry them: one hidden object per language, shown by the scene's controller (its ENObjects, JPObjects,
CTObjects and KRObjects lists). English words drawn in the stroke font are pictures (data/art/lang/en); the
other languages lay a text label on the blank picture, in the box tools/art/README.md gives for it.
"""

LANGS = ["EN", "JP", "CT", "KR"]

# Colours of the lettering, as the art's label table gives them.
INK = [0.227, 0.141, 0.094, 1]          # #3a2418
INK_BLUE = [0.184, 0.337, 0.518, 1]     # #2f5684
CHALK = [0.957, 0.945, 0.902, 1]        # #f4f1e6
GOLD = [0.965, 0.824, 0.478, 1]         # #f6d27a
CREAM = [0.984, 0.945, 0.863, 1]        # #fbf1dc

WORDS = {
    # the game's name (docs/design.md, names table)
    "Title": {"EN": "Eight Rooms", "JP": "エイトルームズ", "CT": "八間房", "KR": "에이트 룸즈"},
    # title scene
    "NewGame": {"EN": "New game", "JP": "はじめから", "CT": "新遊戲", "KR": "새 게임"},
    "Continue": {"EN": "Continue", "JP": "つづきから", "CT": "繼續遊戲", "KR": "이어하기"},
    "Licenses": {"EN": "Licenses", "JP": "ライセンス", "CT": "授權資訊", "KR": "라이선스"},
    "Confirm": {"EN": "Start a new game?\nThe game under way will be lost.",
                "JP": "はじめから遊びますか？\nこれまでの進行状況は消えてしまいます。",
                "CT": "要開始新遊戲嗎？\n目前的遊戲進度將會消失。",
                "KR": "새 게임을 시작할까요?\n지금까지의 진행 상황은 사라집니다."},
    "Loading": {"EN": "Loading...", "JP": "読み込み中…", "CT": "載入中…", "KR": "불러오는 중…"},
    # license scene
    "LicenseIntro": {"EN": "Eight Rooms is made with these fonts and libraries.",
                     "JP": "エイトルームズは次のフォントとライブラリを使っています。",
                     "CT": "八間房使用了以下字型與函式庫。",
                     "KR": "에이트 룸즈는 다음 글꼴과 라이브러리를 사용합니다."},
    # opening: the letter on the table and the chalk message (docs/design.md, names table)
    "Letter": {"EN": None,
               "JP": "旧美術棟、\n今月末で取り壊しだって。\nエイトルームズの\n準備はできたよ。\n遊びにきてね",
               "CT": "舊美術大樓\n月底就要拆了。\n『八間房』\n已經準備好了，\n來玩吧。",
               "KR": "구 미술동이\n이달 말에 철거돼.\n에이트 룸즈\n준비는 끝났어.\n놀러 와."},
    "Board": {"EN": None,
              "JP": "エイトルームズへようこそ。\n出口を見つけてね",
              "CT": "歡迎來到八間房。\n找出出口吧。",
              "KR": "에이트 룸즈에 온 걸 환영해.\n출구를 찾아 봐."},
    # ending: the end words and the final buttons
    "Thanks": {"EN": None, "JP": "遊んでくれて、ありがとう", "CT": "感謝您的遊玩", "KR": "플레이해 주셔서 감사합니다"},
    "ReviewShort": {"EN": "Review", "JP": "レビュー", "CT": "評論", "KR": "리뷰"},
    "TitleShort": {"EN": "Title", "JP": "タイトル", "CT": "標題", "KR": "타이틀"},
    "LetterShort": {"EN": "Letter", "JP": "手紙", "CT": "信件", "KR": "편지"},
    "Channel": {"EN": "Hear first about our next game", "JP": "次回作のお知らせはいち早くこちらで",
                "CT": "新作消息搶先在這裡公布", "KR": "다음 작품 소식을 가장 먼저 받아 보세요"},
    "Join": {"EN": "Join", "JP": "登録", "CT": "加入", "KR": "등록"},
    "FromMakers": {"EN": "A letter from the makers", "JP": "制作者からの手紙", "CT": "來自製作團隊的信",
                   "KR": "제작진의 편지"},
}


def label(text, size, color, align="center"):
    return {"text": text, "size": size, "color": color, "align": align}


def words(name, key, position, size, font, color, align="center", langs=LANGS, picture=None):
    """One hidden object per language carrying WORDS[key]; drawn as a part of its parent, so it fades and dims
    with the picture it lies on. `font` is one size or a size per language. Where English is a drawn picture
    (`picture`), the English object shows it at the parent's full size instead of a label."""
    out = []
    for lang in langs:
        o = {"name": f"{name}_{lang}", "active": False, "fadeWithParent": True}
        if lang == "EN" and picture:
            o.update(picture)
        else:
            o["position"] = position
            o["size"] = size
            o["label"] = label(WORDS[key][lang], font[lang] if isinstance(font, dict) else font, color, align)
        out.append(o)
    return out


def lists(paths):
    """The controller's four lists from {lang: [object paths]}."""
    return {f"{lang}Objects": paths.get(lang, []) for lang in LANGS}


def collect(parent_path, objects, into):
    """Adds the paths of language objects (names ending in _EN, _JP, _CT, _KR) under parent_path to `into`."""
    for o in objects:
        for lang in LANGS:
            if o["name"].endswith("_" + lang):
                into.setdefault(lang, []).append(f"{parent_path}/{o['name']}" if parent_path else o["name"])
    return into
