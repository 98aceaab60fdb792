"""Descriptions of the main views (data/art/views/<room>_1.svg and 7_8.svg): one wall of each room, 1080 x 1440.

Every close-up of a room is entered from something drawn here, so each of those things is drawn large, outlined
and lit: the player should see at a glance where to tap.
"""

from build import Picture
import kit as k

W, H = 1080, 1440


def classroom():
    """Room 1, the classroom: blackboard with chalk tray, teacher's desk, tall cabinet, back shelf, clock."""
    return [k.wall(color="#eef0dc", kind="wainscot", accent="light"),
            k.window(60, 150, 190, 360, "day", curtains=False, frame_tone="white"),
            k.blackboard(330, 150, 470, 300, [("7 / 3", 560, 200, 46), ("A B C", 560, 300, 40)]),
            k.chalk(420, 462, "cream"), k.chalk(500, 462, "pink", 46), k.chalk(570, 462, "yellow", 40),
            k.rect(700, 455, 80, 26, k.wood("red"), "ink", rx=4),
            k.clock(930, 200, 70, 8, 20),
            # tall cabinet on the right; something lies on its top, out of reach
            k.cabinet(840, 420, 210, 660, "wood", doors=1, legs=False),
            k.place_item("Jougi", 945, 380, 170),
            # back shelf on the left under the window
            k.shelf_unit(40, 640, 260, 440, rows=2, t="light"),
            k.books(70, 680, 190, 150, seed=8),
            k.rect(80, 930, 150, 110, k.wood("red"), "ink", rx=10),
            k.rect(80, 930, 150, 34, k.wood("red", False), "ink", rx=10),
            k.circle(155, 990, 16, k.brass(), "ink"),
            # teacher's desk in front
            k.desk(360, 900, 440, 300, "wood", drawers=2),
            k.rect(420, 840, 110, 60, "paper", "ink", rx=4),
            k.rect(440, 846, 110, 56, "cream", "ink", rx=4),
            k.plant(720, 870, 0.55, "flower", flower="yellow"),
            k.chair(480, 1380, 200, "light")]


def staff_room():
    """Room 2, the staff room: balcony door on the left, preparation-room door on the right, air conditioner,
    two teachers' desks, a small locker and a wall calendar."""
    return [k.wall(color="#f1e3c8", kind="stripes", accent="#e6d2ae"),
            k.door(40, 300, 270, 780, "white", kind="glass", knob="lever", glass_color="sky"),
            k.door(800, 320, 240, 760, "dark", kind="panel", knob="round"),
            k.rect(860, 380, 120, 60, "paper", "ink", rx=6),
            k.rect(880, 396, 80, 8, "ink_soft", None), k.rect(880, 414, 60, 8, "ink_soft", None),
            k.aircon(370, 110, 400, 130),
            k.calendar(640, 300, 130, 180, "6"),
            k.locker(360, 340, 180, 420, "teal"),
            k.desk(340, 880, 300, 260, "light", drawers=2),
            k.desk(660, 900, 250, 240, "wood", drawers=2),
            k.place_item("Gaban", 720, 830, 110),
            k.desk_lamp(420, 880, 0.6, "orange"),
            k.rect(520, 850, 90, 30, "cream", "ink", rx=4)]


