#!/usr/bin/env bash
# Two copies of the game saving at once, run as the unprivileged user nobody, in the layouts
# where the players may not read the game's folder:
#   shared - a root-owned folder of mode 0711 holding a file every player may write (0666), which
#            saves write in place;
#   own    - the player's own folder of mode 0311 holding the player's file, where saves write
#            "Corvella.ini.new" and rename it;
#   own-new - the same folder before the first save, with no file yet.
# Each round both copies put a game of their own into the table at once, each keeping its change
# open a while (--hold) so that the two overlap. Then every game must be in the table, or the copy
# that saved it must have reported a failure. In the own folders no copy may trip over the other's
# "Corvella.ini.new", and none may be left. Prints the counts per layout.
#   two-copies.sh SCORE_FILE_TOOL [ROUNDS]
set -euo pipefail

tool=$(realpath "$1")
rounds=${2:-12}
skip() {
    echo "two-copies: skipped, $*" >&2
    exit 77
}
fail() {
    echo "two-copies: $*" >&2
    exit 1
}
[[ $(id -u) -eq 0 ]] || skip "needs root to run the copies as the user nobody in a root-owned folder"

work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$work" 2>/dev/null ||
    skip "the user nobody cannot reach $work"

old_table=""
for i in 1 2 3 4 5 6; do
    old_table+="$((100 + i))"$'\r\n'"$((200 + i))"$'\r\n'"Old $i"$'\r\n'
done

# prepare LAYOUT: a fresh folder holding the old table, laid out as LAYOUT.
prepare() {
    rm -rf "$folder"
    mkdir "$folder"
    printf '%s' "$old_table" >"$path"
    if [[ $1 == shared ]]; then
        chmod 666 "$path"
        chmod 711 "$folder"
        return
    fi
    chown 65534:65534 "$folder" "$path"
    chmod 644 "$path"
    [[ $1 == own ]] || rm "$path"
    chmod 311 "$folder"
}

for layout in shared own own-new; do
    folder=$work/$layout
    path=$folder/Corvella.ini
    saves=0 failures=0 lost=0 reported=0
    for ((round = 1; round <= rounds; round++)); do
        prepare "$layout"
        "$tool" --as-nobody --hold 150 add "$path" "A$round" 2>"$work/A.error" &
        first=$!
        "$tool" --as-nobody --hold 150 add "$path" "B$round" 2>"$work/B.error" &
        second=$!
        declare -A statuses=([A]=0 [B]=0)
        wait "$first" || statuses[A]=$?
        wait "$second" || statuses[B]=$?
        table=$("$tool" load "$path")
        for copy in A B; do
            status=${statuses[$copy]}
            ((status <= 1)) || fail "$layout round $round: copy $copy ended with status $status"
            if ((status == 0)); then
                saves=$((saves + 1))
            else
                failures=$((failures + 1))
            fi
            if ! grep -qx "$copy$round" <<<"$table"; then
                lost=$((lost + 1))
                ((status == 0)) || reported=$((reported + 1))
            fi
            if [[ $layout == own* ]] && grep -qE 'Corvella\.ini\.new|No such file' "$work/$copy.error"; then
                fail "$layout round $round: copy $copy tripped over the other's new file: $(cat "$work/$copy.error")"
            fi
        done
        if [[ $layout == own* && $(ls -A "$folder") != Corvella.ini ]]; then
            fail "$layout round $round: left $(ls -A "$folder" | tr '\n' ' ')"
        fi
    done
    echo "two-copies: $layout folder: rounds=$rounds saves=$saves failures=$failures lost=$lost" \
        "lost-and-reported=$reported"
    ((lost == reported)) || fail "$layout folder: $((lost - reported)) games lost without a message"
done
echo "two-copies: passed"
