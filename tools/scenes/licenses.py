#!/usr/bin/env python3
"""The fonts and libraries the game ships with or links, with their licenses as the Debian copyright files of this
machine state them (/usr/share/doc/<package>/copyright) and their versions as dpkg reports them.

The license scene (tools/scenes/flow_scenes.py) pages through this list; docs/licenses.md is written from it too:
    tools/scenes/licenses.py [docs/licenses.md]
"""
import os
import re
import subprocess
import sys

# name, Debian packages (the first gives the version), license as the copyright file words it, copyright holders.
ENTRIES = [
    ("SDL2", ["libsdl2-2.0-0"], "zlib license",
     "1997-2023 Sam Lantinga and others"),
    ("SDL2_image", ["libsdl2-image-2.0-0"], "zlib license; bundled parts MIT or public domain",
     "1997-2023 Sam Lantinga and others"),
    ("SDL2_ttf", ["libsdl2-ttf-2.0-0"], "zlib license",
     "2001-2022 Sam Lantinga"),
    ("SDL2_mixer", ["libsdl2-mixer-2.0-0"], "zlib license",
     "1997-2022 Sam Lantinga"),
    ("libvorbis", ["libvorbis0a", "libvorbisfile3"], "BSD 3-clause license",
     "2002-2020 Xiph.Org Foundation"),
    ("libogg", ["libogg0"], "BSD 3-clause license",
     "1994-2020 Xiph.Org Foundation"),
    ("FreeType", ["libfreetype6"], "FreeType License (FTL)",
     "1996-2022 David Turner, Robert Wilhelm and Werner Lemberg"),
    ("HarfBuzz", ["libharfbuzz0b"], "MIT license",
     "2005-2023 Behdad Esfahbod and others"),
    ("Fontconfig", ["libfontconfig1"], "MIT-style permission notice",
     "2001, 2003 Keith Packard"),
    ("libpng", ["libpng16-16"], "libpng license",
     "1995-2022 The PNG Reference Library Authors"),
    ("zlib", ["zlib1g"], "zlib license",
     "1995-2013 Jean-loup Gailly and Mark Adler"),
    ("libunibreak", ["libunibreak1"], "zlib license; Unicode data under the Unicode terms of use",
     "2008-2013 Wu Yongwei, Tom Hacohen"),
    ("utf8proc", ["libutf8proc2"], "MIT license; Unicode data under the Unicode license",
     "2014-2021 Steven G. Johnson, Jiahao Chen, Tony Kelman, Jonas Fonseca and others; 2009 Public Software Group e. V."),
    ("SQLite", ["libsqlite3-0"], "public domain",
     "D. Richard Hipp"),
    ("libcurl", ["libcurl4"], "curl license (MIT-style)",
     "1997-2022 Daniel Stenberg and others"),
    ("FFmpeg", ["libavformat59", "libavcodec59", "libavutil57", "libswscale6"],
     "LGPL 2.1 or later; GPL 2 or later as Debian builds it",
     "the FFmpeg developers"),
    ("libgettextpo (GNU gettext)", ["libgettextpo0"], "GPL 3 or later",
     "1999-2020 Free Software Foundation, Inc."),
    ("nlohmann/json", ["nlohmann-json3-dev"], "MIT license",
     "2013-2022 Niels Lohmann"),
    ("Noto Sans CJK", ["fonts-noto-cjk"], "SIL Open Font License 1.1",
     "2010-2012 Google Corporation"),
]

GAME = "Eight Rooms"
GAME_NOTE = "The makers' own work: code, art, sound, video, text"


def dpkg_version(package):
    """The installed version of a Debian package; the list is never written from guesses."""
    try:
        out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        sys.exit(f"licenses: package {package} is not installed (tools/install-deps.sh installs it)")
    return out.stdout.strip()


def upstream(version):
    """2.26.5 of 2.26.5+dfsg-1, 5.1.9 of 7:5.1.9-0+deb12u1, 1.2.13 of 1:1.2.13.dfsg-1."""
    v = version.split(":", 1)[-1]
    v = v.rsplit("-", 1)[0] if "-" in v else v
    return re.split(r"[+~]|\.dfsg", v)[0]


def game_version(data_dir):
    with open(os.path.join(data_dir, "text", "en", "OP1.po"), encoding="utf-8") as f:
        m = re.search(r"Project-Id-Version: " + GAME + r" ([0-9.]+)", f.read())
    return m.group(1) if m else ""


def rows(data_dir):
    """One dict per entry, the game's own work last: name, version, license, holders, packages (with versions)."""
    out = []
    for name, packages, license_, holders in ENTRIES:
        versions = [(p, dpkg_version(p)) for p in packages]
        out.append({"name": name, "version": upstream(versions[0][1]), "license": license_,
                    "holders": holders, "packages": versions})
    out.append({"name": GAME, "version": game_version(data_dir), "license": GAME_NOTE, "holders": "the makers of " + GAME,
                "packages": []})
    return out


def markdown(data_dir):
    lines = ["# Licenses", "",
             "The fonts and libraries Eight Rooms ships with or links, as the license scene lists them. Versions are",
             "those dpkg reports on the build machine (Debian 12); the terms are those of each package's Debian",
             "copyright file, `/usr/share/doc/<package>/copyright`, where the full texts are. Both the scene and",
             "this page are written by `tools/scenes/licenses.py` (run `tools/scenes/flow_scenes.py` and",
             "`tools/scenes/licenses.py` after a package upgrade).", "",
             "| Name | Version | License | Copyright | Debian packages |", "|---|---|---|---|---|"]
    for r in rows(data_dir):
        pk = ", ".join(f"`{p}` {v}" for p, v in r["packages"]) or "—"
        lines.append(f"| {r['name']} | {r['version']} | {r['license']} | {r['holders']} | {pk} |")
    lines += ["", "## What the terms ask of a release", "",
              "- The zlib, BSD, MIT, curl, FreeType, libpng and Fontconfig terms ask for the copyright and permission",
              "  notices to travel with the game; the license scene and this page carry the names, the full notices are",
              "  in the copyright files named above.",
              "- Noto Sans CJK is under the SIL Open Font License 1.1: the font may be bundled, used and passed on",
              "  with the game; it may not be sold by itself, and a changed version stays under the same license.",
              "- libgettextpo is under the GPL, version 3 or later, and the FFmpeg libraries as Debian builds them",
              "  are under the GPL, version 2 or later (FFmpeg's own sources are LGPL 2.1 or later). A build that",
              "  links them is a combined work under the GPL 3: releasing it means offering the game's corresponding",
              "  source under the GPL 3 too, or building without libgettextpo (the text tables are plain gettext",
              "  catalogues) and against an LGPL-only FFmpeg.", ""]
    return "\n".join(lines)


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    dest = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "docs", "licenses.md")
    with open(dest, "w", encoding="utf-8") as f:
        f.write(markdown(os.path.join(root, "data")))
    print(f"wrote {dest}")


if __name__ == "__main__":
    main()
