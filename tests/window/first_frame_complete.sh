#!/usr/bin/env bash
# A player's first frame is the complete title: drawn after the first game frame, with every picture read and the
# banner's strip on screen (eightrooms --measure reports both). Skipped (77) without Xvfb.
set -euo pipefail
exe=$1
command -v xvfb-run > /dev/null || { echo "no xvfb-run"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
out=$(SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --data data --scene TitleScene --mute \
      --window 540x960 --store "$dir/save.sqlite" --measure 1)
echo "$out"
grep -q "^first frame: .* game frame 1 " <<< "$out"
grep -q "^complete frame: .* game frame 1$" <<< "$out"
