#!/usr/bin/env bash
# Starts the built game in a real X window under Xvfb (1024 x 768, xcb platform) at three times
# the usual scale (QT_SCALE_FACTOR=3), where the main window and the high-score window are taller
# than the screen, and the high-score window wider too. Each window, and the Keyboard Shortcuts
# message over the main window, must start inside the screen, its top-left corner on it, so that
# its title bar, its menus and its buttons can be reached; the high-score window keeps its size.
#   large-scale-check.sh GAME_EXECUTABLE
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
game=$1
begin_check "large-scale check"

# A copy of the game alone in a folder of its own, so the check never touches a real score file.
cp "$game" "$work/corvella"
start_xvfb "$work"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=3 "$work/corvella" >"$work/game.log" 2>&1 &
game_pid=$!

# Checks that the window $1, called $2, starts on the screen; sets X, Y, WIDTH and HEIGHT.
on_screen() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$2 at $X,$Y, $WIDTH x $HEIGHT"
    ((X >= 0 && Y >= 0 && X < 1024 && Y < 768)) ||
        fail "the $2's top-left corner is off the screen, at $X,$Y"
}

main=$(find_window '^Corvella$') || fail "the game's window did not appear"
on_screen "$main" "main window"
# The laid-out area alone is 265 pixels high at the usual scale: the case is a real one.
((HEIGHT > 768)) || fail "the main window, $HEIGHT pixels high, fits the screen: nothing is tried"

xdotool windowfocus --sync "$main"
xdotool key --window "$main" alt+f
xdotool key v
scores=$(find_window '^Corvella High Scores$') || fail "no high-score window after Alt+F, V"
on_screen "$scores" "high-score window"
# 5535 x 6015 twips are 369 x 401 pixels at the usual scale.
[[ $WIDTH == 1107 && $HEIGHT == 1203 ]] ||
    fail "the high-score window is $WIDTH x $HEIGHT, not three times 369 x 401"
xdotool windowfocus --sync "$scores"
xdotool key Return
scores_gone() { ! xdotool search --onlyvisible --name '^Corvella High Scores$' >/dev/null; }
wait_for "the high-score window to close on Enter" scores_gone

xdotool windowfocus --sync "$main"
xdotool key --window "$main" F1
keys=$(find_window '^Keyboard Shortcuts$') || fail "no Keyboard Shortcuts message after F1"
on_screen "$keys" "Keyboard Shortcuts message"
echo "large-scale check passed"
