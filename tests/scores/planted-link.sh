#!/usr/bin/env bash
# The score file reached through a symbolic link, tried by two real users made for the test (and
# removed after it): the player, and another user who shares a folder with the player.
#   planted      - in a shared sticky folder (root's, mode 1777) the other user plants
#                  Corvella.ini as a link to a private file of the player's (mode 0600). The
#                  player's save and, separately, Clear are refused with a message that names the
#                  link, and the file keeps its bytes, mode and owner; a load gives the default
#                  table, never the file's lines.
#   package      - the package's layout: a link made by root in a root-owned folder of mode 0755,
#                  to a file every player may write in another root-owned folder.
#   own          - the player's own link in the shared sticky folder, to the player's own file
#                  elsewhere.
#   folder-owner - a link made by root, the shared sticky folder's owner, to the file of the
#                  package's layout.
# In the last three the player's save and Clear go through, into the file the link points at, and
# the link stays. The kernel's own guard on links in sticky folders (fs.protected_symlinks) is
# switched off while the test runs, so that only the game's check protects the file; the test
# runs alone and the setting is put back even when the test is killed (see lowered-sysctl.sh).
# Needs root, to add the users.
#   planted-link.sh SCORE_FILE_TOOL
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lowered-sysctl.sh
source "$(dirname "$0")/lowered-sysctl.sh"

skip() {
    echo "planted-link: skipped, $*" >&2
    exit 77
}
fail() {
    echo "planted-link: $*" >&2
    exit 1
}
[[ $(id -u) -eq 0 ]] || skip "needs root to add two users and to switch off fs.protected_symlinks"
command -v useradd >/dev/null || skip "useradd is missing"

work=$(mktemp -d)
chmod 755 "$work"
users=()
cleanup() {
    restore_sysctls
    local user
    for user in "${users[@]}"; do
        userdel "$user" 2>/dev/null || true
        groupdel "$user" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Adds a user of its own for this run, retrying while another program holds the user database.
add_user() {
    local name=$1
    for _ in $(seq 50); do
        if useradd --no-create-home --user-group --shell /usr/sbin/nologin "$name" 2>"$work/useradd.log"; then
            users+=("$name")
            return
        fi
        grep -q "lock" "$work/useradd.log" || break
        sleep 0.1
    done
    fail "could not add the user $name: $(cat "$work/useradd.log")"
}
player=cvl-player-$$
other=cvl-other-$$
add_user "$player"
add_user "$other"
as() {
    local user=$1
    shift
    setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups "$@"
}

lower_sysctl fs/protected_symlinks 0 ||
    echo "planted-link: fs.protected_symlinks cannot be switched off here" >&2

# A copy of the tool every user may run, wherever the build is.
cp "$1" "$work/tool"
chmod 755 "$work/tool"
tool=$work/tool
as "$player" "$tool" none "$work/x" || skip "the test's users cannot run the tool in $work"

old_table=""
for i in 1 2 3 4 5 6; do
    old_table+="$((100 + i))"$'\r\n'"$((200 + i))"$'\r\n'"Old $i"$'\r\n'
done
default_load=$(for _ in 1 2 3 4 5 6; do printf '250\n600\nNot me\n'; done)
saved_load=$(for i in 1 2 3 4 5 6; do printf '%s\n%s\nSaved %s\n' $((10 + i)) $((20 + i)) "$i"; done)

# The layout: the shared sticky folder, the player's private folder, and the package's two
# folders, fresh for each case.
prepare() {
    rm -rf "$work/shared" "$work/home" "$work/lib" "$work/var"
    mkdir -m 1777 "$work/shared"
    mkdir -m 0700 "$work/home"
    printf 'my private notes\n' >"$work/home/private.txt"
    printf '%s' "$old_table" >"$work/home/scores.ini"
    chmod 600 "$work/home/private.txt"
    chmod 644 "$work/home/scores.ini"
    chown -R "$player:$player" "$work/home"
    mkdir -m 0755 "$work/lib" "$work/var"
    printf '%s' "$old_table" >"$work/var/Corvella.ini"
    chmod 666 "$work/var/Corvella.ini"
}

status_of() {
    local status=0
    "$@" 2>"$work/error" >"$work/out" || status=$?
    echo "$status"
}

# A link the player's game must not follow: save and Clear refused, naming the link.
refused() {
    local link=$1 target=$2 operation word status
    local before
    before=$(stat -c '%U %a %s %Y' "$target")
    for operation in save reset; do
        word=save
        [[ $operation == reset ]] && word=clear
        status=$(status_of as "$player" "$tool" "$operation" "$link")
        [[ $status == 1 ]] || fail "planted: the player's $word ended with status $status"
        local expected="\"$link\" is a symbolic link another user made in a folder others may"
        expected+=" write to; it is not followed"
        grep -qF -- "\"$link\": $expected" "$work/error" ||
            fail "planted: the player's $word does not name the link: $(cat "$work/error")"
        [[ $(cat "$target") == "my private notes" ]] || fail "planted: the $word wrote the file"
        [[ $(stat -c '%U %a %s %Y' "$target") == "$before" ]] ||
            fail "planted: the $word changed the file: $(stat -c '%U %a %s' "$target")"
        [[ $(ls -A "$work/shared") == Corvella.ini ]] ||
            fail "planted: the $word left $(ls -A "$work/shared" | tr '\n' ' ')"
    done
    [[ $(as "$player" "$tool" load "$link") == "$default_load" ]] ||
        fail "planted: a load read the file behind the link"
}

# A link the player's game follows: save and Clear write the file it points at.
followed() {
    local case=$1 link=$2 target=$3 status
    status=$(status_of as "$player" "$tool" save "$link")
    [[ $status == 0 ]] || fail "$case: the player's save failed: $(cat "$work/error")"
    [[ $(as "$player" "$tool" load "$link") == "$saved_load" ]] ||
        fail "$case: the save did not reach the file the link points at"
    status=$(status_of as "$player" "$tool" reset "$link")
    [[ $status == 0 ]] || fail "$case: the player's Clear failed: $(cat "$work/error")"
    [[ $(as "$player" "$tool" load "$target") == "$default_load" ]] ||
        fail "$case: the Clear did not reach the file the link points at"
    [[ -L $link ]] || fail "$case: the link was replaced"
}

prepare
as "$other" ln -s "$work/home/private.txt" "$work/shared/Corvella.ini"
refused "$work/shared/Corvella.ini" "$work/home/private.txt"
echo "planted-link: planted: save and Clear refused, the private file kept"

prepare
ln -s ../var/Corvella.ini "$work/lib/Corvella.ini"
followed package "$work/lib/Corvella.ini" "$work/var/Corvella.ini"
[[ $(stat -c '%U %a' "$work/var/Corvella.ini") == "root 666" ]] ||
    fail "package: the shared file is now $(stat -c '%U %a' "$work/var/Corvella.ini")"
echo "planted-link: package: saved and cleared through root's link"

prepare
as "$player" ln -s "$work/home/scores.ini" "$work/shared/Corvella.ini"
followed own "$work/shared/Corvella.ini" "$work/home/scores.ini"
echo "planted-link: own: saved and cleared through the player's own link"

prepare
ln -s "$work/var/Corvella.ini" "$work/shared/Corvella.ini"
followed folder-owner "$work/shared/Corvella.ini" "$work/var/Corvella.ini"
echo "planted-link: folder-owner: saved and cleared through the folder owner's link"
echo "planted-link: passed"
