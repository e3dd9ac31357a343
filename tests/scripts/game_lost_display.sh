#!/bin/sh
# The game loses its display: a setting changed on the options page is on
# disk before the X server goes away, because Apply writes global.opt at once
# (progress is written the moment it rises, the same way). The X library ends
# the program itself, skipping the normal shutdown.
# Usage: game_lost_display.sh GAME
set -u
game="$1"
name=game_lost_display
display_base=600
. "$(dirname "$0")/xvfb_session.sh"
# The sound switch of global.opt (offset 10, little-endian 16 bits).
sound() { od -An -tu2 -j10 -N2 "$work/data/quirkvale/global.opt" 2>/dev/null | tr -d ' '; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.4; }

# --scale 1: the window's pixels are the game's, so the clicks below are
# the game's own coordinates.
XDG_DATA_HOME="$work/data" "$game" --scale 1 >"$work/out.log" 2>&1 &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quirkvale Game$' | head -n 1)
[ -n "$window" ] || fail "no window appeared"
sleep 2  # the loading screen
click 70 201   # Options in the main menu
click 88 44    # the sound switch: ON to OFF
click 40 297   # Apply
await 0 sound || fail "Apply did not write the sound switch (file says '$(sound)')"

lose_display "the game"
[ "$(stat -c %s "$work/data/quirkvale/global.opt")" = 36 ] || fail "global.opt is not 36 bytes"
[ "$(sound)" = 0 ] || fail "global.opt lost the last setting"
leftovers=$(find "$work/data/quirkvale" -name '*.tmp-*')
[ -z "$leftovers" ] || fail "half-written files left behind: $leftovers"
echo "game_lost_display: the game died with its display (exit $rc); global.opt kept the setting"
