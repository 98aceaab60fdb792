#!/usr/bin/env bash
# Makes contact sheets of the rendered pictures (one PNG per folder of data/art) in build/art/contact/.
# usage: tools/art/contact.sh [FOLDER ...]   (default: every folder); renders first.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/tools/art/render.sh" >/dev/null
png=$root/build/art/png
dest=$root/build/art/contact
mkdir -p "$dest"
folders=("$@")
[ ${#folders[@]} -eq 0 ] && mapfile -t folders < <(cd "$png" && find . -mindepth 1 -type d | sed 's|^\./||' | sort)
for d in "${folders[@]}"; do
  mapfile -t files < <(find "$png/$d" -maxdepth 1 -name '*.png' | sort)
  [ ${#files[@]} -eq 0 ] && continue
  tile=240x240
  case "$d" in views*) tile=270x360 ;; esac
  # a mid-grey, slightly warm background shows both light and dark pictures and their transparent parts
  montage -label '%t' -pointsize 14 -fill white -background '#8a8077' "${files[@]}" \
    -geometry "$tile+6+6" -tile 8x "$dest/${d//\//_}.png"
  echo "$dest/${d//\//_}.png (${#files[@]} pictures)"
done
