"""Tests that tools/check-videos.py passes the committed videos and catches each kind of fault when one is planted
in a copy of them.

Run: python3 tools/video/test_check_videos.py
"""

import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
VIDEOS = os.path.join(ROOT, "data", "video")
CHECK = os.path.join(ROOT, "tools", "check-videos.py")


def remake(d, name, *args, inputs=()):
    """Re-encode one video of the fixture with extra ffmpeg arguments (filters, encoder settings)."""
    src = os.path.join(d, name + ".ivf")
    tmp = os.path.join(d, "tmp.ivf")
    cmd = ["ffmpeg", "-nostdin", "-v", "error", "-y", "-i", src]
    for i in inputs:
        cmd += ["-i", i] if isinstance(i, str) else list(i)
    # SVT-AV1 at its fastest preset: the planted faults are about the stream, not its quality.
    av1 = ["-c:v", "libsvtav1", "-preset", "12", "-pix_fmt", "yuv420p"]
    has_codec = "-c:v" in args
    has_format = "-f" in args
    subprocess.run(cmd + list(args) + ([] if has_codec else av1) + ([] if has_format else ["-f", "ivf"]) + [tmp],
                   check=True)
    os.replace(tmp, src)


def truncate(d, name):
    path = os.path.join(d, name + ".ivf")
    with open(path, "rb") as f:
        data = f.read()
    with open(path, "wb") as f:
        f.write(data[:len(data) // 2])


# Each planted fault: (what it does to the fixture, patterns of findings the checker must print).
FAULTS = [
    (lambda d: os.remove(os.path.join(d, "Opening1.ivf")), ["Opening1: missing"]),
    (lambda d: remake(d, "Opening2", "-t", "2.0"), [r"Opening2: 2\.000 s, wants 2\.500 s", r"Opening2: 60 frames decode, wants 75"]),
    (lambda d: remake(d, "Ending", "-vf", "fps=25"), [r"Ending: frame rate 25/1"]),
    (lambda d: remake(d, "Opening1", "-vf", "scale=1280:720"), ["Opening1: 1280 x 720, wants 720 x 1280"]),
    (lambda d: remake(d, "Opening2", "-map", "0:v", "-map", "1:a", "-shortest", "-c:a", "libopus", "-f", "webm",
                      inputs=[("-f", "lavfi", "-i", "sine=frequency=440:duration=3")]),
     [r"Opening2: 2 streams \(video, audio\)", "Opening2: container matroska,webm, wants IVF"]),
    (lambda d: remake(d, "Ending", "-vf", "select='eq(n\\,0)',loop=179:1:0,setpts=N/30/TB", "-r", "30"),
     [r"Ending: only \d% of frames move"]),
    (lambda d: remake(d, "Opening1", "-filter_complex",
                      "[0:v]split[a][b];[a]trim=start_frame=40,setpts=PTS-STARTPTS[p];"
                      "[b]trim=end_frame=40,setpts=PTS-STARTPTS[q];[p][q]concat=n=2:v=1[v]", "-map", "[v]"),
     ["Opening1: still moving into its last frame"]),
    (lambda d: remake(d, "Opening2", "-vf", "fade=t=out:st=2.1:d=0.3"), ["Opening2: last frame dark"]),
    (lambda d: remake(d, "Ending", "-c:v", "libsvtav1", "-preset", "12", "-qp", "1", "-pix_fmt", "yuv420p"),
     [r"Ending: \d+ bytes, more than 1500000"]),
    (lambda d: truncate(d, "Opening2"), [r"Opening2: (cannot be read|decoding fails|\d+ frames decode, wants 75)"]),
    (lambda d: remake(d, "Opening2", "-c:v", "libvpx-vp9", "-deadline", "realtime", "-pix_fmt", "yuv420p"),
     ["Opening2: codec vp9, wants av1"]),
    (lambda d: shutil.copy(os.path.join(d, "Ending.ivf"), os.path.join(d, "Ending2.ivf")),
     ["Ending2.ivf: not a video the game uses"]),
]


def run_check(d):
    out = subprocess.run([sys.executable, CHECK, d], capture_output=True, text=True)
    return out.returncode, out.stdout


def planted(plant):
    """Runs the checker on a copy of the videos with one fault planted."""
    d = tempfile.mkdtemp(prefix="eightrooms-videos-fault-")
    try:
        for f in os.listdir(VIDEOS):
            shutil.copy(os.path.join(VIDEOS, f), d)
        plant(d)
        return run_check(d)
    finally:
        shutil.rmtree(d, ignore_errors=True)


class CheckVideosTest(unittest.TestCase):
    def test_committed_videos_pass(self):
        rc, out = run_check(VIDEOS)
        self.assertEqual(rc, 0, out)
        self.assertIn("0 finding(s)", out)

    def test_each_planted_fault_is_reported(self):
        # the faults are planted and checked side by side; each has its own copy of the videos
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
            results = list(pool.map(planted, [plant for plant, _ in FAULTS]))
        for (_, expected), (rc, out) in zip(FAULTS, results):
            with self.subTest(expected=expected[0]):
                self.assertEqual(rc, 1, out)
                findings = [line for line in out.splitlines() if line.startswith("FINDING ")]
                for e in expected:
                    self.assertTrue(any(re.search(e, line) for line in findings), f"no finding like {e!r} in:\n{out}")

if __name__ == "__main__":
    unittest.main()
