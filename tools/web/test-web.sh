#!/usr/bin/env bash
# make test-web: the simulator in wasm plays the walkthrough under Node, then the site is played in headless
# Chromium as a phone (web/test/phone.test.js). Expects a built site ($WEB_BUILD, default build-web).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${WEB_BUILD:-$root/build-web}
[[ $out = /* ]] || out=$root/$out
fail() { echo "test-web.sh: $*" >&2; exit 1; }
[ -f "$out/site/index.html" ] || fail "no site in $out/site: run make web first"

# The simulator reads the game's data from the clone, with the text tables as the web build compiled them.
node_data=$out/node/data
mkdir -p "$node_data"
for d in "$root"/data/*/; do
  n=$(basename "$d")
  [ "$n" = text ] || ln -sfn "$d" "$node_data/$n"
done
ln -sfn "$out/mo" "$node_data/text"
ln -sfn "$root/config" "$out/node/config"
echo "test-web: data/walkthrough.sim in the wasm simulator under Node"
(cd "$root" && node "$out/cmake/eightrooms-sim.js" --data "$node_data" data/walkthrough.sim > "$out/walkthrough.trace") \
  || { tail -5 "$out/walkthrough.trace" >&2; fail "the walkthrough failed in the wasm simulator (trace: $out/walkthrough.trace)"; }
grep -q ' scene EndingScene$' "$out/walkthrough.trace" || fail "the walkthrough did not reach the ending"
echo "ok - the walkthrough plays to the end ($(wc -l < "$out/walkthrough.trace") trace lines)"

# playwright-core at the version package-lock.json pins; Debian's chromium is the browser.
cd "$root/web/test"
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error || fail "npm could not install playwright-core (is the npm registry reachable?)"
fi
echo "test-web: the site in headless Chromium as a phone"
node phone.test.js "$out/site" "$out/test-shots"
