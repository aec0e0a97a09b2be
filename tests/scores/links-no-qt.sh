#!/usr/bin/env bash
# The score code stands on the standard library and system calls alone: neither the programs
# built from it nor the library itself may use Qt.
#   links-no-qt.sh LIBRARY PROGRAM...
set -euo pipefail
library=$1
shift
status=0
for program in "$@"; do
    if ldd "$program" | grep -i 'qt'; then
        echo "FAIL: $program loads Qt" >&2
        status=1
    fi
done
if nm -C --undefined-only "$library" | grep -E '\bQ[A-Z][A-Za-z]+::|\bqt_'; then
    echo "FAIL: $library calls into Qt" >&2
    status=1
fi
[[ $status -eq 0 ]] && echo "no Qt in $(basename "$library") or in $# programs built on it"
exit $status
