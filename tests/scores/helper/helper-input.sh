#!/usr/bin/env bash
# The score helper given what no game sends: overlong, control characters, huge and negative
# numbers, garbage, a closed standard input, one that never ends. Each time it must refuse
# ("refused", status 2) without reading on, and end within its alarm, whatever it is given.
#   helper-input.sh HELPER_EXECUTABLE
set -euo pipefail
[[ $# -eq 1 && -x $1 ]] || { echo "usage: helper-input.sh HELPER" >&2; exit 2; }
helper=$1
fail() { echo "helper input: $*" >&2; exit 1; }

# Runs the helper with standard input from the command in $1; prints its status and answer.
ask() {
    local status=0 answer
    answer=$(eval "$1" | timeout 20 "$helper") || status=$?
    printf '%s %s' "$status" "$answer"
}

refused() {
    local label=$1 feed=$2 result
    result=$(ask "$feed")
    [[ $result == '2 refused' ]] || fail "$label: not refused: $result"
    echo "refused: $label"
}

long=$(printf 'n%.0s' {1..19})
refused "empty" "printf ''"
refused "no line end" "printf load"
refused "garbage" "head -c 4096 /dev/urandom"
refused "overlong" "printf 'load\n'; head -c 100000 /dev/zero"
refused "a name of 19 characters" "printf 'save 5 6\n$long\n'"
refused "a tab in the name" "printf 'save 5 6\nA\tB\n'"
refused "an escape in the name" "printf 'save 5 6\n\033[2J\n'"
refused "a negative count" "printf 'save -5 6\nA\n'"
refused "a huge count" "printf 'save 5 99999999999999999999\nA\n'"
refused "a count past the table" "printf 'save 32768 6\nA\n'"
refused "two requests" "printf 'load\nclear\n'"

status=0
answer=$("$helper" <&-) || status=$?
[[ $status -eq 2 && $answer == refused ]] || fail "a closed standard input: $status $answer"
echo "refused: a closed standard input"

# A standard input that never ends: the alarm ends the helper.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/input"
sleep 30 >"$work/input" 2>/dev/null &
feeder=$!
start=$SECONDS
status=0
"$helper" <"$work/input" >"$work/answer" || status=$?
kill "$feeder" 2>/dev/null || true
answer=$(cat "$work/answer")
(( SECONDS - start < 15 )) || fail "an endless standard input held the helper $((SECONDS - start)) s"
[[ $status -ne 0 && -z $answer ]] || fail "an endless standard input: $status $answer"
echo "ended by its alarm: an endless standard input ($((SECONDS - start)) s, status $status)"

# A request in good form is answered (a table, or why the installation's table is not there).
result=$(ask "printf 'load\n'")
[[ $result == '0 ok'* || $result == '0 failed '* ]] || fail "a load was not answered: $result"
echo "answered: a load"
echo "helper input check passed"
