# shellcheck shell=bash
# Sourced by the shell checks that need an X display (the real-window checks, the screenshots, the
# end-to-end game, the start-up benchmark). Defines:
#   start_xvfb FOLDER   starts Xvfb (1024 x 768, 24 bits) on a free display numbered 100 or
#                       more, keeping its files in FOLDER, and exports DISPLAY. Exits the
#                       calling script with a message and Xvfb's log when no server has come
#                       up (five numbers tried, 10 s each) or the one that did does not answer.
#   stop_xvfb           ends that Xvfb, if one was started; safe to call more than once.
# The caller's EXIT trap should call stop_xvfb. For a check that runs the game there, also:
#   begin_check NAME    sets work to a fresh folder and game_pid to "", and traps the script's
#                       exit: the game (the process game_pid names) is ended, the script's own
#                       on_finish is called if it defines one, Xvfb is stopped and the folder
#                       removed. NAME begins the messages of fail.
#   fail MESSAGE...     prints "NAME: MESSAGE", then the game's log ($work/game.log) if there is
#                       one, to the error output, and exits with status 1.
#   poll SECONDS COMMAND [ARGUMENT...]
#                       runs the command every 0.05 s until it succeeds (status 0) or SECONDS
#                       have passed (status 1).
#   wait_for WHAT COMMAND [ARGUMENT...]
#                       polls the command for 20 s; fails naming WHAT if it never succeeds.
#   find_window NAME    prints the first visible window whose name matches the regular
#                       expression NAME, waiting up to 20 s for one; fails (status 1) if none
#                       shows.

xvfb_pid=""

start_xvfb() {
    local folder=$1
    local number_file=$folder/xvfb.display log=$folder/xvfb.log
    local attempt wanted number=""
    # A display number of our own, drawn from a high range: the low numbers belong to desktops
    # and to other jobs on a shared machine, whose servers can answer on the same abstract socket
    # name or leave a just-freed number behind. Xvfb refuses a number already taken; then the
    # next draw is tried.
    for attempt in 1 2 3 4 5; do
        wanted=$((100 + (RANDOM + $$ + attempt * 97) % 800))
        : >"$number_file"
        # Xvfb writes the display number to descriptor 3 once it accepts connections. Without
        # -noreset it resets whenever its last client leaves (xdpyinfo's check below, or a
        # game that ended), and a client that connects meanwhile is refused.
        Xvfb ":$wanted" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
            3>"$number_file" >"$log" 2>&1 &
        xvfb_pid=$!
        number=""
        for _ in $(seq 200); do
            number=$(head -n1 "$number_file")
            [[ -n $number ]] && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.05
        done
        [[ -n $number ]] && break
        stop_xvfb
    done
    if [[ ! $number =~ ^[0-9]+$ ]] || ! xdpyinfo -display ":$number" >/dev/null 2>&1; then
        echo "Xvfb did not start: no display answered within 10 s. Its log:" >&2
        cat "$log" >&2
        stop_xvfb
        exit 1
    fi
    export DISPLAY=":$number"
}

stop_xvfb() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}

check_name=""
work=""
game_pid=""

begin_check() {
    check_name=$1
    work=$(mktemp -d)
    game_pid=""
    trap finish_check EXIT
}

finish_check() {
    if [[ -n $game_pid ]]; then
        kill "$game_pid" 2>/dev/null || true
    fi
    if declare -F on_finish >/dev/null; then
        on_finish
    fi
    stop_xvfb
    if [[ -n $work ]]; then
        rm -rf "$work"
    fi
}

fail() {
    echo "$check_name: $*" >&2
    if [[ -n $work && -f $work/game.log ]]; then
        cat "$work/game.log" >&2
    fi
    exit 1
}

poll() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 20))); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

wait_for() {
    local what=$1
    shift
    poll 20 "$@" || fail "gave up after 20 s waiting for $what"
}

find_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1
}
