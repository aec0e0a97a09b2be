#!/usr/bin/env bash
# Makes the README's pictures of the game: a board with a hint showing and the paused board, each
# in a light palette, in a dark palette and at twice the scale, as hint-{light,dark,2x}.png and
# paused-{light,dark,2x}.png, and a new game as main-window.png (light). The built game runs as
# shipped, alone in a fresh folder, in a real X window under Xvfb, driven with xdotool. Not part
# of the test command: run it by hand after a change to how the board looks, look at the
# pictures, and commit them.
#   tests/ui/make-screenshots.sh GAME_EXECUTABLE OUTPUT_FOLDER     (the README's are in docs/)
# The dark palette comes from the qt6ct platform theme and its "darker" colour scheme (Debian:
# qt6ct); the game itself is not changed for it.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
game=$1
out=$2
mkdir -p "$out"
begin_check "make-screenshots"
scheme=/usr/share/qt6ct/colors/darker.conf
[[ -e $scheme ]] || fail "$scheme is missing; apt-get install qt6ct"

start_xvfb "$work"

mkdir -p "$work/config/qt6ct"
cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion
CONF

# How many pixels of picture $1 have the colour $2.
pixels() {
    convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}
# What each picture waits for (counts for the 1x window; the 2x one has four times as many):
# a new game's board, painted: the green frame around fifteen white tiles;
board_painted() { (($(pixels "$1" 'rgb(0,192,0)') > 2000 && $(pixels "$1" white) > 10000)); }
# a hint, whole: the hinted tile's colour and the dark box of its words;
hint_shown() { (($(pixels "$1" '#ffd54a') > 500 && $(pixels "$1" 'rgb(30,30,30)') > 400)); }
# the paused board: every tile gone from the green frame.
paused_shown() { (($(pixels "$1" 'rgb(0,192,0)') > 35000)); }

# Takes a picture of the window as $1, then runs the test after it on the picture.
shoot() {
    import -window "$window" "$1"
    "${@:2}" "$1"
}
# Takes pictures of the window as $1 until the test after it holds for the picture.
shoot_when() {
    wait_for "${*:2} in $1" shoot "$@"
}

# One run of the game: $1 the pictures' suffix, then the environment it runs with.
run() {
    local name=$1
    shift
    rm -rf "$work/game"
    mkdir "$work/game"
    cp "$game" "$work/game/corvella"
    # The README's pictures are of the English game, whatever the locale it is run in.
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$@" QT_QPA_PLATFORM=xcb \
        "$work/game/corvella" >"$work/game.log" 2>&1 &
    game_pid=$!
    window=$(find_window '^Corvella$') || fail "the game's window did not appear"
    xdotool windowfocus --sync "$window"
    shoot_when "$work/start.png" board_painted
    if [[ $name == light ]]; then
        cp "$work/start.png" "$out/main-window.png"
    fi
    # Taken as soon as the hint shows whole: its words go again after a few seconds.
    xdotool key --window "$window" F4
    shoot_when "$out/hint-$name.png" hint_shown
    xdotool key --window "$window" F3
    shoot_when "$out/paused-$name.png" paused_shown
    xdotool key ctrl+q  # sent as typed: the window is gone before the key is released
    wait "$game_pid" || fail "the game ended with an error"
    game_pid=""
}

run light QT_STYLE_OVERRIDE=Fusion
run dark QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/config"
run 2x QT_STYLE_OVERRIDE=Fusion QT_SCALE_FACTOR=2
echo "screenshots in $out: $(cd "$out" && ls main-window.png hint-*.png paused-*.png | tr '\n' ' ')"
