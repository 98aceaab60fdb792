#!/usr/bin/env bash
# Rebuilds every sound of the game (43 effects and the music loop) into data/sound
# from the recipes in tools/sound; the same files come out on every run.
# Usage: tools/make-sounds.sh [NAME ...]   (names rebuild only those clips)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/data/sound"

command -v sox >/dev/null || { echo "sox is missing: run tools/install-deps.sh" >&2; exit 1; }
sox -h 2>/dev/null | grep -q "AUDIO FILE FORMATS:.* vorbis" \
  || { echo "sox cannot write Ogg Vorbis: install libsox-fmt-all (tools/install-deps.sh)" >&2; exit 1; }

# Render into a scratch folder first so a failed run leaves data/sound as it was.
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
python3 "$root/tools/sound/build.py" "$tmp" "$@"
mkdir -p "$out"
mv -f "$tmp"/*.ogg "$out"/
echo "written to $out"
