#!/usr/bin/env bash
# Compiles one text table from the translators' PO file into the MO catalogue the game reads.
#
#   tools/text/compile-catalogue.sh IN.po OUT.mo
#
# msgfmt drops fuzzy and untranslated entries, but the game shows such an entry's English source and logs it,
# so it has to know them: fuzzy marks are cleared and empty texts filled with their source (msgen) before
# msgfmt runs, and the header lists the keys of both kinds in the fields X-Eightrooms-Fuzzy and
# X-Eightrooms-Untranslated. Obsolete entries are left out, as the game never asks for them.
set -euo pipefail
if [ $# -ne 2 ]; then echo "usage: $0 IN.po OUT.mo" >&2; exit 2; fi
in=$1
out=$2
for tool in msgfmt msgattrib msgen; do
  command -v "$tool" > /dev/null || { echo "$0: $tool is missing (Debian package gettext)" >&2; exit 1; }
done
# A broken catalogue is reported by msgfmt itself, with its file and line.
msgfmt --check -o /dev/null "$in"

keys() { sed -n 's/^msgctxt "\(.*\)"$/\1/p' | tr '\n' ' ' | sed 's/ $//'; }
# The header lists keys separated by spaces, so a key may not hold one.
spaced=$(msgattrib --no-obsolete --no-wrap "$in" | sed -n 's/^msgctxt "\(.*[[:space:]].*\)"$/\1/p' | head -n 1)
if [ -n "$spaced" ]; then
  echo "$in: the key (msgctxt) \"$spaced\" holds a space; keys are single words" >&2
  exit 1
fi
fuzzy=$(msgattrib --only-fuzzy --no-obsolete --no-wrap "$in" | keys)
untranslated=$(msgattrib --untranslated --no-obsolete --no-wrap "$in" | keys)

tmp="$out.part"
mkdir -p "$(dirname "$out")"
# The header is the first entry, up to its first blank line: the marks go at its end.
msgattrib --clear-fuzzy --no-obsolete --no-wrap "$in" | msgen --no-wrap - |
  awk -v fuzzy="$fuzzy" -v untranslated="$untranslated" '
    !done && /^$/ {
      if (fuzzy != "") print "\"X-Eightrooms-Fuzzy: " fuzzy "\\n\""
      if (untranslated != "") print "\"X-Eightrooms-Untranslated: " untranslated "\\n\""
      done = 1
    }
    { print }
    END {
      if (!done) {
        if (fuzzy != "") print "\"X-Eightrooms-Fuzzy: " fuzzy "\\n\""
        if (untranslated != "") print "\"X-Eightrooms-Untranslated: " untranslated "\\n\""
      }
    }' |
  msgfmt --check -o "$tmp" -
mv "$tmp" "$out"
