#!/usr/bin/env python3
"""Makes the game's videos: draws every frame of every reel (reels.py) as SVG, rasterises the frames with the
game's own SVG loader (svgpng) and encodes each reel with ffmpeg to AV1 in IVF, with fixed settings and a single
encoder thread so the same files come out on every run.

usage: build.py --svgpng PATH [--out DIR] [--frames DIR] [--jobs N] [NAME ...]
  NAME      only these reels (Opening1, Opening2, Ending)
  --frames  keep the PNG frames there (one folder per shot) instead of in a scratch folder
"""

import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from film import FPS  # noqa: E402
import reels  # noqa: E402

# AV1 (libaom, 8-bit 4:2:0) in IVF: the game decodes it with dav1d, whose licence lets it ship anywhere. Fixed
# quality, a key frame every 2 s, one thread and no tiles, so the encoder makes the same decisions on every run.
ENCODE = ["-c:v", "libaom-av1", "-crf", "30", "-b:v", "0", "-cpu-used", "4", "-g", "60", "-keyint_min", "60",
          "-threads", "1", "-row-mt", "0", "-tiles", "1x1", "-lag-in-frames", "19", "-pix_fmt", "yuv420p",
          "-flags:v", "+bitexact", "-fflags", "+bitexact", "-map_metadata", "-1", "-an", "-f", "ivf"]


def render_shot(reel, k, shot, folder, svgpng, pool):
    """Writes the shot's SVG frames and queues their rasterisation; returns the pending jobs."""
    d = os.path.join(folder, f"{k}_{shot.name}")
    os.makedirs(d, exist_ok=True)
    jobs = []
    for i in range(shot.frames):
        svg = os.path.join(d, f"{i:04d}.svg")
        with open(svg, "w") as f:
            f.write(shot.draw(i))
        jobs.append(pool.submit(_raster, svgpng, svg))
    return d, jobs


def _raster(svgpng, svg):
    png = svg[:-4] + ".png"
    subprocess.run([svgpng, svg, png], check=True)
    os.remove(svg)
    return png


def encode(reel, dirs, dest):
    """Joins the shots' frame sequences with their cross-fades and encodes the result."""
    cmd = ["ffmpeg", "-nostdin", "-y", "-v", "error"]
    for d in dirs:
        cmd += ["-framerate", str(FPS), "-i", os.path.join(d, "%04d.png")]
    graph = [f"[{k}:v]format=gbrp,setsar=1[s{k}]" for k in range(len(dirs))]
    last, length = "s0", reel.shots[0].frames
    for k, fade in enumerate(reel.fades):
        out = f"x{k + 1}"
        graph.append(f"[{last}][s{k + 1}]xfade=transition=fade:duration={fade / FPS:.6f}:"
                     f"offset={(length - fade) / FPS:.6f}[{out}]")
        last, length = out, length - fade + reel.shots[k + 1].frames
    graph.append(f"[{last}]format=yuv420p[v]")
    tmp = dest + ".part.ivf"
    cmd += ["-filter_complex", ";".join(graph), "-map", "[v]", "-frames:v", str(reel.frames)] + ENCODE + [tmp]
    subprocess.run(cmd, check=True)
    os.replace(tmp, dest)


def main():
    ap = argparse.ArgumentParser(description="Make the game's videos.")
    ap.add_argument("names", nargs="*")
    ap.add_argument("--svgpng", required=True)
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "data", "video"))
    ap.add_argument("--frames")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    a = ap.parse_args()
    known = {r.name for r in reels.REELS}
    for n in a.names:
        if n not in known:
            sys.exit(f"no reel named {n!r} (known: {', '.join(sorted(known))})")
    os.makedirs(a.out, exist_ok=True)
    scratch = a.frames or tempfile.mkdtemp(prefix="eightrooms-video-")
    try:
        with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
            for reel in reels.REELS:
                if a.names and reel.name not in a.names:
                    continue
                folder = os.path.join(scratch, reel.name)
                shutil.rmtree(folder, ignore_errors=True)
                dirs, jobs = [], []
                for k, shot in enumerate(reel.shots):
                    d, j = render_shot(reel, k, shot, folder, a.svgpng, pool)
                    dirs.append(d)
                    jobs += j
                for j in jobs:
                    j.result()
                dest = os.path.normpath(os.path.join(a.out, reel.name + ".ivf"))
                encode(reel, dirs, dest)
                print(f"{dest}: {reel.frames} frames, {reel.frames / FPS:.2f} s, {os.path.getsize(dest)} bytes")
    finally:
        if not a.frames:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
