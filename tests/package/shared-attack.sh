#!/usr/bin/env bash
# Three real users against the installed package's shared table, as root on a machine where
# Corvella's package is installed (run apart, after `apt-get install ./corvella_*.deb`): the
# players corvella-ada and corvella-bob each win a game and save it through the score helper,
# while corvella-eve
#   - holds every lock she can get on the game's and the table's files and folders,
#   - writes to every file she can open there and in the players' homes, and tries to put a file
#     or a link beside the table,
#   - feeds the helper bad input over and over: overlong, control characters, huge and negative
#     numbers, garbage, a closed standard input, one that never ends, and a load with a hostile
#     environment and file-size limit.
# The players play one after the other, each while eve keeps on. Then both players' entries must
# be in the table, the table must still be the package's and the
# only file that changed, and the helper must have ended by itself every time. Installs what
# driving the game needs (as installed-check.sh does), adds the three users and removes them
# again.
#   shared-attack.sh SOLVE_EXECUTABLE
set -euo pipefail
[[ $# -eq 1 && -x $1 ]] || { echo "usage: shared-attack.sh SOLVE_EXECUTABLE" >&2; exit 2; }
solve=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
fail() { echo "shared attack: $*" >&2; exit 1; }
step() { printf '== %s\n' "$*"; }

scores=/var/games/corvella
table=$scores/Corvella.ini
helper=/usr/lib/games/corvella/corvella-scores
[[ -f $table && -g $helper ]] || fail "the package is not installed with its helper"

work=$(mktemp -d)
chmod 0755 "$work"
made=()
holder=
feeder=
cleanup() {
    [[ -z $holder ]] || kill "$holder" 2>/dev/null || true
    [[ -z $feeder ]] || kill "$feeder" 2>/dev/null || true
    wait 2>/dev/null || true
    for user in "${made[@]}"; do
        userdel --remove "$user" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
for user in corvella-ada corvella-bob corvella-eve; do
    if ! id "$user" >/dev/null 2>&1; then
        useradd --create-home --shell /bin/bash "$user"
        made+=("$user")
    fi
done
as_eve() { setpriv --reuid=corvella-eve --regid=corvella-eve --init-groups -- "$@"; }
# Eve's own scratch folder, for what her processes write themselves.
install -d -m 0700 -o corvella-eve -g corvella-eve "$work/eve"

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --no-install-recommends xvfb x11-utils dbus at-spi2-core python3-pyatspi \
    >/dev/null

# Every file and folder of the game and the table: owner, mode, size, time, inode, links and,
# for files, the bytes' hash.
snapshot() {
    find /var/games /usr/lib/games /usr/games -xdev -printf '%p %M %u:%g %s %T@ %i %n\n' | sort
    find /var/games /usr/lib/games /usr/games -xdev -type f -exec sha256sum {} + | sort
}
step "1. before: the table and every file of the game"
tr -d '\r' <"$table" | paste -d' ' - - - | sed 's/^/    /'
snapshot >"$work/before"
echo "$(wc -l <"$work/before") lines of owners, modes, times and hashes"

step "2. eve holds every lock she can get"
targets=$(find /var/games /usr/lib/games /usr/games -xdev | sort)
printf '%s\n' "$targets" >"$work/targets"
# One process that opens and locks each, keeps them all, and sleeps.
as_eve bash -c '
    while IFS= read -r path; do
        exec {fd}<"$path" 2>/dev/null || continue
        flock -n -x "$fd" && echo "$path"
    done <"$1"
    echo "--"
    exec sleep 900' eve-locks "$work/targets" >"$work/held" 2>/dev/null &
holder=$!
for _ in $(seq 300); do grep -qx -- -- "$work/held" && break; sleep 0.1; done
grep -qx -- -- "$work/held" || fail "eve's locks were not taken in 30 s"
grep -qxF "$table" "$work/held" && fail "eve got a lock on the table"
echo "eve holds $(grep -cv -- '^--$' "$work/held") locks: $(grep -v -- '^--$' "$work/held" | tr '\n' ' ')"

step "3. eve writes to every file she can open and tries to plant files"
as_eve bash -c '
    find /var/games /usr/lib/games /usr/games /home/corvella-ada /home/corvella-bob -xdev \
        -type f 2>/dev/null | while IFS= read -r path; do
        { : >>"$path"; } 2>/dev/null && echo "$path"
    done
    for name in Corvella.ini.new Corvella.ini.dpkg-new Corvella.lock x; do
        ln -s /home/corvella-eve "/var/games/corvella/$name" 2>/dev/null && echo "planted $name"
        { : >"/var/games/corvella/$name.f"; } 2>/dev/null && echo "planted $name.f"
    done
    true' >"$work/written"
[[ ! -s $work/written ]] || fail "eve could write: $(cat "$work/written")"
echo "eve could open none of them for writing and plant nothing"

step "4. two players win and save while eve feeds the helper bad input"
# Each try: what the helper is given, and whether it must be refused or answered.
cat >"$work/feed.sh" <<'FEED'
set -u
helper=$1 stop=$2
long=$(printf 'n%.0s' {1..300})
try() {  # try LABEL EXPECTED COMMAND...: EXPECTED is refused or ok
    local label=$1 expected=$2 status=0 answer
    shift 2
    answer=$("$@" 2>/dev/null) || status=$?
    if (( status == 137 )); then
        echo "NOT ENDED $label"
    elif [[ $expected == refused && ( $status -ne 2 || $answer != refused ) ]]; then
        echo "NOT REFUSED $label: $status ${answer:0:40}"
    elif [[ $expected == ok && ( $status -ne 0 || $answer != ok* ) ]]; then
        echo "NOT ANSWERED $label: $status ${answer:0:40}"
    else
        echo "ok $label"
    fi
}
feed() { printf "$1" | timeout -s KILL 20 "$helper"; }
# One standard input that never ends, all the while: the helper's alarm must end it.
endless() {
    local start=$SECONDS status=0
    mkfifo /tmp/eve-endless.$$
    sleep 60 >/tmp/eve-endless.$$ 2>/dev/null &
    timeout -s KILL 30 "$helper" </tmp/eve-endless.$$ >/dev/null 2>&1 || status=$?
    kill $! 2>/dev/null
    rm -f /tmp/eve-endless.$$
    if (( status == 137 )); then echo "NOT ENDED an endless standard input"; else
        echo "ok an endless standard input, ended after $((SECONDS - start)) s, status $status"; fi
}
endless >"$stop.endless" 2>/dev/null &
rounds=0
while [[ ! -e $stop ]]; do
    try overlong refused feed "save 5 6\n$long\n"
    try "control characters" refused feed 'save 5 6\nEve\033[2J\001\n'
    try "a newline in the name" refused feed 'save 5 6\nEve\nMore\n'
    try "a huge count" refused feed 'save 999999999999999999999 6\nEve\n'
    try "a negative count" refused feed 'save -32768 -32768\nEve\n'
    try "a count past the table" refused feed 'save 5 32768\nEve\n'
    try garbage refused bash -c "head -c 3000 /dev/urandom | timeout -s KILL 20 '$helper'"
    try "a closed standard input" refused bash -c "timeout -s KILL 20 '$helper' <&-"
    try "a hostile environment" ok bash -c "printf 'load\n' | env -i LD_PRELOAD=/tmp/x.so \
        GCONV_PATH=/tmp LANG=x QT_PLUGIN_PATH=/tmp timeout -s KILL 20 '$helper'"
    try "no room to write" ok bash -c "ulimit -f 0; printf 'load\n' | timeout -s KILL 20 '$helper'"
    rounds=$((rounds + 1))
    sleep 1  # a round a second leaves the players' games the machine
done
wait
cat "$stop.endless"
echo "rounds $rounds"
FEED
as_eve bash "$work/feed.sh" "$helper" "$work/eve/stop" >"$work/fed" 2>"$work/fed.err" &
feeder=$!
stamp=$(mktemp)
status=0
for player in ada bob; do
    play=$(printf '%q ' "$here/../e2e/play-game.sh" installed "${player^} Player" "$solve")
    runuser --login "corvella-$player" --command "PYTHONDONTWRITEBYTECODE=1 $play" \
        >"$work/$player.log" 2>&1 || status=1
    grep -E '^e2e: (FAILED|.* won in|passed)' "$work/$player.log" | cut -c1-400 \
        | sed "s/^/    $player: /"
done
touch "$work/eve/stop"
wait "$feeder" || true
feeder=
(( status == 0 )) || fail "a player could not win and save: see above"
grep -v '^ok ' "$work/fed" | grep -v '^rounds ' && fail "the helper misbehaved (above)"
grep -q '^ok an endless standard input' "$work/fed" \
    || fail "the endless standard input was not tried: $(cat "$work/fed.err")"
echo "eve fed the helper $(grep -c '^ok ' "$work/fed") bad or hostile inputs in" \
     "$(sed -n 's/^rounds //p' "$work/fed") rounds; each was refused or answered and ended:"
sort "$work/fed" | uniq -c | sed 's/^/    /' | grep -v rounds
kill "$holder" 2>/dev/null || true
wait "$holder" 2>/dev/null || true
holder=

step "5. after: both games kept, and only the table changed"
for player in ada bob; do
    grep -qF "${player^} Player" "$table" || fail "the table lacks ${player^} Player's game"
done
[[ $(wc -l <"$table") -eq 18 ]] || fail "the table is not 18 lines"
[[ $(stat -c '%A %U:%G %h' "$table") == '-rw-rw---- root:games 1' ]] \
    || fail "the table is now $(stat -c '%A %U:%G %h' "$table")"
snapshot >"$work/after"
changed=$(diff "$work/before" "$work/after" | grep '^[<>]' | grep -vF " $table" | grep -vF "$table " \
          || true)
[[ -z $changed ]] || fail "more than the table changed: $changed"
# Every helper eve started has ended: none of hers is left, once any that is ending is gone.
left=
for _ in $(seq 100); do
    left=$(pgrep -u corvella-eve -x corvella-scores || true)
    [[ -n $left ]] || break
    sleep 0.1
done
[[ -z $left ]] || fail "helpers of eve's still run: $(ps -o pid,ppid,stat,etimes,args -p "${left//$'\n'/,}")"
written=$(find /usr -newer "$stamp" -print)
[[ -z $written ]] || fail "written under /usr meanwhile: $written"
tr -d '\r' <"$table" | paste -d' ' - - - | sed 's/^/    /'
echo "shared attack check passed"
