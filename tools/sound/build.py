"""Renders every sound effect and the music loop and encodes them as OGG Vorbis.

Usage: build.py OUTDIR [NAME ...]   (names limit the run to those clips;
"BackGroundMusic" names the music).
"""
import array
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import foley  # noqa: E402,F401  (registers recipes)
import mech  # noqa: E402,F401
import ui  # noqa: E402,F401
from catalog import CLIPS, seed_of  # noqa: E402
from dsp import SR, db, fade_edges, trim_tail  # noqa: E402
from loudness import (EFFECT_TARGET_DB, MUSIC_TARGET_DB, PEAK_CEILING_DB,  # noqa: E402
                      loudness_db, music_loudness_db, peak_db)

EFFECT_QUALITY = 3   # Vorbis quality: transparent enough for short effects, small files
MUSIC_QUALITY = 4
MUSIC_NAME = "BackGroundMusic"


def level(x, loudness_db, target_db):
    """Scale to the loudness target unless that would push the peak over the
    ceiling; then stop at the ceiling (no limiter, so no distortion)."""
    gain_db = target_db - loudness_db
    gain_db = min(gain_db, PEAK_CEILING_DB - peak_db(x))
    g = db(gain_db)
    return [v * g for v in x]


def encode(x, path, channels, quality, title):
    cmd = ["sox", "-R", "-D", "-V1", "-t", "f32", "-r", str(SR), "-c", str(channels), "-",
           "--comment", "TITLE=" + title, "-C", str(quality), path]
    subprocess.run(cmd, input=array.array("f", x).tobytes(), check=True)


def render_effect(name):
    build, offset_db = CLIPS[name]
    x = build(random.Random(seed_of(name)))
    x = fade_edges(trim_tail(x), fade_in=0.0005, fade_out=0.015)
    return level(x, loudness_db(x), EFFECT_TARGET_DB + offset_db)


def main(argv):
    out_dir = argv[1]
    wanted = set(argv[2:])
    os.makedirs(out_dir, exist_ok=True)
    for name in sorted(CLIPS):
        if wanted and name not in wanted:
            continue
        x = render_effect(name)
        encode(x, os.path.join(out_dir, name + ".ogg"), 1, EFFECT_QUALITY, name)
        print("%-22s %5.2f s  loudness %6.1f dB  peak %5.1f dB"
              % (name, len(x) / SR, loudness_db(x), peak_db(x)))
    if not wanted or MUSIC_NAME in wanted:
        import music
        frames = music.render()
        x = level(frames, music_loudness_db(frames), MUSIC_TARGET_DB)
        encode(x, os.path.join(out_dir, MUSIC_NAME + ".ogg"), 2, MUSIC_QUALITY, MUSIC_NAME)
        print("%-22s %5.2f s  loudness %6.1f dB  peak %5.1f dB"
              % (MUSIC_NAME, len(x) / 2 / SR, music_loudness_db(x), peak_db(x)))


if __name__ == "__main__":
    main(sys.argv)
