#!/usr/bin/env bash
# Starts the built game in a real X window under Xvfb (xcb platform), checks that the window has
# its icon, saves a screenshot, sends one arrow key and one tile press with xdotool, opens and
# closes the Game menu and sends another arrow key, checks that each move changed the window,
# asks for a hint and takes its words away with a click and with Esc, and closes the game through
# File > Exit. Then starts the same copy, alone in its folder, under a German locale and opens its
# high-score window through the German menu. Fails if Xvfb or a window never appears or the game
# does not end cleanly.
#   real-window-check.sh GAME_EXECUTABLE OUTPUT_FOLDER
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
game=$1
out=$2
mkdir -p "$out"
begin_check "real-window check"

# A copy of the game alone in a folder of its own, so the check never touches a real score file.
cp "$game" "$work/corvella"

start_xvfb "$work"

QT_QPA_PLATFORM=xcb "$work/corvella" >"$work/game.log" 2>&1 &
game_pid=$!

window=$(find_window '^Corvella$') || fail "the game's window did not appear"
xdotool windowfocus --sync "$window"
# The window carries its icon (the taskbar and Alt+Tab show it): _NET_WM_ICON is set, and its
# first image, width then height, is a real size.
icon=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c '=$0,$1' _NET_WM_ICON)
[[ $icon =~ ^_NET_WM_ICON=([1-9][0-9]*),([1-9][0-9]*)$ ]] || fail "the window has no icon: $icon"
echo "window icon set, first image ${BASH_REMATCH[1]} x ${BASH_REMATCH[2]}"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
echo "window $window at $X,$Y, $WIDTH x $HEIGHT"

shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$1"; }
# Compares only the board (the green frame, 209 x 217 pixels at 8, 40 under the menu bar), so the
# ticking clock cannot pass for a move. The laid-out area under the menu bar is 265 pixels high.
menu=$((HEIGHT - 265))
board() { convert "$1" +repage -crop "209x217+8+$((menu + 40))" +repage "$2"; }
differs() {
    board "$1" "$work/a.png"
    board "$2" "$work/b.png"
    [[ $(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true) != 0 ]]
}
# How many pixels of the board in screenshot $1 have the colour $2.
pixels() {
    board "$1" "$work/c.png"
    convert "$work/c.png" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:
}
# The board is painted: the green frame shows around fifteen white tiles.
painted() {
    shot "$1"
    (($(pixels "$1" 'rgb(0,192,0)') > 2000 && $(pixels "$1" white) > 10000))
}
# Takes screenshot $2 until its board differs from that of screenshot $1.
changed() {
    shot "$2"
    differs "$1" "$2"
}
# Takes screenshot $2 until its board is that of screenshot $1 again.
unchanged() {
    shot "$2"
    ! differs "$1" "$2"
}
wait_for "the board to be painted" painted "$work/start.png"
cp "$work/start.png" "$out/corvella-window.png"

# A new game has its blank bottom-right, so Right always slides the tile left of it.
xdotool key --window "$window" Right
wait_for "the arrow key to move a tile" changed "$work/start.png" "$work/after-key.png"

# The blank is now third in the bottom row: press the bottom-left tile, whose centre is 40, 224
# pixels into the laid-out area.
xdotool mousemove --window "$window" 40 $((menu + 224)) click 1
wait_for "the tile press to move tiles" changed "$work/after-key.png" "$work/after-press.png"
cp "$work/after-press.png" "$out/corvella-after-moves.png"

# A menu opened with Alt+G and closed with Esc hands the keyboard back to the board: the next
# arrow key moves a tile (Left: the blank is now bottom-left, and the tile right of it slides).
xdotool key --window "$window" alt+g
wait_for "the Game menu to open" changed "$work/after-press.png" "$work/game-menu.png"
xdotool key --window "$window" Escape
wait_for "the Game menu to close" unchanged "$work/after-press.png" "$work/menu-closed.png"
xdotool key --window "$window" Left
wait_for "an arrow key after the menu to move a tile" changed "$work/after-press.png" \
    "$work/after-menu.png"

# A hint's words (white on a dark box) go on a click anywhere and on Esc, uncovering the tiles,
# while the mark (the hint colour) stays. The click lands on the green frame's top left corner,
# outside every tile; F4 shows the words again.
words_shown() {
    shot "$1"
    (($(pixels "$1" 'rgb(30,30,30)') > 400 && $(pixels "$1" '#ffd54a') > 500))
}
words_gone() {
    shot "$1"
    (($(pixels "$1" 'rgb(30,30,30)') < 50 && $(pixels "$1" '#ffd54a') > 500))
}
xdotool key --window "$window" F4
wait_for "the hint and its words" words_shown "$work/hint.png"
xdotool mousemove --window "$window" 11 $((menu + 43)) click 1
wait_for "a click on the frame to take the hint's words away" words_gone "$work/hint-click.png"
xdotool key --window "$window" F4
wait_for "F4 to show the hint's words again" words_shown "$work/hint-again.png"
xdotool key --window "$window" Escape
wait_for "Esc to take the hint's words away" words_gone "$work/hint-esc.png"

# Waits for the game to end after File > Exit; it must end with status 0.
gone() { ! kill -0 "$game_pid" 2>/dev/null; }
ended() {
    wait_for "File > Exit to end the game" gone
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    ((status == 0)) || fail "the game ended with status $status"
}

# File > Exit by its mnemonics, once the open File menu covers part of the board.
xdotool key --window "$window" alt+f
wait_for "the File menu to open" changed "$work/hint-esc.png" "$work/menu.png"
xdotool key x
ended

# The executable alone in its folder still speaks every language: under a German locale its
# File menu is Datei (Alt+D), whose Bestenliste anzeigen (A) opens "Corvella – Bestenliste";
# Beenden (B) ends it.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$work/corvella" \
    >"$work/game.log" 2>&1 &
game_pid=$!
window=$(find_window '^Corvella$') || fail "the game's window did not appear under de_DE.UTF-8"
xdotool windowfocus --sync "$window"
wait_for "the German game's board to be painted" painted "$work/de-start.png"
xdotool key --window "$window" alt+d
wait_for "the Datei menu to open on Alt+D" changed "$work/de-start.png" "$work/de-menu.png"
xdotool key a
# xdotool compares bytes: the dash beyond ASCII matches as any run of them.
scores=$(find_window '^Corvella .*Bestenliste$') ||
    fail "no 'Corvella – Bestenliste' window after Alt+D, A"
echo "German high-score window: $(xdotool getwindowname "$scores")"
xdotool windowfocus --sync "$scores"
xdotool key Return
wait_for "the high-score window to close" unchanged "$work/de-start.png" "$work/de-back.png"
xdotool windowfocus --sync "$window"
xdotool key --window "$window" alt+d
wait_for "the Datei menu to open again" changed "$work/de-start.png" "$work/de-menu-again.png"
xdotool key b
ended
echo "real-window check passed; screenshots in $out"
