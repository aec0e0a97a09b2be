#!/bin/sh
# Benchmarks the built `solve` tool; builds nothing itself.
#
#   bench/solve-korf100.sh KORF100_FILE [SOLVE_BINARY]
#
# 1. Solves every board of KORF100_FILE (id, optimal length, 16 cells per line), checks each
#    length against the published one, and prints the total solve time, the nodes expanded (as
#    one thread alone expands them, whatever threads the solver takes) and the peak resident
#    memory of the process.
# 2. Solves 200 boards made by random walks of 1000 slides of the blank from the goal (fixed
#    seed, so every run sees the same boards) and prints the median, 99th-percentile and longest
#    solve times.
# SOLVE_BINARY defaults to build/bench/solver/tools/solve in this repository (the bench preset
# builds it). Exits non-zero if a length is wrong or a board fails.
set -eu

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 KORF100_FILE [SOLVE_BINARY]" >&2
    exit 2
fi
korf=$1
here=$(cd "$(dirname "$0")" && pwd)
solve=${2:-$here/../build/bench/solver/tools/solve}
if [ ! -x "$solve" ]; then
    echo "$0: no solve binary at $solve; build the bench preset first" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the solver on $1 into $2 and leaves its peak resident set (KiB) in $work/peak.
run_measured() {
    if [ -x /usr/bin/time ]; then
        /usr/bin/time -f %M -o "$work/peak" "$solve" <"$1" >"$2"
    else
        "$solve" <"$1" >"$2" &
        pid=$!
        peak=0
        while kill -0 "$pid" 2>/dev/null; do
            now=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
            [ -n "$now" ] && peak=$now
            sleep 0.05
        done
        wait "$pid"
        echo "$peak" >"$work/peak"
    fi
}

echo "== Korf's 100 =="
status=0
grep -v '^#' "$korf" | awk 'NF > 0' >"$work/korf"
run_measured "$work/korf" "$work/korf.out" || status=1
paste -d ' ' "$work/korf" "$work/korf.out" | awk -v peak="$(cat "$work/peak")" '
    NF < 21 { printf "instance %s: no answer\n", $1; bad++; next }
    $19 != $2 { printf "instance %s: length %s, published %s\n", $1, $19, $2; bad++ }
    { n++; nodes += $20; seconds += $21; if ($21 > slowest) { slowest = $21; which = $1 } }
    END {
        printf "solved %d, wrong or missing %d\n", n, bad
        printf "total solve time %.3f s, slowest %.3f s (instance %s)\n", seconds, slowest, which
        printf "nodes expanded %d (%.1f million per second)\n", nodes, nodes / seconds / 1e6
        printf "peak resident memory %.1f MiB\n", peak / 1024
        exit bad > 0
    }' || status=1

echo "== 200 random walks of 1000 slides =="
awk 'BEGIN {
    srand(20240601)
    for (b = 0; b < 200; b++) {
        for (i = 0; i < 15; i++) cell[i] = i + 1
        cell[15] = 0; blank = 15
        for (s = 0; s < 1000; s++) {
            n = 0
            if (blank >= 4) next_[n++] = blank - 4
            if (blank < 12) next_[n++] = blank + 4
            if (blank % 4 != 0) next_[n++] = blank - 1
            if (blank % 4 != 3) next_[n++] = blank + 1
            to = next_[int(rand() * n)]
            cell[blank] = cell[to]; cell[to] = 0; blank = to
        }
        line = cell[0]
        for (i = 1; i < 16; i++) line = line " " cell[i]
        print line
    }
}' >"$work/walks"
run_measured "$work/walks" "$work/walks.out" || status=1
sort -g -k3,3 "$work/walks.out" | awk -v peak="$(cat "$work/peak")" '
    { t[NR] = $3; length_ += $1 }
    END {
        if (NR == 0) { print "no answers"; exit 1 }
        median = t[int((NR + 1) / 2)]
        p99 = t[int(NR * 0.99 + 0.999999)]
        printf "solved %d, mean length %.1f moves\n", NR, length_ / NR
        printf "median %.1f ms, 99th percentile %.1f ms, slowest %.1f ms\n",
               median * 1000, p99 * 1000, t[NR] * 1000
        printf "peak resident memory %.1f MiB\n", peak / 1024
    }' || status=1
exit $status
