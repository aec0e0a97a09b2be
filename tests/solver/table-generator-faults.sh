#!/usr/bin/env bash
# The table generator under faults injected with strace into the system calls on its partial
# file: a write that fails, and a close that fails (the last flush of a file can fail there).
# Each time the generator must fail, leaving neither the tables file nor the partial file.
#   table-generator-faults.sh TABLE_GENERATOR
set -euo pipefail
generator=$1
command -v strace >/dev/null || { echo "strace is missing; 'scripts/setup test' installs it" >&2; exit 1; }
if ! strace -f -qq -o /dev/null true 2>/dev/null; then
    echo "table-generator-faults: skipped, this system does not let strace trace a process" >&2
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
target=$work/pattern_tables.bin

status=0
for fault in write,writev:error=ENOSPC close:error=EIO; do
    rm -f "$target" "$target.partial"
    code=0
    # -P: only the calls on the partial file are traced, so only they fail.
    strace -qq -o /dev/null -P "$target.partial" -e trace="${fault%%:*}" -e inject="$fault" \
        "$generator" "$target" 2>"$work/err" || code=$?
    if [[ $code -eq 0 || -e $target || -e $target.partial ]]; then
        echo "table-generator-faults: with $fault injected, the generator exited $code and left:" \
            "$(cd "$work" && ls pattern_tables.bin* 2>/dev/null | tr '\n' ' ')" >&2
        cat "$work/err" >&2
        status=1
    else
        echo "with $fault injected: failed as it should ($(head -n1 "$work/err"))"
    fi
done
exit "$status"
