#!/usr/bin/env python3
"""Tests link_licenses.py's judgement of licence expressions and copyright files on small fixtures.

Run: python3 tools/licenses/test_link_licenses.py
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import link_licenses as ll  # noqa: E402

DEP5 = """Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: sample

Files: *
Copyright: 2020 Someone
License: GPL-2+

Files: lib/*
       include/*
Copyright: 2020 Someone
License: LGPL-2.1+

Files: lib/tool.c
Copyright: 2020 Someone
License: GPL-3+
"""


class ExpressionsTest(unittest.TestCase):
    def test_gpl_only_expressions_are_refused_and_the_rest_accepted(self):
        cases = [
            ("GPL-2+", False), ("GPL-3", False), ("GPL", False), ("(GPL-2+)", False),
            ("GPL-2+ and Expat", False), ("Expat and GPL-3+", False),
            ("LGPL-2.1+", True), ("LGPL-3+ or GPL-2+", True), ("GPL-2+ or LGPL-3+", True),
            ("BSD-3-clause or GPL-2", True), ("GPL-2+ or AFL-2.1, and Expat and Tcl-BSDish", True),
            ("zlib/libpng and HPND-like", True), ("GPL-3+ with GCC-runtime exception", True),
            ("LGPL-2+ and LGPL-2.1+ and FSFULLR", True), ("public-domain", True),
        ]
        for expression, ok in cases:
            with self.subTest(expression=expression):
                self.assertEqual(ll.acceptable(expression), ok)


class CopyrightFilesTest(unittest.TestCase):
    def test_the_last_stanza_naming_a_pattern_gives_its_licence(self):
        self.assertEqual(ll.stanza_licence(DEP5, "*"), "GPL-2+")
        self.assertEqual(ll.stanza_licence(DEP5, "include/*"), "LGPL-2.1+")
        self.assertIsNone(ll.stanza_licence(DEP5, "src/*"))
        self.assertEqual(ll.stanzas("This is free-form.\n\nLicense: whatever\n"), [])

    def test_each_kind_of_review_is_held_against_the_file(self):
        saved = dict(ll.REVIEWED)
        try:
            ll.REVIEWED.update({
                "whole": ("GPL", ("files", "*")),
                "library": ("LGPL", ("files", "lib/*")),
                "gone": ("LGPL", ("files", "src/*")),
                "words": ("LGPL", ("text", "Lesser General Public")),
                "reasoned": ("MIT", ("review", "the library part is MIT")),
            })
            cases = [
                ("whole", DEP5, "gives \"*\" the licence \"GPL-2+\", which is GPL"),
                ("library", DEP5, None),
                ("gone", DEP5, "has no stanza for \"src/*\""),
                ("words", "Under the GNU General Public License.", "no longer says"),
                ("words", "Under the GNU Lesser General Public License.", None),
                ("reasoned", DEP5, None),
                ("library", None, "no copyright file"),
                ("unknown", DEP5, "not reviewed, and its copyright file gives it \"GPL-2+\", which is GPL"),
            ]
            for package, text, finding in cases:
                with self.subTest(package=package, finding=finding):
                    findings, _ = ll.judge(package, text)
                    if finding is None:
                        self.assertEqual(findings, [])
                    else:
                        self.assertEqual(len(findings), 1, findings)
                        self.assertIn(finding, findings[0])
        finally:
            ll.REVIEWED.clear()
            ll.REVIEWED.update(saved)

    def test_gpl_sonames_are_denied_whatever_their_package_says(self):
        for soname, denied in [("libreadline.so.8", True), ("libgettextpo.so.0", True), ("libavcodec.so.59", True),
                               ("libjbig.so.0", True), ("libfluidsynth.so.3", True), ("libx264.so.164", True),
                               ("libavif.so.15", False), ("libdav1d.so.6", False), ("libSDL2-2.0.so.0", False),
                               ("libhistoryless.so.1", False)]:
            with self.subTest(soname=soname):
                self.assertEqual(bool(ll.DENY.match(soname)), denied)


if __name__ == "__main__":
    unittest.main()
