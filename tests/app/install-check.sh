#!/usr/bin/env bash
# Installs the built game into a fresh prefix (one with a space in its path, as a home folder may
# have) and checks the layout: the game, its relative link, the icons at every size of the
# hicolor theme, a desktop entry that desktop-file-validate accepts and that names the installed
# game, AppStream metadata that appstreamcli validate accepts (both in each of the game's
# languages too), and an install_manifest.txt that lists every file and link installed. Then installs again
# as a packager does, under DESTDIR, and checks that the desktop entry names the game at its final
# place, not the staging one.
#   install-check.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/My Games"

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
# A relative link, so the installed tree can be moved or staged and still lead to its game.
link=$(readlink "$prefix/bin/corvella")
[[ $link == ../lib/corvella/corvella ]] || fail "bin/corvella leads to '$link', not the game"
entry=$prefix/share/applications/corvella.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qxF "Exec=\"$prefix/lib/corvella/corvella\"" "$entry" || fail "Exec does not name the game"
grep -qxF "TryExec=$prefix/lib/corvella/corvella" "$entry" || fail "TryExec does not name the game"
grep -qx 'Icon=corvella' "$entry" || fail "Icon is not the installed icon"
# The software-centre metadata: valid, and naming the desktop entry installed beside it.
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[[ ${#metainfo[@]} -eq 1 && -e ${metainfo[0]} ]] || fail "no single metainfo file in share/metainfo"
appstreamcli validate --no-net "${metainfo[0]}" || fail "the metainfo file is not valid"
grep -qF '<launchable type="desktop-id">corvella.desktop</launchable>' "${metainfo[0]}" \
    || fail "the metainfo file does not launch corvella.desktop"
# Both speak the game's languages: the entry's names, comment and keywords, and the metadata's
# summary and description.
for language in de fr es it pt_BR nl pl ru ja zh_CN ar; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || fail "the desktop entry has no ${key}[$language]"
    done
    for element in summary p; do
        grep -q "<$element xml:lang=\"$language\">" "${metainfo[0]}" \
            || fail "the metainfo file has no <$element> in $language"
    done
done
# Everything installed, the desktop entry and the link among them, is in the manifest that
# packaging tools and uninstalls go by, and nothing else is.
installed=$(cd "$prefix" && find . ! -type d | sed "s|^\.|$prefix|" | sort)
listed=$(sort "$build/install_manifest.txt")
[[ $installed == "$listed" ]] || fail "install_manifest.txt does not list what was installed:
$(diff <(echo "$listed") <(echo "$installed") || true)"

# Staged under DESTDIR for /usr, as a package build installs.
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
entry=$stage/usr/share/applications/corvella.desktop
grep -qx 'Exec=/usr/lib/corvella/corvella' "$entry" \
    || fail "under DESTDIR, Exec is '$(grep ^Exec= "$entry")', not the game's final place"
[[ -x $stage/usr/bin/corvella ]] || fail "under DESTDIR, bin/corvella does not lead to the game"
# The manifest names the files at their final places, as the package will hold them.
grep -qxF /usr/share/applications/corvella.desktop "$build/install_manifest.txt" \
    || fail "under DESTDIR, the desktop entry is not in install_manifest.txt"
grep -qxF /usr/bin/corvella "$build/install_manifest.txt" \
    || fail "under DESTDIR, the link is not in install_manifest.txt"
echo "install check passed"
