#!/usr/bin/env bash
# The real-window check fails, and says why, when Xvfb never comes up: once with an Xvfb that
# exits at once, once with one that names a display where nothing answers.
#   xvfb-failure-check.sh GAME_EXECUTABLE
set -euo pipefail
game=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fake() {
    mkdir -p "$work/$1"
    printf '#!/bin/sh\n%s\n' "$2" >"$work/$1/Xvfb"
    chmod +x "$work/$1/Xvfb"
}
fake exits 'echo "Fatal server error: no screens found" >&2; exit 1'
fake silent 'echo 4242 >&3; exec sleep 60'

status=0
for kind in exits silent; do
    code=0
    PATH="$work/$kind:$PATH" timeout 60 "$here/real-window-check.sh" "$game" "$work/out" \
        >"$work/$kind.out" 2>"$work/$kind.err" || code=$?
    if [[ $code -eq 0 || $code -eq 124 ]] || ! grep -q 'Xvfb did not start' "$work/$kind.err"; then
        echo "xvfb failure check ($kind): exit status $code, and it said:" >&2
        cat "$work/$kind.out" "$work/$kind.err" >&2
        status=1
    else
        echo "xvfb failure check ($kind): failed as it should, with status $code"
    fi
done
exit "$status"
