#!/usr/bin/env python3
"""Checks the game's sound files in data/sound: every clip present, in format,
within its length budget, unclipped, evenly loud, distinct, and the music
loop seamless.  Prints one line per file and then the findings; exits 1 if
there is any finding.

Usage: tools/check-sounds.py [SOUND_DIR]

Measures (shared with the generator, tools/sound/loudness.py; loudness is
taken on the K-weighted signal, so bright and dull sounds compare fairly):
  effects  short-term loudness = highest RMS over any 100 ms window,
           must lie within EFFECT_BAND_DB (-22 .. -14 dB)
  music    RMS over the whole loop, within MUSIC_BAND_DB (-28 .. -20 dB),
           quieter than the effects so they stay readable over it
  all      sample peak below PEAK_LIMIT_DB (-0.5 dBFS)
"""
import array
import hashlib
import math
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "sound"))
from loudness import (EFFECT_BAND_DB, MUSIC_BAND_DB, PEAK_LIMIT_DB,  # noqa: E402
                      loudness_db, music_loudness_db, peak_db, rms_db, to_db)

RATE = 44100
SHORT_MAX_S = 1.5
# Clips that accompany a longer on-screen action: (shortest, longest) seconds.
# The shortest covers the wait before the game fades or stops the sound.
LONG_CLIPS = {
    "TapFaucetSound": (3.8, 6.0),
    "AirconSound": (3.5, 6.0),
    "HoukiSound": (3.3, 3.5),
    "EnpitsuSound": (3.0, 3.5),
    "EnpitsuKezuriSound": (2.5, 3.0),
    "MaskMoveSound": (2.0, 2.5),
}
EFFECTS = [
    "TitleUISound", "TitleCancelSound", "GameUISound", "MoveSound", "MessageSound",
    "MessageTapSound", "ItemGetSound", "JoinSound", "CorrectSound", "AirconOpenSound",
    "AirconSound", "DoorNotOpenSound", "AppearSound", "MaskMoveSound", "ResetSound",
    "HundleSetSound", "DoorOpenSound", "DoorOpen3Sound", "CancelSound", "ChoukokuSound",
    "WhitePaperSound", "NormalSwitch4Sound", "BoxOpen3Sound", "DoorOpen2Sound",
    "EnpitsuKezuriSound", "FallItemSound", "HoukiSound", "EnpitsuSound",
    "TapFaucetOnceSound", "TapFaucetSound", "TapeSetSound", "KakejikuSound", "KeyUseSound",
    "NormalSwitchSound", "NormalSwitch2Sound", "NormalSwitch3Sound", "NormalSwitch5Sound",
    "BoxOpenSound", "BoxOpen2Sound", "BoxOpen4Sound", "BoxOpen5Sound",
    "ObjectSetSound", "ObjectMoveSound",
]
MUSIC = "BackGroundMusic"
MUSIC_S = (30.0, 60.0)
MIN_EFFECT_S = 0.05
ONSET_MAX_S = 0.02       # a tap must be answered at once
ONSET_REL_DB = -30.0     # "started" = within 30 dB of the clip's peak
TAIL_MAX_S = 0.25        # no long dead air after the sound has died away
TAIL_REL_DB = -60.0
SEAM_S = 0.02
SEAM_STEP_RATIO = 1.5    # seam step vs largest step next to it
SEAM_STEP_FLOOR = 0.002  # steps this small are inaudible whatever the ratio
SEAM_DROP_DB = 3.0
TOTAL_MAX_BYTES = 3 * 1024 * 1024


def info(path):
    """Channels, rate and encoding as sox reads them from the header."""
    def ask(flag):
        return subprocess.run(["sox", "--i", flag, path], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True, check=True).stdout.strip()
    return int(ask("-c")), int(ask("-r")), ask("-e")


def decode(path, channels):
    """Decoded samples as floats, one list per channel."""
    raw = subprocess.run(["sox", "-D", "-V1", path, "-t", "f32", "-"], stdout=subprocess.PIPE,
                         check=True).stdout
    x = array.array("f")
    x.frombytes(raw)
    return [x[c::channels].tolist() for c in range(channels)], hashlib.sha256(raw).hexdigest()


def sox_peak_db(path):
    """Independent peak reading from `sox -n stat` (both polarities)."""
    err = subprocess.run(["sox", path, "-n", "stat"], stderr=subprocess.PIPE, text=True).stderr
    vals = [abs(float(line.split(":")[1])) for line in err.splitlines()
            if line.startswith(("Maximum amplitude", "Minimum amplitude"))]
    return to_db(max(vals)) if vals else math.inf


def onset_s(x):
    lim = 10 ** ((peak_db(x) + ONSET_REL_DB) / 20)
    return next((i for i, v in enumerate(x) if abs(v) >= lim), len(x)) / RATE


def dead_tail_s(x):
    lim = 10 ** ((peak_db(x) + TAIL_REL_DB) / 20)
    last = len(x)
    while last > 0 and abs(x[last - 1]) < lim:
        last -= 1
    return (len(x) - last) / RATE


