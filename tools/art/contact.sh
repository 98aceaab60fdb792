#!/usr/bin/env bash
# Makes contact sheets of the rendered pictures in build/art/contact/: one per folder of data/art, and for views one
# per room (room<N>.png: the views and their layers and pieces). Renders first.
# usage: tools/art/contact.sh [FOLDER ...]   (default: every folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/tools/art/render.sh" >/dev/null
png=$root/build/art/png
dest=$root/build/art/contact
mkdir -p "$dest"
folders=("$@")
[ ${#folders[@]} -eq 0 ] && mapfile -t folders < <(cd "$png" && find . -mindepth 1 -type d | sed 's|^\./||' | sort)

sheet() {  # sheet NAME TILE FILE...: files are read shrunk to the tile, so large views stay cheap
  local name=$1 tile=$2
  shift 2
  [ $# -eq 0 ] && return
  local args=()
  for f in "$@"; do args+=("$f[$tile]"); done
  # a mid-grey, slightly warm background shows light and dark pictures and their transparent parts
  montage -label '%t' -pointsize 14 -fill white -background '#8a8077' "${args[@]}" \
    -geometry "$tile+6+6" -tile 8x "$dest/$name.png"
  echo "$dest/$name.png ($# pictures)"
}

for d in "${folders[@]}"; do
  if [ "$d" = views ]; then
    for room in 1 2 3 4 5 6 7 8; do
      mapfile -t files < <(find "$png/views" -maxdepth 1 -name "${room}_*.png" | sort -V)
      sheet "room$room" 216x288 "${files[@]}"
    done
  else
    mapfile -t files < <(find "$png/$d" -maxdepth 1 -name '*.png' | sort)
    sheet "${d//\//_}" 240x240 "${files[@]}"
  fi
done
