#!/usr/bin/env python3
"""Checks data/design/puzzles.json: the view graph, the locks' answers, the items and that the
43-step chain can be played in order (every lock, clue, view and item is available before its step)."""
import json
import sys
from pathlib import Path

# The fixed facts of the stage that the design must respect.
ROOM_VIEWS = {1: 13, 2: 14, 3: 9, 4: 19, 5: 20, 6: 16, 7: 19, 8: 7}
MAIN_VIEWS = {"1_1", "2_1", "3_1", "4_1", "5_1", "6_1", "7_1", "7_8", "8_1"}
SEQUENCE_ONLY = {"6_7", "6_8", "OP1"}
UNDER_FROM = {
    "1_1": "1_2 1_4 1_8 1_9 1_13", "1_2": "1_3", "1_4": "1_5 1_6 1_7", "1_9": "1_10 1_12", "1_10": "1_11",
    "2_1": "2_2 2_3 2_8 2_10 2_11 2_12 2_13 2_14 7_1 8_1", "2_2": "2_4 2_5", "2_3": "2_6 2_7", "2_8": "2_9",
    "3_1": "3_2 3_5 3_7 3_8 3_9", "3_2": "3_3 3_4", "3_5": "3_6",
    "4_1": "4_2 4_5 4_8 4_14", "4_2": "4_3 4_4", "4_5": "4_6 4_7", "4_8": "4_9 4_10 4_11 4_12 4_13",
    "4_14": "4_15 4_16 4_17 4_18 4_19",
    "5_1": "5_2 5_3 5_8 5_12 5_18", "5_3": "5_4 5_5 5_7", "5_4": "5_11", "5_7": "5_6", "5_8": "5_9 5_10",
    "5_12": "5_13 5_15 5_16 5_17", "5_13": "5_14", "5_18": "5_19",
    "6_1": "6_2 6_3 6_12 6_16", "6_3": "6_4 6_11", "6_4": "6_5 6_6 6_9 6_10", "6_12": "6_13 6_14 6_15",
    "7_1": "7_2 7_3", "7_3": "7_4 7_6 7_7", "7_4": "7_5", "7_8": "7_9 7_10 7_11 7_12 7_13",
    "7_13": "7_14 7_15 7_16 7_17", "7_15": "7_18", "7_16": "7_19",
    "8_1": "8_2 8_4 8_7", "8_2": "8_3", "8_4": "8_5 8_6",
}
UNDER = {c: p for p, cs in UNDER_FROM.items() for c in cs.split()}
RING = ["1_1", "2_1", "5_1", "4_1", "6_1", "3_1"]
ITEMS = ["Houki", "Jougi", "Pencil", "PencilKezuri", "WhitePaper", "Gaban", "Hangaro", "PrepareKey", "Hose",
         "Fertilizer", "Sponge", "NomiHammer", "Statue", "Battery", "ExitKey"]
LOCK_KINDS = {
    "dial": "ChokeBox HangaroShelf Palette HoseShelf CleanLocker CalenderLock ClothLock ArtDesk JunkBox "
            "BulletinBoard PencilSharpener PlasterStatueShelf",
    "dial_button": "ShowCase KeyBox", "entry": "WhitePaperShelf OutdoorUnit", "swap": "Altar AltarBack",
    "sequence": "HeartDrawer GardeningToolShelf SpongeShelf PaintBucketLock BalconyDoor", "arrow": "StatueArrowShelf"}
PRESSES = {"HeartDrawer": 7, "GardeningToolShelf": 12, "SpongeShelf": 5, "PaintBucketLock": 6, "BalconyDoor": 8}
ENTRY_LENGTH = {"WhitePaperShelf": 6, "OutdoorUnit": 4}
SWAP_ANSWER = {"Altar": [2, 1, 4, 6, 5, 3], "AltarBack": [4, 1, 3, 2, 5]}
PREREQ = {"CleanLocker": ["openChokeBox"], "BalconyDoor": ["useJougi"], "BulletinBoard": ["openJunkBox"],
          "OutdoorUnit": ["resetAircon", "openBulletinBoard"], "PencilSharpener": ["openOutdoorUnit"],
          "ShowCase": ["openPlasterStatueShelf"], "WhitePaperShelf": ["openShowCase"],
          "HeartDrawer": ["usePencilKezuri"], "KeyBox": ["useHangaro"], "Palette": ["usePrepareKey"],
          "HoseShelf": ["openPalette"], "GardeningToolShelf": ["checkHoseSide"], "SpongeShelf": ["useFertilizer"],
          "PaintBucketLock": ["useSponge"], "Altar": ["usePrepareKey"], "StatueArrowShelf": ["useBattery"],
          "AltarBack": ["openStatueArrowShelf"]}
