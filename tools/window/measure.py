#!/usr/bin/env python3
"""Measures the window as a player meets it, against a bare SDL2 program measured in the same run.

Run from the project root after building: tools/window/measure.py [--build build] [--runs 5]
Under one X server (Xvfb when no display is set) it runs, in turns:
- the bare program (eightrooms-bare): a window, one PNG (a screenshot of the title) and one font, presented;
  then idle; then full-screen frames drawn at 60 a second;
- the game as a player starts it, on a fresh store: the title with its real art. Figures: start to the first
  drawn frame, start to the first complete frame (the game running, every picture there), idle CPU at the title.
Start times are taken on the monotonic clock from just before each process is started, so both programs pay
the same process start. Each figure is printed with the bare program's as its baseline and their ratio (the
median of the ratios of the paired runs: the machine is shared and its speed drifts).
Then one walk through the stage in the window: every first visit to a view, the CPU time of frames drawn on
every frame, and the peak memory after all views.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run(cmd, env, timeout=900):
    out = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=timeout)
    if out.returncode != 0:
        sys.exit(f"{' '.join(cmd)} failed ({out.returncode}):\n{out.stdout}\n{out.stderr}")
    return out.stdout


def timed(cmd, env):
    # The process's own clock readings are on the same monotonic clock as ours.
    t0 = time.monotonic() * 1000
    return t0, run(cmd, env)


def num(pattern, text):
    m = re.search(pattern, text)
    if not m:
        sys.exit(f"no '{pattern}' in:\n{text}")
    return float(m.group(1))


def game_font():
    out = subprocess.run(["fc-match", "-f", "%{file}", "Noto Sans CJK JP:lang=ja"], capture_output=True, text=True)
    font = out.stdout.strip()
    if not font or not os.path.exists(font):
        sys.exit("fontconfig finds no font for the bare program")
    return font


def row(name, game, bare, ratios, unit, goal):
    print(f"{name}: {statistics.median(game):.1f} {unit} against the bare program's {statistics.median(bare):.1f} "
          f"{unit}: {statistics.median(ratios):.2f} x (runs: {', '.join(f'{r:.2f}' for r in ratios)}; goal <= {goal} x)")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--dwell", type=int, default=12, help="frames the walk stays on each view")
    args = ap.parse_args()
    exe, bare = os.path.join(args.build, "eightrooms"), os.path.join(args.build, "eightrooms-bare")
    for e in (exe, bare):
        if not os.path.exists(e):
            sys.exit(f"{e} is not built")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    if not env.get("DISPLAY") and not env.get("ER_MEASURE_INNER"):
        # One X server for every run, so no run pays for starting one.
        sys.exit(subprocess.call(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable] + sys.argv,
                                 env=dict(env, ER_MEASURE_INNER="1")))
    size = "540x960"
    with tempfile.TemporaryDirectory() as tmp:
        shot = os.path.join(tmp, "title.sim")
        with open(shot, "w") as f:
            f.write("frames 2\nshot title\n")
        run([exe, "--scene", "TitleScene", "--mute", "--window", size, "--screenshot-dir", tmp, "--script", shot], env)
        png, font = os.path.join(tmp, "title.png"), game_font()

        first, complete, idle, frame = ([], [], []), ([], [], []), ([], [], []), []
        frames_at = []
        for i in range(args.runs):
            t0, out = timed([bare, "--png", png, "--font", font, "--window", size, "--idle", "3", "--frames", "120"], env)
            b_first, b_idle = num(r"first frame: ([\d.]+)", out) - t0, num(r"idle: ([\d.]+)", out)
            frame.append(num(r"full-screen frame: ([\d.]+)", out))
            store = os.path.join(tmp, f"store{i}.sqlite")
            t0, out = timed([exe, "--scene", "TitleScene", "--mute", "--window", size, "--store", store, "--measure", "4"], env)
            g_first = num(r"first frame: ([\d.]+)", out) - t0
            g_complete = num(r"complete frame: ([\d.]+)", out) - t0
            frames_at.append(int(num(r"complete frame: [\d.]+ ms on the monotonic clock, game frame (\d+)", out)))
            g_idle = num(r"idle: ([\d.]+)", out)
            for fig, g, b in ((first, g_first, b_first), (complete, g_complete, b_first), (idle, g_idle, b_idle)):
                fig[0].append(g)
                fig[1].append(b)
                fig[2].append(g / b)
        row("start to the first drawn frame", *first, "ms", 1.15)
        row("start to the complete title", *complete, "ms", 1.2)
        print(f"  the complete title is game frame {', '.join(map(str, frames_at))} of each run (1: the first)")
        row("idle CPU at the title", *idle, "ms a second", 1.5)

        tour = os.path.join(tmp, "tour.sim")
        with open(tour, "w") as f:
            f.write("start Stage1Scene\nwait 3\n")  # the stage's start-up fades are over
            # Back on the first view, once the pictures asked for ahead are in, every frame drawn for five seconds.
            f.write(f"walk-views {args.dwell}\ngoto 1_1\nidle 60\nidle 300 redraw\n")
        out = run([exe, "--mute", "--measure", "--window", size, "--screenshot-dir", tmp, "--script", tour], env)
        visits = re.search(r"first visits: (\d+) views; first frame median ([\d.]+) ms, max ([\d.]+) ms; "
                           r"frames over 16.7 ms: (\d+); frames drawn with a picture missing: (\d+)"
                           r"(?:; pictures read: (\d+), of them again: (\d+))?", out)
        redrawn = num(r"idle redrawn: ([\d.]+) ms CPU per frame", out)
        peak = re.search(r"peak memory: ([\d.]+) MB; textures: (\d+) \(([\d.]+) MB\)", out)
        base = statistics.median(frame)
        print(f"every frame drawn (the stage, drawn each frame): {redrawn:.2f} ms CPU against a bare full-screen "
              f"frame's {base:.2f} ms: {redrawn / base:.2f} x (goal <= 1.3 x)")
        print(f"first visits: {visits.group(1)} views; the first frame on a view: median {visits.group(2)} ms, "
              f"max {visits.group(3)} ms (goal <= 8 ms); frames over 16.7 ms: {visits.group(4)} (goal 0); "
              f"frames drawn while a picture was still being read: {visits.group(5)}"
              + (f"; pictures read {visits.group(6)}, {visits.group(7)} of them again after being dropped"
                 if visits.group(6) else ""))
        print(f"after visiting every view: peak memory {float(peak.group(1)):.0f} MB (goal <= 150 MB); "
              f"{peak.group(2)} textures kept, {float(peak.group(3)):.0f} MB")


if __name__ == "__main__":
    main()
