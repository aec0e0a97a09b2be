#!/usr/bin/env bash
# Measures the built game in a real window under Xvfb: time from process start to the window
# shown (median of 11 starts), resident memory after start, and CPU used over 5 s while running
# idle and over 5 s while paused.
#   bench/startup.sh [BUILD_FOLDER]     (default build/bench, the bench preset; build it first)
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../tests/support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/xvfb.sh"
build=${1:-build/bench}
game=$build/app/corvella
timer=$build/bench/startup/window_timer
[[ -x $game && -x $timer ]] || { echo "build $game and $timer first" >&2; exit 2; }

work=$(mktemp -d)
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
cp "$game" "$work/corvella"

start_xvfb "$work"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

# CPU time used by a process so far, in microseconds (the scheduler's nanosecond count).
cpu_us() { awk '{print int($1 / 1000)}' "/proc/$1/schedstat"; }

times=()
for run in $(seq 12); do
    read -r ms pid < <("$timer" Corvella "$work/corvella")
    sleep 0.2
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # The first start warms the font and library caches; it is not counted.
    [[ $run -gt 1 ]] && times+=("$ms")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "window shown after: median ${median} ms over ${#times[@]} starts (all: ${times[*]})"

read -r _ pid < <("$timer" Corvella "$work/corvella")
sleep 1
echo "resident memory after start: $(awk '/VmRSS/ {printf "%.1f MiB", $2 / 1024}' "/proc/$pid/status")"
before=$(cpu_us "$pid"); sleep 5; after=$(cpu_us "$pid")
echo "CPU while running idle for 5 s: $(( after - before )) µs"
window=$(xdotool search --name '^Corvella$' | head -n1)
xdotool windowfocus --sync "$window" key F3
sleep 0.5
before=$(cpu_us "$pid"); sleep 5; after=$(cpu_us "$pid")
echo "CPU while paused for 5 s: $(( after - before )) µs"
kill "$pid"