def hall():
    """Room 3, the entrance hall: the locked exit door in the middle, notice board, cleaning locker, shoe rack."""
    return [k.wall(color="#eadcc4", kind="tiles", accent="#dac8a8", floor="#a9876a", floor_kind="stone"),
            k.rect(330, 200, 420, 880, "#6e4128", "ink"),
            k.door(370, 250, 340, 830, "dark", kind="panel", knob="none", frame=False),
            k.keyhole(650, 690, 1.1),
            k.rect(620, 600, 60, 40, k.brass(), "ink", rx=8),
            k.poly([(330, 200), (750, 200), (720, 150), (360, 150)], k.wood("dark", False), "ink"),
            k.symbol("star", 540, 175, 18, "yellow"),
            k.notice_board(40, 260, 250, 300, [(20, 20, 100, 120, "paper", -4), (140, 40, 90, 90, "yellow", 5),
                                               (40, 170, 160, 100, "pink", 2)]),
            k.padlock(165, 600, 0.45, "dial", ["0", "0", "0"], "metal"),
            k.locker(800, 360, 220, 720, "blue"),
            k.padlock(940, 720, 0.45, "dial", ["A", "A", "A"], "red"),
            k.shelf_unit(40, 760, 260, 320, rows=2, t="light"),
            k.rect(70, 860, 90, 40, "red", "ink", rx=16), k.rect(180, 860, 90, 40, "blue", "ink", rx=16),
            k.rect(70, 1010, 90, 40, "green", "ink", rx=16),
            k.rug(540, 1230, 260, 70, "red"),
            k.plant(980, 1300, 0.7, "leafy")]


def library():
    """Room 4, the library: tall bookshelf, reading table with a paper board, cabinet, trophy show case."""
    return [k.wall(color="#efe2c6", kind="wainscot", accent="dark"),
            k.bookshelf(30, 180, 330, 900, rows=5, t="dark", seed=21),
            k.picture_frame(420, 170, 240, 190, "sea"),
            k.ceiling_lamp(540, 0, 0.6),
            k.cabinet(400, 620, 260, 300, "light", doors=2),
            k.showcase(720, 440, 320, 640, "dark", contents=k.trophy(880, 890, 0.8)),
            k.table(300, 1060, 480, 300, "wood"),
            k.rect(380, 990, 200, 70, "paper", "ink", rx=4),
            k.rect(620, 1000, 120, 60, "blue", "ink", rx=6),
            k.chair(120, 1420, 180, "dark")]


def wash_room():
    """Room 5, the art room's wash area: sink with tap, high shelf, work bench with sharpener, coat cupboard."""
    return [k.wall(color="#e4ecea", kind="tiles", accent="#cddbd8", floor="#9aa2a0", floor_kind="tiles"),
            k.window(380, 130, 320, 230, "garden", curtains=False),
            k.wall_shelf(380, 470, 320),
            k.paint_bucket(450, 470, 0.35, "blue"), k.paint_bucket(540, 470, 0.35, "yellow"),
            k.paint_bucket(630, 470, 0.35, "red"),
            k.sink(60, 700, 300, 170),
            k.rect(40, 980, 340, 100, k.wood("white"), "ink"),
            k.table(400, 840, 330, 240, "light", legs="four"),
            k.place_item("PencilKezuri", 500, 785, 130),
            k.rect(600, 800, 100, 40, k.wood("red"), "ink", rx=4),
            k.cabinet(780, 300, 260, 780, "white", doors=2, legs=False, knob_kind="bar"),
            k.wall_shelf(40, 380, 300),
            k.rect(70, 300, 70, 80, "green", "ink", rx=8), k.rect(170, 320, 120, 60, "orange", "ink", rx=8)]


def art_room():
    """Room 6, the art room: the tall altar-like display cabinet with a centre panel, easel, supply shelves,
    art desk."""
    altar = [k.rect(330, 300, 420, 780, k.wood("red"), "ink"),
             k.poly([(310, 300), (770, 300), (540, 180)], k.wood("red", False), "ink"),
             k.circle(540, 250, 30, k.brass(), "ink"),
             k.rect(360, 340, 160, 440, k.wood("red"), "ink", rx=6), k.rect(560, 340, 160, 440, k.wood("red"), "ink",
                                                                             rx=6),
             k.knob(500, 560), k.knob(580, 560),
             k.rect(380, 820, 320, 220, k.wood("dark"), "ink", rx=6),
             k.books(420, 870, 240, 150, n=6, seed=4, lean_last=False)]
    return [k.wall(color="#f3e6cf", kind="plain"),
            k.picture_frame(60, 160, 210, 260, "portrait"),
            k.picture_frame(820, 150, 200, 160, "abstract"),
            altar,
            k.shelf_unit(30, 560, 260, 520, rows=3, t="light"),
            k.paint_bucket(90, 700, 0.3, "red"), k.paint_bucket(200, 700, 0.3, "green"),
            k.plaster_bust(160, 870, 0.45),
            k.rect(60, 960, 180, 60, "#c9b7e0", "ink", rx=8),
            k.easel(900, 1100, 640, None, 240, 200),
            k.circle(860, 470, 40, "yellow", None, opacity=0.7), k.circle(940, 500, 30, "blue", None, opacity=0.7),
            k.table(320, 1220, 440, 200, "light")]


