"""The table of effect recipes: each recipe registers itself under its clip name."""
import zlib

# name -> (builder taking a seeded random.Random, level offset in dB from the common target)
CLIPS = {}


def clip(name, level=0.0):
    def register(build):
        if name in CLIPS:
            raise ValueError("recipe registered twice: " + name)
        CLIPS[name] = (build, level)
        return build
    return register


def seed_of(name):
    """Stable per-clip seed (str hash() changes between runs, crc32 does not)."""
    return zlib.crc32(name.encode("utf-8"))
