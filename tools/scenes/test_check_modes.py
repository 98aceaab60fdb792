#!/usr/bin/env python3
"""The scene generators' --check modes: a scene as its generator makes it passes, one changed by a byte fails,
naming the file. Runs on a copy of data/ whose scenes are copied and everything else linked.

usage: test_check_modes.py CHECKER   (CHECKER: eightrooms-check, which lists the registered component types)"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(os.path.dirname(HERE)), "data")


def copy_of_data(tmp):
    for entry in os.listdir(DATA):
        if entry != "scenes":
            os.symlink(os.path.join(DATA, entry), os.path.join(tmp, entry))
    shutil.copytree(os.path.join(DATA, "scenes"), os.path.join(tmp, "scenes"))


def run(args):
    r = subprocess.run([sys.executable] + args, capture_output=True, text=True)
    return r.returncode, r.stderr


def main(argv):
    checker = argv[0]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        copy_of_data(tmp)
        scenes = os.path.join(tmp, "scenes")
        generators = [
            ("Stage1Scene", ["stage.py", "--check", "--checker", checker, os.path.join(scenes, "Stage1Scene.json")]),
            # The license scene lists the package versions of the machine that wrote it, so it is left out.
            ("TitleScene", ["flow_scenes.py", "--check", "--only", "TitleScene", scenes]),
            ("OpeningScene", ["story_scenes.py", "--check", tmp]),
            ("EndingScene", ["story_scenes.py", "--check", tmp]),
        ]
        for scene, args in generators:
            args = [os.path.join(HERE, args[0])] + args[1:]
            code, err = run(args)
            if code != 0:
                failures.append(f"{scene}: the scene as generated fails the check: {err.strip()}")
                continue
            path = os.path.join(scenes, scene + ".json")
            with open(path, encoding="utf-8") as f:
                good = f.read()
            with open(path, "w", encoding="utf-8") as f:
                f.write(good.replace('"active": false', '"active": true', 1))
            code, err = run(args)
            if code != 1 or scene + ".json" not in err:
                failures.append(f"{scene}: a changed scene passed the check (exit {code}): {err.strip()}")
            with open(path, "w", encoding="utf-8") as f:
                f.write(good)
    for f in failures:
        print(f)
    print("every generator's check passes its own scene and catches a changed one" if not failures else "")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
