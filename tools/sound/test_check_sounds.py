"""Tests that tools/check-sounds.py passes the committed sounds and catches each
kind of fault when one is planted in a copy of them.

Run: python3 tools/sound/test_check_sounds.py
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOUNDS = os.path.join(ROOT, "data", "sound")
CHECK = os.path.join(ROOT, "tools", "check-sounds.py")


def sox(*args):
    subprocess.run(["sox", "-R", "-V1"] + list(args), check=True)


def rework(d, name, *effects):
    """Re-encode one clip of the fixture through sox effects."""
    path = os.path.join(d, name + ".ogg")
    tmp = os.path.join(d, "tmp.ogg")
    sox(path, tmp, *effects)
    os.replace(tmp, path)


def step_second_half(d):
    """Shift the second half of the music by a DC step, so its last sample no
    longer meets its first."""
    path = os.path.join(d, "BackGroundMusic.ogg")
    a, b = os.path.join(d, "a.wav"), os.path.join(d, "b.wav")
    sox(path, a, "trim", "0", "20")
    sox(path, b, "trim", "20", "dcshift", "0.1")
    sox(a, b, path)
    os.remove(a)
    os.remove(b)


# Each planted fault: (what it does to the fixture, findings the checker must print).
FAULTS = [
    (lambda d: os.remove(os.path.join(d, "CorrectSound.ogg")), ["CorrectSound: missing"]),
    (lambda d: shutil.copy(os.path.join(d, "BoxOpen2Sound.ogg"), os.path.join(d, "BoxOpen3Sound.ogg")),
     ["BoxOpen2Sound: same samples as BoxOpen3Sound"]),
    (lambda d: rework(d, "TitleUISound", "gain", "12"), ["TitleUISound: peak"]),
    (lambda d: rework(d, "JoinSound", "gain", "-10"), ["JoinSound: loudness"]),
    (lambda d: rework(d, "CancelSound", "pad", "0", "1.5"),
     ["CancelSound: 1.82 s, budget", "CancelSound: silence at the end"]),
    (lambda d: rework(d, "GameUISound", "pad", "0.1", "0"), ["GameUISound: starts 0.100 s late"]),
    (lambda d: rework(d, "HoukiSound", "trim", "0", "2"), ["HoukiSound: 2.00 s, budget 3.30"]),
    (lambda d: rework(d, "ObjectSetSound", "rate", "22050"), ["ObjectSetSound: 1 ch, 22050 Hz"]),
    (lambda d: rework(d, "ObjectMoveSound", "channels", "2"), ["ObjectMoveSound: 2 ch"]),
    (step_second_half, ["BackGroundMusic: loop seam jumps"]),
    (lambda d: rework(d, "BackGroundMusic", "fade", "0.5"), ["BackGroundMusic: loop seam level drops"]),
    (lambda d: shutil.copy(os.path.join(d, "BoxOpenSound.ogg"), os.path.join(d, "BoxOpen6Sound.ogg")),
     ["BoxOpen6Sound.ogg: not a sound the game uses"]),
]


def run_check(d):
    res = subprocess.run([sys.executable, CHECK, d], stdout=subprocess.PIPE, text=True)
    findings = [line[len("FINDING: "):] for line in res.stdout.splitlines() if line.startswith("FINDING: ")]
    return res.returncode, findings


class CheckSoundsTest(unittest.TestCase):
    def test_committed_sounds_are_clean(self):
        code, findings = run_check(SOUNDS)
        self.assertEqual(findings, [])
        self.assertEqual(code, 0)

    def test_every_planted_fault_is_reported_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as d:
            for f in os.listdir(SOUNDS):
                shutil.copy(os.path.join(SOUNDS, f), d)
            for plant, _ in FAULTS:
                plant(d)
            code, findings = run_check(d)
        self.assertEqual(code, 1)
        for _, expected in FAULTS:
            for e in expected:
                with self.subTest(expected=e):
                    self.assertTrue(any(f.startswith(e) for f in findings), findings)
        # Only the planted clips may be named (the loudness of a clipped,
        # shortened or doubled clip may be reported as well).
        planted = {"CorrectSound", "BoxOpen2Sound", "TitleUISound", "JoinSound", "CancelSound",
                   "GameUISound", "HoukiSound", "ObjectSetSound", "ObjectMoveSound",
                   "BackGroundMusic", "BoxOpen6Sound.ogg"}
        for f in findings:
            self.assertIn(f.split(":")[0], planted, f)


if __name__ == "__main__":
    unittest.main()
