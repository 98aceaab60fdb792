#!/usr/bin/env python3
"""Writes data/walkthrough.sim: the simulator script that plays the stage from its start through the 43 steps of
the step table, in order, as a player would: walking there with the cursors and hot spots, looking at each lock's
clue, setting dials, pressing buttons, picking items up, selecting them in the strip and using them, with `expect`
lines after every step (its flag saved, the gate open again, the view where the step leaves the player).

usage: tools/scenes/walkthrough.py [--check] [OUT]

It also writes tests/scripts/stage_remarks.sim (each of the remarks brought up and read) and
tests/scripts/stage_restore.sim: the same play, quitting and continuing after every step and checking
that what the step changed comes back as saved (the start-up's flag lists, the locks' opened states, the strip).

The way between views is searched on the view graph as the game state opens it up (hot spots shown after a flag).
The story scenes that exist are played too: the opening read through before the stage, the ending read through to
its final buttons after it.
"""
import json
import os
import sys
from collections import deque

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import stage  # noqa: E402
from stage_views import HIDDEN_WHEN_OPEN  # noqa: E402

# Seconds from the solving tap to the end of each opening sequence, with a margin (the sums of their waits).
LOCK_WAIT = {"OutdoorUnit": 10.5}
DEFAULT_LOCK_WAIT = 5
# Where a lock's opening sequence leaves the player, when not on the lock's own view.
LOCK_END_VIEW = {"BalconyDoor": "8_1", "PencilSharpener": "5_13", "ShowCase": "4_14", "SpongeShelf": "5_17",
                 "Altar": "6_3", "OutdoorUnit": "2_14"}
USE_WAIT = {"useHouki": 10, "useJougi": 4, "resetAircon": 7, "usePencil": 6, "useWhitePaper": 1, "usePencilKezuri": 8.5,
            "useGaban": 3.5, "useHangaro": 1, "usePrepareKey": 4.5, "useHose": 3, "useFertilizer": 5, "useSponge": 9,
            "useNomiHammer": 11, "useStatue": 5.5, "useBattery": 7.5, "useExitKey": 8}
USE_END_VIEW = {"resetAircon": "8_2", "usePrepareKey": "7_1", "useFertilizer": "8_6", "useStatue": "6_4",
                "useBattery": "7_6"}
PRESS_WAIT = {"BalconyDoor": 0.2, "OutdoorUnit": 0.2}   # a press is taken once the previous one has sprung back
OPENING_TEXTS, ENDING_TEXTS = 6, 16
ENDING_BUTTONS = ["ReviewButton", "TitleButton", "FromCreatorButton"]


def scene_exists(name):
    return os.path.exists(os.path.join(ROOT, "data", "scenes", f"{name}.json"))


class Restore:
    """What a restarted stage must show of the objects a step changed: the scene's own start states, then the start-up's
    flag lists in their order, then the open locks' lists (the judges start after the start-up)."""

    def __init__(self, model):
        self.flag_lists = model["items"].flags
        self.lock_lists = model["locks"].lists
        self.design = model["design"]
        self.sponge = model["locks"].extra.get("SpongeShelf")

    def touched(self, key):
        lists = self.lock_lists if key in {l["name"] for l in self.design["locks"]} else self.flag_lists
        return lists.show.get(key, []) + lists.hide.get(key, [])

    def expected(self, flags):
        state = {}
        for flag in stage.STARTUP_FLAGS:
            if flag in flags:
                state.update({id(n): True for n in self.flag_lists.show.get(flag, [])})
                state.update({id(n): False for n in self.flag_lists.hide.get(flag, [])})
        for lock in self.design["locks"]:
            if lock["open_flag"] in flags:
                state.update({id(n): True for n in self.lock_lists.show.get(lock["name"], [])})
                state.update({id(n): False for n in self.lock_lists.hide.get(lock["name"], [])})
        return state

    def lines(self, keys, flags):
        state = self.expected(flags)
        out, seen = [], set()
        for key in keys:
            for n in self.touched(key):
                if n.name in seen:
                    continue
                seen.add(n.name)
                shown, m = True, n
                while m is not None:
                    shown = shown and state.get(id(m), m.props.get("active", True) is not False)
                    m = m.parent
                out.append(f"expect active {n.name} {'yes' if shown else 'no'}")
        return out


