"""The stage's common UI: top-bar buttons, edge cursors, the inventory strip with a slot per item, the item
detail view and the full-screen cover.

Screen layout (portrait 1080 x 1920, origin at the centre, y up): top bar at y 890, view picture centred at y 100,
inventory strip at y -730 (two rows of eight slots, so all fifteen items have a place in sight), banner below.
"""
from scene_kit import Node, placeholder

ITEMS = ["Houki", "Jougi", "Pencil", "PencilKezuri", "WhitePaper", "Gaban", "Hangaro", "PrepareKey", "Hose",
         "Fertilizer", "Sponge", "NomiHammer", "Statue", "Battery", "ExitKey"]
JOIN_ITEMS = ["Impact", "ScrewDriverBroken", "ImpactDriver"]

STRIP_Y = -730
SLOT_PITCH_X, SLOT_PITCH_Y, SLOT = 132, 108, 104


def slot_position(i):
    """Slot i of the strip, relative to the strip's centre: row 0 above row 1, eight columns."""
    col, row = i % 8, i // 8
    return [-SLOT_PITCH_X * 3.5 + SLOT_PITCH_X * col, SLOT_PITCH_Y / 2 - SLOT_PITCH_Y * row, 0]


class UI:
    def __init__(self, art):
        self.art = art
        self.node = Node("UI")
        self.na, self.selected, self.detail = {}, {}, {}

    def img(self, rel, fallback_kind, text, size=None, colour=None):
        pic = self.art.file(rel)
        if pic:
            return {"image": pic}
        return placeholder(fallback_kind, text, size or 28, colour)

    def button(self, name, pos, size, art, text, active=True, parent=None):
        n = Node(name, active=active, position=pos, size=size, button=True, **self.img(f"ui/{art}.svg", "ui", text))
        return (parent or self.node).add(n)

    def cursor(self, name, pos, size, art):
        n = self.button(name, pos, size, art, name.replace("Cursor", ""))
        n.props["button"] = {"onClick": [{"call": "PlayMoveSound.OnClick"}]}
        n.comp("PlayMoveSound")
        return n

    def build(self):
        u = self.node
        bar = self.art.file("ui/top_bar.svg")
        u.add(Node("TopBar", position=[0, 890], size=[1080, 140], image=bar or {"file": "", "color": [0.2, 0.17, 0.15, 1]}))
        self.menu = self.button("MenuButton", [-440, 890], [140, 120], "menu_button", "Menu")
        self.hint = self.button("HintButton", [440, 890], [140, 120], "hint_button", "Hint")
        self.memo = self.button("MemoButton", [290, 890], [140, 120], "memo_button", "Memo")
        self.left = self.cursor("LeftCursor", [-490, 100], [100, 160], "cursor_left")
        self.right = self.cursor("RightCursor", [490, 100], [100, 160], "cursor_right")
        self.under = self.cursor("UnderCursor", [0, -560], [200, 100], "cursor_under")
        self.up = self.cursor("UpCursor", [0, 760], [200, 100], "cursor_up")
        bar = self.art.file("ui/inventory_bar.svg")
        self.under_panel = u.add(Node("UnderPanel", position=[0, STRIP_Y], size=[1080, 220],
                                      image=bar or {"file": "", "color": [0.15, 0.13, 0.12, 1]}))
        self.build_detail_view()
        self.build_strip()
        return u

    def finish(self):
        """The cover is drawn last so that it lies over everything while the stage starts."""
        if getattr(self, "cover", None) is None:
            cover = self.art.file("ui/cover.svg")
            self.cover = Node("InitializePanel", active=False, size=[1080, 1920],
                              image={"file": cover or "", "color": [0.05, 0.05, 0.07, 1]})
        if self.cover in self.node.children:
            self.node.children.remove(self.cover)
        return self.node.add(self.cover)

    # -- the detail view: a dim cover over the scene holding the large item pictures and their buttons --

    def build_detail_view(self):
        self.cover_panel = self.node.add(Node("CoverPanel", active=False, position=[0, 0], size=[1080, 1920],
                                              image={"file": "", "color": [0.02, 0.02, 0.04, 0.72]}))
        cp = self.cover_panel
        panel = self.art.file("ui/zoom_panel.svg") or self.art.file("ui/panel.svg")
        size = self.art.size("ui/zoom_panel.svg") if panel and "zoom_panel" in panel else [960, 960]
        self.zoom_panel = cp.add(Node("ZoomPanel", active=False, position=[0, 0], size=size,
                                      image=panel or {"file": "", "color": [0.93, 0.9, 0.84, 1]}))
        for item in ITEMS + JOIN_ITEMS:
            self.detail[item] = cp.add(self.detail_picture(f"Detail_{item}", f"items/{item}_detail.svg", item))
        self.detail["Zoom_Impact"] = cp.add(self.detail_picture("Detail_Zoom_Impact", "items/Impact_zoom.svg", "Impact zoom"))
        self.detail["Zoom_ImpactSet"] = cp.add(self.detail_picture("Detail_Zoom_ImpactSet", "items/ImpactDriver_zoom.svg",
                                                                   "ImpactDriver zoom"))
        self.close = self.button("ItemImageCloseButton", [430, 430], [120, 120], "button_close", "×", False, cp)
        self.message_button = self.button("MessageButton", [-330, -610], [120, 120], "button_message", "…", False, cp)
        self.join_button = self.button("JoinButton", [-110, -610], [120, 120], "button_join", "Join", False, cp)
        self.change_button = self.button("ChangeButton", [110, -610], [120, 120], "button_zoom", "Zoom", False, cp)
        self.zoom_back = self.button("ZoomBackButton", [330, -610], [120, 120], "button_zoom_back", "Back", False, cp)
        self.close.comp("TapItemImageCloseButton", ItemImageCloseButton=self.close, CoverPanel=cp, ZoomPanel=self.zoom_panel,
                        MessageButton=self.message_button, JoinButton=self.join_button, ChangeButtons=[self.change_button],
                        ZoomBackButton=self.zoom_back)
        fields = dict(Detail_Impact=self.detail["Impact"], Detail_Zoom_Impact=self.detail["Zoom_Impact"],
                      Detail_Zoom_ImpactSet=self.detail["Zoom_ImpactSet"], Detail_ImpactDriver=self.detail["ImpactDriver"],
                      JoinButton=self.join_button, ChangeButton=self.change_button, MessageButton=self.message_button,
                      ZoomBackButton=self.zoom_back)
        self.change_button.props["button"] = {"onClick": [{"call": "TapItemChange.OnClick"}]}
        self.change_button.comp("TapItemChange", **fields)
        self.zoom_back.props["button"] = {"onClick": [{"call": "TapItemChange.ChangeBack"}]}
        self.zoom_back.comp("TapItemChange", **fields)

    def detail_picture(self, name, rel, text):
        pic = self.art.file(rel)
        look = {"image": pic} if pic else placeholder("picture", text, 48)
        return Node(name, active=False, position=[0, 0, 0], size=[800, 800], **look)

    # -- the strip: a slot frame per item, the item's unselected picture and its selected picture --

    def build_strip(self):
        self.scroll = self.node.add(Node("ScrollView", position=[0, STRIP_Y], size=[1080, 220],
                                         image={"file": "", "color": [0, 0, 0, 0.26]}))
        frame = self.art.file("ui/slot.svg")
        for i in range(16):
            self.scroll.add(Node(f"Slot_{i + 1}", position=slot_position(i), size=[SLOT, SLOT],
                                 image=frame or {"file": "", "color": [1, 1, 1, 0.12]}))
        for i, item in enumerate(ITEMS + JOIN_ITEMS):
            pos = slot_position(min(i, 15))
            self.add_slot(item, pos)
        join = self.join_button
        join.props["button"] = {"onClick": [{"call": "TapItemJoin.OnClick"}]}
        join.comp("TapItemJoin", NA_Impact=self.na["Impact"], Selected_Impact=self.selected["Impact"],
                  Detail_Zoom_Impact=self.detail["Zoom_Impact"], Detail_Zoom_ImpactSet=self.detail["Zoom_ImpactSet"],
                  NA_ImpactDriver=self.na["ImpactDriver"], Selected_ImpactDriver=self.selected["ImpactDriver"],
                  NA_ScrewDriverBroken=self.na["ScrewDriverBroken"],
                  Selected_ScrewDriverBroken=self.selected["ScrewDriverBroken"])

    def add_slot(self, item, pos):
        icon = self.art.file(f"items/{item}.svg")
        look = {"image": icon} if icon else placeholder("pickup", item, 18)
        sel_frame = self.art.file("ui/slot_selected.svg")
        selected = Node(f"Selected_{item}", active=False, position=pos, size=[SLOT, SLOT],
                        image=sel_frame or {"file": "", "color": [1.0, 0.85, 0.3, 0.9]},
                        button={"onClick": [{"call": "TapItemImage.OnClick"}]})
        selected.add(Node(f"Selected_{item}_Icon", position=[0, 0, 0], size=[SLOT - 12, SLOT - 12], **look))
        na = Node(f"NA_{item}", active=False, position=pos, size=[SLOT - 12, SLOT - 12], **look,
                  button={"onClick": [{"call": "TapNonActiveItemImage.OnClick"}]})
        na.comp("TapNonActiveItemImage", ActiveItemImage=selected)
        zoom = item in ("Impact", "ImpactDriver")
        selected.comp("TapItemImage", DetailItemImage=[self.detail[item]], ItemImageCloseButton=self.close,
                      ZoomPanel=self.zoom_panel, CoverPanel=self.cover_panel, enableMessage=False, enableJoin=False,
                      enableChange=zoom, MessageButton=self.message_button, JoinButton=self.join_button,
                      ChangeButtons=[self.change_button] if zoom else [],
                      ChangeButtonsForNotChangeItem=[] if zoom else [self.change_button],
                      ZoomBackButton=self.zoom_back)
        self.scroll.add(na)
        self.scroll.add(selected)
        self.na[item], self.selected[item] = na, selected
