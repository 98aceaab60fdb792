"""The stage's overlay panels: the menu with the sound switches, the memo pad, the bug report and the hint panel
with a picture for each of its 79 entries.

A hint entry's picture is the art's hint card of the entry (data/art/hints); where there is none, the view the entry
sends the player to (the first hint: where the clue is; the second: the clue again; the answer: the lock itself). Panel texts that differ by
language are language objects; everything else is pictures.
"""
from scene_kit import Node, placeholder
from stage_text import LANGS

ENTRY_PICTURE = (640, 480)   # the hint cards are 800 x 600
INK = (0.227, 0.141, 0.094, 1)  # #3a2418, the lettering of the panels

# The menu's settings rows: setting, its words, the step of one tap on + (volumes in percent).
SETTING_ROWS = [("EffectsVolume", "Sound volume", 10), ("MusicVolume", "Music volume", 10),
                ("TextSpeed", "Text speed", 1), ("Language", "Language", 1), ("Fullscreen", "Fullscreen", 1)]
MENU_SIZE = [900, 1560]


class Panels:
    def __init__(self, design, ui, text, art):
        self.d, self.ui, self.text, self.art = design, ui, text, art
        self.root = Node("Panels")      # drawn over the stage UI
        self.slots = []                 # objects of their own: hint content, advertisement slots

    def comp(self, node, type_name, **fields):
        node.comp(type_name, **fields)

    def picture(self, name, rel, pos, size, text, active=True, parent=None, button=None):
        pic = self.art.file(rel)
        look = {"image": pic} if pic else placeholder("ui", text, 30)
        n = Node(name, active=active, position=pos, size=size, **look)
        if button is not None:
            n.props["button"] = button
        return (parent or self.ui.node).add(n)

    def panel(self, name, size):
        """A panel over the stage, centred on the view area: first a dim layer over the whole screen (it takes the
        taps meant for what lies under it), then the panel's frame; everything else of the panel follows."""
        p = self.root.add(Node(name, active=False, position=[0, 100]))
        p.add(Node(f"{name}_Dim", position=[0, -100], size=[1080, 1920], image={"file": "", "color": [0.02, 0.02, 0.05, 0.55]}))
        self.picture(f"{name}_Frame", "ui/panel.svg", [0, 0], size, "", parent=p)
        return p, p

    def words(self, parent, name, key, pos, size, font=40, colour=(0.15, 0.12, 0.1, 1)):
        """One label per language for a panel text; the stage start-up shows the current language's."""
        group = parent.add(Node(name, active=True, position=pos))
        for lang, code, field in LANGS:
            n = group.add(Node(f"{name}_{code}", active=False, position=[0, 0, 0], size=list(size),
                               label={"text": self.text.ui_words[key][lang], "size": font, "color": list(colour)}))
            self.text.language_objects[field].append(n)
        return group

    def table_words(self, parent, name, table, key, en, pos, size, font=38, colour=INK, align="center"):
        """A label whose words are the text table's entry in the player's language (English until it arrives)."""
        n = parent.add(Node(name, position=pos, size=size, fadeWithParent=True,
                            label={"text": en, "size": font, "color": list(colour), "align": align}))
        self.comp(n, "TableText", targetTableName=table, Key=key)
        return n

    def build(self):
        self.build_loading()
        self.build_menu()
        self.build_memo()
        self.build_report()
        self.build_hints()
        self.build_ad_slots()
        self.build_back_key()
        return self

    # -- the loading bar of a scene change --

    def build_loading(self):
        self.loading = self.root.add(Node("LoadingUI", active=False, position=[0, -700], size=[900, 140]))
        self.loading.add(Node("LoadingText", position=[0, 50], size=[600, 60],
                              label={"text": "…", "size": 40, "color": [1, 1, 1, 1]}))
        self.loading_bar = self.loading.add(Node("LoadingBar", position=[0, -30], size=[800, 40],
                                                 image={"file": "", "color": [0.95, 0.75, 0.35, 1]}))
        self.loading_bar.props["slider"] = 0

    # -- the advertisement slots of the stage: the rewarded slot of the hints, the way home, the stage change --

    def build_ad_slots(self):
        ui = self.ui
        home = Node("BackHomeAds")
        self.comp(home, "ShowInterstitialAdsForHome", TitleButton=self.title_button)
        self.comp(home, "MainScene", InterstitialAdsObject=home)
        self.comp(self.title_button, "MoveScene", InterstitialAds=home, _loadingUI=self.loading, _slider=self.loading_bar)
        change = Node("StageChange")
        self.comp(change, "InterstitialForStageChange", InitializePanel=ui.cover)
        self.comp(change, "ShowInterstitialAdsForStage")
        self.slots += [home, change]

    # -- menu: sound switches, the player's settings, tap areas, bug report, back to the title, close --

    def build_menu(self):
        ui = self.ui
        self.menu, m = self.panel("MenuPanel", MENU_SIZE)
        self.menu.comp("VolumeControl")
        vc = self.menu.path
        # A switch is a button holding its two pictures, one shown at a time.
        se = m.add(Node("SoundEffectSwitch", position=[-170, 580], size=[160, 160],
                        button={"onClick": [{"call": "VolumeControl.VolumeChange", "object": vc}]}))
        bgm = m.add(Node("MusicSwitch", position=[170, 580], size=[160, 160],
                         button={"onClick": [{"call": "VolumeControl.BGMVolumeChange", "object": vc}]}))
        self.se_on = self.picture("SE_On", "ui/se_on.svg", [0, 0], [160, 160], "sound on", parent=se)
        self.se_off = self.picture("SE_Off", "ui/se_off.svg", [0, 0], [160, 160], "sound off", False, parent=se)
        self.bgm_on = self.picture("BGM_On", "ui/bgm_on.svg", [0, 0], [160, 160], "music on", parent=bgm)
        self.bgm_off = self.picture("BGM_Off", "ui/bgm_off.svg", [0, 0], [160, 160], "music off", False, parent=bgm)
        self.menu.find_comp("VolumeControl").update(SE_ON=self.se_on, SE_OFF=self.se_off, BGM_ON=self.bgm_on, BGM_OFF=self.bgm_off)
        self.build_settings(m)
        # For a moment, where the view can be tapped; the menu closes first.
        self.tap_areas = Node("TapAreas")
        self.slots.append(self.tap_areas)
        areas = self.picture("ShowTapAreasButton", "ui/button_text.svg", [0, -300], [640, 120], "tap areas", parent=m)
        self.table_words(areas, "ShowTapAreasButton_Words", "MenuTable", "ShowTapAreas", "Show what can be tapped",
                         [0, 4], [580, 90], 38)
        self.report_button = self.picture("ReportButton", "ui/button_report.svg", [0, -460], [360, 140], "report",
                                          parent=m, button=True)
        # Back to the title, behind the interstitial of the way home; the loading bar shows while the title loads.
        self.title_button = self.picture("TitleButton", "ui/button_back.svg", [0, -640], [140, 140], "title", parent=m,
                                         button={"onClick": [{"call": "MoveScene.MoveToTitleSceneWithAds"}]})
        self.menu_close = self.picture("MenuCloseButton", "ui/button_close.svg", [380, 710], [120, 120], "×", parent=m)
        self.comp(self.menu_close, "CloseMenuPanel", MenuPanel=self.menu)
        self.menu_close.props["button"] = {"onClick": [{"call": "CloseMenuPanel.OnClick"}]}
        areas.props["button"] = {"onClick": [{"call": "CloseMenuPanel.OnClick", "object": self.menu_close.path},
                                             {"call": "ShowTapAreas.Show", "object": self.tap_areas.path}]}
        ui.menu.props["button"] = True
        self.comp(ui.menu, "ShowMenuPanel", MenuPanel=self.menu, BGM_On=self.bgm_on, BGM_Off=self.bgm_off, SE_On=self.se_on,
                  SE_Off=self.se_off)

    def build_settings(self, m):
        """A row per setting: its name, a minus button, the value (a bar under a volume) and a plus button."""
        for i, (setting, en, step) in enumerate(SETTING_ROWS):
            y = 400 - 135 * i
            row = m.add(Node(f"Setting_{setting}", position=[0, y], size=[840, 120]))
            self.table_words(row, f"Setting_{setting}_Name", "MenuTable", f"Setting_{setting}", en, [-220, 0], [370, 100],
                             36, align="left")
            value = row.add(Node(f"Setting_{setting}_Value", position=[215, 0], size=[190, 100],
                                 label={"text": "", "size": 32, "color": list(INK)}))
            bar = None
            if setting.endswith("Volume"):
                value.props["position"] = [215, 16]
                bar = row.add(Node(f"Setting_{setting}_Bar", position=[215, -34], size=[170, 14],
                                   image={"file": "", "color": [0.95, 0.62, 0.25, 1]}, slider=1))
            for sign, x, word in ((-1, 65, "−"), (1, 365, "+")):
                b = row.add(Node(f"Setting_{setting}_{'Down' if sign < 0 else 'Up'}", position=[x, 0], size=[110, 110],
                                 **self.button_look("ui/button_text_small.svg"),
                                 label={"text": word, "size": 56, "color": list(INK)}))
                fields = dict(Setting=setting, Step=sign * step, ValueText=value, targetTableName="MenuTable")
                if bar:
                    fields["ValueBar"] = bar
                if setting == "Fullscreen":
                    fields["Row"] = row
                self.comp(b, "SettingControl", **fields)
                b.props["button"] = {"onClick": [{"call": "SettingControl.OnClick"}]}

    def button_look(self, rel):
        pic = self.art.file(rel)
        return {"image": pic} if pic else {"image": {"file": "", "color": [0.98, 0.94, 0.86, 1]}}

    # -- memo: a drawing surface --

    def build_memo(self):
        self.memo, frame = self.panel("Memo", [1000, 1300])
        canvas = frame.add(Node("MemoCanvas", active=False, position=[0, -40], size=[900, 1100],
                                image={"file": "", "color": [1, 0.99, 0.95, 1]}))
        canvas.props["canvas"] = True
        close = self.picture("MemoCloseButton", "ui/button_close.svg", [430, 580], [120, 120], "×", parent=frame)
        self.comp(close, "CloseMemoPanel", Memo=self.memo, MemoCanvas=canvas)
        close.props["button"] = {"onClick": [{"call": "CloseMemoPanel.OnClick"}]}
        # Wipes the page; otherwise the drawing stays while the memo is closed.
        clear = self.picture("MemoClearButton", "ui/button_text_small.svg", [-330, 580], [260, 110], "clear", parent=frame)
        self.table_words(clear, "MemoClearButton_Words", "MenuTable", "MemoClear", "Clear", [0, 4], [220, 80], 40)
        self.comp(clear, "ClearMemoCanvas", MemoCanvas=canvas)
        clear.props["button"] = {"onClick": [{"call": "ClearMemoCanvas.OnClick"}]}
        self.memo_close, self.memo_canvas = close, canvas
        self.comp(self.ui.memo, "ShowMemoPanel", MemoCanvas=canvas, Memo=self.memo)

    # -- bug report: explanation, text input, send; thanks or error --

    def build_report(self):
        panel, r = self.panel("ReportPanel", [900, 1100])
        # below the frame's header band (the top 100 of its 1100) and clear of the close button on it
        conf = self.words(r, "Confirmation", "ReportConfirmation", [0, 290], [660, 260], 38)
        conf.props["active"] = False
        inp = r.add(Node("ReportInput", active=False, position=[0, -60], size=[780, 360],
                         image={"file": "", "color": [1, 1, 1, 1]},
                         label={"text": "", "size": 36, "color": [0.1, 0.1, 0.1, 1], "align": "left"}))
        inp.props["inputField"] = True
        send = self.picture("SendButton", "ui/button_send.svg", [0, -330], [360, 140], "send", False, parent=r)
        thanks = self.words(r, "ReportThanks", "ReportThanks", [0, 100], [780, 200], 44)
        error = self.words(r, "ReportError", "ReportError", [0, 100], [780, 200], 44)
        thanks.props["active"] = error.props["active"] = False
        # The close button offered with the result, and one to leave without sending.
        close = self.picture("CloseReportButton", "ui/button_back.svg", [0, -330], [140, 140], "close", False, parent=r)
        cancel = self.picture("ReportCancelButton", "ui/button_close.svg", [380, 480], [120, 120], "×", parent=r)
        self.report_cancel = cancel
        self.comp(send, "ReportBugs", ReportInput=inp, Confirmation=conf, ReportThanks=thanks, ReportError=error,
                  SendButton=send, CloseReportButton=close)
        send.props["button"] = {"onClick": [{"call": "ReportBugs.OnClick"}]}
        for b in (close, cancel):
            self.comp(b, "CloseReportPanelButton", ReportPanel=panel, ReportError=error, ReportThanks=thanks)
            b.props["button"] = {"onClick": [{"call": "CloseReportPanelButton.OnClick"}]}
        self.comp(self.report_button, "ShowReportPanel", ReportPanel=panel, MenuPanel=self.menu, Confirmation=conf,
                  ReportInput=inp, SendButton=send)
        self.report = panel

    # -- hints: three entry buttons, an entry's text and picture, back, close, network error --

    def entry_view(self, step, entry):
        """The view an entry's picture shows."""
        flag = step["flag"]
        lock = next((l for l in self.d["locks"] if l["open_flag"] == flag), None)
        if lock:
            if entry.startswith("A"):
                return lock["input_view"]
            clues = lock["clue_views"]
            return clues[-1] if entry.endswith("_2") else clues[0]
        fixed = {"checkHoseSide": "5_6", "checkStoneStatue": "6_6", "turnOnTheFaucet": "5_5"}
        if flag in fixed:
            return fixed[flag]
        use = next(u for i in self.d["items"] for u in i["uses"] if u["key"] == flag)
        return use["view"]

    def build_hints(self):
        panel, h = self.panel("HintPanel", [960, 1400])
        guidance = self.words(h, "HintGuidanceText", "HintGuidance", [0, 420], [820, 260], 42)
        guidance.props["active"] = False
        buttons = []
        for i, (name, art) in enumerate((("Hint1Button", "hint_entry_1"), ("Hint2Button", "hint_entry_2"),
                                         ("AnswerButton", "hint_entry_answer"))):
            b = self.picture(name, f"ui/{art}.svg", [0, 120 - 190 * i], [600, 160], name.replace("Button", ""),
                             active=False, parent=h, button=True)
            # The words beside the picture's lamp: a hint or the answer.
            key = ("Button_Hint1", "Button_Hint2", "Button_Answer")[i]
            self.table_words(b, f"{name}_Words", "HintTable", key, ("Hint", "Another hint", "Answer")[i], [70, 4],
                             [420, 100], 44)
            buttons.append(b)
        text = h.add(Node("HintText", active=False, position=[0, -330], size=[860, 300],
                          label={"text": "", "size": 36, "color": [0.12, 0.1, 0.1, 1], "align": "left"}))
        back = self.picture("HintBackButton", "ui/button_back.svg", [-380, 600], [120, 120], "back", False, parent=h)
        close = self.picture("HintCloseButton", "ui/button_close.svg", [380, 600], [120, 120], "×", parent=h)
        error = self.words(h, "HintError", "HintError", [0, 0], [820, 200], 44)
        error.props["active"] = False
        pictures = {}
        for step in self.d["steps"]:
            for e in step["entries"]:
                # The art's hint card of the entry, else the view the entry sends the player to.
                v = self.entry_view(step, e)
                pic = self.art.file(f"hints/{e}.svg") or self.art.file(f"views/{v}.svg")
                look = {"image": pic} if pic else placeholder("view", f"{v}", 40)
                pictures[e] = h.add(Node(f"HintPicture_{e}", active=False, position=[0, 150], size=list(ENTRY_PICTURE), **look))
        ui = self.ui
        show_hint, rewards = Node("HintContent"), Node("StageAds")
        self.slots += [show_hint, rewards]
        self.comp(rewards, "ShowRewardAds", ShowHintObject=show_hint)
        self.comp(ui.hint, "ShowHintPanel", HintPanel=panel, HintGuidanceText=guidance, Hint1Button=buttons[0],
                  Hint2Button=buttons[1], AnswerButton=buttons[2])
        ui.hint.props["button"] = True
        self.comp(show_hint, "ShowHint", targetTableName="HintTable", HintText=text, HintButton=ui.hint,
                  HintGuidanceText=guidance, Hint1Button=buttons[0], Hint2Button=buttons[1], AnswerButton=buttons[2],
                  HintBackButton=back, HintError=error, **pictures)
        for n, b in enumerate(buttons, start=1):
            self.comp(b, "TapHintButton", ShowHintPanel=ui.hint, RewardAds=rewards, ShowHint=show_hint, HintButtonNum=n)
            b.props["button"] = {"onClick": [{"call": "TapHintButton.OnClick"}]}
        self.comp(back, "HintBack", HintButton=ui.hint, HintText=text, HintBackButton=back, HintGuidanceText=guidance)
        back.props["button"] = {"onClick": [{"call": "HintBack.PushHintBackButton"}]}
        self.comp(close, "CloseHintPanel", HintPanel=panel, HintText=text, HintGuidanceText=guidance, HintBackButton=back,
                  HintError=error)
        close.props["button"] = {"onClick": [{"call": "CloseHintPanel.OnClick"}]}
        self.hint_panel, self.hint_frame, self.hint_pictures = panel, h, pictures
        self.hint_back, self.hint_close, self.hint_error = back, close, error

    # -- the back key: the panel on top closes, or the menu opens --

    def build_back_key(self):
        ui = self.ui
        rows = [(self.report, self.report_cancel), (self.hint_back, self.hint_back), (self.hint_panel, self.hint_close),
                (self.memo, self.memo_close), (self.menu, self.menu_close), (ui.cover_panel, ui.close)]
        back = Node("BackKey")
        self.comp(back, "BackKey", Panels=[p for p, _ in rows], CloseButtons=[b for _, b in rows],
                  PressPanels=[self.text.board], OpenButton=ui.menu)
        self.slots.append(back)
