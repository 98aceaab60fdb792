#!/usr/bin/env python3
"""The licences of everything the game's programs link, read from the machine itself: `ldd` of each program,
the Debian package of each library (`dpkg -S`) and the package's copyright file (/usr/share/doc/<package>/
copyright), plus the libraries the build makes from Debian's sources and links statically.

    link_licenses.py --check PROGRAM...            exits 1 if a GPL library is linked or a library is unreviewed
    link_licenses.py --markdown FILE PROGRAM...    writes docs/licenses.md
    link_licenses.py --docs FILE PROGRAM...        exits 1 if FILE does not list exactly the linked packages, or
                                                   the license scene misses a library a program links itself

A library is refused when its soname is on the deny list (GPL code, or LGPL code built with GPL parts, whatever
its copyright file says), or when the licence its copyright file gives it is GPL with no non-GPL alternative.
Every package must be in REVIEWED, which says which part of its copyright file covers the library.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "scenes"))

# Sonames refused outright: GPL libraries, and libraries Debian builds with GPL parts (FFmpeg with --enable-gpl).
DENY = re.compile(r"^lib(readline|history|gettextpo|gettextlib|gettextsrc|jbig|jbig85|avcodec|avformat|avutil|"
                  r"avfilter|avdevice|swscale|swresample|postproc|fluidsynth|x264|x265|xvidcore|mad|a52|dvdcss|"
                  r"faad|gpl)\b")

# How each package's copyright file covers its library:
#   ("files", PATTERN): the DEP-5 stanza whose Files field holds PATTERN ("*" for the whole package);
#   ("text", PHRASE):   a free-form file, which must state PHRASE (the licence of the library);
#   ("review", WHY):    the file gives the whole package a GPL licence that does not cover the library; WHY
#                       says what does, and docs/licenses.md prints it.
# The second item of each row is the licence as docs/licenses.md names it.
REVIEWED = {
    "libasan8": ("GPL 3 with the GCC Runtime Library Exception", ("text", "GCC RUNTIME LIBRARY EXCEPTION")),
    "libasound2": ("LGPL 2.1 or later", ("files", "*")),
    "libasyncns0": ("LGPL 2.1 or later", ("files", "*")),
    "libbenchmark1debian": ("Apache 2.0", ("files", "*")),
    "libbrotli1": ("MIT", ("files", "*")),
    "libbsd0": ("BSD-style and ISC (per file)", ("text", "Files:\n *")),
    "libc6": ("LGPL 2.1 or later", ("text", "GNU Lesser General Public")),
    "libcap2": ("BSD 3-clause or GPL 2", ("files", "*")),
    "libcom-err2": ("MIT-style (com_err)", ("review", "Debian's file lists all of e2fsprogs as GPL-2 for simplicity; "
                                            "com_err's own sources (lib/et) carry the MIT Student Information "
                                            "Processing Board's permission notice, and libcom-err2 ships only them")),
    "libcurl4": ("curl licence (MIT-style)", ("files", "*")),
    "libdav1d6": ("BSD 2-clause", ("files", "*")),
    "libdbus-1-3": ("GPL 2 or later, or AFL 2.1", ("files", "*")),
    "libdecor-0-0": ("MIT", ("files", "*")),
    "libdrm2": ("MIT", ("text", "Permission is hereby granted")),
    "libexpat1": ("MIT", ("files", "*")),
    "libffi8": ("MIT", ("files", "*")),
    "libflac12": ("BSD 3-clause (libFLAC)", ("files", "src/libFLAC/*")),
    "libfontconfig1": ("MIT-style", ("text", "Permission to use, copy, modify, distribute, and sell")),
    "libfreetype6": ("FreeType licence", ("files", "*")),
    "libgbm1": ("MIT", ("files", "*")),
    "libgcc-s1": ("GPL 3 with the GCC Runtime Library Exception",
                  ("text", "GCC RUNTIME LIBRARY EXCEPTION")),
    "libgcrypt20": ("LGPL 2.1 or later", ("text", "GNU Lesser General Public")),
    "libglib2.0-0": ("LGPL 2.1 or later", ("files", "*")),
    "libgmp10": ("LGPL 3 or later, or GPL 2 or later", ("files", "*")),
    "libgnutls30": ("LGPL 2.1 or later", ("text", "The main library is licensed under GNU Lesser")),
    "libgpg-error0": ("LGPL 2.1 or later", ("files", "*")),
    "libgraphite2-3": ("LGPL 2.1 or later, or MPL 1.1", ("files", "*")),
    "libgssapi-krb5-2": ("MIT (Kerberos)", ("text", "Permission to use, copy, modify, and")),
    "libharfbuzz0b": ("MIT", ("files", "*")),
    "libhogweed6": ("LGPL 3 or later, or GPL 2 or later", ("files", "*")),
    "libidn2-0": ("LGPL 3 or later, or GPL 2 or later", ("files", "*.c")),
    "libk5crypto3": ("MIT (Kerberos)", ("text", "Permission to use, copy, modify, and")),
    "libkeyutils1": ("LGPL 2 or later", ("files", "keyutils.*")),
    "libkrb5-3": ("MIT (Kerberos)", ("text", "Permission to use, copy, modify, and")),
    "libkrb5support0": ("MIT (Kerberos)", ("text", "Permission to use, copy, modify, and")),
    "libldap-2.5-0": ("OpenLDAP Public License 2.8", ("files", "*")),
    "liblz4-1": ("BSD 2-clause", ("files", "*")),
    "liblzma5": ("public domain", ("files", "*")),
    "libmd0": ("BSD 3-clause, BSD 2-clause, ISC, public domain (per file)", ("text", "License: BSD-3-clause")),
    "libmp3lame0": ("LGPL 2 or later", ("files", "*")),
    "libmpg123-0": ("LGPL 2.1", ("files", "*")),
    "libnettle8": ("LGPL 3 or later, or GPL 2 or later", ("files", "*")),
    "libnghttp2-14": ("MIT", ("files", "*")),
    "libogg0": ("BSD 3-clause", ("files", "*")),
    "libopus0": ("BSD 3-clause", ("files", "*")),
    "libp11-kit0": ("BSD 3-clause", ("files", "*")),
    "libpcre2-8-0": ("BSD 3-clause", ("files", "*")),
    "libpng16-16": ("libpng licence", ("files", "*")),
    "libpsl5": ("MIT", ("files", "*")),
    "libpulse0": ("LGPL 2.1 or later", ("files", "*")),
    "librtmp1": ("LGPL 2.1 or later (librtmp)", ("text", "librtmp is free software; you can redistribute it and/or modify\n"
                                                          "    it under the terms of the GNU Lesser General Public")),
    "libsamplerate0": ("BSD 2-clause", ("files", "*")),
    "libsasl2-2": ("BSD-style (Carnegie Mellon)", ("files", "*")),
    "libsdl2-2.0-0": ("zlib", ("files", "*")),
    "libsdl2-ttf-2.0-0": ("zlib", ("files", "*")),
    "libsndfile1": ("LGPL 2.1 or later", ("files", "*")),
    "libsqlite3-0": ("public domain", ("files", "*")),
    "libssh2-1": ("BSD 3-clause", ("files", "*")),
    "libssl3": ("Apache 2.0", ("files", "*")),
    "libstdc++6": ("GPL 3 with the GCC Runtime Library Exception",
                   ("text", "GCC RUNTIME LIBRARY EXCEPTION")),
    "libsystemd0": ("LGPL 2.1 or later", ("files", "*")),
    "libtasn1-6": ("LGPL 2.1 or later", ("text", "GNU Lesser General Public")),
    "libubsan1": ("GPL 3 with the GCC Runtime Library Exception", ("text", "GCC RUNTIME LIBRARY EXCEPTION")),
    "libunistring2": ("LGPL 3 or later, or GPL 2 or later", ("files", "*")),
    "libvorbis0a": ("BSD 3-clause", ("files", "*")),
    "libvorbisenc2": ("BSD 3-clause", ("files", "*")),
    "libvorbisfile3": ("BSD 3-clause", ("files", "*")),
    "libwayland-client0": ("MIT", ("files", "*")),
    "libwayland-cursor0": ("MIT", ("files", "*")),
    "libwayland-egl1": ("MIT", ("files", "*")),
    "libwayland-server0": ("MIT", ("files", "*")),
    "libx11-6": ("MIT", ("text", "Permission is hereby granted")),
    "libx11-xcb1": ("MIT", ("text", "Permission is hereby granted")),
    "libxau6": ("MIT", ("text", "Permission to use, copy, modify, distribute, and sell")),
    "libxcb1": ("MIT", ("text", "Permission is hereby granted")),
    "libxcursor1": ("MIT", ("text", "Permission to use, copy, modify, distribute, and sell")),
    "libxdmcp6": ("MIT", ("text", "Permission to use, copy, modify, distribute, and sell")),
    "libxext6": ("MIT", ("text", "Permission is hereby granted")),
    "libxfixes3": ("MIT", ("text", "Permission is hereby granted")),
    "libxi6": ("MIT", ("text", "Permission is hereby granted")),
    "libxkbcommon0": ("MIT", ("text", "Permission is hereby granted")),
    "libxrandr2": ("MIT", ("text", "Permission to use, copy, modify, distribute, and sell")),
    "libxrender1": ("MIT", ("text", "Permission to use, copy, modify, distribute, and sell")),
    "libxss1": ("MIT", ("text", "Permission is hereby granted")),
    "libzstd1": ("BSD 3-clause or GPL 2", ("files", "*")),
    "zlib1g": ("zlib", ("files", "*")),
}

# The programs the build makes, in build/.
PROGRAMS = ["eightrooms", "eightrooms-sim", "eightrooms-check", "eightrooms-random", "eightrooms-bench"]

# Built from Debian's sources by tools/deps/build-desktop-lib.sh and linked statically into the window.
STATIC = [("SDL2_mixer", "libsdl2-mixer", "Ogg Vorbis (libvorbisfile) and WAV"),
          ("SDL2_image", "libsdl2-image", "PNG (libpng) and SVG (its own nanosvg)")]


def pinned_version(name):
    """The version tools/deps/build-desktop-lib.sh pins for one of its libraries."""
    with open(os.path.join(ROOT, "tools", "deps", "build-desktop-lib.sh")) as f:
        m = re.search(r"^\s*" + re.escape(name) + r"\)\s*\n(?:.*\n)*?\s*version=(\S+)", f.read(), re.M)
    if not m:
        sys.exit(f"link_licenses: no pinned version of {name} in tools/deps/build-desktop-lib.sh")
    return m.group(1)


def cache_dir():
    return os.environ.get("EIGHTROOMS_CACHE") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "eightrooms")


def linked(program):
    """(soname, path) of every shared library ldd resolves for the program; unresolved ones end the run."""
    out = subprocess.run(["ldd", program], capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"link_licenses: ldd {program}: {out.stderr.strip() or out.stdout.strip()}")
    libs = []
    for line in out.stdout.splitlines():
        m = re.match(r"\s*(\S+)\s+=>\s+(\S+)", line)
        if m:
            if m.group(2) == "not":
                sys.exit(f"link_licenses: {program}: {m.group(1)} is not found")
            libs.append((m.group(1), m.group(2)))
    return libs


_owners = {}


def candidates(path):
    """The names dpkg may know a library by: as given, resolved, and either side of the merged /usr."""
    real = os.path.realpath(path)
    out = []
    for p in (path, real):
        for q in (p, p[4:] if p.startswith("/usr/") else "/usr" + p):
            if q not in out:
                out.append(q)
    return out


def find_owners(paths):
    """Asks dpkg once for the packages of many libraries."""
    wanted = [c for p in paths if p not in _owners for c in candidates(p)]
    found = {}
    if wanted:
        out = subprocess.run(["dpkg-query", "-S"] + wanted, capture_output=True, text=True)
        for line in out.stdout.splitlines():
            owners, _, file = line.partition(": ")
            found[file.strip()] = owners.split(",")[0].split(":")[0].strip()
    for p in paths:
        if p not in _owners:
            _owners[p] = next((found[c] for c in candidates(p) if c in found), None)


def package_of(path):
    """The Debian package that installed a library."""
    find_owners([path])
    return _owners[path]


_versions = {}


def dpkg_version(package):
    if not _versions:
        out = subprocess.run(["dpkg-query", "-W", "-f=${Package} ${Version}\\n"], capture_output=True, text=True)
        for line in out.stdout.splitlines():
            name, _, version = line.partition(" ")
            _versions[name] = version
    return _versions.get(package, "?")


def stanzas(text):
    """The DEP-5 paragraphs of a machine-readable copyright file as (files patterns, licence) pairs; [] when the
    file is free-form."""
    # Some files leave out the Format line but are made of Files stanzas all the same.
    if not re.match(r"Format:\s*\S*(copyright-format|dep5)", text) and not re.search(r"^Files:", text, re.M):
        return []
    out = []
    for para in re.split(r"\n\s*\n", text):
        files = re.search(r"^Files:\s*((?:.*)(?:\n[ \t]+.*)*)", para, re.M)
        lic = re.search(r"^License:[ \t]*(.*)", para, re.M)
        if files and lic:
            out.append((files.group(1).split(), lic.group(1).strip()))
    return out


def is_gpl(term):
    """GPL of any version, not the LGPL, and not the GPL with a runtime exception that frees linked code."""
    t = term.strip().strip("()").strip()
    return bool(re.match(r"GPL\b|GPL-", t)) and "exception" not in t.lower()


def acceptable(expression):
    """Whether a DEP-5 licence expression offers an alternative without GPL parts ("A or B", "A and B")."""
    for alternative in re.split(r"\s+or\s+", expression, flags=re.I):
        parts = [p for p in re.split(r",?\s+and\s+|,\s*", alternative, flags=re.I) if p.strip()]
        if parts and not any(is_gpl(p) for p in parts):
            return True
    return False


def stanza_licence(text, pattern):
    """The licence of the stanza listing the pattern among its files (the last such, as DEP-5 reads them)."""
    found = None
    for files, lic in stanzas(text):
        if pattern in files:
            found = lic
    return found


def judge(package, copyright_text):
    """(findings, what the copyright file says) for one package."""
    if package not in REVIEWED:
        whole = stanza_licence(copyright_text or "", "*")
        gpl = f", and its copyright file gives it \"{whole}\", which is GPL" if whole and not acceptable(whole) else ""
        return [f"{package}: not reviewed{gpl}: read its copyright file and add it to REVIEWED"], ""
    _, (kind, arg) = REVIEWED[package]
    if copyright_text is None:
        return [f"{package}: no copyright file /usr/share/doc/{package}/copyright"], ""
    if kind == "files":
        lic = stanza_licence(copyright_text, arg)
        if lic is None:
            return [f"{package}: its copyright file has no stanza for \"{arg}\""], ""
        if not acceptable(lic):
            return [f"{package}: its copyright file gives \"{arg}\" the licence \"{lic}\", which is GPL"], lic
        return [], lic
    if kind == "text":
        if arg not in copyright_text:
            return [f"{package}: its copyright file no longer says \"{arg}\": review it again"], ""
        return [], "free-form: \"" + arg.replace("\n", " ") + "\""
    return [], "reviewed: " + arg


def read_copyright(package):
    try:
        with open(f"/usr/share/doc/{package}/copyright", encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return None


def static_rows():
    """The statically linked libraries with the licence of their Debian source's copyright file."""
    rows = []
    for name, source, formats in STATIC:
        version = pinned_version(name)
        path = os.path.join(cache_dir(), "src", f"{source}_{version}", "debian", "copyright")
        try:
            with open(path, encoding="utf-8") as f:
                lic = stanza_licence(f.read(), "*") or "?"
        except OSError:
            lic = "?"
        rows.append({"name": name, "source": source, "version": version, "formats": formats, "licence": lic,
                     "copyright": path})
    return rows


