#!/usr/bin/env bash
# Builds Google Benchmark optimised from Debian's source package of the installed version (Debian's own library
# is built without NDEBUG and warns that its timings may be off), caches it outside the clone keyed by that
# version, and prints the install prefix. Prints nothing (and says why on stderr) when it cannot, so the
# caller falls back to Debian's library.
set -euo pipefail
version=$(dpkg-query -W -f='${Version}' libbenchmark-dev 2>/dev/null || true)
if [ -z "$version" ]; then
  echo "bench-lib: libbenchmark-dev is not installed" >&2
  exit 0
fi
cache="${XDG_CACHE_HOME:-$HOME/.cache}/eightrooms/benchmark-$version"
if [ -f "$cache/done" ]; then
  echo "$cache"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(
  cd "$work"
  # Debian's source index for the release this machine runs, in a private apt state (the system's is untouched).
  . /etc/os-release
  mkdir -p lists/partial
  echo "deb-src http://deb.debian.org/debian ${VERSION_CODENAME} main" > sources.list
  apt=(-o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists="$work/lists"
       -o Debug::NoDropPrivs=1 -o APT::Sandbox::User=root)
  apt-get -qq "${apt[@]}" update
  apt-get -qq "${apt[@]}" source --download-only "benchmark=$version"
  dpkg-source -x --no-check ./benchmark_*.dsc src > /dev/null
  # As Debian's rules configure it (the version comes from the package, not from git), but as a release build.
  cmake -S src -B build -DCMAKE_BUILD_TYPE=Release -DGIT_VERSION="${version%%-*}" -DBENCHMARK_ENABLE_TESTING=OFF \
        -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
        -DBENCHMARK_ENABLE_WERROR=OFF -DCMAKE_INSTALL_PREFIX="$cache" -DCMAKE_INSTALL_LIBDIR=lib > /dev/null
  cmake --build build -j "$(nproc)" > /dev/null
  cmake --install build > /dev/null
) >&2 || { echo "bench-lib: cannot build Google Benchmark $version from source; Debian's library is used" >&2; exit 0; }
touch "$cache/done"
echo "$cache"
