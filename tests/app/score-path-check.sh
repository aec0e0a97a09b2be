#!/usr/bin/env bash
# The score file's path, as start-up works it out, is the executable's own folder's Corvella.ini,
# byte for byte, even where the folder's name is not valid UTF-8; run through a link, it is still
# the folder of the file the link leads to.
#   score-path-check.sh SCORE_PATH_PROBE
set -euo pipefail
probe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "score path check: $*" >&2; exit 1; }

folder=$work/$'bad\xff'dir
mkdir -p "$folder" "$work/bin"
cp "$probe" "$folder/game"
ln -s "$folder/game" "$work/bin/game"

expected=$folder/Corvella.ini
for run in "$folder/game" "$work/bin/game"; do
    "$run" >"$work/path" || fail "the probe failed"
    printf '%s' "$expected" | cmp -s - "$work/path" ||
        fail "run as $(printf '%q' "$run"): got $(printf '%q' "$(cat "$work/path")")"
done
echo "score path check passed"
