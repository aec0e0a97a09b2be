#!/usr/bin/env bash
# What another user may plant in a folder the player shares with others, tried as real users
# made for the test (and removed after it): the player, another user, and a group both belong to.
# The shared folders are root's: "open" (mode 0777), "group" (0775, the shared group's) and
# "sticky" (1777). The player keeps a private table (mode 0600, in a folder of the player's own,
# mode 0700) whose names ("Secret 1" ...) would show if it were ever read into a load or copied
# into another file. The player runs the save (a game added to the table the file holds), the
# Clear and the load of score_file_tool, as the game would.
#   link     - in each folder, the other user makes Corvella.ini a link to the private file, or a
#              dangling link to a name in the player's folder: the save and the Clear are refused
#              with a message that names the link, the load gives the default table, and nothing
#              is made where the dangling link points.
#   hardlink - in each folder, Corvella.ini is a second name of the private file, with the other
#              user's Corvella.ini.new beside it: the save and the Clear are refused, saying why,
#              and the load gives the default table. Root makes that name, since the kernel's
#              fs.protected_hardlinks stops the other user (where it is 1); the file is the same
#              either way, and only the game's own check is tried.
#   new      - in each folder, with no Corvella.ini yet, the other user's Corvella.ini.new (a
#              file, a link to the private file, a folder): the save and the Clear go through
#              beside it, and it stays as it was, the other user's.
#   swap     - in the sticky folder, with the kernel's guard on links there (fs.protected_symlinks)
#              switched off, the other user swaps their own Corvella.ini (mode 0666) with a link to
#              the private file in a loop while the player loads and saves 50 times and clears 10
#              times: every load is the other user's table or the default one, and every save and
#              Clear lands or is refused naming the link.
# After each case the private file keeps its bytes, mode, owner and times, and no file in the
# shared folder holds its names. Needs root, to add the users; runs alone, since it changes a
# machine-wide setting (see lowered-sysctl.sh).
#   other-users.sh SCORE_FILE_TOOL [CASE...]   (link, hardlink, new, swap; all when none is named)
set -euo pipefail
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=lowered-sysctl.sh
source "$here/lowered-sysctl.sh"

skip() {
    echo "other-users: skipped, $*" >&2
    exit 77
}
fail() {
    echo "other-users: $*" >&2
    exit 1
}
[[ $(id -u) -eq 0 ]] || skip "needs root to add the users and the group"
{ command -v useradd && command -v groupadd; } >/dev/null || skip "useradd is missing"
# The system's own Python: one installed for root alone may not run as the other user.
python=/usr/bin/python3
[[ -x $python ]] || skip "$python is missing, which swaps the other user's file"

work=$(mktemp -d)
chmod 755 "$work"
users=()
group=""
swapper=""
# Runs `command`, retrying while another program holds the user database; false when it fails
# for another reason.
retry_locked() {
    for _ in $(seq 50); do
        if "$@" 2>"$work/useradd.log"; then
            return 0
        fi
        grep -q "lock" "$work/useradd.log" || return 1
        sleep 0.1
    done
    return 1
}
cleanup() {
    if [[ -n $swapper ]]; then
        kill "$swapper" 2>/dev/null || true
        wait "$swapper" 2>/dev/null || true # a user with a process left cannot be removed
    fi
    restore_sysctls
    local user
    for user in "${users[@]}"; do
        retry_locked userdel "$user" || echo "other-users: could not remove $user" >&2
        retry_locked groupdel "$user" 2>/dev/null || true
    done
    [[ -z $group ]] || retry_locked groupdel "$group" || echo "other-users: could not remove $group" >&2
    rm -rf "$work"
}
trap cleanup EXIT
player=cvl-player-$$
other=cvl-other-$$
retry_locked groupadd "cvl-shared-$$" || fail "could not add a group: $(cat "$work/useradd.log")"
group=cvl-shared-$$
for user in "$player" "$other"; do
    retry_locked useradd --no-create-home --user-group --groups "$group" \
        --shell /usr/sbin/nologin "$user" || fail "could not add $user: $(cat "$work/useradd.log")"
    users+=("$user")
done
as() {
    local user=$1
    shift
    setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" \
        --groups="$(getent group "$group" | cut -d: -f3)" "$@"
}

cp "$1" "$work/tool"
chmod 755 "$work/tool"
tool=$work/tool
as "$player" "$tool" none "$work/x" || skip "the test's users cannot run the tool in $work"

