#!/usr/bin/env bash
# Checks the upgrade of the earlier package's shared table on a fresh Debian 12 or 13 machine, as
# root, before Corvella is installed there: lays the table out as the earlier package left it
# (root:root 0666 in /var/games/corvella, three games in it, a megabyte of a player's filler after
# its 18 lines, and a second name another user gave it), installs the package, and checks that
#   1. the table is now root:games 0660 with one name, holds the same 18 lines and no more than
#      the helper ever reads of a file (256 KiB and one byte);
#   2. the second name still holds the old file, root:root 0666, untouched;
#   3. a player loads the three games through the helper, and a save (one that takes a place by
#      time alone) keeps them and leaves the table its 18 lines.
# The package stays installed.
#   old-table-check.sh DEB
set -euo pipefail
[[ $# -eq 1 && -f $1 ]] || { echo "usage: old-table-check.sh DEB" >&2; exit 2; }
fail() { echo "old table check: $*" >&2; exit 1; }
scores=/var/games/corvella
table=$scores/Corvella.ini
helper=/usr/lib/games/corvella/corvella-scores
[[ ! -e $scores ]] || fail "$scores exists already: this check needs a machine without Corvella"

install -d -m 0755 "$scores"
lines=$'41\r\n130\r\nAnn\r\n57\r\n96\r\nBob\r\n80\r\n200\r\nCy\r\n'
lines+=$'250\r\n600\r\nNot me\r\n250\r\n600\r\nNot me\r\n250\r\n600\r\nNot me\r\n'
{ printf '%s' "$lines"; head -c 1048576 /dev/zero | tr '\0' 'x'; } >"$table"
chmod 0666 "$table"
second=/var/games/corvella-old-name
ln "$table" "$second"
before=$(stat -c '%i %s %Y %a %U:%G' "$second"; sha256sum <"$second")

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --no-install-recommends "$(realpath "$1")" >/dev/null

[[ $(stat -c '%U:%G %a %h' "$table") == 'root:games 660 1' ]] \
    || fail "the table is $(stat -c '%U:%G %a %h' "$table")"
cmp -s -n ${#lines} <(printf '%s' "$lines") "$table" || fail "the table's 18 lines changed"
size=$(stat -c %s "$table")
((size == 262145)) || fail "the table is $size bytes, not the 262145 the helper reads"
echo "the table: $(stat -c '%U:%G %a, %h name, %s bytes' "$table"), its 18 lines kept"
[[ $(stat -c '%i %s %Y %a %U:%G' "$second"; sha256sum <"$second") == "$before" ]] \
    || fail "the second name's file changed: $(stat -c '%i %s %a %U:%G' "$second")"
[[ $(stat -c %i "$second") != $(stat -c %i "$table") ]] || fail "the second name is the new table"
echo "the second name keeps the old file: $(stat -c '%U:%G %a, %s bytes' "$second")"

loaded=$(printf 'load\n' | runuser -u nobody -- "$helper")
three=$'ok\n41 130\nAnn\n57 96\nBob\n80 200\nCy\n'
[[ $loaded == "$three"* ]] || fail "a player does not load the three games: $loaded"
saved=$(printf 'save 300 40\nNobody\n' | runuser -u nobody -- "$helper")
[[ $saved == "$three"$'300 40\nNobody\n'* ]] || fail "a save did not keep the three games: $saved"
((size > $(stat -c %s "$table"))) || fail "the save left the filler in the table"
rm -f "$second"
echo "a player loads the three games through the helper, and a save keeps them and cuts the filler"
echo "old table check passed"