STEPS = ("openChokeBox 2 2, openCleanLocker 4 2, useHouki 6 2, useJougi 7 1, openBalconyDoor 9 3, openArtDesk 12 2, "
         "resetAircon 14 2, openJunkBox 17 3, openBulletinBoard 19 3, openOutdoorUnit 21 2, openPencilSharpener 23 2, "
         "usePencil 24 1, openPlasterStatueShelf 26 2, openShowCase 28 3, openWhitePaperShelf 30 2, useWhitePaper 32 1, "
         "usePencilKezuri 33 1, openHeartDrawer 35 3, useGaban 37 1, openHangaroShelf 39 3, useHangaro 41 1, "
         "openKeyBox 43 2, usePrepareKey 45 1, openPalette 48 2, openHoseShelf 50 2, useHose 52 1, checkHoseSide 54 1, "
         "openGardeningToolShelf 55 3, useFertilizer 57 1, openSpongeShelf 59 2, turnOnTheFaucet 61 1, useSponge 62 1, "
         "openPaintBucketLock 65 3, openAltar 68 3, checkStoneStatue 69 1, useNomiHammer 70 1, useStatue 72 1, "
         "openCalenderLock 75 3, openClothLock 77 2, useBattery 79 1, openStatueArrowShelf 81 2, openAltarBack 83 2, "
         "useExitKey 85 1")
# Flags that a step sets without a lock or an item use: the faucet and the two look-at hot spots.
ARRIVAL_FLAGS = {"checkHoseSide": "5_6", "checkStoneStatue": "6_6", "turnOnTheFaucet": "5_5"}

errors = []


def fail(msg):
    errors.append(msg)


def check_views(d):
    names = [v["name"] for v in d["views"]]
    want = [f"{r}_{n}" for r in ROOM_VIEWS for n in range(1, ROOM_VIEWS[r] + 1)] + ["OP1"]
    if names != want:
        fail(f"views: expected the 118 views in table order, got {len(names)}")
    for v in d["views"]:
        if v.get("under") != UNDER.get(v["name"]):
            fail(f"view {v['name']}: back move {v.get('under')} should be {UNDER.get(v['name'])}")
        if not v.get("shows"):
            fail(f"view {v['name']}: no description")


def check_hotspots(d):
    views = {v["name"] for v in d["views"]}
    entered = set()
    for h in d["hotspots"]:
        if h["from"] not in views or h["to"] not in views:
            fail(f"hot spot {h['from']} -> {h['to']}: unknown view")
        entered.add(h["to"])
        back = UNDER.get(h["to"])
        if back not in (None, h["from"]) and h["to"] not in ("7_1", "8_1"):
            fail(f"hot spot {h['from']} -> {h['to']}: back cursor would lead to {back}, not where it came from")
    for v in views - MAIN_VIEWS - SEQUENCE_ONLY:
        if v not in entered:
            fail(f"view {v}: no hot spot leads there")
    for v in SEQUENCE_ONLY & entered:
        fail(f"view {v}: is shown by sequences only, yet a hot spot leads there")


def arrow_field(a, b):
    return f"Arrow{4 * (a - 1) + (b if b < a else b - 1)}"


