#!/bin/sh
# Runs the game headless from a script: the loading screen, the main menu,
# the level selection and back, then Exit; checks the screenshots by their
# colours (as the 5-6-5 screen shows them) and that the options were saved.
# Usage: game_headless.sh GAME
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "game_headless: $*" >&2; exit 1; }
"$game" --version | grep -qx "quirkvale [0-9.]*" || fail "--version"
"$game" --help | grep -q -- "--headless" || fail "--help"
cat >"$work/run.txt" <<SCRIPT
tick 26
shot $work/loading.png
tick 1
shot $work/menu.png
key Return down
key Return up
tick 3
shot $work/levels.png
key W down
key W up
key Up down
key Up up
key Return down
key Return up
tick 100
shot $work/never.png
SCRIPT
XDG_DATA_HOME="$work/data" "$game" --headless --script "$work/run.txt" || fail "exit code $?"
has() { convert "$1" -format %c histogram:info:- | grep -qi "$2"; }
has "$work/loading.png" "#FF1C00" || fail "the loading bar is missing"
has "$work/menu.png" "#5275A5" || fail "no menu entry is drawn selected"
has "$work/levels.png" "#CEBEB5" || fail "the level list is missing"
[ ! -e "$work/never.png" ] || fail "Exit did not end the run"
[ "$(stat -c %s "$work/data/quirkvale/global.opt")" = 36 ] || fail "options not saved"
echo "game_headless: ok"
