#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build at once, each for the given seconds, from its committed corpus and
# the game's own data. An input that crashes, leaks or trips a sanitizer is written to fuzz/corpus/<target>/
# as crash-*, leak-* or timeout-*, where the replay tests of every later build pick it up.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-fuzz}
SECONDS_EACH=${2:-600}
# Seed folders per target besides fuzz/corpus/<target>.
declare -A SEEDS=([scene_loader]="data/scenes" [prefs_file]="" [text_table]="$BUILD/data/text/en $BUILD/data/text/ja $BUILD/data/text/zh_TW $BUILD/data/text/ko" [settings]="config")
pids=()
names=()
started=$(date +%s)
for f in "$BUILD"/fuzz/fuzz_*; do
  t=${f##*/fuzz_}
  work="$BUILD/fuzz-work/$t"
  mkdir -p "$work"
  # The store prints each file it sets aside; -close_fd_mask=2 keeps that out of the log, not the reports.
  "$f" "$work" "fuzz/corpus/$t" ${SEEDS[$t]:-} -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
    -artifact_prefix="fuzz/corpus/$t/" -close_fd_mask=2 > "$BUILD/fuzz-work/$t.log" 2>&1 &
  pids+=($!)
  names+=("$t")
done
status=0
for i in "${!pids[@]}"; do
  t=${names[$i]}
  if wait "${pids[$i]}"; then result=clean; else result="FOUND SOMETHING (see $BUILD/fuzz-work/$t.log)"; status=1; fi
  took=$(( $(date +%s) - started ))
  runs=$(grep -m1 'stat::number_of_executed_units' "$BUILD/fuzz-work/$t.log" | awk '{print $2}')
  cov=$(grep -o 'cov: [0-9]*' "$BUILD/fuzz-work/$t.log" | tail -1)
  echo "fuzz $t: ${runs:-?} runs, ${took} s or less, ${cov:-cov: ?}, $result"
done
exit $status
