#!/bin/sh
# Starts the real window under Xvfb and ends it the ways a desktop does:
# SIGTERM (a session ending), SIGHUP (its terminal closed), SIGINT (Ctrl+C)
# and Ctrl+Q in the window. Each must pass through the normal shutdown within
# a fraction of a second, with the options saved. The first run also checks
# that a second start leaves the window alone.
# Usage: window_smoke.sh PROGRAM [ARGUMENTS...]
set -u
name=window_smoke
display_base=100
. "$(dirname "$0")/xvfb_session.sh"
# A fraction of a second, with room for the sanitizer builds.
limit_ms=700
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

start() {
  rm -rf "$work/data"
  XDG_DATA_HOME="$work/data" "$@" >"$work/out.log" 2>&1 &
  pid=$!
  timeout 10 xdotool search --sync --onlyvisible --name '^Quirkvale Game$' >"$work/window" ||
    fail "no window appeared"
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "$1 ended early"
}

# Ends the run by $1 (a signal name or "ctrl+q") and checks the shutdown.
finish() {
  before=$(now_ms)
  if [ "$1" = "ctrl+q" ]; then
    xdotool mousemove --window "$(head -n 1 "$work/window")" 20 20 key ctrl+q
  else
    kill -s "$1" "$pid"
  fi
  wait "$pid"
  rc=$?
  took=$(( $(now_ms) - before ))
  pid=""
  [ "$rc" = 0 ] || fail "$1: exit code $rc"
  [ "$took" -le "$limit_ms" ] || fail "$1: shutdown took $took ms"
  size=$(stat -c %s "$work/data/quirkvale/global.opt" 2>/dev/null || echo 0)
  [ "$size" = 36 ] || fail "$1: options not saved (size $size)"
  echo "window_smoke: $1 ended the program in $took ms, options saved"
}

start "$@"
# A second start finds the first, asks it to the front and leaves with 0.
XDG_DATA_HOME="$work/data" timeout 10 "$@" >"$work/second.log" 2>&1
second=$?
if [ "$second" != 0 ] || ! kill -0 "$pid" 2>/dev/null; then
  fail "second start gave $second or ended the first"
fi
finish TERM
for way in HUP INT ctrl+q; do
  start "$@"
  finish "$way"
done
echo "window_smoke: started, presented, kept one instance and shut down cleanly four ways"
