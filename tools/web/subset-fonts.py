#!/usr/bin/python3
"""Subsets the game's font to the characters its texts and scenes use, one face per language region.

usage: subset-fonts.py DATA_DIR FONT_COLLECTION OUT_DIR

Writes OUT_DIR/game-JP.otf, -KR, -SC, -TC (the regional faces of the collection, as the desktop picks them)
and OUT_DIR/characters.txt; a face is made again only when the character set or the collection changed.
"""
import hashlib
import json
import os
import pathlib
import re
import subprocess
import sys

# The collection's face index of each region (Noto Sans CJK Regular).
REGIONS = {"JP": 0, "KR": 1, "SC": 2, "TC": 3}


# A JSON string literal; scene files may hold comments, which the game's reader skips, so they are not parsed whole.
STRING = re.compile(r'"(?:[^"\\]|\\.)*"')


def po_strings(path):
    """Every quoted string of a PO file (msgid, msgstr, msgctxt and their continuation lines), unescaped."""
    out = []
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if line.startswith("#") or '"' not in line:
            continue
        quoted = line[line.index('"'):]
        try:
            out.append(json.loads(quoted))
        except json.JSONDecodeError:
            sys.exit(f"subset-fonts.py: {path}: cannot read the string {quoted!r}")
    return out


def characters(data):
    found = []
    for po in sorted(data.glob("text/**/*.po")):
        found += po_strings(po)
    for scene in sorted(data.glob("scenes/*.json")):
        found += [json.loads(m) for m in STRING.findall(scene.read_text(encoding="utf-8"))]
    chars = set("".join(found))
    # What a player may type into the bug report besides: printable ASCII and Latin-1, the kana.
    chars |= {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    chars |= {chr(c) for c in range(0x3000, 0x3100)} | {chr(c) for c in range(0xFF01, 0xFF5F)}
    return "".join(sorted(c for c in chars if c >= " "))


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    data, collection, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    if not collection.is_file():
        sys.exit(f"subset-fonts.py: {collection} is missing (Debian package fonts-noto-cjk)")
    out.mkdir(parents=True, exist_ok=True)
    chars = characters(data)
    stat = collection.stat()
    key = hashlib.sha256(f"{chars}|{collection}|{stat.st_size}|{stat.st_mtime_ns}".encode()).hexdigest()
    listing = out / "characters.txt"
    listing.write_text(chars, encoding="utf-8")
    for region, index in REGIONS.items():
        face = out / f"game-{region}.otf"
        stamp = out / f".game-{region}.key"
        if face.exists() and stamp.exists() and stamp.read_text() == key:
            continue
        # pyftsubset, run as the module it is (Debian's python3-fonttools installs no command for it).
        subprocess.run([sys.executable, "-m", "fontTools.subset", str(collection), f"--font-number={index}", f"--text-file={listing}",
                        f"--output-file={face}", "--layout-features=*", "--no-hinting", "--desubroutinize"],
                       check=True)
        stamp.write_text(key)
    print(f"{len(chars)} characters, {len(REGIONS)} faces in {out}")


if __name__ == "__main__":
    main()
