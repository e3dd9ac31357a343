#!/bin/sh
# Checks an installed tree (a `cmake --install` prefix, or /usr of an unpacked
# package): the layout, the icons' sizes, and that the programs run from there
# with the data found beside them.
# Usage: check_installed.sh ROOT APP_ID GAME HAS_GAME
#   GAME is the game's executable name; HAS_GAME is ON once its target
#   exists, and then its own checks run too.
set -u
root="$1"
app="$2"
game="$3"
has_game="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check_installed: $*" >&2
  exit 1
}
share="$root/share"
for f in "bin/quirkvale-level" \
  "share/quirkvale/Images/Z_System/AppIcon.bmp" "share/quirkvale/Sounds/Mod/3_fixed.mod" \
  "share/quirkvale/Levels/Level01.pzl" \
  "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml" \
  "share/mime/packages/$app.xml" "share/icons/hicolor/scalable/apps/$app.svg" \
  "share/doc/quirkvale/copyright" "share/doc/quirkvale/changelog.gz"; do
  [ -s "$root/$f" ] || fail "missing $f"
done
# Nothing but the programs in bin/: no tools of the build, no tests.
expected="quirkvale-level"
[ "$has_game" = ON ] && expected="$game quirkvale-level"
actual=$(ls "$root/bin" | sort | tr '\n' ' ' | sed 's/ $//')
[ "$actual" = "$(echo "$expected" | tr ' ' '\n' | sort | tr '\n' ' ' | sed 's/ $//')" ] ||
  fail "bin/ holds '$actual', not '$expected'"
# Each PNG icon is as big as its folder says (the PNG header's width, height).
for size in 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ -s "$png" ] || fail "missing the ${size}px icon"
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}px icon is $dims"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$app.svg" || fail "the SVG icon is no SVG"
grep -q "^Icon=$app\$" "$share/applications/$app.desktop" || fail "the launcher names another icon"

# The viewer runs from the tree and finds the data beside it (../share/quirkvale):
# its headless run draws the level's sprites.
"$root/bin/quirkvale-level" view --version | grep -q '^quirkvale-level view [0-9]' ||
  fail "the viewer's --version"
cat >"$work/run.txt" <<SCRIPT
key F1 down
key F1 up
tick 20
shot $work/level.png
SCRIPT
XDG_DATA_HOME="$work/data" "$root/bin/quirkvale-level" view \
  "$share/quirkvale/Levels/Level01.pzl" --headless --script "$work/run.txt" ||
  fail "the viewer's headless run"
colours=$(convert "$work/level.png" -unique-colors -format %w info:)
[ "$colours" -gt 20 ] || fail "the viewer found no sprites ($colours colours)"

if [ "$has_game" = ON ]; then
  "$root/bin/$game" --version | grep -q "[0-9]" || fail "$game --version"
  # The game from its loading screen to the main menu, headless. When the
  # menu is drawn, also compare a pixel of it here.
  cat >"$work/menu.txt" <<SCRIPT
tick 200
shot $work/menu.png
SCRIPT
  XDG_DATA_HOME="$work/data" "$root/bin/$game" --headless --script "$work/menu.txt" ||
    fail "$game's headless run to the main menu"
  colours=$(convert "$work/menu.png" -unique-colors -format %w info:)
  [ "$colours" -gt 20 ] || fail "$game showed no menu ($colours colours)"
fi
echo "check_installed: $root is complete and runs"