def prep_room():
    """Room 7, the preparation room, first wall: masks on the wall, calendar lock panel, storage cabinet."""
    return [k.wall(color="#e6dccb", kind="plain", floor="#8f6a4e"),
            k.mask(200, 260, 0.5, "cream", "calm"), k.mask(360, 260, 0.5, "pink", "smile"),
            k.mask(520, 260, 0.5, "blue", "angry"),
            k.calendar(700, 180, 200, 270, "9"),
            k.cabinet(60, 560, 420, 500, "dark", doors=2, legs=False),
            k.chest_of_drawers(560, 620, 300, 440, rows=3, t="wood", legs=False),
            k.cardboard_box(880, 880, 160, 180),
            k.place_item("Battery", 700, 590, 80),
            k.ceiling_lamp(540, 0, 0.5, lit=False)]


def prep_room_back():
    """Room 7, second wall: the stone block being carved, a worktable, a tool rack and a locked tall cupboard."""
    rack = [k.rect(60, 200, 360, 240, k.wood("light"), "ink", rx=6)]
    for i in range(5):
        rack.append(k.circle(110 + i * 65, 240, 8, "metal", "ink", 3))
        rack.append(k.rect(100 + i * 65, 250, 20, 120 + (i % 2) * 40, k.metal("metal_dark"), "ink", rx=8))
    return [k.wall(color="#e6dccb", kind="plain", floor="#8f6a4e"),
            rack,
            k.table(60, 820, 420, 260, "dark"),
            k.stone_block(270, 820, 200, 260),
            k.cabinet(600, 200, 400, 880, "wood", doors=2, legs=False, knob_kind="bar"),
            k.padlock(800, 640, 0.55, "key", color="brass"),
            k.paint_bucket(540, 1180, 0.45, "green")]


def balcony():
    """Room 8, the balcony: outdoor unit, flower planter, junk box, fence with the sky behind."""
    sky = [k.rect(0, 0, W, 1080, k.vgrad("#8ccbea", "#e8f3e9"), None),
           k.ellipse(230, 200, 140, 40, "white", None, opacity=0.8), k.ellipse(800, 320, 180, 50, "white", None,
                                                                               opacity=0.7)]
    return [sky,
            k.rect(0, 0, 60, 1080, k.wood("white"), "ink"),
            k.planks_fence(0, 560, W, 520, "light"),
            k.floor_part(W, H, 1080, "#a9876a", "stone"),
            k.outdoor_unit(60, 760, 420, 320, "E4"),
            k.flower_pot_bud(650, 1200, 0.9, False, "red"),
            k.cardboard_box(800, 1000, 240, 220),
            k.padlock(920, 1130, 0.4, "dial", ["0", "0", "0"], "metal"),
            k.plant(540, 1380, 0.5, "sprout")]


PICTURES = [Picture("views/1_1.svg", W, H, classroom), Picture("views/2_1.svg", W, H, staff_room),
            Picture("views/3_1.svg", W, H, hall), Picture("views/4_1.svg", W, H, library),
            Picture("views/5_1.svg", W, H, wash_room), Picture("views/6_1.svg", W, H, art_room),
            Picture("views/7_1.svg", W, H, prep_room), Picture("views/7_8.svg", W, H, prep_room_back),
            Picture("views/8_1.svg", W, H, balcony)]
