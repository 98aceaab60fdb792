#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs every installed program from another folder, without --data:
# the answers to --version, --help and a bad argument, the demo walk, the checker, a short random play, and the
# window, which must refuse to run with no display unless asked, and draw the title under Xvfb.
# usage: installed-programs.sh BUILD_DIR PREFIX_NAME   (PREFIX_NAME "opt" installs to <tmp>/opt, "usr" to <tmp>/usr)
set -uo pipefail
build=$1
kind=${2:-opt}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/$kind
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; exit 1; }
bin=$prefix/bin
[ "$kind" = usr ] && bin=$prefix/games
mkdir "$work/elsewhere"
cd "$work/elsewhere" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# program | what it prints on --help
programs=(eightrooms-sim eightrooms-check eightrooms-random)
[ -x "$bin/eightrooms" ] && programs+=(eightrooms)
for p in "${programs[@]}"; do
  exe=$bin/$p
  [ -x "$exe" ] || { fail "$p is not installed in $bin"; continue; }
  out=$("$exe" --version 2> "$work/err"); rc=$?
  [ $rc -eq 0 ] && [ "$out" = "$p $version" ] && [ ! -s "$work/err" ] || fail "$p --version: exit $rc, '$out'"
  out=$("$exe" --help 2> "$work/err"); rc=$?
  [ $rc -eq 0 ] && [[ "$out" == "usage: $p "* ]] && [ ! -s "$work/err" ] || fail "$p --help: exit $rc, stderr $(cat "$work/err")"
  for bad in "--no-such-option" "--data"; do
    out=$("$exe" $bad 2> "$work/err"); rc=$?
    [ $rc -eq 2 ] && [ -z "$out" ] && grep -q "^$p: .*${bad}" "$work/err" || fail "$p $bad: exit $rc, stdout '$out', stderr $(cat "$work/err")"
  done
done

# The game's data and settings are found from the program's place, whatever the working folder.
"$bin/eightrooms-sim" "$prefix/share/eightrooms/demo.sim" > "$work/demo.log" 2>&1 || { tail -5 "$work/demo.log"; fail "the demo walk"; }
grep -q "save openChokeBox=1" "$work/demo.log" || fail "the demo walk did not open the chalk box"
grep -q "settings file .* cannot be read" "$work/demo.log" && fail "the installed settings were not found"
out=$("$bin/eightrooms-check" --quiet 2>&1) || fail "eightrooms-check on the installed data: $out"
out=$("$bin/eightrooms-random" --seed 3 --events 300 2>&1) || fail "eightrooms-random on the installed data: $out"
# A program moved away from its data says where it looked, and --data still names a folder.
cp "$bin/eightrooms-sim" "$work/lonely-sim"
out=$("$work/lonely-sim" "$prefix/share/eightrooms/demo.sim" 2>&1); rc=$?
[ $rc -eq 2 ] && [[ "$out" == *"the game's data is not in $work/data or"*"--data DIR"* ]] || fail "a program without data: exit $rc, '$out'"
"$work/lonely-sim" --data "$prefix/share/eightrooms" "$prefix/share/eightrooms/demo.sim" > /dev/null 2>&1 || fail "--data does not override"

if [ -x "$bin/eightrooms" ]; then
  printf 'start TitleScene\nwait 1\nshot title\nexpect scene TitleScene\n' > "$work/title.sim"
  # No display: a clear refusal at once, not an invisible window that runs forever.
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$bin/eightrooms" --mute 2>&1); rc=$?
  [ $rc -eq 3 ] && [[ "$out" == *"eightrooms: no display to open the window on"* ]] || fail "the window without a display: exit $rc, '$out'"
  # Asked for: the offscreen driver runs a script.
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$bin/eightrooms" --offscreen --mute --script "$work/title.sim" \
    --screenshot-dir "$work/off" > "$work/off.log" 2>&1 || { cat "$work/off.log"; fail "the window with --offscreen"; }
  if command -v xvfb-run > /dev/null; then
    timeout 120 xvfb-run -a -s "-screen 0 1080x1920x24" "$bin/eightrooms" --mute --window 540x960 --script "$work/title.sim" \
      --screenshot-dir "$work/shots" > "$work/x.log" 2>&1 || { cat "$work/x.log"; fail "the window under Xvfb"; }
    size=$(stat -c %s "$work/shots/title.png" 2> /dev/null || echo 0)
    # A drawn title (sky, sign, buttons, school) compresses to far more than a blank frame.
    [ "$size" -gt 50000 ] || fail "the title screenshot under Xvfb is missing or blank ($size bytes)"
  fi
fi
[ $failures -eq 0 ] && echo "installed under $kind: every program runs from another folder"
exit $((failures > 0))
