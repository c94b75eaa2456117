#!/bin/bash
# Builds the .deb with CPack into a temporary folder and checks its file list and control data.
# Usage: package_test.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build=$1 version=$2 id=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/vh-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" > cpack.log 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/vornhold_"$version"_*.deb)
[ -f "${debs[0]}" ] || fail "no vornhold_${version}_*.deb in $(ls "$work")"
deb=${debs[0]}
dpkg-deb -c "$deb" | awk '{print $NF}' > "$work/files"
for file in ./usr/bin/vornhold ./usr/share/vornhold/enemies.json ./usr/share/vornhold/towers.json \
            ./usr/share/vornhold/settings.json ./usr/share/vornhold/levels/level01.json \
            ./usr/share/vornhold/screenshots/battle.png ./usr/share/applications/$id.desktop \
            ./usr/share/metainfo/$id.metainfo.xml ./usr/share/man/man6/vornhold.6.gz; do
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
grep -qx "Exec=/usr/bin/vornhold" "$work/unpacked/usr/share/applications/$id.desktop" ||
  fail "the packaged launcher does not start /usr/bin/vornhold"
echo "package: $(basename "$deb") lists the game, its data, launcher, icons, metainfo and manual"