def check_locks(d):
    kinds = {n: k for k, ns in LOCK_KINDS.items() for n in ns.split()}
    locks = {L["name"]: L for L in d["locks"]}
    if set(locks) != set(kinds):
        fail(f"locks: expected {sorted(kinds)}, got {sorted(locks)}")
    for name, L in locks.items():
        where = f"lock {name}"
        if L["kind"] != kinds.get(name):
            fail(f"{where}: kind {L['kind']} should be {kinds.get(name)}")
        if L["open_flag"] != "open" + name:
            fail(f"{where}: open flag {L['open_flag']}")
        flags = [p["flag"] for p in L["prerequisites"]]
        if flags != PREREQ.get(name, []):
            fail(f"{where}: prerequisites {flags} should be {PREREQ.get(name, [])}")
        ans, ins = L["answer"], L["inputs"]
        if L["kind"] in ("dial", "dial_button"):
            if len(ans) != len(ins) or any(not 0 <= a < len(i["symbols"]) for a, i in zip(ans, ins)):
                fail(f"{where}: answer {ans} does not fit its dials")
            if all(a == 0 for a in ans):
                fail(f"{where}: would start solved")
        elif L["kind"] in ("sequence", "entry"):
            n = PRESSES.get(name) or ENTRY_LENGTH.get(name)
            divs = {i["button_div"] for i in ins}
            if len(ans) != n or not set(ans) <= divs:
                fail(f"{where}: answer {ans} must be {n} of the buttons {sorted(divs)}")
        elif L["kind"] == "swap":
            if ans != SWAP_ANSWER[name] or L["start_order"] == ans:
                fail(f"{where}: answer must be {SWAP_ANSWER[name]} and the start must differ")
        elif L["kind"] == "arrow":
            want = [arrow_field(a, b) for a, b in ans]
            if len(ans) != 4 or L["correct_arrows"] != want:
                fail(f"{where}: correct arrows {L['correct_arrows']} should be {want}")
        if not L.get("clue_views") or not L.get("clue"):
            fail(f"{where}: no clue")


def view_rows(d, row):
    """The earliest step row after which each view can be reached (0: from the start)."""
    gate = {}
    for h in d["hotspots"]:
        gate.setdefault(h["from"], []).append((h["to"], row.get(h["shown_after"], 0)))
    for i, v in enumerate(RING):
        gate.setdefault(v, []).extend([(RING[i - 1], 0), (RING[(i + 1) % 6], 0)])
    gate.setdefault("7_1", []).append(("7_8", 0))
    best, todo = {"1_1": 0}, ["1_1"]
    while todo:
        v = todo.pop()
        for to, r in gate.get(v, []):
            r = max(r, best[v])
            if r < best.get(to, 99):
                best[to] = r
                todo.append(to)
    return best


def check_chain(d):
    steps = [s.split() for s in STEPS.split(", ")]
    got = [(s["flag"], s["step"], s["kind"]) for s in d["steps"]]
    if got != [(f, n, int(k)) for f, n, k in steps]:
        fail("steps: the 43 rows differ from the hint step table")
    row = {f: i + 1 for i, (f, _, _) in enumerate(steps)}
    reach = view_rows(d, row)
    have = {}
    for L in d["locks"]:
        if L["gives_item"]:
            have[L["gives_item"]] = row[L["open_flag"]]
    for it in d["items"]:
        for u in it["uses"]:
            if u.get("get_item"):
                have[u["get_item"]] = row[u["key"]]
    if [it["name"] for it in d["items"]] != ITEMS:
        fail("items: expected the fifteen items in their order")
    have["Statue"] = row["useNomiHammer"]

    def before(at, what, r):
        if r >= at:
            fail(f"step row {at}: {what} only comes at row {r}")

    for L in d["locks"]:
        at = row[L["open_flag"]]
        before(at, f"{L['name']}'s input view {L['input_view']}", reach.get(L["input_view"], 99))
        for p in L["prerequisites"]:
            before(at, f"{L['name']}'s prerequisite {p['flag']}", row[p["flag"]])
        if L["clue_visible_after"]:
            before(at, f"{L['name']}'s clue", row[L["clue_visible_after"]])
        for cv in L["clue_views"]:
            before(at, f"{L['name']}'s clue view {cv}", reach.get(cv, 99))
    for it in d["items"]:
        for u in it["uses"]:
            at = row[u["key"]]
            before(at, f"item {it['name']}", have.get(it["name"], 99))
            before(at, f"use view {u['view']}", reach.get(u["view"], 99))
            if u.get("shown_after"):
                before(at, f"the target on {u['view']}", row[u["shown_after"]])
    for flag, view in ARRIVAL_FLAGS.items():
        before(row[flag], f"view {view}", reach.get(view, 99))


def main():
    path = Path(sys.argv[1] if len(sys.argv) > 1 else "data/design/puzzles.json")
    d = json.loads(path.read_text(encoding="utf-8"))
    for check in (check_views, check_hotspots, check_locks, check_chain):
        check(d)
    for e in errors:
        print(e)
    print(f"{path}: {'ok' if not errors else str(len(errors)) + ' problem(s)'}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
