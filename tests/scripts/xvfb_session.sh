# Sourced by the window tests: checks the tools, starts a private Xvfb on a
# display of its own ($display_base plus an offset from the pid, so tests
# running side by side differ), exports DISPLAY and the dummy sound driver, and cleans up on exit: the
# program in $pid, the server and the scratch folder $work. fail() reports
# with the program's output ($work/out.log). $name prefixes the messages.
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$name: $tool is not installed" >&2
    exit 1
  fi
done
# The system's display libraries keep a few allocations past exit (seen in
# D-Bus under the asan build); our own code's leaks are checked by the
# headless tests, so leak checking is off for window runs.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
work=$(mktemp -d)
pid=""
xvfb=""
# Unquoted: a finished program's empty pid drops out of the list.
trap 'for p in $pid $xvfb; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
display=":$(( ($$ % 400) + display_base ))"
Xvfb "$display" -screen 0 640x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
fail() {
  echo "$name: $*" >&2
  cat "$work/out.log" >&2 2>/dev/null
  exit 1
}
# Waits up to 2 s for a command to print the value; false if it never does.
await() {
  want="$1"
  shift
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    [ "$("$@")" = "$want" ] && return 0
    sleep 0.2
  done
  return 1
}
# The X server goes away without a word under the program in $pid, which
# must end within 5 s and not with 0; its exit status is left in $rc.
lose_display() {
  kill -KILL "$xvfb"
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$1 outlived its display by 5 s"
  wait "$pid"
  rc=$?
  pid=""
  [ "$rc" != 0 ] || fail "$1 ended with 0: the display was not lost as expected"
}
