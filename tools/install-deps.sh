#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need; does nothing when all are present.
set -euo pipefail
PKGS=(cmake g++ make pkg-config python3
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libdav1d-dev libvorbis-dev libogg-dev libpng-dev
  libcurl4-openssl-dev ca-certificates gettext libfontconfig-dev fonts-noto-cjk dpkg-dev
  xvfb xauth sox libsox-fmt-all imagemagick ffmpeg)
# SDL2_mixer and SDL2_image are built from Debian's sources (tools/deps/build-desktop-lib.sh, run by the
# configure step); libsdl2-image-dev stays for the art tools' SVG rasteriser. gettext compiles the text tables.
# `install-deps.sh fuzz` adds clang and its libFuzzer runtime, which only `make fuzz` needs.
if [ "${1:-}" = fuzz ]; then PKGS+=(clang libclang-rt-dev); fi
# `install-deps.sh web` adds what the web build and its browser tests need: emscripten, the tools that fetch
# and unpack Debian's source packages, the font subsetter, Node's npm and Chromium.
if [ "${1:-}" = web ]; then
  PKGS+=(emscripten ninja-build meson dpkg-dev python3-fonttools nodejs chromium)
  # A Node.js from elsewhere brings its own npm, which Debian's npm package would conflict with.
  command -v npm > /dev/null || PKGS+=(npm)
fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
