#!/usr/bin/env bash
# The score helper with a table of its own, laid out as the package lays it out (the helper
# set-group-id games, the table root:games 0660 in a root folder 0755), used by the unprivileged
# user nobody: a save, a load and a Clear go through the helper alone, and the helper refuses,
# leaving it as it is, whatever is not its own table in the table's place: a link, a file with a
# second name, one others may write, one of another group, or a folder others may write. The
# helper's system calls show it gives up its group as soon as the table is open and locked, before
# it reads or writes a byte of it. Needs root, to lay the table out, and strace; skipped (77)
# without them.
#   own-table.sh HELPER TABLE       (TABLE: the path the helper was built with)
set -euo pipefail
[[ $# -eq 2 && -x $1 ]] || { echo "usage: own-table.sh HELPER TABLE" >&2; exit 2; }
[[ $(id -u) -eq 0 ]] || { echo "own table: needs root"; exit 77; }
command -v strace >/dev/null || { echo "own table: needs strace"; exit 77; }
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

# The group given up once the table is open and locked: after the helper's start, the table's last
# open (not a mere look at it), then its lock, then a setresgid of all three groups that succeeds,
# and only then the first read of the table or write to it. Traced by root, so the set-group-id bit still counts.
trace=$(mktemp)
trap 'rm -rf "$folder" "$trace"' EXIT
dropped_before_use() {
    awk -v helper="$helper" -v name="\"$(basename "$table")\"" '
        # A setresgid that sets all three groups alike, not a setegid (which leaves two as -1).
        function given_up(line,    ids) {
            split(substr(line, 11, index(line, ")") - 11), ids, ", ")
            return ids[1] != "-1" && ids[1] == ids[2] && ids[2] == ids[3]
        }
        /^execve\(/ { on = index($0, "\"" helper "\"") > 0; next }
        !on { next }
        { ++n }
        !dropped && /^openat\(/ && index($0, name) && !/O_PATH/ && / = [0-9]+$/ { fd = $NF; opened = n }
        !dropped && fd != "" && index($0, "flock(" fd ", ") == 1 && / = 0$/ { locked = n }
        !dropped && /^setresgid\(/ && / = 0$/ && given_up($0) { dropped = n }
        !used && fd != "" && (index($0, "pread64(" fd ", ") == 1 || index($0, "write(" fd ", ") == 1 ||
                              index($0, "pwrite64(" fd ", ") == 1) { used = n }
        END {
            if (!opened || !locked || !used) { print "the table was not opened, locked and used"; exit }
            if (!dropped) { print "the group was never given up"; exit }
            if (!(opened < locked && locked < dropped && dropped < used)) {
                printf "opened at %d, locked at %d, group given up at %d, used at %d\n", opened, locked, dropped, used
                exit
            }
            print "ok"
        }' "$trace"
}
fresh
ask 'save 40 50\nNobody\n' >/dev/null
for request in 'load\n' 'save 30 40\nNobody\n' 'clear\n'; do
    printf '%b' "$request" | strace -qq -o "$trace" -e trace=execve,openat,flock,setresgid,pread64,write,pwrite64 \
        setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$helper" >/dev/null || true
    verdict=$(dropped_before_use)
    [[ $verdict == ok ]] || fail "${request%%\\n*}: $verdict"$'\n'"$(cat "$trace")"
done
grep -q Nobody "$table" && fail "the traced Clear left the game in the table"
echo "the group is given up once the table is open and locked, before it is read or written"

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
