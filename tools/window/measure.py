#!/usr/bin/env python3
"""Measures the window: time from start to the first drawn frame, CPU time per frame on an idle view, and peak
memory after visiting every view of the stage with a full-size picture of its own on each.

Run from the project root after building: tools/window/measure.py [--build build] [--runs 5]
Uses xvfb-run when no display is set. The stage's views get generated 1080 x 1440 pictures in a scratch copy of
data/, so texture memory is measured as with real art (the spine's placeholder art may be missing).
"""
import argparse
import json
import os
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "scenes"))
import scene_parts  # noqa: E402


def png(path, w, h, rgb):
    # A vertical gradient, so every picture is a full-size texture of its own.
    rows = []
    for y in range(h):
        k = 0.6 + 0.4 * y / h
        rows.append(b"\x00" + bytes(int(c * k) for c in rgb) * w)

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(b"".join(rows), 1)) + chunk(b"IEND", b""))


def run(cmd, env):
    out = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=600)
    if out.returncode != 0:
        sys.exit(f"{' '.join(cmd)} failed ({out.returncode}):\n{out.stdout}\n{out.stderr}")
    return out.stdout


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()
    exe = os.path.join(args.build, "eightrooms")
    if not os.path.exists(exe):
        sys.exit(f"{exe} is not built")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    prefix = [] if env.get("DISPLAY") else ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"]

    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, "data")
        shutil.copytree("data", data)
        os.makedirs(os.path.join(data, "art", "measure"), exist_ok=True)
        scene_file = os.path.join(data, "scenes", "Stage1Scene.json")
        with open(scene_file, encoding="utf-8") as f:
            scene = json.loads(re.sub(r"^//.*$", "", f.read(), flags=re.M))
        views = list(scene_parts.views())
        panel = next(o for o in scene["objects"] if o["name"] == "ParentPanel")
        for i, v in enumerate(views):
            pic = f"art/measure/{v}.png"
            png(os.path.join(data, pic), 1080, 1440, ((i * 53) % 200 + 40, (i * 97) % 200 + 40, (i * 31) % 200 + 40))
            next(c for c in panel["children"] if c["name"] == f"View_{v}")["image"] = {"file": pic}
        with open(scene_file, "w", encoding="utf-8") as f:
            json.dump(scene, f)

        base = prefix + [exe, "--data", data, "--scene", "Stage1Scene", "--mute", "--measure", "--window", "540x960",
                         "--screenshot-dir", tmp]
        quick = os.path.join(tmp, "quick.sim")
        with open(quick, "w") as f:
            f.write("frames 1\n")
        firsts = []
        for _ in range(args.runs):
            m = re.search(r"first frame: ([\d.]+) ms after process start", run(base + ["--script", quick], env))
            firsts.append(float(m.group(1)))

        tour = os.path.join(tmp, "tour.sim")
        with open(tour, "w") as f:
            f.write("wait 3\n")  # the stage's start-up fades are over
            for v in views:
                f.write(f"goto {v}\nframes 2\n")
            f.write("goto 1_1\nframes 2\nidle 300\nidle 300 redraw\n")
        out = run(base + ["--script", tour], env)
        idle = float(re.search(r"idle: ([\d.]+) ms CPU per frame", out).group(1))
        redrawn = float(re.search(r"idle redrawn: ([\d.]+) ms CPU per frame", out).group(1))
        peak = re.search(r"peak memory: ([\d.]+) MB; textures: (\d+) \(([\d.]+) MB\)", out)

    print(f"first drawn frame: median {statistics.median(firsts):.0f} ms after process start "
          f"(runs: {', '.join(f'{x:.0f}' for x in firsts)}; goal < 300 ms)")
    print(f"idle view: {idle:.3f} ms CPU per frame at 60 frames a second (goal < 2 ms); "
          f"{redrawn:.3f} ms when every frame is drawn anyway")
    print(f"after visiting all {len(views)} views: peak memory {float(peak.group(1)):.0f} MB "
          f"(goal < 256 MB); {peak.group(2)} textures kept, {float(peak.group(3)):.0f} MB")


if __name__ == "__main__":
    main()
