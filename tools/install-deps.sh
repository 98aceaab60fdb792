#!/usr/bin/env bash
# Installs the Debian packages that are missing; does nothing when all are present.
#   install-deps.sh play     what building and playing the game needs (make play)
#   install-deps.sh package  that, and the package tools and validators (make package)
#   install-deps.sh          everything: playing, the tests, the asset tools and the validators (make test)
#   install-deps.sh fuzz     everything, and clang with its libFuzzer runtime (make fuzz)
#   install-deps.sh bench    playing and the tests (make bench)
#   install-deps.sh tidy     that, with clang-tidy and clang-format (make tidy)
#   install-deps.sh web      that, with emscripten, Node and Chromium (make web, make test-web)
set -euo pipefail
PLAY=(cmake g++ make pkg-config
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev ca-certificates
  libsdl2-dev libsdl2-ttf-dev libdav1d-dev libvorbis-dev libogg-dev libpng-dev dpkg-dev
  gettext libfontconfig-dev fonts-noto-cjk libunibreak-dev libutf8proc-dev)
# SDL2_mixer and SDL2_image are built from Debian's sources (tools/deps/build-desktop-lib.sh, run by the
# configure step, which needs dpkg-dev); gettext compiles the text tables.
PACKAGE=(dpkg-dev file lintian desktop-file-utils appstream)
# libsdl2-image-dev stays for the art tools' SVG rasteriser.
TEST=(python3 libgtest-dev libgmock-dev libbenchmark-dev libsdl2-image-dev
  xvfb xauth sox libsox-fmt-all imagemagick ffmpeg)
case "${1:-}" in
  play) PKGS=("${PLAY[@]}") ;;
  package) PKGS=("${PLAY[@]}" "${PACKAGE[@]}") ;;
  "") PKGS=("${PLAY[@]}" "${PACKAGE[@]}" "${TEST[@]}") ;;
  fuzz) PKGS=("${PLAY[@]}" "${PACKAGE[@]}" "${TEST[@]}" clang libclang-rt-dev) ;;
  # make bench builds Google Benchmark from Debian's source (dpkg-dev unpacks it; it is in PLAY already).
  bench) PKGS=("${PLAY[@]}" "${TEST[@]}") ;;
  # make tidy and formatting need clang-tidy and clang-format.
  tidy) PKGS=("${PLAY[@]}" "${TEST[@]}" clang-tidy clang-format) ;;
  # the web build and its browser tests: emscripten, the tools that fetch and unpack Debian's source packages,
  # the font subsetter, Node and Chromium.
  web) PKGS=("${PLAY[@]}" "${TEST[@]}" emscripten ninja-build meson python3-fonttools nodejs chromium)
       # A Node.js from elsewhere brings its own npm, which Debian's npm package would conflict with.
       command -v npm > /dev/null || PKGS+=(npm) ;;
  *) echo "usage: $0 [play|package|fuzz|bench|tidy|web]" >&2; exit 2 ;;
esac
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