def scan(programs):
    """Every library of every program: {package: {"sonames", "programs", "licence", "debian", "findings"}}."""
    table = {}
    counts = {}
    findings = []
    for program in programs:
        libs = linked(program)
        find_owners([path for _, path in libs])
        counts[os.path.basename(program)] = len(libs)
        for soname, path in libs:
            if DENY.match(soname):
                findings.append(f"{os.path.basename(program)}: links {soname}, which is GPL or built with GPL parts")
            package = package_of(path)
            if package is None:
                findings.append(f"{os.path.basename(program)}: {path} belongs to no Debian package: its licence is unknown")
                continue
            row = table.setdefault(package, {"sonames": set(), "programs": set()})
            row["sonames"].add(soname)
            row["programs"].add(os.path.basename(program))
    for package, row in sorted(table.items()):
        f, said = judge(package, read_copyright(package))
        row["debian"] = said
        row["licence"] = REVIEWED.get(package, ("?",))[0]
        row["version"] = dpkg_version(package)
        findings += f
    for s in static_rows():
        if s["licence"] == "?":
            findings.append(f"{s['name']}: no copyright file at {s['copyright']} (tools/deps/build-desktop-lib.sh "
                            "makes it)")
        elif not acceptable(s["licence"]):
            findings.append(f"{s['name']}: its Debian source gives it the licence \"{s['licence']}\", which is GPL")
    return table, counts, findings


