#!/usr/bin/env bash
# Tests compile-catalogue.sh: fuzzy and untranslated entries survive msgfmt with their marks, obsolete ones do
# not, a broken PO fails with its file and line and leaves no catalogue behind, and a key with a space
# (which the header's lists cannot hold) is refused.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat > "$tmp/in.po" <<'PO'
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgctxt "Done"
msgid "Done source"
msgstr "Fertig"

msgctxt "Empty"
msgid "Empty source"
msgstr ""

#, fuzzy
msgctxt "Unsure"
msgid "Unsure source"
msgstr "Vielleicht"

#, fuzzy
msgctxt "UnsureEmpty"
msgid "Unsure empty source"
msgstr ""

#~ msgctxt "Gone"
#~ msgid "Gone source"
#~ msgstr "Weg"
PO
if ! "$here/compile-catalogue.sh" "$tmp/in.po" "$tmp/out/in.mo" 2> "$tmp/err"; then
  fail "a good catalogue did not compile: $(cat "$tmp/err")"
else
  back=$(msgunfmt --no-wrap "$tmp/out/in.mo")
  expect() { grep -qxF -- "$1" <<< "$back" || fail "the compiled catalogue lacks: $1"; }
  expect '"X-Eightrooms-Fuzzy: Unsure UnsureEmpty\n"'
  expect '"X-Eightrooms-Untranslated: Empty UnsureEmpty\n"'
  expect 'msgstr "Fertig"'
  expect 'msgstr "Empty source"'
  expect 'msgstr "Vielleicht"'
  expect 'msgstr "Unsure empty source"'
  grep -q 'Gone' <<< "$back" && fail "an obsolete entry was compiled"
fi

broken="$here/../../tests/platform/fixtures/broken-po/ko/Broken.po"
if "$here/compile-catalogue.sh" "$broken" "$tmp/broken.mo" 2> "$tmp/err"; then
  fail "a broken catalogue compiled"
fi
grep -q 'Broken.po:16: end-of-line within string' "$tmp/err" || fail "the error does not name the line: $(cat "$tmp/err")"
[ -e "$tmp/broken.mo" ] || [ -e "$tmp/broken.mo.part" ] && fail "a broken catalogue left a file behind"

printf 'msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\nmsgctxt "Two words"\nmsgid "a"\nmsgstr "b"\n' > "$tmp/spaced.po"
if "$here/compile-catalogue.sh" "$tmp/spaced.po" "$tmp/spaced.mo" 2> "$tmp/err"; then
  fail "a key with a space compiled"
fi
grep -q 'the key (msgctxt) "Two words" holds a space' "$tmp/err" || fail "the spaced key is not named: $(cat "$tmp/err")"

[ "$failures" -eq 0 ] && echo "catalogue compiler: all cases pass"
exit $((failures > 0))
