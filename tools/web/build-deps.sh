#!/usr/bin/env bash
# Builds the web build's libraries with Debian's emscripten from pinned Debian source packages, each once,
# into EIGHTROOMS_CACHE/web/<name>-<version> (default ~/.cache/eightrooms). Prints the prefixes, one a line.
# A library whose prefix holds a stamp of this recipe is not built again.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${EIGHTROOMS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/eightrooms}
web=$cache/web
jobs=${JOBS:-2}
# Debian's emscripten ships its libc and libc++ prebuilt in a frozen cache of its own: that one is used.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
mkdir -p "$web"
# Bumped whenever a recipe below changes, so that cached builds of the old recipe are redone.
REV=1

# name  source-package  version
PINS=(
  "sdl2 libsdl2 2.26.5+dfsg-1"
  "freetype freetype 2.12.1+dfsg-5+deb12u4"
  "harfbuzz harfbuzz 6.0.0+dfsg-3"
  "sdl2-image libsdl2-image 2.6.3+dfsg-1"
  "sdl2-ttf libsdl2-ttf 2.20.1+dfsg-2"
  "sdl2-mixer libsdl2-mixer 2.6.2+dfsg-2"
  "dav1d dav1d 1.0.0-2+deb12u1"
  "utf8proc utf8proc 2.8.0-1"
)

fail() { echo "build-deps.sh: $*" >&2; exit 1; }
command -v emcmake > /dev/null || fail "emscripten is missing (Debian package emscripten; tools/install-deps.sh web)"

prefix_of() { echo "$web/$1-$2"; }
prefixes=()
cmake_deps() { local IFS=';'; echo "${prefixes[*]}"; }

# Configures and builds one library: with CMake, or with meson when the first argument is "meson".
build_one() {
  local name=$1 pkg=$2 ver=$3; shift 3
  local tool=cmake
  if [ "${1:-}" = meson ]; then tool=meson; shift; fi
  local prefix; prefix=$(prefix_of "$name" "$ver")
  prefixes+=("$prefix")
  local stamp="$prefix/.built-rev$REV"
  [ -f "$stamp" ] && return 0
  local src; src=$("$here/../deps/debian-source.sh" "$pkg" "$ver") || fail "$name: the source package could not be fetched"
  local bdir="$web/build/$name-$ver"
  rm -rf "$bdir" "$prefix"; mkdir -p "$bdir"
  echo "build-deps.sh: building $name $ver (log: $bdir/build.log)" >&2
  if [ "$tool" = meson ]; then
    command -v meson > /dev/null || fail "$name: meson is missing (Debian package meson; tools/install-deps.sh web)"
    # emscripten as meson's cross compiler: a wasm32 machine without threads or assembly.
    cat > "$bdir/emscripten.cross" <<CROSS
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
ranlib = 'emranlib'
[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
CROSS
    { meson setup "$bdir/meson" "$src" --cross-file "$bdir/emscripten.cross" --prefix "$prefix" --libdir lib \
        --buildtype release -Ddefault_library=static "$@" && ninja -C "$bdir/meson" -j "$jobs" &&
      ninja -C "$bdir/meson" install; } > "$bdir/build.log" 2>&1 \
      || { tail -30 "$bdir/build.log" >&2; fail "$name $ver failed to build: see $bdir/build.log"; }
    touch "$stamp"
    return 0
  fi
  {
    emcmake cmake -S "$src" -B "$bdir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_PREFIX_PATH="$(cmake_deps)" -DCMAKE_FIND_ROOT_PATH="$(cmake_deps)" \
      -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2" "$@" &&
    cmake --build "$bdir" -j "$jobs" && cmake --install "$bdir"
  } > "$bdir/build.log" 2>&1 || { tail -30 "$bdir/build.log" >&2; fail "$name $ver failed to build: see $bdir/build.log"; }
  touch "$stamp"
}

for pin in "${PINS[@]}"; do
  read -r name pkg ver <<< "$pin"
  case $name in
    sdl2) build_one "$name" "$pkg" "$ver" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF ;;
    freetype) build_one "$name" "$pkg" "$ver" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
                -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ;;
    harfbuzz) build_one "$name" "$pkg" "$ver" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
                -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF ;;
    # PNG through stb_image, SVG through nanosvg, PNG saving through miniz: no further libraries.
    sdl2-image) build_one "$name" "$pkg" "$ver" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
                -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
                -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
                -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
                -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF ;;
    sdl2-ttf) build_one "$name" "$pkg" "$ver" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON ;;
    # OGG Vorbis through stb_vorbis only.
    sdl2-mixer) build_one "$name" "$pkg" "$ver" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
                -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
                -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVE=OFF -DSDL2MIXER_CMD=OFF ;;
    # The clips' AV1 decoder: 8-bit only, C only (no wasm assembly), no tools.
    dav1d) build_one "$name" "$pkg" "$ver" meson -Dbitdepths=8 -Denable_asm=false -Denable_tools=false \
                -Denable_tests=false -Denable_examples=false -Dlogging=false ;;
    # Graphemes and character data for the line breaking and the input field.
    utf8proc) build_one "$name" "$pkg" "$ver" -DUTF8PROC_INSTALL=ON -DUTF8PROC_ENABLE_TESTING=OFF ;;
  esac
done
printf '%s\n' "${prefixes[@]}"
