#!/usr/bin/env bash
# Plays one whole game of the built Corvella in a real X window: from the shuffled board through
# moves, undo, pause, a win, the name prompt and the high-score window, to File > Exit, checking
# the score file byte for byte at the end. The game runs as shipped, copied alone into a fresh
# folder (so its score file lands there), on a private Xvfb display with a private D-Bus session
# and AT-SPI accessibility bus. play_game.py drives it with xdotool only and reads it only through
# what a screen reader gets from it over AT-SPI.
#   play-game.sh GAME_EXECUTABLE SOLVE_EXECUTABLE
set -euo pipefail

fail() {
    echo "e2e: $*" >&2
    exit 1
}

if [[ ${1-} != --in-session ]]; then
    [[ $# -eq 2 ]] || fail "usage: play-game.sh GAME_EXECUTABLE SOLVE_EXECUTABLE"
    [[ -x $1 ]] || fail "the game '$1' is not an executable file"
    [[ -x $2 ]] || fail "the solver '$2' is not an executable file"
    for tool in Xvfb xdotool dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || fail "$tool is missing; 'scripts/setup test' installs it"
    done
    # Debian's AT-SPI bindings live with the system Python, whatever python3 is first on PATH.
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
        || fail "/usr/bin/python3 lacks pyatspi; 'scripts/setup test' installs python3-pyatspi"
    # A D-Bus session of our own: the accessibility bus and everything on it go away with it.
    game=$(realpath "$1")
    solve=$(realpath "$2")
    exec dbus-run-session -- bash "${BASH_SOURCE[0]}" --in-session "$game" "$solve"
fi

game=$2
solve=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../support/xvfb.sh
source "$here/../support/xvfb.sh"
work=$(mktemp -d -t corvella-e2e.XXXXXX)
launcher_pid=""
cleanup() {
    if [[ -n $launcher_pid ]]; then kill "$launcher_pid" 2>/dev/null || true; fi
    stop_xvfb
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The game alone in its folder: the score file it writes beside itself starts out missing.
mkdir "$work/game"
cp "$game" "$work/game/corvella"

start_xvfb "$work"
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
# Runtime files (the accessibility bus's socket among them) stay in the work folder.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The accessibility bus, started now rather than on the game's first request, and announced on
# the session bus before the game looks for it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
launcher_pid=$!
bus_ready=""
for _ in $(seq 200); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
            grep -q 'boolean true'; then
        bus_ready=1
        break
    fi
    sleep 0.05
done
[[ -n $bus_ready ]] || { cat "$work/at-spi.log" >&2; fail "the AT-SPI bus did not start"; }

# Qt's X11 platform, with its accessibility bridge on from the start.
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$here/play_game.py" "$work/game/corvella" "$solve"