def seam_findings(chans):
    """The loop plays last sample then first sample: that step must look like
    any other step around it, and the level must not jump either."""
    out = []
    w = int(SEAM_S * RATE)
    for c, x in enumerate(chans):
        tail, head = x[-w:], x[:w]
        inner = max(max(abs(b - a) for a, b in zip(s, s[1:])) for s in (tail, head))
        step = abs(head[0] - tail[-1])
        if step > max(SEAM_STEP_RATIO * inner, SEAM_STEP_FLOOR):
            out.append("loop seam jumps by %.4f on channel %d (largest step near it %.4f)" % (step, c, inner))
        # A note may start on the downbeat, so only a drop is a fault: it
        # means a tail or the reverb was cut off instead of wrapped round.
        drop = rms_db(tail) - rms_db(head)
        if drop > SEAM_DROP_DB:
            out.append("loop seam level drops by %.1f dB on channel %d" % (drop, c))
    return out


def check_effect(name, path, findings):
    chans, digest = None, None
    ch, rate, enc = info(path)
    if (ch, rate, enc) != (1, RATE, "Vorbis"):
        findings.append("%s: %d ch, %d Hz, %s; want mono 44100 Hz Vorbis" % (name, ch, rate, enc))
    chans, digest = decode(path, ch)
    x = chans[0]
    dur = len(x) / rate
    lo, hi = LONG_CLIPS.get(name, (MIN_EFFECT_S, SHORT_MAX_S))
    if not lo <= dur <= hi:
        findings.append("%s: %.2f s, budget %.2f .. %.2f s" % (name, dur, lo, hi))
    peak = max(peak_db(x), sox_peak_db(path))
    if peak >= PEAK_LIMIT_DB:
        findings.append("%s: peak %.2f dBFS, limit %.1f" % (name, peak, PEAK_LIMIT_DB))
    loud = loudness_db(x)
    if not EFFECT_BAND_DB[0] <= loud <= EFFECT_BAND_DB[1]:
        findings.append("%s: loudness %.1f dB outside %.0f .. %.0f" % ((name, loud) + EFFECT_BAND_DB))
    on = onset_s(x)
    if on > ONSET_MAX_S:
        findings.append("%s: starts %.3f s late" % (name, on))
    dead = dead_tail_s(x)
    if dead > TAIL_MAX_S:
        findings.append("%s: silence at the end for %.2f s" % (name, dead))
    print("%-22s %5.2f s  loudness %6.1f dB  peak %5.1f dB" % (name, dur, loud, peak))
    return digest


def check_music(path, findings):
    ch, rate, enc = info(path)
    if ch not in (1, 2) or rate != RATE or enc != "Vorbis":
        findings.append("%s: %d ch, %d Hz, %s; want 44100 Hz Vorbis" % (MUSIC, ch, rate, enc))
    chans, digest = decode(path, ch)
    dur = len(chans[0]) / rate
    if not MUSIC_S[0] <= dur <= MUSIC_S[1]:
        findings.append("%s: %.1f s, want %.0f .. %.0f s" % ((MUSIC, dur) + MUSIC_S))
    peak = max(max(peak_db(x) for x in chans), sox_peak_db(path))
    if peak >= PEAK_LIMIT_DB:
        findings.append("%s: peak %.2f dBFS, limit %.1f" % (MUSIC, peak, PEAK_LIMIT_DB))
    interleaved = [v for frame in zip(*chans) for v in frame]
    level = music_loudness_db(interleaved, ch)
    if not MUSIC_BAND_DB[0] <= level <= MUSIC_BAND_DB[1]:
        findings.append("%s: loudness %.1f dB outside %.0f .. %.0f" % ((MUSIC, level) + MUSIC_BAND_DB))
    findings.extend(MUSIC + ": " + f for f in seam_findings(chans))
    print("%-22s %5.2f s  loudness %6.1f dB  peak %5.1f dB  %d ch" % (MUSIC, dur, level, peak, ch))
    return digest


def main(argv):
    sound_dir = argv[1] if len(argv) > 1 else os.path.join(HERE, "..", "data", "sound")
    findings = []
    digests = {}
    for name in EFFECTS + [MUSIC]:
        path = os.path.join(sound_dir, name + ".ogg")
        if not os.path.isfile(path):
            findings.append("%s: missing (%s)" % (name, path))
            continue
        digests[name] = check_music(path, findings) if name == MUSIC else check_effect(name, path, findings)
    seen = {}
    for name, digest in digests.items():
        if digest in seen:
            findings.append("%s: same samples as %s" % (name, seen[digest]))
        seen.setdefault(digest, name)
    known = set(EFFECTS) | {MUSIC}
    files = [f for f in os.listdir(sound_dir) if f.endswith(".ogg")]
    findings.extend("%s: not a sound the game uses" % f for f in sorted(files) if f[:-4] not in known)
    total = sum(os.path.getsize(os.path.join(sound_dir, f)) for f in files)
    if total > TOTAL_MAX_BYTES:
        findings.append("total size %d bytes over %d" % (total, TOTAL_MAX_BYTES))
    readme = os.path.join(sound_dir, "README.md")
    text = open(readme, encoding="utf-8").read() if os.path.isfile(readme) else ""
    findings.extend("%s: not described in README.md" % n for n in sorted(known) if "`%s`" % n not in text)
    print("%d files, %.1f KiB" % (len(files), total / 1024))
    for f in findings:
        print("FINDING: " + f)
    print("clean" if not findings else "%d finding(s)" % len(findings))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
