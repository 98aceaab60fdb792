#!/usr/bin/env bash
# Builds the .deb from a build folder whose programs are built, and checks it (tools/check-package.sh).
# usage: tools/build-package.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
rm -f "$build"/package/eightrooms_*.deb
(cd "$build" && cpack > cpack.log) || { cat "$build/cpack.log"; exit 1; }
"$here/check-package.sh" "$build"/package/eightrooms_*.deb
