#!/usr/bin/env bash
# Plays one whole game of the built Corvella in a real window: from the shuffled board through
# moves, undo, pause, a win, the name prompt and the high-score window, to File > Exit, checking
# the score file byte for byte at the end. Each run has a private D-Bus session and AT-SPI
# accessibility bus; play_game.py reads the game only through what a screen reader gets from it
# over AT-SPI. The game speaks the language of the locale (LC_ALL, LC_MESSAGES or LANG), and every
# text the check expects is that language's.
#   play-game.sh x11 GAME_EXECUTABLE SOLVE_EXECUTABLE
#       The game, copied alone into a fresh folder (so its score file lands there), on a private
#       Xvfb display with Qt's xcb platform, driven with xdotool and the tiles' accessible action.
#   play-game.sh wayland BUILD_FOLDER SOLVE_EXECUTABLE
#       The game installed from BUILD_FOLDER (cmake --install) into a fresh prefix, as a native
#       Wayland client (Qt's wayland platform, Debian's qt6-wayland) of a private weston on its
#       headless backend, driven through AT-SPI actions alone. Its protocol log must show the
#       window mapped, under an app_id that leads to the installed desktop entry and icon.
#   play-game.sh installed PLAYER_NAME SOLVE_EXECUTABLE
#       One player of the game installed on this machine (corvella on the PATH, run where it
#       is), on a private Xvfb display, winning a game through AT-SPI actions alone and saving it
#       under PLAYER_NAME. The shared score file is the caller's to check.
set -euo pipefail

fail() {
    echo "e2e: $*" >&2
    exit 1
}

usage="usage: play-game.sh x11 GAME SOLVE | wayland BUILD_FOLDER SOLVE | installed NAME SOLVE"
if [[ ${1-} != --in-session ]]; then
    [[ $# -eq 3 ]] || fail "$usage"
    platform=$1
    subject=$2
    case $platform in
        x11)
            [[ -x $2 && -f $2 ]] || fail "the game '$2' is not an executable file"
            subject=$(realpath "$2")
            tools=(Xvfb xdpyinfo xdotool)
            ;;
        wayland)
            [[ -f $2/cmake_install.cmake ]] || fail "'$2' is not a CMake build folder"
            subject=$(realpath "$2")
            tools=(weston cmake)
            ;;
        installed) tools=(Xvfb xdpyinfo corvella) ;;
        *) fail "$usage" ;;
    esac
    [[ -x $3 ]] || fail "the solver '$3' is not an executable file"
    for tool in "${tools[@]}" dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || fail "$tool is missing; 'scripts/setup test' installs it"
    done
    # Debian's AT-SPI bindings live with the system Python, whatever python3 is first on PATH.
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
        || fail "/usr/bin/python3 lacks pyatspi; 'scripts/setup test' installs python3-pyatspi"
    # A D-Bus session of our own: the accessibility bus and everything on it go away with it.
    exec dbus-run-session -- bash "${BASH_SOURCE[0]}" --in-session "$platform" "$subject" \
        "$(realpath "$3")"
fi

platform=$2
subject=$3  # the game, the build folder or the player's name
solve=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../support/xvfb.sh
source "$here/../support/xvfb.sh"
begin_check "e2e"
server_pid=""
launcher_pid=""
on_finish() {
    local pid
    for pid in "$launcher_pid" "$server_pid"; do
        if [[ -n $pid ]]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}
trap 'exit 130' INT TERM

unset DISPLAY WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM
# The game speaks the language of LC_ALL, LC_MESSAGES or LANG, which play_game.py expects; a
# LANGUAGE list would take precedence in the game alone.
unset LANGUAGE
# Runtime files (the accessibility bus's socket and the compositor's among them) stay in the work
# folder.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Polls the command after $1 every 0.05 s for 10 s; fails naming $1, with the log $2, if it never
# succeeds.
wait_until() {
    local what=$1 logfile=$2
    shift 2
    poll 10 "$@" && return 0
    cat "$logfile" >&2
    fail "$what"
}
server_alive() { kill -0 "$server_pid" 2>/dev/null; }

if [[ $platform != wayland ]]; then
    if [[ $platform == x11 ]]; then
        # The game alone in its folder: the score file it writes beside itself starts out missing.
        mkdir "$work/game"
        cp "$subject" "$work/game/corvella"
        game=$work/game/corvella
        options=()
    else
        game=$(command -v corvella)
        options=(--player "$subject" --log "$work/game.log")
    fi
    start_xvfb "$work"
    export QT_QPA_PLATFORM=xcb
else
    # The installed layout, in a prefix of its own: the game's folder holds the game alone.
    prefix=$work/prefix
    cmake --install "$subject" --prefix "$prefix" >"$work/install.log" 2>&1 \
        || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
    game=$(realpath "$prefix/bin/corvella")
    # weston with no configuration, on its headless backend: a real compositor with one output
    # and no screen.
    export WAYLAND_DISPLAY=corvella-e2e
    weston --no-config --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
        >"$work/server.log" 2>&1 &
    server_pid=$!
    wait_until "weston did not start" "$work/server.log" \
        bash -c '[[ -S $1 ]] || ! kill -0 "$2" 2>/dev/null' _ "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" \
        "$server_pid"
    server_alive || { cat "$work/server.log" >&2; fail "weston did not start"; }
    # Qt's wayland platform and nothing else: without it the game must fail, not fall back to X.
    export QT_QPA_PLATFORM=wayland
    # The protocol log play_game.py reads the window's app_id and mapping from.
    export WAYLAND_DEBUG=client
    options=(--wayland "$prefix/share/applications")
fi

# The accessibility bus, started now rather than on the game's first request, and announced on
# the session bus before the game looks for it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
launcher_pid=$!
bus_ready() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_until "the AT-SPI bus did not start" "$work/at-spi.log" bus_ready

# Qt's accessibility bridge on from the start.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$here/play_game.py" "${options[@]}" "$game" "$solve"
