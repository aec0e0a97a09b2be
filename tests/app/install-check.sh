#!/usr/bin/env bash
# Installs the built game into a fresh prefix (one with a space in its path, as a home folder may
# have) and checks the layout: the game, its link, the icons, and a desktop entry that
# desktop-file-validate accepts and that names the installed game.
#   install-check.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix="$(mktemp -d)/My Games"
trap 'rm -rf "$(dirname "$prefix")"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "install check: $*" >&2; exit 1; }
for file in lib/corvella/corvella bin/corvella share/applications/corvella.desktop \
            share/icons/hicolor/scalable/apps/corvella.svg share/icons/hicolor/64x64/apps/corvella.png; do
    [[ -e $prefix/$file ]] || fail "missing $file"
done
[[ -x $prefix/lib/corvella/corvella ]] || fail "the game is not executable"
[[ $(readlink -f "$prefix/bin/corvella") == "$(readlink -f "$prefix/lib/corvella/corvella")" ]] \
    || fail "bin/corvella does not lead to the game"
entry=$prefix/share/applications/corvella.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qxF "Exec=\"$prefix/lib/corvella/corvella\"" "$entry" || fail "Exec does not name the game"
grep -qx 'Icon=corvella' "$entry" || fail "Icon is not the installed icon"
echo "install check passed"
