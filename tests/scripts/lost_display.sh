#!/bin/sh
# A lost display: the X server goes away under a running window. The X
# library then ends the program itself (exit 1, "X connection ... broken"),
# skipping the normal shutdown, so whatever the program keeps only for its
# exit is lost. Settings therefore go to disk when they change: the viewer's
# volume here (Up and Down); game_lost_display.sh does the same for the game.
# Usage: lost_display.sh VIEWER LEVEL
set -u
viewer="$1"
level="$2"
name=lost_display
display_base=500
. "$(dirname "$0")/xvfb_session.sh"
# The volume field of global.opt (offset 24, little-endian 32 bits).
volume() { od -An -tu4 -j24 -N4 "$work/data/quirkvale/global.opt" 2>/dev/null | tr -d ' '; }

XDG_DATA_HOME="$work/data" "$viewer" view "$level" >"$work/out.log" 2>&1 &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quirkvale Game$' | head -n 1)
[ -n "$window" ] || fail "no window appeared"
sleep 0.5
# Three steps down from the first start's 100.
xdotool mousemove --window "$window" 20 20 key Down key Down key Down
await 70 volume || fail "the volume was not saved when it changed (file says '$(volume)')"

# The display goes away without a word.
lose_display "the viewer"
size=$(stat -c %s "$work/data/quirkvale/global.opt")
[ "$size" = 36 ] || fail "global.opt is $size bytes, not 36"
[ "$(volume)" = 70 ] || fail "global.opt lost the last setting (volume $(volume))"
leftovers=$(find "$work/data/quirkvale" -name '*.tmp-*')
[ -z "$leftovers" ] || fail "half-written files left behind: $leftovers"

echo "lost_display: the viewer died with its display (exit $rc); global.opt kept the last setting"
