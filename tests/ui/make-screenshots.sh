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
# shellcheck source=../support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
game=$1
out=$2
mkdir -p "$out"
work=$(mktemp -d)
game_pid=""
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "make-screenshots: $*" >&2; exit 1; }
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

# Waits until the window's picture differs from $1, then saves it as $2.
shoot_after_change() {
    local before=$1 after=$2
    for _ in $(seq 600); do
        import -window "$window" "$after"
        [[ $(compare -metric AE "$before" "$after" null: 2>&1 || true) != 0 ]] && return 0
        sleep 0.05
    done
    fail "the window did not change for $after"
}

# One run of the game: $1 the pictures' suffix, then the environment it runs with.
run() {
    local name=$1
    shift
    rm -rf "$work/game"
    mkdir "$work/game"
    cp "$game" "$work/game/corvella"
    env "$@" QT_QPA_PLATFORM=xcb "$work/game/corvella" >"$work/game.log" 2>&1 &
    game_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Corvella$' | head -n1) \
        || fail "the game's window did not appear"
    xdotool windowfocus --sync "$window"
    sleep 0.5  # the focus timer and the first paint
    import -window "$window" "$work/start.png"
    if [[ $name == light ]]; then
        cp "$work/start.png" "$out/main-window.png"
    fi
    xdotool key --window "$window" F4
    shoot_after_change "$work/start.png" "$work/hint.png"
    sleep 0.3  # a search that ran past the busy cursor's delay repaints once more
    import -window "$window" "$out/hint-$name.png"
    xdotool key --window "$window" F3
    shoot_after_change "$work/hint.png" "$out/paused-$name.png"
    xdotool key ctrl+q  # sent as typed: the window is gone before the key is released
    wait "$game_pid" || fail "the game ended with an error: $(cat "$work/game.log")"
    game_pid=""
}

run light QT_STYLE_OVERRIDE=Fusion
run dark QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/config"
run 2x QT_STYLE_OVERRIDE=Fusion QT_SCALE_FACTOR=2
echo "screenshots in $out: $(cd "$out" && ls main-window.png hint-*.png paused-*.png | tr '\n' ' ')"
