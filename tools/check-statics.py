#!/usr/bin/env python3
"""Fails on a process-wide static of the game folders that would not go back to its start value by itself.

In src/ outside the platform and the programs (src/app), a mutable `static inline` member must be a ProcessStatic (which joins the reset list
where it is defined), or a manager's `instance` pointer (claimed in Awake and released in OnDestroy through
platform/singleton.h, so the engine's teardown clears it). Mutable variables at namespace scope are not allowed
in game files at all. Exits 1 listing every offender; `--self-test` checks that the rule catches them."""
import re
import sys
import tempfile
from pathlib import Path

MEMBER = re.compile(r"^\s*static\s+inline\s+(?!constexpr|const\b)([^=;{(]+?)\s+(\w+)\s*(=|;|\{)", re.M)
NAMESPACE_VAR = re.compile(r"^(?:static\s+)?(?!return|using|namespace|template|class|struct|enum|typedef|extern|"
                           r"constexpr|const\b|inline|#|//|\s)([A-Za-z_][\w:<>, *]*?)\s+\*?(\w+)\s*(=[^=]|;|\{)", re.M)


def offenders(root):
    out = []
    for f in sorted((root / "src").rglob("*")):
        # The platform has its own teardown; a program's main (src/app) holds what its own main loop needs.
        if f.suffix not in (".h", ".cpp") or f.relative_to(root / "src").parts[:1] in (("platform",), ("app",)):
            continue
        text = f.read_text(encoding="utf-8")
        for m in MEMBER.finditer(text):
            kind, name = m.group(1).strip(), m.group(2)
            if kind.startswith("ProcessStatic<") or (name == "instance" and kind.endswith("*")):
                continue
            out.append(f"{f.relative_to(root)}:{text[:m.start()].count(chr(10)) + 1}: static {kind} {name} "
                       "is not reset by itself: make it a ProcessStatic")
        for m in NAMESPACE_VAR.finditer(text):
            if "(" in m.group(0) or m.group(1) in ("public", "private", "protected", "case", "default"):
                continue
            out.append(f"{f.relative_to(root)}:{text[:m.start()].count(chr(10)) + 1}: {m.group(2)} is a mutable "
                       "variable at namespace scope: make it a ProcessStatic member of its class")
    return out


def self_test():
    with tempfile.TemporaryDirectory() as tmp:
        root = Path(tmp)
        (root / "src/items").mkdir(parents=True)
        (root / "src/platform").mkdir(parents=True)
        (root / "src/items/a.h").write_text(
            "struct A {\n  static inline bool forgotten = false;\n  static inline ProcessStatic<bool> kept{false};\n"
            "  static inline A* instance = nullptr;\n  static inline constexpr int kMax = 3;\n"
            "  static inline std::vector<int> alsoForgotten;\n};\n")
        (root / "src/items/b.cpp").write_text(
            "namespace er {\nnamespace {\nint g_count = 0;\nconst int kLimit = 4;\nvoid f() {}\n}\n}\n")
        (root / "src/platform/c.cpp").write_text("bool g_pressed = false;\n")
        found = offenders(root)
        want = ["src/items/a.h:2:", "src/items/a.h:6:", "src/items/b.cpp:3:"]
        missed = [w for w in want if not any(f.startswith(w) for f in found)]
        if missed or len(found) != len(want):
            print("the statics rule missed", missed, "or found more:", found)
            return 1
    print("the statics rule catches a plain static member, a static container and a namespace variable")
    return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    found = offenders(Path(__file__).resolve().parent.parent)
    for f in found:
        print(f)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
