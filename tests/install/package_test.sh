#!/bin/bash
# Builds the .deb with CPack into a temporary folder, checks its file list and control data,
# and has lintian check it with every tag shown: no errors, no warnings.
# Usage: package_test.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build=$1 version=$2 id=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
# Each tool the test calls, and the Debian package it comes with.
for need in cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev lintian:lintian; do
  command -v "${need%%:*}" > /dev/null ||
    fail "${need%%:*} is not installed: it comes with the Debian package ${need#*:}, which the" \
      "Makefile's DEPS must list (make deps installs them)"
done
work=$(mktemp -d "${TMPDIR:-/tmp}/vh-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" > cpack.log 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/vornhold_"$version"_*.deb)
[ -f "${debs[0]}" ] || fail "no vornhold_${version}_*.deb in $(ls "$work")"
deb=${debs[0]}
dpkg-deb -c "$deb" | awk '{print $NF}' > "$work/files"
for file in ./usr/games/vornhold ./usr/games/vornhold-timeserver ./usr/share/vornhold/enemies.json \
            ./usr/share/vornhold/towers.json ./usr/share/vornhold/settings.json \
            ./usr/share/vornhold/levels/level01.json ./usr/share/vornhold/screenshots/battle.png \
            ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/man/man6/vornhold.6.gz ./usr/share/man/man6/vornhold-timeserver.6.gz \
            ./usr/share/doc/vornhold/copyright ./usr/share/doc/vornhold/changelog.gz \
            ./usr/share/locale/de/LC_MESSAGES/vornhold.mo ./usr/share/locale/ru/LC_MESSAGES/vornhold.mo; do
  grep -qx -- "$file" "$work/files" || fail "$file is not in the package"
done
for size in 16 24 32 48 64 128 256 512; do
  grep -qx -- "./usr/share/icons/hicolor/${size}x${size}/apps/$id.png" "$work/files" ||
    fail "the ${size}x${size} icon is not in the package"
done
# Nothing of the build or of a staging tree, and no uninstall record: dpkg keeps its own.
if grep -v '^\./usr/' "$work/files" | grep -qv '^\./$'; then
  fail "files outside /usr: $(grep -v '^\./usr/' "$work/files")"
fi
grep -q install_manifest "$work/files" && fail "the package carries an install manifest"

[ "$(dpkg-deb -f "$deb" Package)" = vornhold ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libcairo2 fonts-dejavu-core; do
  grep -q "$lib" <<< "$depends" || fail "Depends lacks $lib: $depends"
done
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
grep -qx "Exec=/usr/games/vornhold" "$work/unpacked/usr/share/applications/$id.desktop" ||
  fail "the packaged launcher does not start /usr/games/vornhold"

# Information tags may stay (a misspelling the game's own log line keeps); anything worse fails.
# lintian leaves a folder of its own in the temporary directory: it goes with ours.
mkdir "$work/lintian-tmp"
TMPDIR=$work/lintian-tmp lintian -EvIL +pedantic --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian found errors or warnings in $(basename "$deb")"; }
echo "package: $(basename "$deb") lists the game, its data, launcher, icons, metainfo, manuals"
echo "         and licence, and lintian finds no error or warning in it"
