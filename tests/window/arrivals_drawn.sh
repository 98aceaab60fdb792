#!/usr/bin/env bash
# A picture not read yet when its view is shown is drawn once it arrives, with nothing else changing on screen,
# and the view is not drawn again after that. Skipped (77) without Xvfb.
set -euo pipefail
exe=$1
command -v xvfb-run > /dev/null || { echo "no xvfb-run"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# 5_1 is far from 1_1, so none of its pictures was asked for ahead.
printf 'start Stage1Scene\nwait 3\nidle 30\ngoto 5_1\nidle 60\nidle 30\n' > "$dir/arrive.sim"
out=$(SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --data data --mute --window 540x960 \
      --script "$dir/arrive.sim")
echo "$out"
drawn=($(sed -n 's/^idle: .* frames, \([0-9]*\) drawn$/\1/p' <<< "$out"))
[ "${#drawn[@]}" -eq 3 ] || { echo "expected three idle lines"; exit 1; }
[ "${drawn[0]}" -eq 0 ] || { echo "the settled first view was drawn again"; exit 1; }
[ "${drawn[1]}" -ge 1 ] || { echo "the pictures of 5_1 were never drawn when they arrived"; exit 1; }
[ "${drawn[2]}" -eq 0 ] || { echo "the settled view 5_1 was drawn again"; exit 1; }
