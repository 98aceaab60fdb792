#!/usr/bin/env bash
# Checks a built eightrooms .deb: its desktop entry and AppStream metainfo as packaged, then lintian (errors and
# warnings fail; informational tags are shown). usage: tools/check-package.sh PACKAGE.deb
set -euo pipefail
deb=${1:?usage: $0 PACKAGE.deb}
[ -f "$deb" ] || { echo "$deb: no such package" >&2; exit 2; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
# --no-net: the screenshots' addresses are checked for form, not fetched (the build machine may be offline).
appstreamcli validate --no-net --explain "$root"/usr/share/metainfo/*.metainfo.xml
lintian --info --display-info --fail-on error,warning "$deb"
echo "$(basename "$deb"): desktop entry, metainfo and lintian pass"
