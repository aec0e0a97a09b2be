#!/usr/bin/env bash
# Checks Corvella's Debian package where it was just installed on a fresh Debian 12 or 13 machine,
# as root, right after `apt-get install ./corvella_<version>_amd64.deb`:
#   1. no -dev package came with it;
#   2. corvella is on an ordinary player's PATH, with its menu entry, icons, metainfo and manual;
#   3. the shared table, its folder and the score helper have the owners and modes the package
#      gives them (the helper set-group-id games, the table open to that group alone), and no
#      player can read the table;
#   4. two ordinary players each win a game in the installed game and save it (play-game.sh
#      installed: under Xvfb, driven through AT-SPI, won with the solve tool) through the helper;
#      both entries are then in the one table, still the package's, and nothing under /usr was
#      written meanwhile;
#   5. apt-get remove takes the game away and keeps the scores; purge removes them and the
#      helper's override.
# Under autopkgtest (AUTOPKGTEST_TMP set) step 1 is left out: the test brings the build's own
# packages, -dev ones among them, to build the solve tool.
# Step 4 installs what driving the game needs (Xvfb and xdpyinfo, D-Bus, AT-SPI), after step 1,
# and adds the users corvella-ada and corvella-bob. The machine is not fit for anything else
# afterwards.
#   installed-check.sh SOLVE_EXECUTABLE
set -euo pipefail
[[ $# -eq 1 && -x $1 ]] || { echo "usage: installed-check.sh SOLVE_EXECUTABLE" >&2; exit 2; }
solve=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
fail() { echo "installed check: $*" >&2; exit 1; }
step() { printf '== %s\n' "$*"; }

step "1. what the package pulled in"
installed=$(dpkg-query -W -f='${binary:Package} ${db:Status-Status}\n' | awk '$2 == "installed"')
if [[ -z ${AUTOPKGTEST_TMP-} ]]; then
    dev=$(awk '$1 ~ /-dev(:|$)/ {print $1}' <<<"$installed")
    [[ -z $dev ]] || fail "-dev packages are installed: $dev"
    echo "no -dev package among the $(wc -l <<<"$installed") installed"
else
    echo "under autopkgtest, which installs the build's packages: the -dev check is left out"
fi
echo "corvella depends on: $(dpkg-query -W -f='${Depends}' corvella)"

step "2. the game, its menu entry, icons, metainfo and manual"
scores=/var/games/corvella
game=/usr/lib/games/corvella/corvella
[[ -x $game && ! -L $game ]] || fail "$game is not the game"
[[ $(readlink -f /usr/games/corvella) == "$game" ]] || fail "/usr/games/corvella is not the game"
entry=/usr/share/applications/corvella.desktop
grep -qx "Exec=$game" "$entry" || fail "$entry does not start $game: $(grep ^Exec= "$entry")"
grep -qx 'Icon=corvella' "$entry" || fail "$entry names no corvella icon"
for size in 16 24 32 48 64 128 256; do
    [[ -s /usr/share/icons/hicolor/${size}x${size}/apps/corvella.png ]] || fail "no ${size}px icon"
done
[[ -s /usr/share/icons/hicolor/scalable/apps/corvella.svg ]] || fail "no scalable icon"
metainfo=/usr/share/metainfo/io.github.corvella.corvella.metainfo.xml
grep -qF '<launchable type="desktop-id">corvella.desktop</launchable>' "$metainfo" \
    || fail "$metainfo does not launch corvella.desktop"
[[ -s /usr/share/man/man6/corvella.6.gz ]] || fail "no manual page"
useradd --create-home --shell /bin/bash corvella-ada
useradd --create-home --shell /bin/bash corvella-bob
found=$(runuser --login corvella-ada --command 'command -v corvella') \
    || fail "corvella is not on an ordinary player's PATH"
echo "on a player's PATH: $found; menu entry $entry; 8 icons; $metainfo; corvella(6)"

step "3. the shared table and the score helper"
perms() { stat -c '%A %U:%G' "$1"; }
helper=/usr/lib/games/corvella/corvella-scores
table_perms='-rw-rw---- root:games'
[[ $(perms "$scores") == 'drwxr-xr-x root:root' ]] || fail "$scores is $(perms "$scores")"
[[ $(perms "$scores/Corvella.ini") == "$table_perms" ]] \
    || fail "$scores/Corvella.ini is $(perms "$scores/Corvella.ini")"
[[ $(perms "$helper") == '-rwxr-sr-x root:games' ]] || fail "$helper is $(perms "$helper")"
[[ ! -e /usr/lib/games/corvella/Corvella.ini && ! -L /usr/lib/games/corvella/Corvella.ini ]] \
    || fail "a Corvella.ini stands beside the game"
runuser -u corvella-ada -- cat "$scores/Corvella.ini" >/dev/null 2>&1 \
    && fail "a player can read $scores/Corvella.ini"
echo "$scores: $(perms "$scores"); Corvella.ini: $(perms "$scores/Corvella.ini"), not readable" \
     "by a player; $helper: $(perms "$helper")"

step "4. two players, one table"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --no-install-recommends xvfb x11-utils dbus at-spi2-core python3-pyatspi \
    >/dev/null
stamp=$(mktemp)
for player in ada bob; do
    name="${player^} Player"
    play=$(printf '%q ' "$here/../e2e/play-game.sh" installed "$name" "$solve")
    # A login shell, as the player's own session would start: the player's PATH, home and
    # rights, and nothing from this shell's environment.
    runuser --login "corvella-$player" --command "PYTHONDONTWRITEBYTECODE=1 $play" \
        || fail "corvella-$player could not win and save a game"
    grep -qF "$name" "$scores/Corvella.ini" || fail "the score file lacks $name after their game"
done
table=$(cat "$scores/Corvella.ini")
for player in ada bob; do
    grep -qF "${player^} Player" <<<"$table" || fail "the score file lacks $player's game"
done
[[ $(wc -l <"$scores/Corvella.ini") -eq 18 ]] || fail "the score file is not 18 lines"
[[ $(perms "$scores/Corvella.ini") == "$table_perms" ]] \
    || fail "the score file is now $(perms "$scores/Corvella.ini")"
written=$(find /usr -newer "$stamp" -print)
[[ -z $written ]] || fail "written under /usr while the games ran: $written"
echo "the score file, $(perms "$scores/Corvella.ini"), nothing under /usr written:"
tr -d '\r' <"$scores/Corvella.ini" | paste -d' ' - - - | sed 's/^/    /'

step "5. remove, then purge"
apt-get remove -y -qq corvella >/dev/null
for file in /usr/games/corvella "$game" "$helper" "$entry" "$metainfo" \
            /usr/share/icons/hicolor/48x48/apps/corvella.png; do
    [[ ! -e $file && ! -L $file ]] || fail "apt-get remove left $file"
done
[[ -s $scores/Corvella.ini ]] || fail "apt-get remove took the high scores"
apt-get purge -y -qq corvella >/dev/null
[[ ! -e $scores ]] || fail "apt-get purge left $scores: $(ls -la "$scores")"
! dpkg-statoverride --list "$helper" >/dev/null || fail "apt-get purge left the helper's override"
echo "remove took the game, menu entry, icons and metainfo and kept the scores;" \
     "purge took the scores and the helper's override"
echo "installed check passed"
