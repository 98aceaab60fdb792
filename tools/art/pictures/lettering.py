"""Descriptions of the pictures with words (language objects), lettered in the kit's stroke font for English:
the room door plates, the blackboard's welcome message, the invitation letter, the title and the end picture.
Japanese, Traditional Chinese and Korean have no stroke font: their scenes lay a text label (drawn with Noto CJK)
on the blank plate, the bare board or the blank letter, in the boxes listed in tools/art/README.md."""

from build import Picture
import kit as k

ROOMS = {1: "ART CLUB ROOM", 2: "ART STUDIO", 3: "ENTRANCE HALL", 4: "GALLERY", 5: "CRAFT ROOM",
         6: "ART HISTORY ROOM", 7: "PREPARATION ROOM", 8: "BALCONY"}


PLATE_TYPE = 40  # cap height of the plates' lettering


def plate(label=None):
    def draw():
        out = [k.rect(4, 8, 592, 152, "#000000", None, rx=18, opacity=0.2),
               k.rect(0, 0, 592, 152, k.brass(), "ink", 5, rx=18),
               k.rect(16, 16, 560, 120, "#fbf1dc", "ink", 3, rx=10)]
        for x in (34, 558):
            out.append(k.circle(x, 76, 7, "metal", "ink", 2))
        if label:
            # One type size on every plate; a name too long for one line goes on two.
            size, words = PLATE_TYPE, label
            if k.text_width(words, size) > 520 and " " in words:
                words, size = "\n".join(words.rsplit(" ", 1)), PLATE_TYPE * 0.9
            height = size * (1 + 1.6 * words.count("\n"))
            out.append(k.text(words, 296, 76 - height / 2, size, "ink", size * 0.14))
        return out
    return draw


def board_message():
    """The blackboard's message in chalk, for the English blackboard (1_4) and the opening."""
    return [k.text("WELCOME TO THE\nEIGHT ROOMS.\nFIND THE WAY OUT.", 520, 240, 50, "#f4f1e6", 7)]


PICTURES = [Picture("lang/plate_blank.svg", 600, 160, plate(), 5)]
PICTURES += [Picture(f"lang/en/plate_room{n}.svg", 600, 160, plate(name), 5) for n, name in ROOMS.items()]
PICTURES.append(Picture("lang/en/1_4_Message.svg", 1080, 1440, board_message, 6))


LETTER = ("THE OLD ART WING\nCOMES DOWN AT THE\nEND OF THE MONTH.\nTHE EIGHT ROOMS\nARE READY.\nCOME AND PLAY.")


def letter_words():
    """The letter's handwriting in ink blue, inside the blank letter of story/OP1.svg (same coordinates)."""
    return [k.text(LETTER, 540, 830, 36, "#2f5684", 5.5)]


def title_words():
    """The title under the title card's emblem (900 x 160)."""
    return [k.outlined_text("EIGHT ROOMS", 450, 44, 84, "#f6d27a", "ink", 15)]


def end_words():
    """The end picture's words (900 x 320): the title and a thank-you."""
    size = min(96, 800 / k.text_width("EIGHT ROOMS", 1))  # with its outline, well inside the 900 box
    return [k.outlined_text("EIGHT ROOMS", 450, 30 + (96 - size) / 2, size, "#f6d27a", "ink", size / 6),
            k.outlined_text("THANK YOU FOR PLAYING", 450, 210, 46, "cream", "ink", 9)]


PICTURES += [Picture("lang/en/OP1_Letter.svg", 1080, 1920, letter_words, 6),
             Picture("lang/en/OP_BoardMessage.svg", 1080, 1920, board_message, 6),
             Picture("lang/en/Title.svg", 900, 160, title_words, 6),
             Picture("lang/en/EndImage.svg", 900, 320, end_words, 6)]


def view_words(lines):
    """Words laid over a view (1080 x 1440), each line (text, centre x, cap line y, size, colour, angle)."""
    return lambda: [k.text(t, x, y, size, col, size * 0.14, rotate=a) for t, x, y, size, col, a in lines]


# the other lettered things of the stage, each in the blank box its view leaves for them
VIEW_WORDS = {
    "3_4_Poster": [("ART CLUB", 540, 205, 64, "#c05a3a", 0), ("JOIN US!", 540, 295, 44, "#3f8a86", 0)],
    "4_18_Certificate": [("AWARD", 330, 290, 44, "#5a3a18", 0), ("ART CLUB", 330, 380, 34, "ink", 0)],
    "5_20_Poster": [("EIGHT ROOMS", 540, 150, 72, "#c05a3a", 0), ("SCHOOL FESTIVAL", 540, 250, 36, "#3f8a86", 0)],
    "7_19_Note": [("ROOM 7 -", 540, 540, 56, "#2f5684", -3), ("FOR THE", 540, 640, 56, "#2f5684", -3),
                  ("FESTIVAL", 540, 740, 56, "#2f5684", -3)],
}
PICTURES += [Picture(f"lang/en/{name}.svg", 1080, 1440, view_words(lines), 6) for name, lines in VIEW_WORDS.items()]
