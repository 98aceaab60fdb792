#!/usr/bin/env bash
# Builds one of the window's SDL libraries from its pinned Debian source with only the formats the game uses,
# as a static library, and prints its install prefix.
#
#   tools/deps/build-desktop-lib.sh SDL2_mixer|SDL2_image
#
# Debian's binary SDL2_mixer links fluidsynth, which brings GNU readline (GPL-3), and a dozen decoders the
# game never plays; its SDL2_image links libtiff, which brings JBIG-KIT (GPL-2+). The game plays Ogg Vorbis
# (and WAV, SDL's own reader) and shows SVG and PNG, so nothing else is built. Each build is kept under
# $EIGHTROOMS_CACHE/desktop/<name>-<version>; a second call with the same version and recipe only prints the prefix.
set -euo pipefail

name=${1:-}
common=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON)
case "$name" in
  SDL2_mixer)
    package=libsdl2-mixer
    version=2.6.2+dfsg-2
    options=(-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF
             -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
             -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_WAVE=ON)
    ;;
  SDL2_image)
    package=libsdl2-image
    version=2.6.3+dfsg-1
    # PNG through libpng, as Debian's build decodes it, so pictures come out the same.
    options=(-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF
             -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SHARED=OFF -DSDL2IMAGE_PNG_SAVE=ON
             -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF
             -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF
             -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF
             -DSDL2IMAGE_XV=OFF)
    ;;
  *)
    echo "usage: $0 SDL2_mixer|SDL2_image" >&2
    exit 2
    ;;
esac

here=$(cd "$(dirname "$0")" && pwd)
cache=${EIGHTROOMS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/eightrooms}
root="$cache/desktop/$name-$version"
prefix="$root/prefix"
# The stamp names the recipe, so a change of options builds again instead of reusing an old library.
recipe="$version ${common[*]} ${options[*]}"
built() { [ -f "$root/.built" ] && [ "$(cat "$root/.built")" = "$recipe" ]; }
if built; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$root"
exec 8> "$root/.lock"
if command -v flock > /dev/null; then flock 8; fi
if built; then echo "$prefix"; exit 0; fi

src=$("$here/debian-source.sh" "$package" "$version")
echo "building $name $version (only the game's formats) in $root" >&2
rm -rf "$root/build" "$prefix"
{
  cmake -S "$src" -B "$root/build" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib "${common[@]}" "${options[@]}" &&
    cmake --build "$root/build" -j "${JOBS:-$(nproc)}" &&
    cmake --install "$root/build"
} > "$root/build.log" 2>&1 || {
  tail -n 40 "$root/build.log" >&2
  echo "$0: building $name failed; the whole log is $root/build.log" >&2
  exit 1
}
echo "$recipe" > "$root/.built"
echo "$prefix"
