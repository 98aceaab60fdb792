#!/usr/bin/env python3
"""Checks the game's videos in data/video: each of the three present, decodable from start to end, AV1 in IVF
(the game's own reader and dav1d play only that) at 720 x 1280 (portrait), 8-bit 4:2:0, 30 frames a second, no sound, small, exactly as long as the game shows it, not a
still and not dark; the openings' videos must come to rest at the end, because the game keeps their last frame
on screen under its texts. Prints one line per file and then the findings; exits 1 if there is any finding.

Usage: tools/check-videos.py [VIDEO_DIR] [--rebuild]
  --rebuild  also runs tools/make-videos.sh into a scratch folder and requires byte-identical files
"""

import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))

EXT = ".ivf"
FPS = "30/1"
SIZE = (720, 1280)
MAX_BYTES = 1_500_000
# name: (frames, whether the game holds the last frame on screen, why that length)
VIDEOS = {
    "Opening1": (120, True, "the opening waits 4.0 s on it, then types OP1_3 over its last frame"),
    "Opening2": (75, True, "the opening waits 2.5 s on it, then the handle rattles over its last frame"),
    "Ending": (180, False, "shown 1.0 s alone, then the illustrations and the end picture cover it by 5.6 s"),
}
MIN_LAST_LUMA = 40.0     # mean luma (16..235) of the last frame: it must not be a black frame
MOVING_DIFF = 0.3        # mean luma change from the previous frame that counts as movement
MIN_MOVING = 0.6         # share of frames that must move: a camera move, not a still
MAX_REST_DIFF = 1.0      # change into the last frame of a held video: it must have come to rest


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-show_streams", "-show_format", "-of", "json", path],
                         capture_output=True, text=True)
    if out.returncode != 0:
        return None, out.stderr.strip()
    return json.loads(out.stdout), ""


def decode(path):
    """Decodes every frame; returns (mean luma per frame, luma change per frame, error text)."""
    out = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", path, "-vf", "signalstats,metadata=print:file=-",
                          "-f", "null", "-"], capture_output=True, text=True)
    luma, diff = [], []
    for line in out.stdout.splitlines():
        m = re.match(r"lavfi\.signalstats\.(YAVG|YDIF)=([-\d.]+)", line.strip())
        if m:
            (luma if m.group(1) == "YAVG" else diff).append(float(m.group(2)))
    err = out.stderr.strip() or ("" if out.returncode == 0 else f"ffmpeg exit {out.returncode}")
    return luma, diff, err


def check_file(name, path):
    frames, held, why = VIDEOS[name]
    problems = []
    size = os.path.getsize(path)
    if size > MAX_BYTES:
        problems.append(f"{size} bytes, more than {MAX_BYTES}")
    info, err = probe(path)
    if info is None:
        return [f"cannot be read: {err}"], ""
    streams = info.get("streams", [])
    video = [s for s in streams if s.get("codec_type") == "video"]
    if len(streams) != 1 or len(video) != 1:
        problems.append(f"{len(streams)} streams ({', '.join(s.get('codec_type', '?') for s in streams)}), "
                        "wants one video stream and no sound")
    if not video:
        return problems, ""
    v = video[0]
    if info.get("format", {}).get("format_name", "") != "ivf":
        problems.append(f"container {info.get('format', {}).get('format_name')}, wants IVF")
    if v.get("codec_name") != "av1":
        problems.append(f"codec {v.get('codec_name')}, wants av1")
    if v.get("pix_fmt") != "yuv420p":
        problems.append(f"pixels {v.get('pix_fmt')}, wants yuv420p")
    if (v.get("width"), v.get("height")) != SIZE:
        problems.append(f"{v.get('width')} x {v.get('height')}, wants {SIZE[0]} x {SIZE[1]}")
    # IVF states one time base and no average, so the stated rate is the rate.
    if v.get("r_frame_rate") != FPS:
        problems.append(f"frame rate {v.get('r_frame_rate')}, wants {FPS}")
    duration = float(v.get("duration", 0))
    if abs(duration - frames / 30) > 0.5 / 30:
        problems.append(f"{duration:.3f} s, wants {frames / 30:.3f} s: {why}")
    luma, diff, err = decode(path)
    if err:
        problems.append(f"decoding fails: {err.splitlines()[0]}")
    if len(luma) != frames:
        problems.append(f"{len(luma)} frames decode, wants {frames}: {why}")
    if luma and luma[-1] < MIN_LAST_LUMA:
        problems.append(f"last frame dark (mean luma {luma[-1]:.1f}, wants {MIN_LAST_LUMA} or more)")
    if diff:
        moving = sum(1 for d in diff[1:] if d > MOVING_DIFF) / max(1, len(diff) - 1)
        if moving < MIN_MOVING:
            problems.append(f"only {moving:.0%} of frames move, wants {MIN_MOVING:.0%}: a still, not a video")
        if held and diff[-1] > MAX_REST_DIFF:
            problems.append(f"still moving into its last frame (change {diff[-1]:.2f}), which the game holds on "
                            "screen")
    summary = (f"{size} bytes, {duration:.2f} s, {len(luma)} frames, {v.get('width')}x{v.get('height')} "
               f"{v.get('codec_name')} {v.get('pix_fmt')} {v.get('r_frame_rate')}")
    return problems, summary


def sha(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def rebuild_matches(folder):
    """Runs the generator into a scratch folder; lists the files that come out different."""
    scratch = tempfile.mkdtemp(prefix="eightrooms-videos-check-")
    try:
        subprocess.run([os.path.join(ROOT, "tools", "make-videos.sh"), "--out", scratch], check=True,
                       stdout=subprocess.DEVNULL)
        return [f"{n}: a rebuild gives a different file" for n in VIDEOS
                if not os.path.exists(os.path.join(scratch, n + EXT)) or
                sha(os.path.join(scratch, n + EXT)) != sha(os.path.join(folder, n + EXT))]
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main(argv):
    rebuild = "--rebuild" in argv
    args = [a for a in argv if a != "--rebuild"]
    folder = args[0] if args else os.path.join(ROOT, "data", "video")
    for tool in ("ffprobe", "ffmpeg"):
        if not shutil.which(tool):
            print(f"{tool} is missing: run tools/install-deps.sh")
            return 1
    findings = []
    for name in VIDEOS:
        path = os.path.join(folder, name + EXT)
        if not os.path.exists(path):
            findings.append(f"{name}: missing ({path})")
            continue
        problems, summary = check_file(name, path)
        print(f"{name}: {summary}" if summary else f"{name}: unreadable")
        findings += [f"{name}: {p}" for p in problems]
    for f in sorted(os.listdir(folder)):
        if f != "README.md" and os.path.splitext(f)[0] not in VIDEOS:
            findings.append(f"{f}: not a video the game uses")
    if rebuild and not findings:
        findings += rebuild_matches(folder)
    for f in findings:
        print("FINDING " + f)
    print(f"{len(findings)} finding(s)")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
