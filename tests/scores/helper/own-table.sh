#!/usr/bin/env bash
# The score helper with a table of its own, laid out as the package lays it out (the helper
# set-group-id games, the table root:games 0660 in a root folder 0755), used by the unprivileged
# user nobody: a save, a load and a Clear go through the helper alone, and the helper refuses,
# leaving it as it is, whatever is not its own table in the table's place: a link, a file with a
# second name, one others may write, one of another group, or a folder others may write. Needs
# root, to lay the table out; skipped (77) without it.
#   own-table.sh HELPER TABLE       (TABLE: the path the helper was built with)
set -euo pipefail
[[ $# -eq 2 && -x $1 ]] || { echo "usage: own-table.sh HELPER TABLE" >&2; exit 2; }
[[ $(id -u) -eq 0 ]] || { echo "own table: needs root"; exit 77; }
table=$2
folder=$(dirname "$table")
fail() { echo "own table: $*" >&2; exit 1; }

rm -rf "$folder"
install -d -m 0755 -o root -g root "$folder"
trap 'rm -rf "$folder"' EXIT
helper=$folder/corvella-scores
install -m 2755 -o root -g games "$1" "$helper"
runuser -u nobody -- test -x "$helper" || { echo "own table: nobody cannot reach $folder"; exit 77; }
fresh() { rm -f "$table"; install -m 0660 -o root -g games /dev/null "$table"; }
ask() { printf "$1" | runuser -u nobody -- "$helper" || true; }

fresh
answer=$(ask 'save 40 50\nNobody\n')
[[ $answer == ok$'\n'40' '50$'\n'Nobody* ]] || fail "a save was not answered with its table: $answer"
grep -qx $'Nobody\r' "$table" || fail "the save is not in the table: $(cat -A "$table")"
[[ $(ask 'load\n') == "$answer" ]] || fail "a load does not give the saved table"
runuser -u nobody -- cat "$table" >/dev/null 2>&1 && fail "nobody can read the table itself"
[[ $(stat -c '%U:%G %a %h' "$table") == 'root:games 660 1' ]] || fail "the table is now $(stat -c '%U:%G %a %h' "$table")"
[[ $(ask 'clear\n') == ok$'\n'250' '600$'\n'* ]] || fail "a Clear was not answered"
grep -q Nobody "$table" && fail "Clear left the game in the table"
echo "saved, loaded and cleared through the helper; the table stays root:games 0660"

# Something not the helper's own in the table's place: refused (EPERM, or EACCES where it may not
# even open it), nothing written.
refused() {
    local label=$1 victim=$2 before answer
    before=$(stat -c '%s %Y %a %U:%G' "$victim"; sha256sum <"$victim")
    answer=$(ask 'save 1 1\nEve\n')
    [[ $answer == 'failed system '[0-9]* ]] || fail "$label: not refused: $answer"
    [[ $(ask 'clear\n') == 'failed system '[0-9]* ]] || fail "$label: a Clear was not refused"
    [[ $(stat -c '%s %Y %a %U:%G' "$victim"; sha256sum <"$victim") == "$before" ]] \
        || fail "$label: $victim changed"
    echo "refused, untouched: $label"
}
private=$folder/private
printf 'secret\n' >"$private"
chmod 0660 "$private"
chgrp games "$private"
rm -f "$table"; ln -s "$private" "$table"
refused "a link to a file of the group" "$private"
rm -f "$table"; ln "$private" "$table"
refused "a second name of a file of the group" "$private"
rm -f "$private"
fresh; chmod 0666 "$table"
refused "a table others may write" "$table"
fresh; chgrp root "$table"
refused "a table of another group" "$table"
fresh; chown nobody "$table"
refused "a table of another owner" "$table"
fresh; chmod 0775 "$folder"
refused "a folder its group may write" "$table"
chmod 0755 "$folder"

rm -f "$table"
[[ $(ask 'load\n') == ok$'\n'250' '600$'\n'* ]] || fail "a missing table does not load as the default"
[[ $(ask 'save 1 1\nEve\n') == 'failed system 2' ]] || fail "a save without a table did not fail"
[[ ! -e $table ]] || fail "a save made a table"
echo "no table: a load gives the default table, a save fails and makes none"
echo "own table check passed"
