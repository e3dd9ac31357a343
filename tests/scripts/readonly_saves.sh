#!/bin/sh
# Saves into a per-user folder that cannot be written (read-only, or a full
# disk) fail cleanly: the old file stays whole, no temporary file is left,
# the program keeps running and prints nothing about it.
# Usage: readonly_saves.sh VIEWER LEVEL
set -u
viewer="$1"
level="$2"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() {
  echo "readonly_saves: $*" >&2
  cat "$work/err.log" >&2 2>/dev/null
  exit 1
}
# Root writes through any mode bits, so as root the viewer runs as nobody.
as_user=""
if [ "$(id -u)" = 0 ]; then
  as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
chmod 755 "$work"
mkdir -p "$work/data/quirkvale" "$work/out"
chmod 777 "$work/out"
printf 'tick 1\n' >"$work/first.txt"
# The first run saves the options the usual way.
XDG_DATA_HOME="$work/data" "$viewer" view "$level" --headless --script "$work/first.txt" ||
  fail "the first run failed"
[ "$(stat -c %s "$work/data/quirkvale/global.opt")" = 36 ] || fail "no options after the first run"
cp "$work/data/quirkvale/global.opt" "$work/before.opt"
chmod -R a-w "$work/data"
# Down changes the volume, which the viewer saves at once; the run goes on
# and takes a screenshot afterwards.
cat >"$work/run.txt" <<SCRIPT
key Down down
key Down up
tick 5
shot $work/out/after.png
SCRIPT
$as_user env XDG_DATA_HOME="$work/data" "$viewer" view "$level" --headless \
  --script "$work/run.txt" >"$work/out.log" 2>"$work/err.log"
rc=$?
[ "$rc" = 0 ] || fail "exit code $rc"
[ -s "$work/out/after.png" ] || fail "the run did not go on after the failed save"
cmp -s "$work/before.opt" "$work/data/quirkvale/global.opt" || fail "global.opt changed"
[ -z "$(ls -A "$work/data/quirkvale" | grep -v '^global.opt$')" ] || fail "left files behind"
[ ! -s "$work/err.log" ] || fail "it complained on stderr"
echo "readonly_saves: a read-only per-user folder kept global.opt whole; the viewer ran on quietly"
