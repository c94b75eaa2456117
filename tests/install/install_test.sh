#!/bin/bash
# Installs the build into a temporary DESTDIR, checks what landed where, validates the
# launcher entry and the metainfo, starts the installed game headless on a scenario from an
# unrelated working directory, and uninstalls again.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR VERSION APP_ID
set -euo pipefail
build=$1 src=$2 version=$3 id=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/vh-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=/usr/local
stage=$work/stage
root=$stage$prefix
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" > "$work/install.log" ||
  { cat "$work/install.log"; fail "cmake --install"; }

for file in bin/vornhold share/vornhold/enemies.json share/vornhold/towers.json \
            share/vornhold/levels/level01.json share/vornhold/settings.json \
            share/vornhold/screenshots/battle.png share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/man/man6/vornhold.6.gz \
            share/vornhold/install_manifest.txt; do
  [ -f "$root/$file" ] || fail "$file was not installed"
done
[ -x "$root/bin/vornhold" ] || fail "bin/vornhold is not executable"
for size in 16 24 32 48 64 128 256 512; do
  icon=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
  file -b "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "icon $icon: $(file -b "$icon" 2>&1)"
done
file -b "$root/share/vornhold/screenshots/battle.png" | grep -q "PNG image data, 1280 x 720" ||
  fail "the metainfo screenshot is not a 1280x720 PNG"

desktop=$root/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
grep -qx "Exec=$prefix/bin/vornhold" "$desktop" || fail "Exec= does not name the installed game"
grep -qx "Icon=$id" "$desktop" || fail "Icon= does not name the installed icons"
metainfo=$root/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo lacks release $version"
warnings=$(zcat "$root/share/man/man6/vornhold.6.gz" | groff -man -ww -z -Tutf8 2>&1)
[ -z "$warnings" ] || fail "man page: $warnings"

[ "$("$root/bin/vornhold" --version)" = "vornhold $version" ] || fail "--version"

# The installed game on a scenario, from a folder that has nothing to do with it, with every
# user directory its own.
mkdir -p "$work/elsewhere"
home=$work/home
{ cat "$src/tests/scenarios/menu_play_level.vhs"; echo "screenshot $work/installed.png"; } \
  > "$work/play.vhs"
(cd "$work/elsewhere" &&
  env HOME="$home/home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
      XDG_CACHE_HOME="$home/cache" SDL_AUDIODRIVER=dummy \
      "$root/bin/vornhold" --headless --script "$work/play.vhs" > "$work/run.log" 2>&1) ||
  { cat "$work/run.log"; fail "the installed game failed the scenario"; }
file -b "$work/installed.png" | grep -q "PNG image data, 1280 x 720" ||
  fail "the installed game drew no screenshot"
log=$home/data/vornhold/vornhold.log
grep -q "Vornhold $version started as: $root/bin/vornhold --headless --script" "$log" ||
  fail "the log does not record the launch: $(cat "$log")"
grep -q "Game data from $root/share/vornhold\$" "$log" ||
  fail "the installed game did not use its installed data: $(grep 'Game data' "$log")"
grep -q "Settings read from $root/share/vornhold/settings.json" "$log" ||
  fail "the shipped settings were not read"
[ -f "$home/data/vornhold/progress.json" ] || fail "the progress was not saved in the data home"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into its working directory"
[ ! -e "$home/home" ] || fail "the game wrote into \$HOME outside the XDG folders: $(find "$home/home")"

DESTDIR=$stage cmake -DPREFIX="$prefix" -DDATA_DIR=share/vornhold \
  -P "$src/cmake/Uninstall.cmake" > "$work/uninstall.log"
left=$(find "$stage" -type f)
[ -z "$left" ] || fail "uninstall left files: $left"
[ ! -e "$root/share/vornhold" ] || fail "uninstall left share/vornhold"
[ -d "$root/share/applications" ] || fail "uninstall removed a shared folder"
echo "install: installed, validated, played from elsewhere and uninstalled"
