#!/usr/bin/env bash
# Runs window_shots in a real X window under plain Xvfb, where no window manager activates a
# window or gives it the keyboard focus, at the usual scale and at twice it (QT_SCALE_FACTOR=2).
# The tour must finish, and every window it visits must be saved as a picture of its laid-out
# contents: never the 100 x 30 (times the scale) of a widget not yet sized, never one colour alone.
#   window-shots-check.sh WINDOW_SHOTS_EXECUTABLE
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
shots=$1
begin_check "window-shots check"
start_xvfb "$work"

# Checks the pictures in folder $1, taken at scale $2: one for each window texts.txt lists.
check_pictures() {
    local folder=$1 scale=$2 picture width height colours count
    count=$(grep -c '^== ' "$folder/texts.txt") || fail "texts.txt at ${scale}x lists no window"
    local pictures=("$folder"/*.png)
    ((${#pictures[@]} == count)) ||
        fail "${#pictures[@]} pictures at ${scale}x for the $count windows texts.txt lists"
    for picture in "${pictures[@]}"; do
        read -r width height colours < <(identify -format '%w %h %k\n' "$picture")
        if ((width == 100 * scale && height == 30 * scale)); then
            fail "at ${scale}x, $(basename "$picture") is $width x $height: taken before its" \
                "window was laid out"
        fi
        ((colours > 1)) || fail "at ${scale}x, $(basename "$picture") is empty: one colour alone"
    done
    echo "${scale}x: $count windows, each laid out and drawn"
}

for scale in 1 2; do
    folder=$work/shots-$scale
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale timeout 120 "$shots" "$folder" \
        >"$work/game.log" 2>&1 || fail "window_shots at ${scale}x ended with status $?"
    check_pictures "$folder" "$scale"
done
echo "window-shots check passed"
