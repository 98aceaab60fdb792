"""The 24 locks: their inputs on the input view, their judge, and the pictures of their opened state.

Each lock's inputs sit in one group, Stage1_<view>_Input, whose members are Stage1_<view>_Input_<k> (k from 1,
left to right or in button-number order); a dial's symbols are its children, the first one shown. The judge is
Locks/Judge<Lock>. The opened-state objects carry the names the lock's opening sequence uses; an item the lock
reveals lies, as a pick-up, on the last picture of the opening, so it is never shown again once taken.
"""
from scene_kit import VIEW_H, VIEW_W, Node, colour_of, placeholder, slug

# Opened-state objects per lock: (name, kind), kind "group" (no picture; shows what it holds), "layer" (a full
# view picture) or "layer-in-group" (a layer held by the group before it). The last layer holds the item.
OPENED = {
    "ChokeBox": [("Stage1_1_7_2", "group"), ("Stage1_1_7_2_Image_OpenDrawer", "layer-in-group")],
    "HangaroShelf": [("Stage1_5_19_2", "group"), ("Stage1_5_19_2_Image_DoorOpen", "layer-in-group")],
    "Palette": [("Stage1_1_12_2", "group"), ("Stage1_1_12_2_Image_OpenPalette", "layer-in-group")],
    "HoseShelf": [("Stage1_7_7_2", "group"), ("Stage1_7_7_2_Image_HoseDoorOpen", "layer-in-group")],
    "CleanLocker": [("Stage1_3_7_2", "group"), ("Stage1_3_7_2_Image_OpenLocker", "layer-in-group")],
    "CalenderLock": [("Stage1_7_4_Image_PanelOpen", "layer")],
    "ClothLock": [("Stage1_6_14_2", "group"), ("Stage1_6_14_2_Image_OpenDrawer", "layer-in-group")],
    "ArtDesk": [("Stage1_6_16_2", "group"), ("Stage1_6_16_2_Image_DrawerOpen", "layer-in-group")],
    "JunkBox": [("Stage1_8_7_2", "group"), ("Stage1_8_7_2_Image_NoLock", "layer-in-group"),
                ("Stage1_8_7_2_Image_OpenBox", "layer-in-group")],
    "BulletinBoard": [("Stage1_3_2_Image_NoLock", "layer"), ("Stage1_3_2_2", "group"),
                      ("Stage1_3_2_2_Image_OpenDoor", "layer-in-group")],
    "PencilSharpener": [("Stage1_5_13_NoLock", "layer"), ("Stage1_5_13_NoCover", "layer")],
    "PlasterStatueShelf": [("Stage1_6_15_Image_NoLock", "layer"), ("Stage1_6_15_2", "group"),
                           ("Stage1_6_15_2_Image_DoorOpen", "layer-in-group")],
    "ShowCase": [("Stage1_4_14_Image_TrophyNoCover", "layer")],
    "KeyBox": [("Stage1_2_10_2", "group"), ("Stage1_2_10_2_Image_DoorOpen", "layer-in-group")],
    "HeartDrawer": [("Stage1_1_3_2", "group"), ("Stage1_1_3_2_Image_DrawerOpen", "layer-in-group")],
    "GardeningToolShelf": [("Stage1_5_15_2", "group"), ("Stage1_5_15_2_Image_OpenBox", "layer-in-group")],
    "SpongeShelf": [("Stage1_5_17_Image_DoorOpen", "layer")],
    "PaintBucketLock": [("Stage1_7_12_2", "group"), ("Stage1_7_12_2_Image_OpenDrawer", "layer-in-group")],
    "BalconyDoor": [("Stage1_2_11_2", "group"), ("Stage1_2_11_2_Image_BalconyDoorOpen", "layer-in-group")],
    "WhitePaperShelf": [("Stage1_6_13_2", "group"), ("Stage1_6_13_2_Image_OpenDrawer", "layer-in-group")],
    "OutdoorUnit": [("Stage1_2_14_Image_AirconOpen", "layer"), ("Stage1_2_14_Image_AirconBlow", "layer")],
    "Altar": [("Stage1_6_7_Image_KeyOpen", "layer"), ("Stage1_6_3_Image_Central", "layer"),
              ("Stage1_6_3_Image_LeftDoorOpen", "layer"), ("Stage1_6_3_Image_RightDoorOpen", "layer")],
    "StatueArrowShelf": [("Stage1_7_13_2", "group"), ("Stage1_7_13_2_Image_NoLock", "layer-in-group"),
                         ("Stage1_7_13_2_Image_DoorOpen", "layer-in-group")],
    "AltarBack": [("Stage1_6_10_Image_OpenDrawer", "layer")],
}
# Faded out during the opening: not part of the opened state after a restart.
FADED_OUT = {"Stage1_8_7_2_Image_NoLock"}
# Clues that appear elsewhere once a lock opens (shown by the lock's show list).
CLUES = {"OutdoorUnit": ["Stage1_2_13_Image_MobileTurned", "Stage1_2_14_Image_MobileTurned",
                         "Stage1_2_1_Image_MobileTurned"],
         "ShowCase": ["Stage1_4_16_Image_NoCover"]}
