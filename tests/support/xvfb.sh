# shellcheck shell=bash
# Sourced by the shell checks that need an X display (the real-window check, the screenshots, the
# end-to-end game, the start-up benchmark). Defines:
#   start_xvfb FOLDER   starts Xvfb (1024 x 768, 24 bits) on a free display numbered 100 or
#                       more, keeping its files in FOLDER, and exports DISPLAY. Exits the
#                       calling script with a message and Xvfb's log when no server has come
#                       up (five numbers tried, 10 s each) or the one that did does not answer.
#   stop_xvfb           ends that Xvfb, if one was started; safe to call more than once.
# The caller's EXIT trap should call stop_xvfb.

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
