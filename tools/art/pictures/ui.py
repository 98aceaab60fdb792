"""Descriptions of the interface pictures (data/art/ui/): cursors, bar buttons, slots, boards, panels, dialogs."""

from build import Picture
import kit as k


def cursor(side, w, h):
    tab = {"left": "left", "right": "right", "under": "bottom", "up": "top"}[side]
    arrow = {"left": "left", "right": "right", "under": "down", "up": "up"}[side]
    # the arrow sits off-centre, away from the screen edge the tab hugs
    cx = {"left": w * 0.44, "right": w * 0.56}.get(side, w / 2)
    cy = {"under": h * 0.56, "up": h * 0.44}.get(side, h / 2)
    s = min(w, h) * 0.62
    return [k.edge_tab(w, h, tab), k.chevron(cx, cy, s, arrow)]


def bar_button(icon):
    def draw():
        return [k.raised(5, 5, 130, 110, "cream"), icon(70, 55, 84)]
    return draw


def round_button(color, icon, size=120):
    def draw():
        r = size * 0.42
        return [k.round_raised(size / 2, size / 2 - 2, r, color), icon(size / 2, size / 2 - 4, r * 1.25)]
    return draw


def wide_button(color, icon, w=360, h=140):
    def draw():
        return [k.raised(6, 6, w - 12, h - 12, color, rx=40), icon(w / 2, h / 2 - 4, h * 0.62)]
    return draw


def hint_entry(kind):
    """The hint panel's entry buttons: a bulb with 1 or 2, or a key for the answer; the text goes beside it."""
    def draw():
        out = [k.raised(6, 6, 588, 148, "cream", rx=40)]
        if kind == "answer":
            out.append(k.icon_key(96, 74, 110))
        else:
            out.append(k.icon_bulb(86, 72, 100))
            out.append(k.circle(128, 104, 26, "orange", "ink", k.line(0.7)))
            out.append(k.text(kind[-1], 128, 92, 26, "cream", 5))
        return out
    return draw


def sound_switch(kind, on):
    def draw():
        color = "green" if on else "metal"
        icon = k.icon_speaker if kind == "se" else k.icon_note
        return [k.round_raised(100, 98, 84, color), k.circle(100, 92, 62, "cream", "ink", k.line(0.7)),
                icon(100, 92, 110, on)]
    return draw


def message_board():
    return [k.board(4, 4, 1032, 288)]


def message_next():
    return [k.poly([(6, 6), (54, 6), (30, 38)], "cream", "ink", 4)]


def panel():
    return [k.parchment_panel(0, 0, 960, 1400)]


def small_panel():
    return [k.parchment_panel(0, 0, 900, 640, header=0)]


def zoom_panel():
    """The frame behind an item's detail picture."""
    return [k.rect(6, 14, 868, 868, "#000000", None, rx=60, opacity=0.3),
            k.rect(0, 0, 880, 880, k.lin([(0, "#c78b54"), (1, "#8d5631")], 0, 0, 30, 100), "ink", 8, rx=60),
            k.rect(30, 30, 820, 820, k.rad([(0, "#fffaf0"), (1, "#ecd9b4")], 50, 45, 70), "ink", 5, rx=40)]


def cover():
    return [k.rect(0, 0, 1080, 1920, "#120b08", None)]


def top_bar():
    return [k.rect(0, 0, 1080, 140, k.vgrad("#5a3823", "#3a2416"), None),
            k.rect(0, 132, 1080, 8, "#2a1a10", None), k.seg(0, 4, 1080, 4, "#8a5a38", 4)]


def inventory_bar():
    return [k.rect(0, 0, 1080, 220, k.vgrad("#5a3823", "#3a2416"), None),
            k.rect(0, 0, 1080, 10, "#8a5a38", None), k.seg(0, 10, 1080, 10, "#2a1a10", 4)]


def scroll_arrow(direction):
    def draw():
        return [k.round_raised(40, 46, 34, "orange"), k.chevron(40 + (-3 if direction == "left" else 3), 44, 20, direction)]
    return draw


def logo():
    """The title: EIGHT ROOMS lettered in the stroke font on a little door-shaped plaque."""
    out = [k.raised(20, 20, 960, 380, "#7f4a2a", rx=60)]
    out.append(k.outlined_text("EIGHT", 500, 70, 120, "#f6d27a", "ink", 22))
    out.append(k.outlined_text("ROOMS", 500, 230, 120, "cream", "ink", 22))
    for i in range(8):
        x = 120 + i * 108
        out.append(k.rect(x - 24, 345, 48, 20, "brass", "ink", 3, rx=6))
    out.append(k.keyhole(130, 170, 0.9))
    out.append(k.keyhole(870, 170, 0.9))
    return out


