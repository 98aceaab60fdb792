#!/usr/bin/env python3
"""Fails on any #include in src/, bench/ or fuzz/ that points up the layer order of docs/architecture.md.

Each folder of src/ is a layer; a file may include its own layer and the layers below it, never one above or
a peer of the same rank. The window backend (src/platform/window) is used by the window program only.
Exits 1 listing every upward include, 0 when there is none. `--self-test` checks that the rule catches faults."""
import re
import sys
import tempfile
from pathlib import Path

# Layer ranks, lowest first. Folders of one rank are peers and may not include each other.
RANKS = {
    "platform": 0,
    "platform/ads": 0,
    "platform/window": 1,
    "platform/web": 1.5,  # the browser's transports; its fonts come through the window's font lookup
    "sound": 2,
    "language": 3,
    "core": 4,
    "text": 5,
    "ads": 6,
    "items": 7, "locks": 7, "hints": 7, "menus": 7,
    "flow": 8,
    "game": 9,
    "check": 10,
    "sim": 11,
    "app": 12,
}
# Beside src/: the benchmarks and fuzzers may use any layer; of them only the benchmarks use the window backend
# (its draw list, picture worker and texture cache are measured there).
OUTSIDE = {"bench": 11.5, "fuzz": 11.5}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(rel):
    """The layer of a path relative to src/ (the longest folder prefix that has a rank)."""
    parts = Path(rel).parts[:-1]
    for n in range(len(parts), 0, -1):
        name = "/".join(parts[:n])
        if name in RANKS:
            return name
    return None


def target_layer(root, source, included):
    """The layer an include names: relative to the including file first, then to src/."""
    local = (source.parent / included).resolve()
    src = (root / "src").resolve()
    if local.is_file() and src in local.parents:
        return layer_of(local.relative_to(src))
    if (src / included).is_file():
        return layer_of(Path(included))
    return None  # a system or third-party header


def upward_includes(root):
    faults = []
    files = [p for d in ("src", "bench", "fuzz") for p in sorted((root / d).rglob("*")) if p.suffix in (".h", ".cpp")]
    for f in files:
        top = f.relative_to(root).parts[0]
        if top == "src":
            here = layer_of(f.relative_to(root / "src"))
            rank = RANKS.get(here)
        else:
            here, rank = top, OUTSIDE[top]
        if rank is None:
            faults.append(f"{f.relative_to(root)}: the folder has no place in the layer order")
            continue
        for m in INCLUDE.finditer(f.read_text(encoding="utf-8")):
            there = target_layer(root, f, m.group(1))
            if there is None or there == here:
                continue
            up = RANKS[there] > rank or (RANKS[there] == rank and here != there and not {here, there} <= {"platform", "platform/ads"})
            window_misuse = there == "platform/window" and here not in ("app", "bench", "platform/web")
            if up or window_misuse:
                line = f.read_text(encoding="utf-8")[: m.start()].count("\n") + 1
                faults.append(f"{f.relative_to(root)}:{line}: {here} includes \"{m.group(1)}\" of {there}, which is not below it")
    return faults


def self_test():
    with tempfile.TemporaryDirectory() as tmp:
        root = Path(tmp)
        for rel, text in {
            "src/platform/engine.h": "#pragma once\n",
            "src/platform/engine.cpp": '#include "engine.h"\n#include "core/gate.h"\n',
            "src/core/gate.h": '#include "platform/engine.h"\n',
            "src/items/use.cpp": '#include "locks/judge.h"\n#include <vector>\n',
            "src/locks/judge.h": '#include "core/gate.h"\n',
            "src/text/writer.cpp": '#include "platform/window/painter.h"\n',
            "src/platform/window/painter.h": "#pragma once\n",
            "bench/b.cpp": '#include "app/x.h"\n',
            "src/app/x.h": '#include "items/use.cpp"\n',
        }.items():
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text(text)
        faults = upward_includes(root)
        expected = ["src/platform/engine.cpp:2", "src/items/use.cpp:1", "src/text/writer.cpp:1", "bench/b.cpp:1"]
        missing = [e for e in expected if not any(f.startswith(e + ":") for f in faults)]
        if missing or len(faults) != len(expected):
            print("the layer rule missed", missing, "or found more:", faults)
            return 1
    print("the layer rule catches an upward include, a peer include and the window backend outside the app")
    return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = Path(__file__).resolve().parent.parent
    faults = upward_includes(root)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
