#!/usr/bin/env bash
# Rebuilds the game's three videos (the two opening videos and the ending video) into data/video from the
# drawings in tools/video; the same files come out on every run.
# Usage: tools/make-videos.sh [NAME ...]   (Opening1, Opening2, Ending; names rebuild only those)
#        FRAMES=DIR tools/make-videos.sh   keeps the rendered PNG frames in DIR for looking at
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

command -v ffmpeg >/dev/null || { echo "ffmpeg is missing: run tools/install-deps.sh" >&2; exit 1; }
case "$(ffmpeg -hide_banner -encoders 2>/dev/null)" in
  *libaom-av1*) ;;
  *) echo "this ffmpeg has no libaom-av1 encoder" >&2; exit 1 ;;
esac

# Frames are rasterised by the same SVG loader the game uses (SDL2_image), built as in tools/art/render.sh.
bin="$root/build/art/svgpng"
if [ ! -x "$bin" ] || [ "$root/tools/art/svgpng.c" -nt "$bin" ]; then
  mkdir -p "$(dirname "$bin")"
  gcc -O2 -o "$bin" "$root/tools/art/svgpng.c" $(pkg-config --cflags --libs SDL2_image)
fi

args=(--svgpng "$bin" --out "$root/data/video")
[ -n "${FRAMES:-}" ] && args+=(--frames "$FRAMES")
python3 "$root/tools/video/build.py" "${args[@]}" "$@"
