#!/bin/bash
# Installs the build into a temporary DESTDIR as `make install` does (stripped), checks what
# landed where, validates the launcher entry, the metainfo and the manual pages, starts the
# installed game headless on a scenario from an unrelated working directory, and uninstalls
# again, twice over: the staging tree must be left exactly as it was before.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR VERSION APP_ID
set -euo pipefail
build=$1 src=$2 version=$3 id=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
# Each tool the test calls, and the Debian package it comes with.
for need in cmake:cmake desktop-file-validate:desktop-file-utils appstreamcli:appstream \
           groff:groff-base file:file zcat:gzip readelf:binutils; do
  command -v "${need%%:*}" > /dev/null ||
    fail "${need%%:*} is not installed: it comes with the Debian package ${need#*:}, which the" \
      "Makefile's DEPS must list (make deps installs them)"
done
work=$(mktemp -d "${TMPDIR:-/tmp}/vh-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

prefix=/usr/local
stage=$work/stage
root=$stage$prefix
install_game() {
  DESTDIR=$stage cmake --install "$build" --prefix "$prefix" --strip > "$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install"; }
}
uninstall_game() {
  DESTDIR=$stage cmake -DPREFIX="$prefix" -DDATA_DIR=share/vornhold \
    -P "$src/cmake/Uninstall.cmake" > "$work/uninstall.log" ||
    { cat "$work/uninstall.log"; fail "uninstall"; }
}
# Folders and a file of other programs that were there before the game: they must stay.
mkdir -p "$root/games" "$root/share/icons/hicolor/48x48/apps" "$root/share/applications"
echo "[Desktop Entry]" > "$root/share/applications/other.desktop"
before=$(cd "$stage" && find . | sort)
install_game

for file in games/vornhold games/vornhold-timeserver share/vornhold/enemies.json \
            share/vornhold/towers.json share/vornhold/levels/level01.json \
            share/vornhold/settings.json share/vornhold/screenshots/battle.png \
            share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/man/man6/vornhold.6.gz share/man/man6/vornhold-timeserver.6.gz \
            share/doc/vornhold/copyright share/doc/vornhold/changelog.gz \
            share/vornhold/install_manifest.txt share/locale/de/LC_MESSAGES/vornhold.mo \
            share/locale/pt_BR/LC_MESSAGES/vornhold.mo share/locale/ru/LC_MESSAGES/vornhold.mo; do
  [ -f "$root/$file" ] || fail "$file was not installed"
done
for program in vornhold vornhold-timeserver; do
  [ -x "$root/games/$program" ] || fail "games/$program is not executable"
  file -b "$root/games/$program" | grep -q ', stripped' || fail "games/$program is not stripped"
  if readelf -S "$root/games/$program" | grep -qF .comment; then
    fail "games/$program keeps the compiler's .comment section"
  fi
done
for size in 16 24 32 48 64 128 256 512; do
  icon=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
  file -b "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "icon $icon: $(file -b "$icon" 2>&1)"
done
file -b "$root/share/vornhold/screenshots/battle.png" | grep -q "PNG image data, 1280 x 720" ||
  fail "the metainfo screenshot is not a 1280x720 PNG"

desktop=$root/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
grep -qx "Exec=$prefix/games/vornhold" "$desktop" || fail "Exec= does not name the installed game"
grep -qx "Icon=$id" "$desktop" || fail "Icon= does not name the installed icons"
metainfo=$root/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo lacks release $version"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "metainfo: not MIT"
for page in vornhold vornhold-timeserver; do
  warnings=$(zcat "$root/share/man/man6/$page.6.gz" | groff -man -ww -z -Tutf8 2>&1) ||
    fail "groff failed on $page.6: $warnings"
  [ -z "$warnings" ] || fail "man page $page.6: $warnings"
done

[ "$("$root/games/vornhold" --version)" = "vornhold $version" ] || fail "--version"

# The installed game on a scenario, from a folder that has nothing to do with it, with every
# user directory its own.
mkdir -p "$work/elsewhere"
home=$work/home
{ cat "$src/tests/scenarios/menu_play_level.vhs"; echo "screenshot $work/installed.png"; } \
  > "$work/play.vhs"
(cd "$work/elsewhere" &&
  env HOME="$home/home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
      XDG_CACHE_HOME="$home/cache" SDL_AUDIODRIVER=dummy \
      "$root/games/vornhold" --headless --script "$work/play.vhs" > "$work/run.log" 2>&1) ||
  { cat "$work/run.log"; fail "the installed game failed the scenario"; }
file -b "$work/installed.png" | grep -q "PNG image data, 1280 x 720" ||
  fail "the installed game drew no screenshot"
log=$home/data/vornhold/vornhold.log
grep -q "Vornhold $version started as: $root/games/vornhold --headless --script" "$log" ||
  fail "the log does not record the launch: $(cat "$log")"
grep -q "Game data from $root/share/vornhold\$" "$log" ||
  fail "the installed game did not use its installed data: $(grep 'Game data' "$log")"
grep -q "Settings read from $root/share/vornhold/settings.json" "$log" ||
  fail "the shipped settings were not read"
[ -f "$home/data/vornhold/progress.json" ] || fail "the progress was not saved in the data home"
# The locale alone picks the installed German catalogue.
printf 'wait 1\nexpect text StartGame.btn_Start == "SPIELEN"\n' > "$work/german.vhs"
(cd "$work/elsewhere" &&
  env HOME="$home/home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
      XDG_CACHE_HOME="$home/cache" SDL_AUDIODRIVER=dummy LANGUAGE= LC_ALL= LC_MESSAGES= \
      LANG=de_DE.UTF-8 "$root/games/vornhold" --headless --script "$work/german.vhs" \
      --store "$work/german.json" > "$work/german.log" 2>&1) ||
  { cat "$work/german.log"; fail "the installed game is not in German under LANG=de_DE.UTF-8"; }
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into its working directory"
[ ! -e "$home/home" ] || fail "the game wrote into \$HOME outside the XDG folders: $(find "$home/home")"

# Uninstalling removes every file and every folder the install made, and nothing else; an
# install over an earlier one still knows which folders the first one made.
uninstall_game
after=$(cd "$stage" && find . | sort)
[ "$before" = "$after" ] ||
  fail "uninstall did not leave the tree as it was: $(diff <(echo "$before") <(echo "$after"))"
install_game
install_game
uninstall_game
after=$(cd "$stage" && find . | sort)
[ "$before" = "$after" ] ||
  fail "uninstall after two installs: $(diff <(echo "$before") <(echo "$after"))"
echo "install: installed stripped, validated, played from elsewhere and uninstalled to the folder"
echo "         it was before"