def markdown(table, counts):
    import licenses  # the license scene's list (tools/scenes/licenses.py)
    lines = ["# Licenses", "",
             "Written by `tools/licenses/link_licenses.py --markdown docs/licenses.md build/eightrooms ...` from",
             "`ldd` of each built program, the Debian package of each library and that package's copyright file",
             "(`/usr/share/doc/<package>/copyright`, where the full texts are). The CTest test `link_licenses` fails",
             "when a program links a GPL library (or one built with GPL parts), when a library's package is not",
             "reviewed here, and when this page does not list exactly the packages the programs link.", "",
             "## What the game ships with", "",
             "The license scene lists these (`tools/scenes/licenses.py`): the libraries the programs use",
             "themselves, the font, and the game.", "",
             "| Name | Version | License | Copyright |", "|---|---|---|---|"]
    for r in licenses.rows(os.path.join(ROOT, "data")):
        lines.append(f"| {r['name']} | {r['version']} | {r['license']} | {r['holders']} |")
    lines += ["", "## Built from Debian's sources, linked statically", "",
              "`tools/deps/build-desktop-lib.sh` builds these from their pinned Debian source packages with only",
              "the formats the game uses; Debian's binary packages link fluidsynth (and through it GNU readline,",
              "GPL-3) and libtiff (and through it JBIG-KIT, GPL-2+).", "",
              "| Library | Debian source | Formats | License (debian/copyright) |", "|---|---|---|---|"]
    for s in static_rows():
        lines.append(f"| {s['name']} | `{s['source']}` {s['version']} | {s['formats']} | {s['licence']} |")
    lines += ["", "## Shared libraries of each program", "", "| Program | Shared libraries (`ldd`) |", "|---|---|"]
    for p, n in counts.items():
        lines.append(f"| `{p}` | {n} |")
    lines += ["", "## Every shared library", "",
              "| Debian package | Version | Libraries | License | What the copyright file says | Programs |",
              "|---|---|---|---|---|---|"]
    for package, row in sorted(table.items()):
        progs = ", ".join(sorted(row["programs"])) if len(row["programs"]) < len(counts) else "all"
        lines.append(f"| `{package}` | {row['version']} | {', '.join(sorted(row['sonames']))} | {row['licence']} | "
                     f"{row['debian']} | {progs} |")
    lines += ["", "## What the terms ask of a release", "",
              "- Nothing here is GPL without a non-GPL choice, or GPL without the GCC runtime exception (libstdc++,",
              "  libgcc): the programs may ship beside a closed advertising SDK and in the phone stores.",
              "- The LGPL libraries (the C library, PulseAudio, ALSA, GnuTLS and others, all of the desktop system)",
              "  are linked dynamically, as Debian installs them, so a user can replace them; the game does not",
              "  change them.",
              "- The zlib, BSD, MIT, curl, FreeType, libpng and Fontconfig terms ask for the copyright and permission",
              "  notices to travel with the game; the license scene and this page carry the names, the full notices",
              "  are in the copyright files named above.",
              "- Noto Sans CJK is under the SIL Open Font License 1.1: the font may be bundled, used and passed on",
              "  with the game; it may not be sold by itself, and a changed version stays under the same license.",
              "- dav1d's copyright file adds a patent notice (the Alliance for Open Media patent licence for AV1).", ""]
    return "\n".join(lines)


