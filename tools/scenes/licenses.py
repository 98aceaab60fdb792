#!/usr/bin/env python3
"""The fonts and libraries the game ships with or links itself, with their licenses as the Debian copyright files
state them (/usr/share/doc/<package>/copyright) and their versions as dpkg reports them, or, for the libraries
built from Debian's sources (tools/deps/build-desktop-lib.sh), as that script pins them.

The license scene (tools/scenes/flow_scenes.py) pages through this list; docs/licenses.md shows it beside every
library in the programs' link (tools/licenses/link_licenses.py, which this script runs on the built programs):
    tools/scenes/licenses.py [docs/licenses.md]
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "licenses"))
import link_licenses  # noqa: E402

# name, Debian packages (the first gives the version; "source:NAME" is a library built from its pinned Debian
# source), license as the copyright file words it, copyright holders.
ENTRIES = [
    ("SDL2", ["libsdl2-2.0-0"], "zlib license",
     "1997-2023 Sam Lantinga and others"),
    ("SDL2_image", ["source:SDL2_image"], "zlib license; bundled parts MIT or public domain",
     "1997-2023 Sam Lantinga and others"),
    ("SDL2_ttf", ["libsdl2-ttf-2.0-0"], "zlib license",
     "2001-2022 Sam Lantinga"),
    ("SDL2_mixer", ["source:SDL2_mixer"], "zlib license",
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
    ("SQLite", ["libsqlite3-0"], "public domain",
     "D. Richard Hipp"),
    ("libcurl", ["libcurl4"], "curl license (MIT-style)",
     "1997-2022 Daniel Stenberg and others"),
    ("dav1d", ["libdav1d6"], "BSD 2-clause license",
     "2018-2022 VideoLAN and dav1d authors"),
    ("nlohmann/json", ["nlohmann-json3-dev"], "MIT license",
     "2013-2022 Niels Lohmann"),
    ("Noto Sans CJK", ["fonts-noto-cjk"], "SIL Open Font License 1.1",
     "2010-2012 Google Corporation"),
]

GAME = "Eight Rooms"
GAME_NOTE = "The makers' own work: code, art, sound, video, text"


def dpkg_version(package):
    """The installed version of a Debian package; the list is never written from guesses."""
    if package.startswith("source:"):
        return link_licenses.pinned_version(package[len("source:"):])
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


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    dest = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "docs", "licenses.md")
    programs = [os.path.join(root, "build", p) for p in link_licenses.PROGRAMS]
    missing = [p for p in programs if not os.path.exists(p)]
    if missing:
        sys.exit(f"licenses: build the programs first (make build): {', '.join(missing)}")
    sys.exit(link_licenses.main(["--markdown", dest] + programs))


if __name__ == "__main__":
    main()
