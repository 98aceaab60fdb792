#!/usr/bin/env bash
# make web: builds the game for the browser and assembles the static site in $WEB_BUILD/site
# (default build-web/site): index.html, eightrooms.js/.wasm, the data package, fonts, icons, manifest and the
# service worker. Every step is incremental: a second run with nothing changed does nothing but check.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${WEB_BUILD:-$root/build-web}
jobs=${JOBS:-2}
site=$out/site
fail() { echo "build-site.sh: $*" >&2; exit 1; }
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

mkdir -p "$out"
prefixes=$(JOBS=$jobs "$root/tools/web/build-deps.sh") || fail "the web libraries could not be built"
prefix_list=$(echo "$prefixes" | paste -sd';')

# The program: CMake and ninja know what changed.
if [ ! -f "$out/cmake/build.ninja" ] || [ "$(cat "$out/cmake/.prefixes" 2>/dev/null)" != "$prefix_list" ]; then
  emcmake cmake -S "$root/web" -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix_list" -DCMAKE_FIND_ROOT_PATH="$prefix_list" > "$out/configure.log" 2>&1 \
    || { tail -20 "$out/configure.log" >&2; fail "configuring the web build failed: see $out/configure.log"; }
  echo "$prefix_list" > "$out/cmake/.prefixes"
fi
cmake --build "$out/cmake" -j "$jobs" || fail "the web build failed"

mkdir -p "$site/fonts" "$site/icons"
# The data package: what the game reads at start (scenes, art, sound, texts, settings), preloaded into /data.
# The text tables as the browser reads them: compiled catalogues, made again when their source changes.
(cd "$root/data/text" && find . -name '*.po' -printf '%P\n') | while IFS= read -r po; do
  mo=$out/mo/${po%.po}.mo
  if [ ! -f "$mo" ] || [ "$root/data/text/$po" -nt "$mo" ] || [ "$root/tools/text/compile-catalogue.sh" -nt "$mo" ]; then
    mkdir -p "$(dirname "$mo")"
    "$root/tools/text/compile-catalogue.sh" "$root/data/text/$po" "$mo" || fail "data/text/$po cannot be compiled"
  fi
done

# The design notes, the scripts and the translators' sources stay out.
excludes=(--exclude '*.sim' --exclude 'design/*' --exclude '*.md' --exclude '*.po')
listing=$( (cd "$root" && find data config -type f ! -path 'data/design/*' ! -name '*.sim' \
            ! -name '*.md' ! -name '*.po' -printf '%p %s %T@\n'; cd "$out" && find mo -type f -printf '%p %s %T@\n') \
          | sort | sha256sum | cut -c1-16)
if [ "$(cat "$out/.data-key" 2>/dev/null)" != "$listing" ] || [ ! -f "$site/eightrooms.data" ]; then
  (cd "$root" && python3 /usr/share/emscripten/tools/file_packager.py "$site/eightrooms.data" --preload data@/data \
    config@/config "$out/mo@/data/text" "${excludes[@]}" --js-output="$site/data.js" --no-heap-copy) > "$out/package.log" 2>&1 \
    || { tail -20 "$out/package.log" >&2; fail "packaging the data failed: see $out/package.log"; }
  echo "$listing" > "$out/.data-key"
fi

# One font face per language region, cut to the characters the game shows.
/usr/bin/python3 "$root/tools/web/subset-fonts.py" "$root/data" /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc \
  "$out/fonts" > /dev/null || fail "subsetting the fonts failed"
cp -u "$out"/fonts/game-*.otf "$site/fonts/"

# The app's icons, drawn by the art kit.
if [ ! -f "$site/icons/icon-512.png" ] || [ "$root/tools/web/draw-icons.py" -nt "$site/icons/icon-512.png" ]; then
  python3 "$root/tools/web/draw-icons.py" "$site/icons" || fail "drawing the icons failed"
fi

cp -u "$out/cmake/eightrooms.js" "$out/cmake/eightrooms.wasm" "$site/"
cp -u "$root/web/site/index.html" "$root/web/site/manifest.webmanifest" "$site/"
# The service worker names its cache after the site's contents: a new site replaces the old cache whole.
version=$(cd "$site" && find . -type f ! -name sw.js ! -name files.json -printf '%P\n' | sort | xargs sha256sum | sha256sum | cut -c1-12)
(cd "$site" && find . -type f ! -name sw.js ! -name files.json -printf '%P\n' | sort) \
  | python3 -c 'import json,sys; print(json.dumps(["./"] + [l.strip() for l in sys.stdin if l.strip()]))' > "$site/files.json"
sed "s/@VERSION@/$version/" "$root/web/site/sw.js" > "$site/sw.js.new"
cmp -s "$site/sw.js.new" "$site/sw.js" && rm "$site/sw.js.new" || mv "$site/sw.js.new" "$site/sw.js"
echo "site: $site (version $version)"