table_of() { # PREFIX: six entries named "PREFIX 1" ..., as a score file holds them
    local i
    for i in 1 2 3 4 5 6; do
        printf '%s\r\n%s\r\n%s\r\n' $((100 + i)) $((200 + i)) "$1 $i"
    done
}
default_load=$(for _ in 1 2 3 4 5 6; do printf '250\n600\nNot me\n'; done)
private=$work/home/private.ini
home=$work/home

# Fresh folders for each case: the player's own, and the three shared ones.
prepare() {
    rm -rf "${work:?}/home" "${work:?}/open" "${work:?}/group" "${work:?}/sticky"
    mkdir -m 0700 "$home"
    table_of Secret >"$private"
    chmod 600 "$private"
    chown -R "$player:$player" "$home"
    mkdir -m 0777 "$work/open"
    mkdir -m 0775 "$work/group"
    chgrp "$group" "$work/group"
    mkdir -m 1777 "$work/sticky"
}
private_status() { stat -c '%U %G %a %s %y %z %i %h' "$private"; }
private_before=""
# The private file as it was, and never copied into the shared folder.
private_kept() {
    local case=$1 folder=$2
    [[ $(cat "$private") == "$(table_of Secret)" ]] || fail "$case: the private file was written"
    [[ $(private_status) == "$private_before" ]] ||
        fail "$case: the private file changed: $(private_status), was $private_before"
    if grep -rlq --no-messages "Secret" "$folder"/* 2>/dev/null; then
        # A hard link is the private file itself, under another name: its names are no copy.
        local copied
        copied=$(find "$folder" -type f -links 1 -exec grep -l "Secret" {} + 2>/dev/null || true)
        [[ -z $copied ]] || fail "$case: the private table was copied into $copied"
    fi
}

run() { # USER OPERATION...: status, standard error in $work/error
    local status=0
    as "$@" 2>"$work/error" >"$work/out" || status=$?
    echo "$status"
}
# The player's save and Clear, both refused with `reason`, and a load of the default table.
refused() {
    local case=$1 path=$2 reason=$3 operation status prefix name
    for operation in add reset; do
        prefix="Could not save the high scores to"
        [[ $operation == reset ]] && prefix="Could not clear the high scores in"
        local name=(Player)
        [[ $operation == reset ]] && name=()
        status=$(run "$player" "$tool" "$operation" "$path" "${name[@]}")
        [[ $status == 1 ]] || fail "$case: the player's $operation ended with status $status"
        [[ $(cat "$work/error") == "$prefix \"$path\": $reason" ]] ||
            fail "$case: the player's $operation said: $(cat "$work/error")"
    done
    [[ $(as "$player" "$tool" load "$path") == "$default_load" ]] ||
        fail "$case: a load gave $(as "$player" "$tool" load "$path" | tr '\n' ' ')"
}

link_reason() {
    echo "\"$1\" is a symbolic link another user made in a folder others may write to; it is not followed"
}
hard_reason="it has more than one name (a hard link), so it may be any file of yours; it is neither read nor written"

case_link() {
    local folder=$1 path=$work/$1/Corvella.ini
    prepare
    as "$other" ln -s "$private" "$path"
    private_before=$(private_status)
    refused "link $folder" "$path" "$(link_reason "$path")"
    private_kept "link $folder" "$work/$folder"

    prepare
    as "$other" ln -s "$home/chosen.ini" "$path"
    private_before=$(private_status)
    refused "dangling link $folder" "$path" "$(link_reason "$path")"
    [[ ! -e $home/chosen.ini ]] || fail "dangling link $folder: the save made the file it names"
    echo "other-users: link $folder: refused and named, the private file kept"
}

case_hardlink() {
    local folder=$1 path=$work/$1/Corvella.ini
    prepare
    ln "$private" "$path"
    as "$other" touch "$path.new"
    private_before=$(private_status)
    refused "hardlink $folder" "$path" "$hard_reason"
    private_kept "hardlink $folder" "$work/$folder"
    echo "other-users: hardlink $folder: refused, saying why, the private file kept"
}

case_new() {
    local folder=$1 path=$work/$1/Corvella.ini planted planted_before status
    for planted in file link folder; do
        prepare
        case $planted in
            file) as "$other" sh -c "echo planted >'$path.new'" ;;
            link) as "$other" ln -s "$private" "$path.new" ;;
            folder) as "$other" mkdir "$path.new" ;;
        esac
        private_before=$(private_status)
        planted_before=$(stat -c '%U %F %s %y %i' "$path.new")
        status=$(run "$player" "$tool" add "$path" Player)
        [[ $status == 0 ]] || fail "new $planted $folder: the save failed: $(cat "$work/error")"
        as "$player" "$tool" load "$path" | grep -qx "Player" ||
            fail "new $planted $folder: the save did not land"
        status=$(run "$player" "$tool" reset "$path")
        [[ $status == 0 ]] || fail "new $planted $folder: the Clear failed: $(cat "$work/error")"
        [[ $(as "$player" "$tool" load "$path") == "$default_load" ]] ||
            fail "new $planted $folder: the Clear did not land"
        [[ $(stat -c '%U %F %s %y %i' "$path.new") == "$planted_before" ]] ||
            fail "new $planted $folder: the other user's Corvella.ini.new changed"
        [[ $(ls -A "$work/$folder" | tr '\n' ' ') == "Corvella.ini Corvella.ini.new " ]] ||
            fail "new $planted $folder: left $(ls -A "$work/$folder" | tr '\n' ' ')"
        private_kept "new $planted $folder" "$work/$folder"
    done
    echo "other-users: new $folder: a file, a link and a folder of the other user's left alone"
}

# The other user's loop: their own file (mode 0666) and a link to the private file, in turn at
# Corvella.ini, each renamed into place.
swap_program='
import os, sys, time
folder, private, table = sys.argv[1], sys.argv[2], open(sys.argv[3], "rb").read()
while True:
    fd = os.open(folder + "/file.tmp", os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o666)
    os.fchmod(fd, 0o666)
    os.write(fd, table)
    os.close(fd)
    os.rename(folder + "/file.tmp", folder + "/Corvella.ini")
    time.sleep(0.002)
    os.symlink(private, folder + "/link.tmp")
    os.rename(folder + "/link.tmp", folder + "/Corvella.ini")
    time.sleep(0.002)
'

# The swapping loop, where only the game's own checks stand in the way.
case_swap() {
    local shared path saved refusals cleared=0 round load status deadline
    lower_sysctl fs/protected_symlinks 0 ||
        echo "other-users: fs.protected_symlinks cannot be switched off here" >&2
    prepare
    shared=$work/sticky
    path=$shared/Corvella.ini
    table_of Other >"$work/other.ini"
    chmod 644 "$work/other.ini"
    # Not through as(): the loop's process must be the one $! names, to be stopped.
    setpriv --reuid="$(id -u "$other")" --regid="$(id -g "$other")" --clear-groups \
        "$python" -c "$swap_program" "$shared" "$private" "$work/other.ini" &
    swapper=$!
    deadline=$((SECONDS + 10))
    until [[ -e $path || -L $path ]]; do
        ((SECONDS < deadline)) || fail "swap: the other user's loop never made $path"
        sleep 0.01
    done
    private_before=$(private_status)
    saved=0
    refusals=0
    for round in $(seq 50); do
        load=$(as "$player" "$tool" load "$path")
        if [[ $load != "$default_load" ]] && ! grep -q "^Other [1-6]$" <<<"$load"; then
            fail "swap: load $round gave $(tr '\n' ' ' <<<"$load")"
        fi
        grep -q Secret <<<"$load" && fail "swap: load $round showed the private table"
        status=$(run "$player" "$tool" add "$path" Player)
        if [[ $status == 0 ]]; then
            saved=$((saved + 1))
        elif [[ $(cat "$work/error") == "Could not save the high scores to \"$path\": $(link_reason "$path")" ]]; then
            refusals=$((refusals + 1))
        else
            fail "swap: save $round ended with status $status: $(cat "$work/error")"
        fi
        if ((round % 5 == 0)); then
            status=$(run "$player" "$tool" reset "$path")
            if [[ $status == 0 ]]; then
                cleared=$((cleared + 1))
            elif [[ $(cat "$work/error") != "Could not clear the high scores in \"$path\": $(link_reason "$path")" ]]; then
                fail "swap: Clear $round ended with status $status: $(cat "$work/error")"
            fi
        fi
    done
    kill "$swapper"
    wait "$swapper" 2>/dev/null || true
    swapper=""
    private_kept swap "$shared"
    echo "other-users: swap: 50 loads never showed the private table; $saved saves landed in the" \
        "other user's file and $refusals were refused naming the link; $cleared of 10 Clears landed"
}

cases=("${@:2}")
((${#cases[@]})) || cases=(link hardlink new swap)
for case in "${cases[@]}"; do
    if [[ $case == swap ]]; then
        case_swap
        continue
    fi
    for folder in open group sticky; do
        "case_$case" "$folder"
    done
done
echo "other-users: passed"