# Overviews that draw a lock's own place too, and so show its opened state once it opens (shown by its show list).
ECHOES = {"PencilSharpener": ["Stage1_5_12_Image_SharpenerOpen"],
          "ChokeBox": ["Stage1_1_4_Image_ChalkBoxOpen", "Stage1_1_1_Image_ChalkBoxOpen"], "ArtDesk": ["Stage1_6_1_Image_DeskDrawerOpen"],
          "WhitePaperShelf": ["Stage1_6_12_Image_PaperShelfOpen"], "ClothLock": ["Stage1_6_12_Image_ClothOpen"],
          "PlasterStatueShelf": ["Stage1_6_12_Image_PlasterOpen"],
          "CalenderLock": ["Stage1_7_3_Image_CalendarOpen", "Stage1_7_1_Image_CalendarOpen"],
          "PaintBucketLock": ["Stage1_7_8_Image_BucketDrawerOpen"],
          "StatueArrowShelf": ["Stage1_7_8_Image_StatueShelfOpen"], "CleanLocker": ["Stage1_3_1_Image_LockerOpen"],
          "BalconyDoor": ["Stage1_2_1_Image_BalconyDoorOpen"], "BulletinBoard": ["Stage1_3_1_Image_BoardOpen"], "AltarBack": ["Stage1_6_4_Image_BackDrawerOpen"], "ShowCase": ["Stage1_4_1_Image_TrophyNoCover"], "HeartDrawer": ["Stage1_1_2_Image_DrawerOpen"],
          "HoseShelf": ["Stage1_7_3_Image_ShelfOpen", "Stage1_7_1_Image_ShelfOpen"]}
# Symbol families of dial faces in data/art/faces, when a lock's symbols could come from more than one.
FACE_FAMILY = {"ChokeBox": "chalk", "Palette": "paint", "CalenderLock": ["month", None, None]}
PREREQ_FIELDS = {"sequence"}  # kinds whose inputs copy their prerequisite flag (state, not scene data)


def view_of(name):
    a, n = name.split("_")[1:3]
    return f"{a}_{n}"


def plural(lock):
    return f"Input{lock}es" if lock.endswith("Box") else f"Input{lock}s"


