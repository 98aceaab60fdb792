"""Pick-ups, use targets, use-and-get targets and the faucet, with the pictures their sequences show and what each
item flag changes in the scene (gathered into the stage start-up's show and hide lists).

The use targets' picture fields are named after the views that show them; their sequences fade them in, so they
start hidden and the flag lists show them again after a restart.
"""
from scene_kit import Node

# Pictures that move in a sequence are small pieces at a resting place near their motion (stage units).
MOVING = {
    "Stage1_1_8_Image_Houki": [-300, -240], "Stage1_4_4_Image_Pencil": [-320, -320], "Stage1_5_4_Image_Sponge": [300, -140],
    "Stage1_7_10_Image_Hammer1": [-370, 520], "Stage1_7_10_Image_Hammer2": [330, 680],
}


class Items:
    def __init__(self, views, ui, flags, art):
        self.views, self.ui, self.flags, self.art = views, ui, flags, art
        self.targets = {}     # target name -> node (for scripts and checks)
        self.lists = []       # (component, flag, extra show, extra hide): completed from the flag lists at the end

    # -- helpers --

    def pic(self, view, name, active=False, parent=None):
        v = self.views[view]
        if name in MOVING:
            rel = f"views/{view}_{name.split('Image_')[1]}.svg"
            size = self.art.size(rel) or [300, 260]
            if size == [1080, 1440]:
                return v.layer(name, active, parent)
            return v.piece(name, [f"Image_{name.split('Image_')[1]}"], [300, 260], "picture", active, parent, at=MOVING[name])
        return v.layer(name, active, parent)

    def pickup(self, view, item, parent=None, active=True, hide=(), show=()):
        """The item lying in a view; tapping it puts it into the strip and shows its detail picture."""
        v = self.views[view]
        n = v.piece(f"Stage1_{view}_ItemGet_{item}", [f"ItemGet_{item}"], [300, 260], "pickup", active, parent,
                    text=f"take {item}")
        n.props["hitArea"] = True
        fields = dict(EnableCameraPositionName=view, CoverPanel=self.ui.cover_panel, NA_ItemImage=self.ui.na[item],
                      DetailItemImage=[self.ui.detail[item]], ItemImageCloseButton=self.ui.close, ItemName=item)
        c = n.comp("TapItemGet", **fields)
        self.lists.append((c, f"get{item}", list(show), list(hide)))
        self.flags.hides(f"get{item}", n)
        self.targets[n.name] = n
        return n

    def target(self, view, item, text, parent=None, active=True, spot=None):
        v = self.views[view]
        n = v.target(f"Stage1_{view}_Use_{item}", [spot or f"target_{item}"], [420, 320], "target", text, active, parent)
        self.targets[n.name] = n
        return n

    def use(self, node, item, flg, pictures=(), item_name=None, sound="", show=(), hide=(), **extra):
        c = node.comp("TapItemUse", EnableCameraPositionName=node_view(node), ItemImage=self.ui.selected[item],
                      ItemName=item if item_name is None else item_name, Flg=flg, PlaySoundName=sound,
                      OpenPositionName="", **{p.name: p for p in pictures}, **extra)
        self.lists.append((c, flg, list(show), list(hide) + [node]))

    def finish(self):
        """A target's own show and hide lists end the scene where its flag's start-up lists would put it."""
        for c, flag, show, hide in self.lists:
            c["ShowObjects"] = unique(self.flags.show.get(flag, []) + show)
            c["HideObjects"] = unique(self.flags.hide.get(flag, []) + hide)

    # -- the fifteen items' places --

    def build(self):
        f = self.flags
        # 1_8: the broom knocks the stencil ruler off the cupboard (use-and-get).
        ruler = self.pic("1_8", "Stage1_1_8_Image_Ruler", active=True)
        houki = [self.pic("1_8", n) for n in ("Stage1_1_8_Image_Houki", "Stage1_1_8_Image_NoJougi", "Stage1_1_8_Image_Jougi1",
                                              "Stage1_1_8_Image_Jougi2", "Stage1_1_8_Image_Jougi3")]
        t = self.target("1_8", "Houki", "use the broom on the ruler")
        t.comp("TapItemUseAndGet", EnableCameraPositionName="1_8", UseItemImage=self.ui.selected["Houki"], UseItemName="Houki",
               GetItemImage=self.ui.na["Jougi"], GetItemName="Jougi", GetItemDetailImage=[self.ui.detail["Jougi"]],
               CoverPanel=self.ui.cover_panel, ItemImageCloseButton=self.ui.close, Flg="useHouki",
               **{p.name: p for p in houki})
        # the overview's ruler on the cupboard goes with the one in the close-up
        ruler1 = self.pic("1_1", "Stage1_1_1_Image_Ruler", active=True)
        self.lists.append((t.components[-1], "useHouki", [], [houki[0], houki[2], houki[3], houki[4], ruler1]))
        f.shows("useHouki", houki[1])
        f.hides("useHouki", ruler, t, ruler1)

        # 5_8 / 5_10: the ruler between the pegs shows eight weather symbols through its windows.
        set1, set2 = self.pic("5_8", "Stage1_5_8_Image_JougiSet1"), self.pic("5_8", "Stage1_5_8_Image_JougiSet2")
        windows = self.pic("5_10", "Stage1_5_10_Image_Ruler")
        t = self.target("5_8", "Jougi", "lay the ruler between the pegs")
        self.use(t, "Jougi", "useJougi", [set1, set2], show=[set2, windows], hide=[set1])
        f.shows("useJougi", set2, windows)
        f.hides("useJougi", t)

        # 8_3 / 8_2: the pencil pushes the reset pinhole; the unit's display turns from ERROR to RESET.
        error = self.pic("8_2", "Stage1_8_2_Image_Error", active=True)
        error.comp("FadeLight", Image_Light=error)
        reset = self.pic("8_2", "Stage1_8_2_Image_Reset")
        p1, p2 = self.pic("8_3", "Stage1_8_3_Image_Pencil1"), self.pic("8_3", "Stage1_8_3_Image_Pencil2")
        t = self.target("8_3", "Pencil", "push the pencil into the pinhole")
        self.use(t, "Pencil", "resetAircon", [p1, p2, error, reset], item_name="", show=[reset], hide=[p1, p2, error])
        f.shows("resetAircon", reset)
        f.hides("resetAircon", error, p1, p2, t)

        # 5_13: the opened sharpener takes the pencil and gives it back sharp (use-and-get); the target lies on the
        # sharpener's opened picture, made by its lock.
        self.pencil_set = self.pic("5_13", "Stage1_5_13_Image_PencilSet")
        self.shavings = self.pic("5_13", "Stage1_5_13_Image_Shavings")
        f.shows("usePencil", self.shavings)

        # 4_4: white paper on the plaque, then the sharpened pencil rubs the hidden pattern out.
        paper = self.pic("4_4", "Stage1_4_4_Image_WhitePaperSet")
        rubbing = self.pic("4_4", "Stage1_4_4_Image_WhitePaperPencil")
        pencil = self.pic("4_4", "Stage1_4_4_Image_Pencil")
        kezuri = self.target("4_4", "PencilKezuri", "rub with the sharpened pencil", active=False, spot="target_PencilKezuri")
        t = self.target("4_4", "WhitePaper", "lay the paper on the plaque")
        # the gallery's overview (4_1) follows: the paper on the plaque, then the rubbing
        paper1, rubbing1 = self.pic("4_1", "Stage1_4_1_Image_PaperSet"), self.pic("4_1", "Stage1_4_1_Image_Rubbing")
        self.use(t, "WhitePaper", "useWhitePaper", sound="WhitePaperSound", show=[paper, kezuri, paper1])
        self.use(kezuri, "PencilKezuri", "usePencilKezuri", [pencil, paper, rubbing], show=[rubbing, rubbing1],
                 hide=[paper, pencil, paper1], Pencil_Selected=self.ui.selected["Pencil"])
        f.shows("useWhitePaper", paper, kezuri, paper1)
        f.hides("useWhitePaper", t)
        f.shows("usePencilKezuri", rubbing, rubbing1)
        f.hides("usePencilKezuri", paper1)
        f.hides("usePencilKezuri", paper, kezuri)

        # 5_18: the drawing board in the bracket lights the lamp and opens the cabinet.
        board, light, door = (self.pic("5_18", n) for n in ("Stage1_5_18_Image_GabanSet", "Stage1_5_18_Image_Light",
                                                            "Stage1_5_18_Image_DoorOpen"))
        light.comp("FadeLight", Image_Light=light)
        t = self.target("5_18", "Gaban", "set the board into the bracket")
        self.gaban_target = t
        cabinet = self.pic("5_1", "Stage1_5_1_Image_CabinetOpen")  # the craft room's overview follows the door
        self.use(t, "Gaban", "useGaban", [board, light, door], show=[board, light, door, cabinet])
        f.shows("useGaban", board, light, door, cabinet)
        f.hides("useGaban", t)

        # 2_7: the inked roller pulls a print of the reversed carving.
        print_ = self.pic("2_7", "Stage1_2_7_Image_Print")
        t = self.target("2_7", "Hangaro", "roll the roller over the block")
        self.use(t, "Hangaro", "useHangaro", sound="WhitePaperSound", show=[print_])
        f.shows("useHangaro", print_)
        f.hides("useHangaro", t)

        # 2_12: the key opens the preparation-room door; the sequence walks in.
        key, door = self.pic("2_12", "Stage1_2_12_2"), self.pic("2_12", "Stage1_2_12_2_Image_PrepareDoorOpen")
        t = self.target("2_12", "PrepareKey", "unlock the door")
        self.use(t, "PrepareKey", "usePrepareKey", [key, door], show=[key, door])
        f.shows("usePrepareKey", key, door)
        f.hides("usePrepareKey", t)

        # 5_5: the hose on the wall tap, laid along the floor into the basin; the faucet handle beside it.
        hose5 = self.pic("5_5", "Stage1_5_5_Image_HoseSet")
        hose7 = self.pic("5_7", "Stage1_5_7_Image_HoseSet")
        hose3 = self.pic("5_3", "Stage1_5_3_Image_HoseSet")
        hose4 = self.pic("5_4", "Stage1_5_4_Image_HoseSet")
        water4 = self.pic("5_4", "Stage1_5_4_Image_HoseSetWater")
        water5 = self.pic("5_5", "Stage1_5_5_Image_HoseSetWater")
        flow = self.pic("5_5", "Stage1_5_5_Image_FlowWater")
        faucet = self.views["5_5"].target("Stage1_5_5_Faucet", ["faucet", "handle"], [260, 200], "target", "tap handle")
        c = faucet.comp("TapFaucet", EnableCameraPositionName="5_5", isFlowingWater=False, Stage1_5_5_Image_FlowWater=flow,
                        Stage1_5_4_Image_HoseSet=hose4, Stage1_5_4_Image_HoseSetWater=water4)
        self.lists.append((c, "turnOnTheFaucet", [], []))
        self.targets[faucet.name] = faucet
        t = self.target("5_5", "Hose", "fit the hose to the tap")
        self.hose_shows = [hose5, hose7, hose3, hose4, self.pic("5_1", "Stage1_5_1_Image_HoseSet")]
        self.use(t, "Hose", "useHose", [hose5], show=self.hose_shows, TapFaucetObject=faucet)
        self.hose_target = t
        f.shows("useHose", *self.hose_shows)
        f.hides("useHose", t)
        f.shows("turnOnTheFaucet", water4, water5)
        f.hides("turnOnTheFaucet", hose4)

        # 8_5 / 8_6: plant food in the soil opens the bud into the five-coloured flower.
        amp, flower = self.pic("8_5", "Stage1_8_5_Image_Eiyouzai"), self.pic("8_6", "Stage1_8_6_Image_FlowerOpen")
        t = self.target("8_5", "Fertilizer", "feed the bud")
        self.use(t, "Fertilizer", "useFertilizer", [amp, flower], show=[amp, flower])
        f.shows("useFertilizer", amp, flower)
        f.hides("useFertilizer", t)

        # 5_4: the sponge scrubs the basin clean once water runs in it; the clean picture shows the bucket tiles.
        clean = self.pic("5_4", "Stage1_5_4_Image_CleanSuido")
        sponge = self.pic("5_4", "Stage1_5_4_Image_Sponge")
        t = self.target("5_4", "Sponge", "scrub the basin")
        self.use(t, "Sponge", "useSponge", [sponge, clean], show=[clean], hide=[sponge])
        f.shows("useSponge", clean)
        f.hides("useSponge", sponge, t)

        # 7_10: chisel and hammer carve the owl out of the stone block (a layer over the bare stand); then the
        # owl is taken.
        stone = self.pic("7_10", "Stage1_7_10_Image_Stone", active=True)
        tools = [self.pic("7_10", n) for n in ("Stage1_7_10_Image_Nomi1", "Stage1_7_10_Image_Hammer1", "Stage1_7_10_Image_Nomi2",
                                               "Stage1_7_10_Image_Hammer2")]
        owl = self.pic("7_10", "Stage1_7_10_Image_Statue")
        t = self.target("7_10", "NomiHammer", "carve the stone block", spot="target_NomiHammer")
        # the far wall's overview (7_8) follows: the carved owl on the stand, then the bare stand
        carved, bare = self.pic("7_8", "Stage1_7_8_Image_Carved"), self.pic("7_8", "Stage1_7_8_Image_StandEmpty")
        statue = self.pickup("7_10", "Statue", active=False, hide=[owl, carved], show=[bare])
        self.use(t, "NomiHammer", "useNomiHammer", tools + [owl], show=[owl, statue, carved], hide=[stone] + tools)
        f.shows("useNomiHammer", owl, statue, carved)
        f.hides("useNomiHammer", stone, t)
        f.hides("getStatue", owl, carved)
        f.shows("getStatue", bare)

        # 6_5 / 6_8 / 6_4: the owl in the pedestal turns a hidden key and opens the small door.
        sset, skey, sdoor = (self.pic(v, n) for v, n in (("6_5", "Stage1_6_5_Image_StatueSet"), ("6_8", "Stage1_6_8_Image_KeyOpen"),
                                                         ("6_4", "Stage1_6_4_Image_DoorOpen")))
        t = self.target("6_5", "Statue", "set the owl in the hollow")
        self.statue_target = t
        sset4 = self.pic("6_4", "Stage1_6_4_Image_StatueSet")  # the owl seen on its pedestal from the altar's inside
        self.use(t, "Statue", "useStatue", [sset, skey, sdoor], show=[sset, skey, sdoor, sset4])
        f.shows("useStatue", sset, skey, sdoor, sset4)
        f.hides("useStatue", t)

        # 7_5 / 7_6: the battery in the holder turns the masks; their left eyes shine at each other.
        b1, b2, bset = (self.pic("7_5", n) for n in ("Stage1_7_5_Image_Battery1", "Stage1_7_5_Image_Battery2",
                                                     "Stage1_7_5_Image_BatterySet"))
        masks = self.pic("7_6", "Stage1_7_6_Image_MaskChange")
        t = self.target("7_5", "Battery", "put the battery in the holder")
        self.use(t, "Battery", "useBattery", [b1, b2, bset, masks], show=[bset, masks], hide=[b1, b2])
        self.battery_target = t
        f.shows("useBattery", bset, masks)
        f.hides("useBattery", t)

        # 3_8: the exit key opens the way out; the ending follows.
        k2, k3 = self.pic("3_8", "Stage1_3_8_2"), self.pic("3_8", "Stage1_3_8_3")
        t = self.target("3_8", "ExitKey", "unlock the exit door")
        self.use(t, "ExitKey", "useExitKey", [k2, k3], PrepareKey_Selected=self.ui.selected["PrepareKey"],
                 InitializePanel=self.ui.cover)
        return self

    def sharpener_target(self, parent):
        """The sharpener's use-and-get target, on the sharpener's opened picture (so it exists only once open)."""
        v = self.views["5_13"]
        t = v.target("Stage1_5_13_Use_Pencil", ["target_Pencil"], [360, 300], "target", "sharpen the pencil", True, parent)
        t.comp("TapItemUseAndGet", EnableCameraPositionName="5_13", UseItemImage=self.ui.selected["Pencil"], UseItemName="Pencil",
               GetItemImage=self.ui.na["PencilKezuri"], GetItemName="PencilKezuri",
               GetItemDetailImage=[self.ui.detail["PencilKezuri"]], CoverPanel=self.ui.cover_panel,
               ItemImageCloseButton=self.ui.close, Flg="usePencil", Stage1_5_13_Image_PencilSet=self.pencil_set)
        self.lists.append((t.components[-1], "usePencil", [], [self.pencil_set]))
        self.flags.hides("usePencil", t)
        self.targets[t.name] = t
        return t


def unique(nodes):
    out = []
    for n in nodes:
        if n not in out:
            out.append(n)
    return out


def node_view(node):
    """The view a node lies in: the View_ ancestor's name."""
    n = node
    while n is not None and not n.name.startswith("View_"):
        n = n.parent
    return n.name[len("View_"):]
