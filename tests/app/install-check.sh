#!/usr/bin/env bash
# Installs the built game into a fresh prefix (one with a space in its path, as a home folder may
# have) and checks the layout: the game, its link, the icons at every size of the hicolor theme,
# a desktop entry that desktop-file-validate accepts and that names the installed game, and
# AppStream metadata that appstreamcli validate accepts.
#   install-check.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix="$(mktemp -d)/My Games"
trap 'rm -rf "$(dirname "$prefix")"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "install check: $*" >&2; exit 1; }
for file in lib/corvella/corvella bin/corvella share/applications/corvella.desktop \
            share/icons/hicolor/scalable/apps/corvella.svg; do
    [[ -e $prefix/$file ]] || fail "missing $file"
done
# The icon theme's fixed sizes, each a PNG of exactly that size.
for size in 16 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/corvella.png
    [[ -e $png ]] || fail "missing the ${size}x${size} icon"
    [[ $(identify -format '%wx%h' "$png") == "${size}x${size}" ]] \
        || fail "the ${size}x${size} icon is $(identify -format '%wx%h' "$png")"
done
[[ -x $prefix/lib/corvella/corvella ]] || fail "the game is not executable"
[[ $(readlink -f "$prefix/bin/corvella") == "$(readlink -f "$prefix/lib/corvella/corvella")" ]] \
    || fail "bin/corvella does not lead to the game"
entry=$prefix/share/applications/corvella.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qxF "Exec=\"$prefix/lib/corvella/corvella\"" "$entry" || fail "Exec does not name the game"
grep -qx 'Icon=corvella' "$entry" || fail "Icon is not the installed icon"
# The software-centre metadata: valid, and naming the desktop entry installed beside it.
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[[ ${#metainfo[@]} -eq 1 && -e ${metainfo[0]} ]] || fail "no single metainfo file in share/metainfo"
appstreamcli validate --no-net "${metainfo[0]}" || fail "the metainfo file is not valid"
grep -qF '<launchable type="desktop-id">corvella.desktop</launchable>' "${metainfo[0]}" \
    || fail "the metainfo file does not launch corvella.desktop"
echo "install check passed"
