#!/usr/bin/env bash
# Renders the SVG pictures under data/art to PNG (build/art/png) with the game's own SVG loader, for looking at.
# usage: tools/art/render.sh [FILTER]   (FILTER: a substring of the picture path; default all)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build/art
mkdir -p "$out/png"
bin=$out/svgpng
if [ ! -x "$bin" ] || [ "$root/tools/art/svgpng.c" -nt "$bin" ]; then
  gcc -O2 -o "$bin" "$root/tools/art/svgpng.c" $(pkg-config --cflags --libs SDL2_image)
fi
filter=${1:-}
cd "$root/data/art"
n=0
while IFS= read -r f; do
  case "$f" in *"$filter"*) ;; *) continue ;; esac
  png=$out/png/${f%.svg}.png
  mkdir -p "$(dirname "$png")"
  if [ ! -e "$png" ] || [ "$f" -nt "$png" ]; then "$bin" "$f" "$png"; n=$((n + 1)); fi
done < <(find . -name '*.svg' | sed 's|^\./||' | sort)
# forget renders of pictures that no longer exist
(cd "$out/png" && find . -name '*.png' | while IFS= read -r p; do
  [ -e "$root/data/art/${p%.png}.svg" ] || rm -f "$p"
done)
echo "$n rendered into $out/png"
