#!/usr/bin/env bash
# Saves and clears of the score file under faults, each run as a process of its own under strace:
#   - a write, fsync, rename or ftruncate that fails (the error injected at the system call) is
#     reported, naming the file and the reason, and the old file keeps its bytes;
#   - a read of the score file that fails (EIO, a failing disk) while a change reads the table it
#     builds on is reported too, and the six entries the file holds stay: it is not taken for a
#     file without a table;
#   - a load, a save and a Clear reach the file only from descriptors (the folder's, then the
#     file's), never by its path, and open it without following links;
#   - a load where no lock can be had (flock fails) reads the file all the same;
#   - a close that fails after an in-place write, flush and cut that all went through is not
#     reported as a failure, since the file holds the new table;
#   - a save or a clear killed at each of its system calls in turn leaves a file that loads as the
#     old table or as the new one, with its mode kept, and the next save goes through.
# Both ways of writing are covered: a new file renamed over the old one (a folder the player may
# write) and in place (a writable file in a folder where the player may not create files).
#   save-faults.sh SCORE_FILE_TOOL
set -euo pipefail

tool=$(realpath "$1")
fail() {
    echo "save-faults: $*" >&2
    exit 1
}
command -v strace >/dev/null || fail "strace is missing; 'scripts/setup test' installs it"
if ! strace -f -qq -o /dev/null true 2>/dev/null; then
    echo "save-faults: skipped, this system does not let strace trace a process" >&2
    exit 77
fi

work=$(mktemp -d)
chmod 755 "$work"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
folder=$work/game
path=$folder/Corvella.ini

# The table the file holds before each operation: names longer than the new ones, so an in-place
# save has old bytes left over to cut.
old_bytes=""
for entry in "41 130 Ann-Marie Lee" "57 96 Bob the Builder" "80 200 Cyrus Smith" \
    "60 75 Dido of Carthage" "90 88 Eduardo Lopez" "100 99 Flora MacDonald"; do
    read -r moves time name <<<"$entry"
    old_bytes+="$moves"$'\r\n'"$time"$'\r\n'"$name"$'\r\n'
done

printf '%s' "$old_bytes" >"$work/old"

# prepare WAY: a fresh folder holding the old file, for one way of writing.
prepare() {
    [[ -d $folder ]] && chmod -R u+w "$folder"
    rm -rf "$folder"
    mkdir "$folder"
    cp "$work/old" "$path"
    if [[ $1 == in-place ]]; then
        chmod 666 "$path"
        chmod 555 "$folder"
    else
        chmod 644 "$path"
    fi
}

# Who runs the operation for a way of writing: root ignores permission bits, so in place runs as
# the user nobody when the tests run as root.
runner=()
nobody_ok=1
if [[ $(id -u) -eq 0 ]]; then
    runner=(--as-nobody)
    setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$work" 2>/dev/null || nobody_ok=0
fi
as() { [[ $1 == in-place ]] && printf '%s\n' "${runner[@]}"; true; }

load() { "$tool" load "$path"; }
listing() { (cd "$folder" && ls -A | tr '\n' ' '); }

ways=(renamed)
if ((nobody_ok)); then
    ways+=(in-place)
else
    echo "save-faults: in-place cases skipped, the user nobody cannot reach $work" >&2
fi

# What a load gives before and after each operation.
prepare renamed
old_load=$(load)
# Where no lock can be had (a file system without locks), a load reads the file all the same.
strace -f -qq -o /dev/null -e inject=flock:error=ENOLCK "$tool" load "$path" >"$work/load" ||
    fail "a load without a lock failed"
[[ $(cat "$work/load") == "$old_load" ]] || fail "a load without a lock did not read the file"
"$tool" save "$path" || fail "a plain save failed"
saved_load=$(load)
"$tool" reset "$path" || fail "a plain reset failed"
reset_load=$(load)
[[ $old_load != "$saved_load" && $old_load != "$reset_load" ]] || fail "the tables do not differ"

# Every operation reaches the file from descriptors: no system call but the start names its path,
# and every open of it or of its new file, from the folder's descriptor, follows no link.
for operation in load save reset; do
    prepare renamed
    strace -f -qq -o "$work/trace" -e trace=%file "$tool" "$operation" "$path" >/dev/null ||
        fail "a traced $operation failed"
    named=$(grep -v '^[0-9]* *execve(' "$work/trace" | grep -F -e "$folder" -e "$path" || true)
    [[ -z $named ]] || fail "$operation reached the file by its path: $named"
    followed=$(grep -E '^[0-9]+ +openat\([0-9]+, "Corvella\.ini' "$work/trace" | grep -v O_NOFOLLOW || true)
    [[ -z $followed ]] || fail "$operation opened the file following links: $followed"
    grep -qE '^[0-9]+ +openat\([0-9]+, "Corvella\.ini"' "$work/trace" ||
        fail "$operation: no open of the file from the folder's descriptor traced"
