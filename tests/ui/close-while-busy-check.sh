#!/usr/bin/env bash
# A window closed, as a window manager closes it (close-window.py), while the game waits for a
# score file that another program (flock) keeps locked, in a real X window under Xvfb:
#   - the main window, closed while View Highscores waits to load the table: once the wait is
#     over the game ends, with status 0, and shows no high-score window;
#   - the high-score window, closed while its Clear waits: once the Clear has given up and its
#     message has been read, the window closes, and the main window stays.
# Fails when a close is dropped or the game does not end cleanly.
#   close-while-busy-check.sh GAME_EXECUTABLE
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=../support/xvfb.sh
source "$here/../support/xvfb.sh"
game=$1
begin_check "close-while-busy check"
holder_pid=""
on_finish() {
    if [[ -n $holder_pid ]]; then
        kill "$holder_pid" 2>/dev/null || true
    fi
}

# A copy of the game alone in a folder of its own, with a score file of its own.
cp "$game" "$work/corvella"
scores=$work/Corvella.ini
for _ in 1 2 3 4 5 6; do printf '99\r\n99\r\nKept\r\n'; done >"$scores"
start_xvfb "$work"

shown() { xdotool search --onlyvisible --name "$1" >/dev/null; }
gone() { ! shown "$1"; }
# Starts the game; sets game_pid and main, its window.
start_game() {
    QT_QPA_PLATFORM=xcb "$work/corvella" >"$work/game.log" 2>&1 &
    game_pid=$!
    main=$(find_window '^Corvella$') || fail "the game's window did not appear"
    xdotool windowfocus --sync "$main"
}
# Another program holds the score file's lock until it is ended: a process that locks the file
# with flock and becomes sleep, keeping the locked descriptor (and nothing of the script's output).
hold_lock() {
    (
        exec 9<"$scores" >/dev/null 2>&1
        flock -x 9
        exec sleep 600
    ) &
    holder_pid=$!
    wait_for "flock to take the lock" eval '! flock -n -s "$scores" true'
}
release_lock() {
    kill "$holder_pid"
    wait "$holder_pid" 2>/dev/null || true
    holder_pid=""
}
ended() {
    ! kill -0 "$game_pid" 2>/dev/null
}

# The main window, closed while View Highscores waits for the file.
start_game
hold_lock
xdotool key --window "$main" alt+f
xdotool key v
/usr/bin/python3 "$here/close-window.py" "$main"
wait_for "the game to end after its window was closed" ended
status=0
wait "$game_pid" || status=$?
game_pid=""
((status == 0)) || fail "the game ended with status $status"
release_lock
echo "main window closed during the wait: the game ended once the wait was over"

# The high-score window, closed while its Clear waits for the file.
start_game
xdotool key --window "$main" alt+f
xdotool key v
high=$(find_window '^Corvella High Scores$') || fail "no high-score window after Alt+F, V"
hold_lock
# Clear's centre, in the window's own pixels: 3960 + 1455 / 2, 5520 + 375 / 2 twips.
xdotool mousemove --window "$high" 312 380 click 1
/usr/bin/python3 "$here/close-window.py" "$high"
# The Clear gives up after five seconds and says so in a box titled like the main window.
message() {
    box=$(xdotool search --onlyvisible --name '^Corvella$' | grep -vx "$main" | head -n1)
    [[ -n $box ]]
}
wait_for "the message of the Clear that gave up" message
shown '^Corvella High Scores$' || fail "the high-score window closed before the Clear was over"
xdotool windowfocus --sync "$box"
xdotool key Return
wait_for "the high-score window to close once the Clear was over" gone '^Corvella High Scores$'
release_lock
[[ $(cat "$scores") == "$(for _ in 1 2 3 4 5 6; do printf '99\r\n99\r\nKept\r\n'; done)" ]] ||
    fail "the Clear that gave up changed the score file"
ended && fail "the game ended with its high-score window"
shown '^Corvella$' || fail "the main window went with the high-score window"
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
wait_for "the game to end on Ctrl+Q" ended
echo "close-while-busy check passed"
