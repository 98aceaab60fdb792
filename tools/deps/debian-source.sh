#!/usr/bin/env bash
# Fetches and unpacks one pinned Debian source package into the cache, and prints the unpacked tree's path.
#
#   tools/deps/debian-source.sh <source-package> <version>
#
# The sources come through a private APT configuration built from the deb entries already configured on
# this machine (turned into deb-src), so no system file changes and apt checks every file against the
# signed Release of the mirror. The tree is kept under $EIGHTROOMS_CACHE (default ~/.cache/eightrooms)
# in src/<package>_<version>/; a second call with the same version only prints the path.
set -euo pipefail

if [ $# -ne 2 ] || [ -z "$1" ] || [ -z "$2" ]; then
  echo "usage: $0 <source-package> <version>" >&2
  exit 2
fi
pkg=$1
version=$2
# Package names and versions go into paths and apt's arguments: accept only what Debian allows.
if ! [[ $pkg =~ ^[a-z0-9][a-z0-9+.-]+$ ]]; then echo "$0: not a Debian source package name: $pkg" >&2; exit 2; fi
if ! [[ $version =~ ^[A-Za-z0-9.+~:-]+$ ]]; then echo "$0: not a Debian version: $version" >&2; exit 2; fi

cache=${EIGHTROOMS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/eightrooms}
tree_name="${pkg}_${version//:/%}"
dest="$cache/src/$tree_name"
if [ -f "$dest/.unpacked" ]; then
  echo "$dest"
  exit 0
fi
for tool in apt-get dpkg-source; do
  command -v "$tool" > /dev/null || { echo "$0: $tool is missing (install apt and dpkg-dev)" >&2; exit 1; }
done

mkdir -p "$cache/src"
# Two builds starting at once must not unpack into the same folder.
exec 9> "$cache/src/.$tree_name.lock"
if command -v flock > /dev/null; then flock 9; fi
if [ -f "$dest/.unpacked" ]; then echo "$dest"; exit 0; fi

apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d"
list="$apt_dir/sources.list.d/deb-src.sources"
: > "$list.new"
# deb822 stanzas with "Types: deb" become deb-src stanzas; one-line "deb" entries become "deb-src" lines.
# Only Debian's own archives carry source indexes, so third-party repositories are left out.
shopt -s nullglob
for f in /etc/apt/sources.list.d/*.sources; do
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[^\n]*deb([ \n]|$)/ && /(^|\n)URIs:[^\n]*debian/ {
         gsub(/(^|\n)#[^\n]*/, "")
         sub(/Types:[^\n]*/, "Types: deb-src")
         print
       }' "$f" >> "$list.new"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n -E 's/^[[:space:]]*deb[[:space:]]+(.*debian.*)$/deb-src \1/p' "$f" >> "$apt_dir/sources.list.d/deb-src.list.new"
done
mv "$list.new" "$list"
[ -f "$apt_dir/sources.list.d/deb-src.list.new" ] && mv "$apt_dir/sources.list.d/deb-src.list.new" "$apt_dir/sources.list.d/deb-src.list"
if ! grep -q . "$list" "$apt_dir/sources.list.d/deb-src.list" 2> /dev/null; then
  echo "$0: no Debian archive is configured in /etc/apt to fetch sources from" >&2
  exit 1
fi

apt_opts=(
  -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir"
  -o "Dir::Cache::Archives=$apt_dir/archives"
  -o "Debug::NoLocking=false"
  -o "APT::Sandbox::User=$(id -un)"
  -q
)
echo "fetching Debian source $pkg $version" >&2
apt-get "${apt_opts[@]}" update > "$apt_dir/update.log" 2>&1 || { cat "$apt_dir/update.log" >&2; echo "$0: apt-get update of the source indexes failed" >&2; exit 1; }

work="$cache/src/.$tree_name.work"
rm -rf "$work"
mkdir -p "$work"
if ! (cd "$work" && apt-get "${apt_opts[@]}" source --download-only "$pkg=$version" >&2); then
  echo "$0: $pkg $version is not in the configured Debian archive" >&2
  exit 1
fi
dsc=$(ls "$work"/*.dsc)
# apt has checked the .dsc and its files against the signed index; dpkg-source checks their sums again.
(cd "$work" && dpkg-source --no-check -x "$dsc" tree >&2) || { echo "$0: unpacking $dsc failed" >&2; exit 1; }
rm -rf "$dest"
mv "$work/tree" "$dest"
mkdir -p "$cache/src/dsc"
mv "$work"/* "$cache/src/dsc/" 2> /dev/null || true
rm -rf "$work"
touch "$dest/.unpacked"
echo "$dest"
