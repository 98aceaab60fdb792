"""Words in the stage: the lettering of each language drawn into the views (language objects), the remark hot
spots, the message board that types the remarks, and the item name labels of the detail view.
"""
import json
import os

from scene_kit import VIEW_H, VIEW_W, Node, placeholder

LANGS = [("en", "EN", "ENObjects"), ("ja", "JP", "JPObjects"), ("zh_TW", "CT", "CTObjects"), ("ko", "KR", "KRObjects")]


class Text:
    def __init__(self, design, views, ui, flags, art):
        self.d, self.views, self.ui, self.flags, self.art = design, views, ui, flags, art
        self.language_objects = {field: [] for _, _, field in LANGS}
        self.remarks = {}

    def comp(self, node, type_name, **fields):
        node.comp(type_name, **fields)

    def build(self, lettering_file):
        with open(lettering_file, encoding="utf-8") as f:
            data = json.load(f)
        lettering, self.ui_words = data["labels"], data["ui"]
        for lab in lettering:
            v = self.views[lab["view"]]
            centre, size, drawn = v.place([lab["spot"]], lab["size"], lab["at"])
            backing = {}
            if lab.get("backing_picture") and self.art.file(lab["backing_picture"]):
                backing = {"image": "art/" + lab["backing_picture"]}
            elif not drawn and "backing" in lab:
                backing = {"image": {"file": "", "color": lab["backing"]}}
            for lang, code, field in LANGS:
                name = f"Stage1_{lab['view']}_{lab['name']}_{code}"
                picture = self.art.file(lab["en_picture"]) if lang == "en" and lab.get("en_picture") else None
                if picture and self.art.size(lab["en_picture"]) == [VIEW_W, VIEW_H]:
                    n = Node(name, active=False, position=[0, 0, 0], size=[VIEW_W, VIEW_H], image=picture)
                elif picture:
                    n = Node(name, active=False, position=centre + [0], size=size, image=picture)
                else:
                    n = Node(name, active=False, position=centre + [0], size=size,
                             label={"text": lab[lang], "size": lab["font"], "color": lab["colour"]}, **backing)
                v.add(n)
                self.language_objects[field].append(n)
        self.build_remarks()
        self.build_board()
        self.build_item_names()
        return self

    def build_remarks(self):
        for r in self.d["remarks"]:
            v = self.views[r["view"]]
            key = r["key"]
            n = v.target(f"Stage1_{r['view']}_Message_{key[len('Text_'):]}", [key, f"remark_{key[len('Text_'):]}"],
                         [300, 240], "remark", r["label"])
            self.comp(n, "TapMessageShow", EnableCameraPositionName=r["view"], MessageOverview=key)
            if r["hidden_after"]:
                self.flags.hides(r["hidden_after"], n)
            if r["shown_after"]:
                n.props["active"] = False
                self.flags.shows(r["shown_after"], n)
            self.remarks[key] = n

    def build_board(self):
        pic = self.art.file("ui/message_board.svg")
        look = {"image": pic} if pic else {"image": {"file": "", "color": [0.1, 0.09, 0.12, 0.92]}}
        self.board = Node("MessageBoard", active=False, position=[0, -480], size=[1040, 300], **look)
        self.name_text = self.board.add(Node("MessageBoard_Name", position=[-330, 100], size=[340, 60],
                                             label={"text": "", "size": 34, "color": [1, 0.86, 0.55, 1], "align": "left"}))
        self.talk_text = self.board.add(Node("MessageBoard_Text", position=[0, -20], size=[960, 180],
                                             label={"text": "", "size": 40, "color": [1, 1, 1, 1], "align": "left"}))
        nxt = self.art.file("ui/message_next.svg")
        self.board.add(Node("MessageBoard_Next", position=[470, -110], size=[60, 60],
                            **({"image": nxt} if nxt else placeholder("ui", "▼", 30))))
        self.ui.node.add(self.board)
        writer = self.ui.node.add(Node("TextWriter"))
        self.comp(self.board, "UIText", nameText=self.name_text, talkText=self.talk_text)
        self.comp(writer, "TextWriter", uitext=self.board, MessageBoard=self.board, targetTableName="Stage1_StageMessage")

    def build_item_names(self):
        """Each item's name under its detail picture; the item table's text replaces the English one."""
        names = {i["name"]: i["en"] for i in self.d["items"]}
        fields = {"targetTableName": "ItemTable"}
        for item, en in names.items():
            # on the panel, above its lower edge and clear of the back chevron under it
            n = self.ui.detail[item].add(Node(f"O_{item}", position=[0, -330, 0], size=[520, 76],
                                              image={"file": "", "color": [0.1, 0.08, 0.1, 0.8]},
                                              label={"text": en, "size": 44, "color": [1, 1, 1, 1]}))
            fields[f"O_{item}"] = n
        holder = self.ui.node.add(Node("ShowItemName"))
        self.comp(holder, "ShowItemName", **fields)


def lettering_path(here):
    return os.path.join(here, "lettering.json")
