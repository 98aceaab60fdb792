"""The three videos as data: each reel is a list of shots (a frame count and a function drawing frame i as SVG)
and the cross-fades between them. Frame counts are set by how long the game shows each video:

- Opening1 (4.0 s): up to the art wing at dusk, in through the unlocked entrance, down the corridor into the art
  club room. The opening waits 4.0 s on it, then types its texts over its last frame.
- Opening2 (2.5 s): looking back down the corridor, the entrance door swings shut by itself, then the ceiling
  lights flicker on. The opening waits 2.5 s, then the handle rattles over its last frame.
- Ending (6.0 s): the camera rises from the night courtyard to the wing with all eight windows lit. The ending
  waits 1.0 s on it and then lays its closing illustrations and the end picture over it (fully in after 5.6 s);
  the rise is done in the first 3.3 s so the windows are seen before the first illustration covers them.
"""

import math

from film import FPS, Pinhole, clamp, ease, ease_in, ease_out, frame, lerp, span, view
import corridor
import kit
import outdoors
import room


class Shot:
    def __init__(self, name, frames, draw):
        self.name, self.frames, self.draw = name, frames, draw


class Reel:
    """One video: shots joined by cross-fades (fades[k] frames between shot k and shot k + 1)."""

    def __init__(self, name, shots, fades=()):
        self.name, self.shots, self.fades = name, shots, list(fades)

    @property
    def frames(self):
        return sum(s.frames for s in self.shots) - sum(self.fades)


# --- Opening1 ------------------------------------------------------------------------------------------------------

def _front(i):
    """Walking up the path to the entrance; the door swings open and the camera closes in on the dark doorway."""
    kit.set_line(5)
    p = ease(span(i, 0, 64))
    bob = math.sin(2 * math.pi * i / 15) * 5 * (1 - 0.6 * p)
    cam = view(540, lerp(1000, 1262, p) + bob, lerp(1080, 470, p))
    return frame(outdoors.dusk_front(i / FPS, 75 * ease(span(i, 22, 50))), cam)


def _corridor_walk(i):
    """Down the corridor towards the art club room's open door, past the sunset windows."""
    kit.set_line(4)
    p = span(i, 0, 44)
    z = lerp(20, 700, 0.25 * p + 0.75 * ease_out(p))
    cam = Pinhole(3 * math.sin(math.pi * i / 15), 150 + 2.5 * math.sin(2 * math.pi * i / 15), z, 1, 900)
    return frame(corridor.draw(cam, i / FPS, amb=0.38), view(540, 960, 1080))


def _club_room(i):
    """Stepping into the art club room: the camera eases back and comes to rest on the blackboard wall."""
    kit.set_line(6)
    p = ease_out(span(i, 0, 30))
    return frame(room.dusk(i / FPS), view(lerp(580, 540, p), lerp(1120, 1090, p), lerp(720, 880, p)))


# --- Opening2 ------------------------------------------------------------------------------------------------------

SLAM = 40                                            # the frame the entrance door hits its frame
LAMPS_ON = {49, 50, 54, 57, 58, 59, 61} | set(range(63, 75))


def _door_angle(i):
    a = 78 * (1 - ease_in(span(i, 8, SLAM)))
    if SLAM < i <= SLAM + 6:
        a += 3 * math.sin(math.pi * (i - SLAM) / 6)   # the door bounces once off its frame
    return a


def _door_shuts(i):
    kit.set_line(4)
    lamps = 1.0 if i in LAMPS_ON else 0.0
    dark = 0.4 + 0.14 * span(i, 20, SLAM)            # the hall darkens as the outside light is shut out
    amb = lerp(dark, 0.22, lamps)
    k = clamp(1 - (i - SLAM) / 9) if i >= SLAM else 0.0
    dx, dy = 9 * k * math.sin(i * 2.7), 6 * k * math.cos(i * 3.3)
    p = ease(span(i, 0, 74))
    cam = Pinhole(10, 150, 800, -1, 1300)
    body = corridor.draw(cam, i / FPS, amb=amb, lamps=lamps, door_angle=_door_angle(i))
    return frame(body, view(lerp(540, 556, p) + dx, lerp(960, 1010, p) + dy, lerp(1000, 760, p)))


# --- Ending --------------------------------------------------------------------------------------------------------

def _rise(i):
    kit.set_line(6)
    p = 0.92 * ease(span(i, 0, 100)) + 0.08 * span(i, 100, 179)
    return frame(outdoors.night_courtyard(i / FPS), view(540, lerp(2500, 1450, p), lerp(1000, 1080, p)))


REELS = [
    Reel("Opening1", [Shot("front", 55, _front), Shot("corridor", 45, _corridor_walk), Shot("room", 38, _club_room)],
         fades=(9, 9)),
    Reel("Opening2", [Shot("door", 75, _door_shuts)]),
    Reel("Ending", [Shot("courtyard", 180, _rise)]),
]
