#!/usr/bin/env python3
"""Lists every text-table key that one language lacks while another has it, in data/text/<lang>/<Table>.po.

A key is an entry's msgctxt. An entry whose msgstr is empty counts as lacking: the game would show nothing.
Exits 1 when anything is lacking, 2 when no table is found, 0 otherwise."""
import ast
import sys
from pathlib import Path


def read_po(path):
    """Returns {key: msgstr} for the entries of one PO file (header and obsolete entries left out)."""
    entries, entry, field = {}, {}, None

    def finish():
        if "msgctxt" in entry:
            entries[entry["msgctxt"]] = entry.get("msgstr", "")
        entry.clear()

    for raw in path.read_text(encoding="utf-8").splitlines():
        line = raw.strip()
        if not line or line.startswith("#"):
            if not line:
                finish()
                field = None
            continue
        if line.startswith('"'):
            if field:
                entry[field] = entry.get(field, "") + ast.literal_eval(line)
            continue
        word, _, rest = line.partition(" ")
        if word == "msgctxt" and entry:
            finish()
        field = "msgstr" if word.startswith("msgstr") else word
        # a plural entry's first form stands for the entry
        if word.startswith("msgstr[") and not word.startswith("msgstr[0]"):
            field = None
            continue
        entry[field] = ast.literal_eval(rest)
    finish()
    return entries


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data" / "text"
    langs = sorted(p.name for p in root.iterdir() if p.is_dir()) if root.is_dir() else []
    tables = sorted({f.stem for lang in langs for f in (root / lang).glob("*.po")})
    if not tables:
        print(f"{root}: no text tables found")
        return 2
    lacking = 0
    for table in tables:
        found = {}
        for lang in langs:
            path = root / lang / f"{table}.po"
            found[lang] = read_po(path) if path.exists() else None
        every = []
        for entries in found.values():
            every += [k for k in (entries or {}) if k not in every]
        for lang in langs:
            entries = found[lang]
            if entries is None:
                print(f"{lang}/{table}.po: file missing ({len(every)} keys)")
                lacking += len(every)
                continue
            for key in every:
                if key not in entries:
                    print(f"{lang}/{table}.po: missing {key}")
                    lacking += 1
                elif entries[key] == "":
                    print(f"{lang}/{table}.po: empty {key}")
                    lacking += 1
    summary = f"{len(langs)} languages, {len(tables)} tables"
    print(f"{summary}: {lacking} key(s) lacking" if lacking else f"{summary}: every key present in every language")
    return 1 if lacking else 0


if __name__ == "__main__":
    sys.exit(main())