class Player:
    def __init__(self, design, restore=None):
        self.d = design
        self.restore = restore
        self.held = set()
        self.lines = []
        self.flags = set()
        self.view = "1_1"
        self.selected = None
        self.views = {v["name"]: v for v in design["views"]}
        self.items = {i["name"]: i for i in design["items"]}
        self.lock_by_flag = {l["open_flag"]: l for l in design["locks"]}

    def say(self, *lines):
        self.lines.extend(lines)

    # -- walking --

    def moves(self, view):
        """(command, destination) pairs open from a view in the current game state."""
        v = self.views[view]
        out = [(f"tap {c.capitalize()}Cursor", v[c]) for c in ("left", "right", "under") if v.get(c)]
        for h in self.d["hotspots"]:
            if h["from"] != view:
                continue
            after = h["shown_after"]
            if after and after not in self.flags:
                continue
            if HIDDEN_WHEN_OPEN.get((h["from"], h["to"])) in self.flags:
                continue
            out.append((f"tap Stage1_{h['from']}_Move_{h['to']}", h["to"]))
        return out

    def path(self, start, goal):
        prev = {start: None}
        q = deque([start])
        while q:
            v = q.popleft()
            if v == goal:
                break
            for cmd, w in self.moves(v):
                if w not in prev:
                    prev[w] = (v, cmd)
                    q.append(w)
        if goal not in prev:
            return None
        cmds, v = [], goal
        while prev[v]:
            v, cmd = prev[v]
            cmds.append(cmd)
        return list(reversed(cmds))

    def walk(self, goal):
        if self.view == goal:
            return
        cmds = self.path(self.view, goal)
        if cmds is None:
            raise RuntimeError(f"no way from {self.view} to {goal} with {sorted(self.flags)}")
        self.say(*cmds)
        self.view = goal
        self.say(f"expect view {goal}")

    # -- items --

    def pick_up(self, item, view):
        self.walk(view)
        obj = f"Stage1_{view}_ItemGet_{item}"
        self.say(f"tap {obj}", f"expect prefs has{item} 1", f"expect prefs get{item} 1", f"expect active NA_{item} yes",
                 "tap ItemImageCloseButton", f"expect active {obj} no")
        self.held.add(item)

    def remark(self, target, why):
        """Taps something that makes her remark, lets the remark type out and dismisses it."""
        self.say(f"# {why}", f"tap {target}", "expect active MessageBoard yes", "expect gate onGoingEvent yes",
                 "wait 15", "press", "frames 2", "expect active MessageBoard no", "expect gate onGoingEvent no")

    def select(self, item):
        if self.selected == item:
            return
        self.say(f"tap NA_{item}", f"expect active Selected_{item} yes")
        self.selected = item

    # -- steps --

    def lock(self, lock):
        name = lock["name"]
        for clue in lock["clue_views"]:
            if self.path(self.view, clue) is not None:
                self.say(f"# the clue: {clue}")
                self.walk(clue)
        self.walk(lock["input_view"])
        v = lock["input_view"]
        kind = lock["kind"]
        inputs = f"Stage1_{v}_Input"
        if kind in ("dial", "dial_button"):
            for k, idx in enumerate(lock["answer"]):
                self.say(*[f"tap {inputs}_{k + 1}"] * idx)
            if kind == "dial_button":
                self.say(f"tap Stage1_{v}_Button", "wait 0.2")
        elif kind in ("sequence", "entry"):
            by_div = {inp["button_div"]: k + 1 for k, inp in enumerate(lock["inputs"])}
            for div in lock["answer"]:
                self.say(f"tap {inputs}_{by_div[div]}")
                if kind == "sequence" or name in PRESS_WAIT:
                    self.say(f"wait {PRESS_WAIT.get(name, 0.25)}")
        elif kind == "swap":
            order = list(lock["start_order"])
            for p, want in enumerate(lock["answer"]):
                if order[p] != want:
                    q = order.index(want)
                    self.say(f"tap {inputs}_{order[p]}", "wait 0.3", f"tap {inputs}_{want}", "wait 0.3")
                    order[p], order[q] = order[q], order[p]
        elif kind == "arrow":
            for a, b in lock["answer"]:
                self.say(f"tap {inputs}_{a}", f"tap {inputs}_{b}")
        self.say(f"wait {LOCK_WAIT.get(name, DEFAULT_LOCK_WAIT)}")
        self.flags.add(lock["open_flag"])
        self.view = LOCK_END_VIEW.get(name, v)
        self.say(f"expect prefs {lock['open_flag']} 1", "expect gate onGoingEvent no", f"expect view {self.view}")
        if lock.get("gives_item"):
            item = lock["gives_item"]
            self.pick_up(item, self.items[item]["pickup_view"])
            self.flags.add("get" + item)

    def use(self, flag):
        item, use = next((i, u) for i in self.d["items"] for u in i["uses"] if u["key"] == flag)
        if flag == "useHouki":
            self.walk(use["view"])
            self.remark(f"Stage1_{use['view']}_Use_Houki", "without the broom in hand the ruler stays out of reach")
        self.select(item["name"])
        self.walk(use["view"])
        self.say(f"tap Stage1_{use['view']}_Use_{item['name']}", f"wait {USE_WAIT[flag]}")
        self.flags.add(flag)
        if flag == "useExitKey":
            self.say("expect prefs isClearedStage1 1", "expect prefs isGoingOnGame 0", f"expect prefs {flag} 1")
            if scene_exists("EndingScene"):
                self.say("expect scene EndingScene")
            return
        if use.get("consumes", True):
            self.selected = None
            self.held.discard(item["name"])
            self.say(f"expect prefs has{item['name']} 0")
        self.view = USE_END_VIEW.get(flag, use["view"])
        self.say(f"expect prefs {flag} 1", "expect gate onGoingEvent no", f"expect view {self.view}")
        got = use.get("get_item")
        if got:
            self.say(f"expect prefs has{got} 1", f"expect active NA_{got} yes", "tap ItemImageCloseButton")
            self.flags.add("get" + got)
            self.held.add(got)
        if flag == "useNomiHammer":
            self.pick_up("Statue", "7_10")
            self.flags.add("getStatue")

    def restart(self):
        """The app killed and started again; continued from the title (after its interstitial) once there is one."""
        self.say("restart")
        if scene_exists("TitleScene"):
            self.say("expect scene TitleScene", "wait 0.6", "expect interactable LoadGameButton yes", "tap LoadGameButton",
                     "wait 3.7", "expect scene Stage1Scene")
        self.say("wait 3", "expect view 1_1")
        self.view, self.selected = "1_1", None

    def check_restart(self, s, before):
        """Quits and continues: the stage comes back as the saved flags say, the held items in the strip."""
        if not self.restore or s["flag"] == "useExitKey":
            return
        new = sorted(self.flags - before)
        keys = [self.lock_by_flag[f]["name"] if f in self.lock_by_flag else f for f in new]
        self.say(f"# quit and continue: what step {s['row']} changed is restored")
        self.restart()
        self.say(*self.restore.lines(keys, self.flags), *[f"expect active NA_{i} yes" for i in sorted(self.held)])

    def hint_offered(self, index):
        """The hint panel offers the step after the ones done: its first hint opens (after the rewarded ad)."""
        if self.restore or index >= len(self.d["steps"]):
            return
        nxt = self.d["steps"][index]
        entry = nxt["entries"][0]
        self.say(f"# the hint panel now helps with step {nxt['row']}", "tap HintButton", "frames 2", "tap Hint1Button",
                 "wait 5.6", f"expect prefs isShow{entry} 1", f"expect active HintPicture_{entry} yes",
                 "tap HintCloseButton", "frames 1", "expect gate isOpenUI no")

    def step(self, s):
        before = set(self.flags)
        self.do_step(s)
        self.check_restart(s, before)
        if s["flag"] != "useExitKey":
            self.hint_offered(s["row"])

    def do_step(self, s):
        flag = s["flag"]
        self.say("", f"# Step {s['row']} (hint step {s['step']}): {s['task']}")
        if flag in self.lock_by_flag:
            self.lock(self.lock_by_flag[flag])
        elif flag == "checkHoseSide":
            self.walk("5_6")
            self.flags.add(flag)
            self.say(f"expect prefs {flag} 1")
        elif flag == "checkStoneStatue":
            self.walk("6_6")
            self.flags.add(flag)
            self.say(f"expect prefs {flag} 1")
            self.remark("Stage1_6_6_Message_Statue", "the owl relief: she says what it makes her think of")
        elif flag == "turnOnTheFaucet":
            self.walk("5_5")
            self.say("tap Stage1_5_5_Faucet", "wait 6")
            self.flags.add(flag)
            self.view = "5_4"
            self.say(f"expect prefs {flag} 1", "expect gate onGoingEvent no", "expect view 5_4")
        else:
            self.use(flag)

    def read_texts(self, count):
        """A story board's texts, each left to type out and then dismissed with a press."""
        for _ in range(count):
            self.say("wait 30", "press")

    def title(self):
        self.say("# The title: a new game (nothing saved yet, so no question first) starts the opening.",
                 "start TitleScene", "wait 0.6", "expect interactable LoadGameButton no", "tap NewGameButton",
                 "expect prefs isInitializeOnce 1", "expect prefs isGoingOnGame 1", "wait 0.1", "expect scene OpeningScene")

    def opening(self):
        self.say("# The opening: six texts over the letter, the walk in and the locked door; then the stage.")
        if not scene_exists("TitleScene"):
            self.say("start OpeningScene")
        self.say("wait 1", "expect active MessageBoard yes")
        self.read_texts(OPENING_TEXTS)
        self.say("wait 7.1", "expect scene Stage1Scene")

    def ending(self):
        self.say("", "# The ending: sixteen texts of the reunion, then the final buttons and the makers' letter.",
                 "wait 3")
        self.read_texts(ENDING_TEXTS)
        self.say("wait 10", *[f"expect active {b} yes" for b in ENDING_BUTTONS],
                 "tap FromCreatorButton", "expect active LetterPanel yes")

    def play(self):
        what = ("# Plays Eight Rooms from the opening through the stage's 43 steps, in the order of the step table, to "
                "the ending." if not self.restore else
                "# Plays the stage's 43 steps, quitting and continuing after each: the scene must come back as saved.")
        self.say(what, "# Generated by tools/scenes/walkthrough.py from data/design/puzzles.json: do not edit.")
        story = not self.restore and scene_exists("OpeningScene")
        if scene_exists("TitleScene"):
            self.title()
        if story:
            self.opening()
        else:
            # The restarts continue from the title, which needs a game begun there; the opening is skipped.
            self.say("start Stage1Scene")
        self.say("wait 3", "expect view 1_1", "expect gate onGoingEvent no", "expect active Stage1_1_1_DoorPlate_EN yes")
        self.hint_offered(0)
        for s in self.d["steps"]:
            self.step(s)
        if not self.restore and scene_exists("EndingScene"):
            self.ending()
        return "\n".join(self.lines) + "\n"