# The sanitizers' runtimes, linked only by the sanitizer builds (make test-sanitize), which never ship.
SANITIZER_RUNTIMES = {"libasan8", "libubsan1"}
# Linked directly yet not listed in the license scene: the C and C++ runtimes, and the benchmark library, which
# only the benchmark program (never shipped) links.
NOT_IN_SCENE = {"libc6", "libstdc++6", "libgcc-s1", "libbenchmark1debian"} | SANITIZER_RUNTIMES
# Listed in the scene but never in ldd: a header-only library and the font.
NOT_LINKED = {"nlohmann-json3-dev", "fonts-noto-cjk"}


def needed(program):
    """The sonames the program itself asks for (its NEEDED entries), not those its libraries bring."""
    out = subprocess.run(["readelf", "-d", program], capture_output=True, text=True)
    return set(re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out.stdout))


def scene_findings(programs, table):
    """The license scene must list every library a program asks for itself, and nothing that is not there."""
    import licenses  # the license scene's list (tools/scenes/licenses.py)
    listed = {p for _, packages, _, _ in licenses.ENTRIES for p in packages}
    findings = []
    for program in programs:
        paths = dict(linked(program))
        for soname in sorted(needed(program)):
            package = package_of(paths[soname]) if soname in paths else None
            if package and package not in listed and package not in NOT_IN_SCENE:
                findings.append(f"{os.path.basename(program)} links {soname} ({package}) itself, which the license "
                                "scene (tools/scenes/licenses.py) does not list")
    static = {"source:" + name for name, _, _ in STATIC}
    for p in sorted(listed - set(table) - static - NOT_LINKED):
        findings.append(f"the license scene lists {p}, which no program links")
    return findings