PICTURES = [
    Picture("ui/cursor_left.svg", 100, 160, cursor("left", 100, 160), 4),
    Picture("ui/cursor_right.svg", 100, 160, cursor("right", 100, 160), 4),
    Picture("ui/cursor_under.svg", 200, 100, cursor("under", 200, 100), 4),
    Picture("ui/cursor_up.svg", 200, 100, cursor("up", 200, 100), 4),
    Picture("ui/menu_button.svg", 140, 120, bar_button(k.icon_menu), 4),
    Picture("ui/hint_button.svg", 140, 120, bar_button(k.icon_bulb), 4),
    Picture("ui/memo_button.svg", 140, 120, bar_button(k.icon_memo), 4),
    Picture("ui/slot.svg", 140, 140, lambda: k.slot_frame(140), 4),
    Picture("ui/slot_selected.svg", 140, 140, lambda: k.slot_frame(140, True), 4),
    Picture("ui/message_board.svg", 1040, 300, message_board, 5),
    Picture("ui/message_next.svg", 60, 44, message_next, 4),
    Picture("ui/panel.svg", 960, 1400, panel, 6),
    Picture("ui/panel_small.svg", 900, 640, small_panel, 6),
    Picture("ui/button_close.svg", 120, 120, round_button("red", k.icon_cross), 4),
    Picture("ui/button_back.svg", 120, 120, round_button("teal", k.icon_arrow_back), 4),
    Picture("ui/button_yes.svg", 360, 140, wide_button("green", k.icon_check), 5),
    Picture("ui/button_no.svg", 360, 140, wide_button("red", k.icon_cross), 5),
    Picture("ui/cover.svg", 1080, 1920, cover, 4),
    Picture("ui/top_bar.svg", 1080, 140, top_bar, 4),
    Picture("ui/inventory_bar.svg", 1080, 220, inventory_bar, 4),
    Picture("ui/scroll_left.svg", 80, 90, scroll_arrow("left"), 4),
    Picture("ui/scroll_right.svg", 80, 90, scroll_arrow("right"), 4),
    Picture("ui/hint_entry_1.svg", 600, 160, hint_entry("hint1"), 5),
    Picture("ui/hint_entry_2.svg", 600, 160, hint_entry("hint2"), 5),
    Picture("ui/hint_entry_answer.svg", 600, 160, hint_entry("answer"), 5),
    Picture("ui/badge_ad.svg", 90, 90, lambda: [k.circle(45, 45, 40, "yellow", "ink", 4), k.icon_play(45, 45, 60)], 4),
    Picture("ui/badge_locked.svg", 90, 90, lambda: [k.circle(45, 45, 40, "cream", "ink", 4), k.icon_padlock(45, 47, 70)], 4),
    Picture("ui/se_on.svg", 200, 200, sound_switch("se", True), 5),
    Picture("ui/se_off.svg", 200, 200, sound_switch("se", False), 5),
    Picture("ui/bgm_on.svg", 200, 200, sound_switch("bgm", True), 5),
    Picture("ui/bgm_off.svg", 200, 200, sound_switch("bgm", False), 5),
    Picture("ui/button_zoom.svg", 120, 120, round_button("cream", k.icon_magnifier), 4),
    Picture("ui/button_zoom_back.svg", 120, 120,
            round_button("cream", lambda x, y, s: k.icon_magnifier(x, y, s, "-")), 4),
    Picture("ui/button_join.svg", 120, 120, round_button("yellow", k.icon_join), 4),
    Picture("ui/button_message.svg", 120, 120, round_button("cream", k.icon_speech), 4),
    Picture("ui/button_send.svg", 360, 140, wide_button("blue", k.icon_send), 5),
    Picture("ui/button_report.svg", 360, 140, wide_button("cream", k.icon_bug), 5),
    Picture("ui/button_settings.svg", 120, 120, round_button("cream", k.icon_gear), 4),
    Picture("ui/zoom_panel.svg", 880, 880, zoom_panel, 6),
    Picture("ui/title_logo.svg", 1000, 420, logo, 6),
]