class Locks:
    def __init__(self, design, views, items, lock_lists, art):
        self.design, self.views, self.items, self.lists, self.art = design, views, items, lock_lists, art
        self.root = Node("Locks")
        self.inputs = {}       # lock -> [input nodes]
        self.extra = {}        # lock -> {role: node} (buttons, reset, marks)

    def comp(self, node, type_name, **fields):
        node.comp(type_name, **fields)

    # -- looks --

    def face_rel(self, lock, symbol, symbols, dial=0):
        fam = FACE_FAMILY.get(lock)
        if isinstance(fam, list):
            fam = fam[dial]
        if fam:
            return f"faces/{fam}_{slug(symbol)}.svg"
        if symbol.isdigit() and len(symbol) == 1:
            return f"glyphs/digit_{symbol}.svg"
        shape = f"glyphs/shape_{slug(symbol)}.svg"
        if all(self.art.file(f"glyphs/shape_{slug(s)}.svg") for s in symbols):
            return shape
        families = {f.split("_")[0] for f in self.art_faces()}
        for name in (lambda x: x, slug):   # as written ("bust_Venus"), then in lower case ("fruit_apple")
            fits = [fm for fm in families if all(self.art.size(f"faces/{fm}_{name(s)}.svg") for s in symbols)]
            if len(fits) == 1:
                return f"faces/{fits[0]}_{name(symbol)}.svg"
        return None

    def art_faces(self):
        import os
        d = os.path.join(self.art.root, "faces")
        return [f[:-4] for f in os.listdir(d) if f.endswith(".svg")] if os.path.isdir(d) else []

    def symbol_node(self, name, lock, symbol, symbols, box, active, dial=0):
        rel = self.face_rel(lock, symbol, symbols, dial)
        pic = self.art.file(rel) if rel else None
        if pic:
            # Drawn to fit the dial's box, keeping the face's proportions.
            w, h = self.art.size(rel) or box
            k = min(box[0] / w, box[1] / h)
            return Node(name, active=active, position=[0, 0, 0], size=[round(w * k), round(h * k)], image=pic)
        return Node(name, active=active, position=[0, 0, 0], size=[box[0] - 16, box[1] - 16],
                    **placeholder("input", symbol, 30, colour_of(symbol)))

    # -- placing inputs --

    def spots_for(self, view, inputs, prefixes):
        """Art boxes of a lock's inputs, one per input in order; None where the art has none."""
        spots = self.art.view_spots(view.name)
        names = []
        for i, inp in enumerate(inputs):
            words = [slug(w) for w in (inp.get("label", "") + " " + str(inp.get("symbol", inp.get("look", "")))).replace("(", " ").replace(")", " ").replace("-", " ").split()]
            cands = [f"{p}{i + 1}" for p in prefixes] + [f"{p}_{w}" for p in prefixes for w in words]
            if "symbol" in inp:
                cands += [f"{p}_{slug(inp['symbol'])}" for p in prefixes]
            names.append(next((c for c in cands if c in spots), None))
        # Left to right: the remaining boxes of the kind, sorted by x, when their count fits.
        if None in names:
            rest = sorted((n for n in spots if any(n.startswith(p) for p in prefixes) and n not in names
                           and not n.endswith("_on")), key=lambda n: spots[n]["center"][0])
            if len(rest) == names.count(None):
                it = iter(rest)
                names = [n if n else next(it) for n in names]
        return names

    def row(self, n, y, pitch, size):
        x0 = -pitch * (n - 1) / 2
        return [[x0 + pitch * i, y] for i in range(n)]

    def keypad(self):
        pos = {}
        for d in range(1, 10):
            pos[str(d)] = [-170 + 170 * ((d - 1) % 3), 200 - 170 * ((d - 1) // 3)]
        pos["0"] = [0, 200 - 170 * 3]
        return pos

    def make_inputs(self, lock, view, kind):
        inputs = lock["inputs"]
        group = view.group(f"Stage1_{view.name}_Input")
        prefixes = {"dial": ["dial"], "dial_button": ["dial"], "sequence": ["button", "heart", "bucket"],
                    "entry": ["key", "button"], "swap": ["slot", "tile", "book", "motif"], "arrow": ["face", "mask"]}[kind]
        spot_names = self.spots_for(view, inputs, prefixes)
        n = len(inputs)
        if kind == "entry":
            grid = self.keypad()
            fallback = [grid[str(i["symbol"])] for i in inputs]
            box = [150, 150]
        elif kind == "arrow":
            import math
            fallback = [[round(210 * math.sin(2 * math.pi * k / 5)), round(-20 + 210 * math.cos(2 * math.pi * k / 5))]
                        for k in range(5)]
            box = [180, 180]
        elif kind == "swap":
            fallback = self.row(n, -40, 150, [130, 420])
            box = [130, 420]
        else:
            box = [170, 170]
            fallback = self.row(n, -60, 200 if n <= 4 else 170, box)
        nodes = []
        for k, inp in enumerate(inputs):
            name = f"Stage1_{view.name}_Input_{k + 1}"
            spot = spot_names[k]
            if spot:
                c, s = self.art.spot(view.name, spot)
                centre, size, drawn = list(c), list(s), True
            else:
                centre, size, drawn = fallback[k], box, False
            node = Node(name, position=centre + [0], size=size, hitArea=True)
            if not drawn and kind in ("sequence", "entry", "dial_button_push"):
                node.props.update(placeholder("input", str(inp.get("symbol", "")), 30, colour_of(str(inp.get("symbol", "")))))
            group.add(node)
            node.spot = spot
            nodes.append(node)
        self.inputs[lock["name"]] = nodes
        return group, nodes

    # -- building --

    def build(self):
        for lock in self.design["locks"]:
            getattr(self, "build_" + lock["kind"])(lock)
        return self

    def opened(self, lock):
        """The opened-state objects of a lock, hidden, on their views; returns {name: node} and the show list."""
        nodes, show, last_group = {}, [], None
        for name, kind in OPENED[lock["name"]]:
            v = self.views[view_of(name)]
            if kind == "group":
                n = v.group(name, active=False)
                last_group = n
            elif kind == "layer-in-group":
                n = v.layer(name, parent=last_group)
            else:
                n = v.layer(name)
            nodes[name] = n
            if name not in FADED_OUT:
                show.append(n)
        for name in CLUES.get(lock["name"], []) + ECHOES.get(lock["name"], []):
            v = self.views[view_of(name)]
            show.append(v.layer(name))
        if lock.get("gives_item"):
            holder = [n for name, n in nodes.items() if "_Image_" in name or name.endswith(("NoCover", "DoorOpen"))][-1]
            item = lock["gives_item"]
            pick_view = next(i["pickup_view"] for i in self.design["items"] if i["name"] == item)
            nodes["item"] = self.items.pickup(pick_view, item, parent=holder)
        if lock["name"] == "PencilSharpener":
            self.items.sharpener_target(nodes["Stage1_5_13_NoCover"])
        return nodes, show

    def judge(self, lock, fields, hide, show):
        j = self.root.add(Node(f"Judge{lock['name']}"))
        self.lists.shows(lock["name"], *show)
        self.lists.hides(lock["name"], *hide)
        # The show and hide lists gathered from elsewhere (hot spots that open up) are added at save time.
        fields = dict(fields)
        fields.setdefault("OpenFlg", lock["open_flag"])
        self.comp(j, lock["judge_class"], **fields)
        j.lock = lock
        return j

    def finish(self):
        """Puts the gathered show/hide lists into each judge."""
        for j in self.root.children:
            c = j.find_comp(j.lock["judge_class"])
            if c is not None:
                c["ShowObjects"] = self.lists.show.get(j.lock["name"], [])
                c["HideObjects"] = self.lists.hide.get(j.lock["name"], [])

    def dials(self, lock, view):
        group, nodes = self.make_inputs(lock, view, "dial")
        for d, (node, inp) in enumerate(zip(nodes, lock["inputs"])):
            syms = inp["symbols"]
            objs = [node.add(self.symbol_node(f"{node.name}_{slug(s)}", lock["name"], s, syms, node.props["size"], i == 0, d))
                    for i, s in enumerate(syms)]
            self.comp(node, lock["input_class"], EnableCameraPositionName=view.name, Objects=objs)
        return group, nodes

    def build_dial(self, lock):
        view = self.views[lock["input_view"]]
        group, nodes = self.dials(lock, view)
        opened, show = self.opened(lock)
        hide = [group]
        fields = {plural(lock["name"]): nodes, "AnswerIndexes": lock["answer"], "InputPositionName": view.name}
        fields.update({n: o for n, o in opened.items() if n != "item"})
        if lock["name"] == "BulletinBoard":
            fields["Stage1_3_2_Input"] = group   # the sequence lifts the lock off before the doors open
        self.judge(lock, fields, hide, show)

    def build_dial_button(self, lock):
        view = self.views[lock["input_view"]]
        group, nodes = self.dials(lock, view)
        opened, show = self.opened(lock)
        j = self.judge(lock, {plural(lock["name"]): nodes, "AnswerIndexes": lock["answer"], "InputPositionName": view.name,
                              **{n: o for n, o in opened.items() if n != "item"}}, [group], show)
        centre, size, drawn = view.place(["button", "push_button"], [180, 180], [0, -380])
        b = view.add(Node(f"Stage1_{view.name}_Button", position=centre + [0], size=size, hitArea=True,
                          **({} if drawn else placeholder("input", "push", 30))))
        if lock["name"] == "ShowCase":
            pushed = view.piece("Stage1_4_19_Image_ButtonPush", ["button"], size, "picture", at=centre)
            self.comp(b, lock["button_class"], EnableCameraPositionName=view.name, Stage1_4_19_Image_ButtonPush=pushed,
                      JudgeShowCaseObject=j)
        else:
            pushed = view.piece(f"Stage1_{view.name}_ButtonOn", ["button"], size, "picture", role="ButtonOn", at=centre)
            self.comp(b, lock["button_class"], EnableCameraPositionName=view.name, ButtonOn=pushed, JudgeKeyBoxObject=j)
        self.lists.hides(lock["name"], b)   # an open box needs no button: it would only click
        self.extra[lock["name"]] = {"button": b}

    def pressed(self, view, node):
        role = f"{node.spot}_on" if node.spot else None
        c = node.props["position"][:2]
        return view.piece(f"{node.name}_On", [node.spot] if node.spot else [], node.props["size"], "picture",
                          role=role or f"{node.name}_On", at=c)

    def build_sequence(self, lock):
        view = self.views[lock["input_view"]]
        group, nodes = self.make_inputs(lock, view, "sequence")
        for node, inp in zip(nodes, lock["inputs"]):
            on = self.pressed(view, node)
            self.comp(node, lock["input_class"], EnableCameraPositionName=view.name, ButtonDiv=inp["button_div"], ButtonOn=on)
        opened, show = self.opened(lock)
        fields = {plural(lock["name"]): nodes, "AnswerIndexes": lock["answer"], "InputPositionName": view.name}
        fields.update({n: o for n, o in opened.items() if n != "item"})
        if lock["name"] == "SpongeShelf":
            fields["Stage1_5_17_ItemGet_Sponge"] = opened["item"]
        self.judge(lock, fields, [group], show)

    def build_entry(self, lock):
        view = self.views[lock["input_view"]]
        group, nodes = self.make_inputs(lock, view, "entry")
        count = lock["length"]
        ords = ["First", "Second", "Third", "Fourth", "Fifth", "Sixth"][:count]
        marks = []
        for i, (x, y) in enumerate(self.row(count, 480, 110, [90, 90])):
            centre, size, drawn = view.place([f"mark{i + 1}", f"mark_{i + 1}"], [90, 90], [x, y])
            mark = view.piece(f"Stage1_{view.name}_Mark_{i + 1}", [f"mark{i + 1}"], size, "picture", role="mark", at=centre)
            if "label" in mark.props:   # no picture: a lit cell of the display
                mark.props.update(image={"file": "", "color": [0.75, 0.94, 0.66, 0.85]}, label=None)
            marks.append(mark)
        mark_fields = {f"{o}Object": m for o, m in zip(ords, marks)}
        for node, inp in zip(nodes, lock["inputs"]):
            if lock["name"] == "OutdoorUnit":
                on = self.pressed(view, node)
                self.comp(node, lock["input_class"], EnableCameraPositionName=view.name, UnitButtonNum=inp["button_div"],
                          ButtonOn=on, **mark_fields)
            else:
                self.comp(node, lock["input_class"], EnableCameraPositionName=view.name, ButtonDiv=inp["button_div"],
                          **mark_fields)
        opened, show = self.opened(lock)
        fields = {plural(lock["name"]): nodes, "CorrectAnswerNumbers": lock["answer"], "InputPositionName": view.name,
                  **mark_fields, **{n: o for n, o in opened.items() if n != "item"}}
        self.judge(lock, fields, [group] + marks, show)
        self.extra[lock["name"]] = {"marks": marks}

    def build_swap(self, lock):
        view = self.views[lock["input_view"]]
        group, nodes = self.make_inputs(lock, view, "swap")
        number = "BookNumber" if lock["name"] == "Altar" else "MotifNumber"
        for node, inp in zip(nodes, lock["inputs"]):
            piece = f"book{inp['number']}" if lock["name"] == "Altar" else f"motif_{slug(inp['look'])}"
            rel = f"views/{view.name}_{piece}.svg"
            pic = self.art.file(rel)
            if pic:
                node.props["image"] = pic
            else:
                node.props.update(placeholder("input", f"{inp['number']}: {inp['look'].replace('spine: ', '')}", 22))
            self.comp(node, lock["input_class"], EnableCameraPositionName=view.name, **{number: inp["number"]})
        opened, show = self.opened(lock)
        fields = {plural(lock["name"]): nodes, "InputPositionName": view.name,
                  **{n: o for n, o in opened.items() if n != "item"}}
        self.judge(lock, fields, [], show)

    def build_arrow(self, lock):
        view = self.views[lock["input_view"]]
        group, faces = self.make_inputs(lock, view, "arrow")
        # The arrows are drawn under the faces: a picture over a face would take its taps.
        arrows_group = view.group(f"Stage1_{view.name}_Arrows")
        view.node.children.remove(arrows_group)
        view.node.children.insert(view.node.children.index(group), arrows_group)
        pos = {inp["face_div"]: f.props["position"][:2] for f, inp in zip(faces, lock["inputs"])}
        arrows = []
        for a in range(1, 6):
            for b in range(1, 6):
                if a == b:
                    continue
                k = 4 * (a - 1) + (b if b < a else b - 1)
                mid = [(pos[a][0] * 2 + pos[b][0] * 3) / 5, (pos[a][1] * 2 + pos[b][1] * 3) / 5]
                name = f"Stage1_{view.name}_Arrow{k}"
                if self.art.size(f"views/{view.name}_Arrow{k}.svg") == [VIEW_W, VIEW_H]:
                    arrow = view.layer(name, parent=arrows_group)
                else:
                    arrow = view.piece(name, [], [110, 60], "picture", parent=arrows_group, at=mid, text=f"{a}→{b}")
                arrows.append((k, arrow))
        arrows = [n for _, n in sorted(arrows, key=lambda t: t[0])]
        offs, ons = [], []
        for f, inp in zip(faces, lock["inputs"]):
            off = f.add(self.face_picture(view, f, "Off", inp, True))
            on = f.add(self.face_picture(view, f, "On", inp, False))
            offs.append(off)
            ons.append(on)
            self.comp(f, lock["input_class"], EnableCameraPositionName=view.name, Off=off, On=on, FaceDiv=inp["face_div"],
                      **{f"Arrow{k + 1}": arrows[k] for k in range(20)})
        correct = [arrows[int(n[len("Arrow"):]) - 1] for n in lock["correct_arrows"]]
        opened, show = self.opened(lock)
        j = self.judge(lock, {plural(lock["name"]): faces, "InputPositionName": view.name, "TouchFaceOffs": offs,
                              "TouchFaceOns": ons, "Arrows": arrows, "CorrectArrows": correct,
                              **{n: o for n, o in opened.items() if n != "item"}}, [group, arrows_group], show)
        centre, size, drawn = view.place(["reset", "button_reset"], [160, 120], [380, -520])
        r = view.add(Node(f"Stage1_{view.name}_Reset", position=centre + [0], size=size, hitArea=True,
                          **({} if drawn else placeholder("input", "reset", 28))))
        self.comp(r, "ResetArrows", EnableCameraPositionName=view.name, JudgeStatueArrowShelfObject=j)
        self.lists.hides(lock["name"], r)
        self.extra[lock["name"]] = {"reset": r, "arrows": arrows}

    def face_picture(self, view, face, state, inp, active):
        rel = f"views/{view.name}_face{inp['face_div']}_{state.lower()}.svg"
        pic = self.art.file(rel)
        if pic:
            return Node(f"{face.name}_{state}", active=active, position=[0, 0, 0], size=self.art.size(rel), image=pic)
        colour = [0.85, 0.8, 0.7, 1] if state == "Off" else [0.98, 0.85, 0.3, 1]
        return Node(f"{face.name}_{state}", active=active, position=[0, 0, 0], size=[150, 150],
                    **placeholder("input", inp["look"], 26, colour))