def listed_packages(doc):
    with open(doc, encoding="utf-8") as f:
        text = f.read()
    part = text.split("## Every shared library", 1)[-1].split("\n## ", 1)[0]
    return set(re.findall(r"^\| `([^`]+)` \|", part, re.M))


def main(argv):
    mode = argv[0] if argv else ""
    if mode == "--check" and len(argv) > 1:
        _, counts, findings = scan(argv[1:])
        for p, n in counts.items():
            print(f"{p}: {n} shared libraries")
        for f in findings:
            print("FINDING " + f)
        print(f"{len(findings)} finding(s)")
        return 1 if findings else 0
    if mode in ("--markdown", "--docs") and len(argv) > 2:
        table, counts, findings = scan(argv[2:])
        if mode == "--markdown":
            with open(argv[1], "w", encoding="utf-8") as f:
                f.write(markdown(table, counts))
            print(f"wrote {argv[1]}")
            return 0
        want, have = set(table) - SANITIZER_RUNTIMES, listed_packages(argv[1])
        findings = [f"{argv[1]} does not list {p}, which the programs link" for p in sorted(want - have)]
        findings += [f"{argv[1]} lists {p}, which no program links" for p in sorted(have - want)]
        findings += scene_findings(argv[2:], table)
        for f in findings:
            print("FINDING " + f)
        print(f"{len(findings)} finding(s)")
        return 1 if findings else 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
