#!/usr/bin/env bash
# Measures the built game in a real window under Xvfb: time from process start to the window
# shown (median of 11 starts), resident memory after start, and CPU used over 5 s while running
# idle and over 5 s while paused. Given a second build, the two start in turn (one start of
# each, eleven times over), so a change in the machine's load weighs on both alike, and each gets
# its own median.
#   bench/startup.sh [BUILD_FOLDER [OTHER_BUILD_FOLDER]]   (default build/bench, the bench preset)
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../tests/support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/xvfb.sh"
build=${1:-build/bench}
other=${2:-}
game=$build/app/corvella
timer=$build/bench/startup/window_timer
[[ -x $game && -x $timer ]] || { echo "build $game and $timer first" >&2; exit 2; }
[[ -z $other || -x $other/app/corvella ]] || { echo "build $other/app/corvella first" >&2; exit 2; }

begin_check "startup"
cp "$game" "$work/corvella"
[[ -z $other ]] || cp "$other/app/corvella" "$work/other"

start_xvfb "$work"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

# CPU time used by a process so far, in microseconds (the scheduler's nanosecond count).
cpu_us() { awk '{print int($1 / 1000)}' "/proc/$1/schedstat"; }

# Milliseconds from the start of the game at $1 to its window shown; the game is then closed.
time_start() {
    local ms pid
    read -r ms pid < <("$timer" Corvella "$1")
    sleep 0.2
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$ms"
}
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

times=()
others=()
for run in $(seq 12); do
    ms=$(time_start "$work/corvella")
    [[ -z $other ]] || other_ms=$(time_start "$work/other")
    # The first starts warm the font and library caches; they are not counted.
    [[ $run -gt 1 ]] || continue
    times+=("$ms")
    [[ -z $other ]] || others+=("$other_ms")
done
echo "${other:+$build: }window shown after: median $(median "${times[@]}") ms over ${#times[@]} starts" \
    "(all: ${times[*]})"
[[ -z $other ]] || echo "$other: window shown after: median $(median "${others[@]}") ms over" \
    "${#others[@]} starts (all: ${others[*]})"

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