def po_texts(path):
    """msgctxt -> msgstr of a PO catalogue (one-line entries, as the game's catalogues are written)."""
    texts, key = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("msgctxt "):
                key = json.loads(line[len("msgctxt "):])
            elif line.startswith("msgstr ") and key:
                texts[key] = json.loads(line[len("msgstr "):])
                key = None
    return texts


def remarks_script(design):
    """Every one of the remarks, brought up the way the stage brings it up, typed out in English and dismissed."""
    texts = po_texts(os.path.join(ROOT, "data", "text", "en", "Stage1_StageMessage.po"))
    lines = ["# Every remark of the stage, started where the game starts it, shows its own text and goes with a press.",
             "# Generated by tools/scenes/walkthrough.py from data/design/puzzles.json: do not edit.",
             # Held items for the refusals: used too early, they come back with a remark.
             "prefs hasSponge 1", "prefs hasHose 1", "prefs hasNomiHammer 1", "prefs hasPrepareKey 1",
             "start Stage1Scene", "wait 3"]

    def remark(view, target, key, before=()):
        quoted = texts[key].replace("\\", "\\\\").replace('"', '\\"')
        lines.extend([f"# {key}", f"goto {view}", "frames 1", *before, f"tap {target}", "expect active MessageBoard yes",
                      "wait 20", f'expect text MessageBoard_Text "{quoted}"', "press", "frames 2",
                      "expect active MessageBoard no", "expect gate onGoingEvent no"])

    for r in design["remarks"]:
        remark(r["view"], f"Stage1_{r['view']}_Message_{r['key'][len('Text_'):]}", r["key"])
    for key, view, item in (("Text_Houki", "1_8", "Houki"), ("Text_WhitePaper", "4_4", "WhitePaper"),
                            ("Text_NoSponge", "5_4", "Sponge"), ("Text_Battery", "7_5", "Battery"),
                            ("Text_NomiHammer", "7_10", "NomiHammer"), ("Text_Pencil", "8_3", "Pencil")):
        remark(view, f"Stage1_{view}_Use_{item}", key)
    remark("3_8", "Stage1_3_8_Use_ExitKey", "Text_ExitKey", ["tap NA_PrepareKey"])
    remark("5_4", "Stage1_5_4_Use_Sponge", "Text_NoSpongeWithWater", ["prefs turnOnTheFaucet 1"])
    lines.append("prefs turnOnTheFaucet 0")
    remark("5_4", "Stage1_5_4_Use_Sponge", "Text_Sponge", ["tap NA_Sponge"])
    lines.append("expect prefs useSponge 0")
    remark("5_5", "Stage1_5_5_Use_Hose", "Text_HoseWater", ["tap Stage1_5_5_Faucet", "tap NA_Hose"])
    lines.append("expect prefs useHose 0")
    remark("7_10", "Stage1_7_10_Use_NomiHammer", "Text_NomiHammerNoCheck", ["tap NA_NomiHammer"])
    lines.append("expect prefs useNomiHammer 0")
    remark("4_4", "Stage1_4_4_Use_PencilKezuri", "Text_PencilBlunt",
           ["prefs hasPencil 1", "prefs useWhitePaper 1", "restart", "start Stage1Scene", "wait 3", "goto 4_4", "frames 1",
            "tap NA_Pencil"])
    lines.append("expect prefs usePencilKezuri none")
    remark("5_8", "Stage1_5_8_Use_Jougi", "Text_Symbols")
    return "\n".join(lines) + "\n"


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    out = args[0] if args else os.path.join(ROOT, "data", "walkthrough.sim")
    with open(os.path.join(ROOT, "data", "design", "puzzles.json"), encoding="utf-8") as f:
        design = json.load(f)
    _, model = stage.build(os.path.join(ROOT, "data"))
    outputs = {out: Player(design).play(),
               os.path.join(ROOT, "tests", "scripts", "stage_restore.sim"): Player(design, Restore(model)).play(),
               os.path.join(ROOT, "tests", "scripts", "stage_remarks.sim"): remarks_script(design)}
    for path, text in outputs.items():
        if check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    print(f"{path} is not what tools/scenes/walkthrough.py makes; run it again", file=sys.stderr)
                    return 1
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