done
kills=0
read_errors=0
close_errors=0
for way in "${ways[@]}"; do
    mapfile -t who < <(as "$way")
    for operation in save reset; do
        new_load=$saved_load
        [[ $operation == reset ]] && new_load=$reset_load

        # Injected failures: reported with the file's name and the reason, old bytes kept.
        faults=("write:error=ENOSPC:when=1" "fsync:error=EIO")
        if [[ $way == renamed ]]; then
            faults+=("rename,renameat,renameat2:error=EIO" "fchmod:error=EPERM")
        else
            faults+=("ftruncate:error=EIO")
        fi
        # Aimed at the score file, its new file and their folder alone (-P; the rename names both
        # files through the folder's descriptor): "the first write" is then the table's,
        # whatever else the process writes (the sanitizers write to pipes of their own).
        for fault in "${faults[@]}"; do
            prepare "$way"
            status=0
            strace -f -qq -o /dev/null -P "$path" -P "$path.new" -P "$folder" -e inject="$fault" \
                "$tool" "${who[@]}" "$operation" "$path" 2>"$work/error" || status=$?
            [[ $status -eq 1 ]] || fail "$way $operation with $fault: status $status, not a failure"
            grep -qF "\"$path\": " "$work/error" ||
                fail "$way $operation with $fault: the message names no file: $(cat "$work/error")"
            cmp -s "$path" "$work/old" || fail "$way $operation with $fault: old bytes lost"
            [[ $(listing) == "Corvella.ini " ]] || fail "$way $operation with $fault: left $(listing)"
        done

        # A failing disk under the read of the table a change builds on (a won game going into
        # it, or a save): refused and named, the six entries kept. Clear reads nothing.
        if [[ $operation == save ]]; then
            for change in "add $path Newcomer" "save $path"; do
                prepare "$way"
                status=0
                # shellcheck disable=SC2086 # the change's words
                strace -f -qq -o /dev/null -P "$path" -e inject=read,pread64:error=EIO \
                    "$tool" "${who[@]}" $change 2>"$work/error" || status=$?
                [[ $status -eq 1 ]] || fail "$way ${change%% *} with a read error: status $status"
                grep -qF "\"$path\": Input/output error" "$work/error" ||
                    fail "$way ${change%% *} with a read error: $(cat "$work/error")"
                { cmp -s "$path" "$work/old" && [[ $(load) == "$old_load" ]]; } ||
                    fail "$way ${change%% *} with a read error: the six entries were not kept"
                read_errors=$((read_errors + 1))
            done
        fi

        # In place, the close after the write, flush and cut: a failure there is weighed against
        # what the file holds, which is the new table.
        if [[ $way == in-place ]]; then
            prepare "$way"
            nth=$(strace -qq -o /dev/stdout -P "$path" -P "$folder" -e trace=openat,close \
                "$tool" "${who[@]}" "$operation" "$path" | awk '
                    /O_RDWR/ { match($0, /= [0-9]+$/); fd = substr($0, RSTART + 2) }
                    /^close\(/ { n++; if (fd != "" && index($0, "close(" fd ")") == 1) { print n; exit } }')
            [[ -n $nth ]] || fail "$way $operation: no in-place write traced"
            prepare "$way"
            status=0
            strace -f -qq -o /dev/null -P "$path" -P "$folder" -e inject=close:error=EIO:when="$nth" \
                "$tool" "${who[@]}" "$operation" "$path" 2>"$work/error" || status=$?
            [[ $status -eq 0 ]] ||
                fail "$way $operation with a failed last close: status $status, $(cat "$work/error")"
            [[ $(load) == "$new_load" && $(listing) == "Corvella.ini " ]] ||
                fail "$way $operation with a failed last close: the file does not hold the new table"
            close_errors=$((close_errors + 1))
        fi

        # Killed at each system call after start-up in turn. strace counts the calls of each
        # kind apart, so each call is named by its kind and its number among them.
        prepare "$way"
        startup=$(strace -qq -o /dev/stdout "$tool" "${who[@]}" none "$path" | grep -vc '^+++')
        mode=$(stat -c %a "$path")
        mapfile -t calls < <(strace -qq -o /dev/stdout "$tool" "${who[@]}" "$operation" "$path" |
            awk -v startup="$startup" '/^\+\+\+/ { next }
                { name = substr($0, 1, index($0, "(") - 1); seen[name]++ }
                NR > startup { print name ":" seen[name] }')
        ((${#calls[@]} > 5)) || fail "$way $operation: only ${#calls[@]} system calls traced"
        for call in "${calls[@]}"; do
            prepare "$way"
            status=0
            # In a subshell, so the shell's own "Killed" notice goes with its error output.
            (strace -qq -o /dev/null -e inject="${call%%:*}":signal=KILL:when="${call##*:}" \
                "$tool" "${who[@]}" "$operation" "$path"; exit $?) 2>/dev/null || status=$?
            ((status == 137)) || fail "$way $operation: not killed at $call (status $status)"
            kills=$((kills + 1))
            now=$(load)
            [[ $now == "$old_load" || $now == "$new_load" ]] ||
                fail "$way $operation killed at $call: the file loads as neither table"
            [[ $(stat -c %a "$path") == "$mode" ]] ||
                fail "$way $operation killed at $call: mode $(stat -c %a "$path"), was $mode"
            case $(listing) in
                "Corvella.ini " | "Corvella.ini Corvella.ini.new ") ;;
                *) fail "$way $operation killed at $call: left $(listing)" ;;
            esac
            "$tool" "${who[@]}" save "$path" || fail "$way $operation killed at $call: the next save failed"
            [[ $(load) == "$saved_load" && $(listing) == "Corvella.ini " ]] ||
                fail "$way $operation killed at $call: the next save left $(listing)"
        done
        prepare "$way"
        "$tool" "${who[@]}" "$operation" "$path" || fail "$way $operation failed"
        [[ $(load) == "$new_load" ]] || fail "$way $operation: the whole run did not write the table"
    done
done
echo "save-faults: passed; ${#ways[@]} ways of writing, $read_errors changes refused on a read" \
    "error, $close_errors saves kept after a failed last close, $kills kills at a system call"
