#!/usr/bin/env bash
# The browser build's libraries, compiled with emscripten from Debian's source packages: zlib,
# libpng, FreeType, expat, fontconfig, pixman, Cairo, SDL2, SDL2_ttf and SDL2_image.
#
#   web/deps.sh DIR        (JOBS=N sets the parallel jobs)
#
# Everything stays under DIR: a private apt configuration and index (the machine's own apt files
# are read, never changed), the sources apt fetched, emscripten's writable cache, and one
# installed prefix per set of source versions, flags and this script, DIR/<key>/prefix. A run whose
# key has been built already only checks the versions; DIR/current points at the prefix in use.
# Nothing is fetched from anywhere but the Debian archive this machine's apt already uses.
set -euo pipefail

DIR=${1:?usage: web/deps.sh DIR}
mkdir -p "$DIR"
DIR=$(cd "$DIR" && pwd)
HERE=$(cd "$(dirname "$0")" && pwd)
JOBS=${JOBS:-4}

PACKAGES=(zlib libpng1.6 freetype expat fontconfig pixman cairo libsdl2 libsdl2-ttf libsdl2-image)

log() { echo "web deps: $*" >&2; }

# --- apt, on private files -------------------------------------------------------------------
APT_DIR=$DIR/apt
mkdir -p "$APT_DIR/sources.list.d" "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial"
APT_OPTS=(-o "Dir::Etc::SourceList=$APT_DIR/sources.list" -o "Dir::Etc::SourceParts=$APT_DIR/sources.list.d"
          -o "Dir::State::Lists=$APT_DIR/lists" -o "Dir::Cache=$APT_DIR/cache" -o "Debug::NoLocking=1")
# As root apt hands downloads to its own user, who cannot write into the project's folders.
[ "$(id -u)" = 0 ] && APT_OPTS+=(-o "APT::Sandbox::User=root")

# deb-src twins of the machine's deb entries: the same archives, suites and components.
write_sources() {
  : > "$APT_DIR/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list > "$APT_DIR/sources.list"
  fi
  local f out=$APT_DIR/sources.list.d/debian-src.sources
  : > "$out"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = "" }
         { n = split($0, line, "\n"); deb = 0
           for (i = 1; i <= n; i++) if (line[i] ~ /^Types:/ && (" " line[i] " ") ~ / deb /) deb = 1
           if (!deb) next
           for (i = 1; i <= n; i++) {
             if (line[i] ~ /^Types:/) line[i] = "Types: deb-src"
             if (line[i] !~ /^#/) print line[i]
           }
           print "" }' "$f" >> "$out"
  done
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >> "$APT_DIR/sources.list"
  done
}

# "package version" lines for every package, from the private index.
source_versions() {
  local p
  for p in "${PACKAGES[@]}"; do
    local v
    v=$(apt-cache "${APT_OPTS[@]}" showsrc "$p" 2>/dev/null |
        awk '/^Version:/ { print $2 }' | sort -V | tail -1) || true
    [ -n "$v" ] || return 1
    echo "$p $v"
  done
}

# --- the key -----------------------------------------------------------------------------------
write_sources
VERSIONS=
if apt-get "${APT_OPTS[@]}" -qq update >"$APT_DIR/update.log" 2>&1; then
  VERSIONS=$(source_versions) || VERSIONS=
fi
if [ -z "$VERSIONS" ]; then
  # Offline, or the archive is unreachable: the last good build still serves.
  if [ -e "$DIR/current/prefix/.done" ]; then
    log "Debian's archive cannot be read (see $APT_DIR/update.log); using $(readlink "$DIR/current")"
    exit 0
  fi
  log "Debian's archive cannot be read and nothing is built yet; see $APT_DIR/update.log"
  exit 1
fi

EMCC_VERSION=$(emcc --version 2>/dev/null | head -1)
# The page runs on one thread (see the README's browser section): no -pthread anywhere.
CFLAGS_COMMON="-O2"
KEY=$( { echo "$VERSIONS"; echo "$EMCC_VERSION"; echo "$CFLAGS_COMMON";
         cat "$0" "$HERE"/patches/*.patch; } | sha256sum | cut -c1-16)
BUILD=$DIR/$KEY
PREFIX=$BUILD/prefix
if [ -e "$PREFIX/.done" ]; then
  ln -sfn "$KEY" "$DIR/current"
  log "up to date ($KEY)"
  exit 0
fi
log "building into $BUILD:"
echo "$VERSIONS" | sed 's/^/  /' >&2
rm -rf "$BUILD"
mkdir -p "$BUILD/src" "$PREFIX"
echo "$VERSIONS" > "$BUILD/versions.txt"

# --- emscripten ----------------------------------------------------------------------------------
# Debian's emscripten keeps its prebuilt system libraries in a frozen folder; a writable copy lets
# it add the few variants it builds on demand.
if [ ! -d "$DIR/emcache/sysroot" ]; then
  rm -rf "$DIR/emcache.new"
  cp -r /usr/share/emscripten/cache "$DIR/emcache.new"
  mv "$DIR/emcache.new" "$DIR/emcache"
fi
export EM_CACHE=$DIR/emcache EM_FROZEN_CACHE=
# Its JavaScript tools need Debian's node modules (acorn) whichever node is on the PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Configure scripts run their test programs under node; emscripten 3.1.6 would load their .wasm
# through node's fetch, which cannot read files.
if node --no-experimental-fetch -e 0 2>/dev/null; then export NODE_OPTIONS=--no-experimental-fetch; fi
export EM_PKG_CONFIG_PATH=$PREFIX/lib/pkgconfig
export CFLAGS="$CFLAGS_COMMON" CXXFLAGS="$CFLAGS_COMMON" LDFLAGS="$CFLAGS_COMMON"
# -I and -L for the autotools packages that look for their dependencies without pkg-config.
export CPPFLAGS="-I$PREFIX/include"
export LDFLAGS="$LDFLAGS -L$PREFIX/lib"

# --- sources -------------------------------------------------------------------------------------
SRC=$DIR/sources
mkdir -p "$SRC"
fetch() {  # package version -> prints the unpacked folder
  local pkg=$1 version=$2 dest=$BUILD/src/$1
  local plain=${version#*:}
  if [ ! -f "$SRC/.fetched-${pkg}_${plain}" ]; then
    (cd "$SRC" && apt-get "${APT_OPTS[@]}" -qq source --download-only "$pkg=$version") \
      >"$SRC/fetch-$pkg.log" 2>&1 ||
      log "$pkg: apt-get source reported a problem (see $SRC/fetch-$pkg.log); trying what arrived"
    [ -f "$SRC/${pkg}_${plain}.dsc" ] && touch "$SRC/.fetched-${pkg}_${plain}"
  fi
  rm -rf "$dest"
  # The Debian source with its patches applied; where the archive lacks a part of it (pixman's
  # diff has gone missing before), the upstream tarball of the same source package.
  if ! dpkg-source --no-check -x "$SRC/${pkg}_${plain}.dsc" "$dest" >"$BUILD/src/$pkg.unpack.log" 2>&1; then
    local upstream=${plain%-*}
    local orig
    orig=$(ls "$SRC/${pkg}_${upstream}.orig.tar."* 2>/dev/null | grep -v '\.asc$' | head -1) || true
    [ -n "$orig" ] || { log "$pkg $version: no source arrived"; return 1; }
    log "$pkg: unpacking the upstream tarball $(basename "$orig") (the Debian changes are missing)"
    mkdir -p "$dest"
    tar -xf "$orig" -C "$dest" --strip-components=1
  fi
  echo "$dest"
}
version_of() { echo "$VERSIONS" | awk -v p="$1" '$1 == p { print $2 }'; }

cmake_build() {  # source folder, then CMake options
  local src=$1; shift
  emcmake cmake -S "$src" -B "$src/_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$src/_configure.log" 2>&1 || { tail -30 "$src/_configure.log" >&2; return 1; }
  cmake --build "$src/_build" -j "$JOBS" >"$src/_build.log" 2>&1 || { tail -40 "$src/_build.log" >&2; return 1; }
  cmake --install "$src/_build" >>"$src/_build.log" 2>&1
}

configure_build() {  # source folder, then configure options; builds and installs the listed dirs
  local src=$1; shift
  (cd "$src" && emconfigure ./configure --prefix="$PREFIX" --disable-shared --enable-static "$@" \
     >"$src/_configure.log" 2>&1) || { tail -30 "$src/_configure.log" >&2; return 1; }
}

make_install() {  # source folder, then the folders to build and install (all when none)
  local src=$1; shift
  local dirs=("$@")
  [ ${#dirs[@]} -gt 0 ] || dirs=(.)
  local d
  for d in "${dirs[@]}"; do
    (cd "$src/$d" && emmake make -j "$JOBS" >>"$src/_build.log" 2>&1 &&
     emmake make install >>"$src/_build.log" 2>&1) || { tail -40 "$src/_build.log" >&2; return 1; }
  done
}

step() { log "$1 $(version_of "$1")"; }
started=$(date +%s)

step zlib
src=$(fetch zlib "$(version_of zlib)")
(cd "$src" && emconfigure ./configure --static --prefix="$PREFIX" >"$src/_configure.log" 2>&1)
make_install "$src"

step libpng1.6
src=$(fetch libpng1.6 "$(version_of libpng1.6)")
cmake_build "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$PREFIX"

step freetype
src=$(fetch freetype "$(version_of freetype)")
cmake_build "$src" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$PREFIX"

step expat
src=$(fetch expat "$(version_of expat)")
# Debian's expat keeps the library under expat/ of its source package. Its security fixes test
# XML_DTD == 1, where this version's CMake template defines it empty.
[ -f "$src/CMakeLists.txt" ] || src=$src/expat
sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/' "$src/expat_config.h.cmake"
cmake_build "$src" -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
  -DEXPAT_BUILD_DOCS=OFF -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_PKGCONFIG=ON

step fontconfig
src=$(fetch fontconfig "$(version_of fontconfig)")
# The page's files sit where the desktop's do: /etc/fonts and /usr/share/fonts.
configure_build "$src" --sysconfdir=/etc --localstatedir=/var --disable-docs --disable-nls \
  --disable-cache-build --with-default-fonts=/usr/share/fonts --with-cache-dir=/tmp/fontconfig \
  --enable-expat
make_install "$src" fontconfig fc-case fc-lang src
cp "$src/fontconfig.pc" "$PREFIX/lib/pkgconfig/"

step pixman
src=$(fetch pixman "$(version_of pixman)")
configure_build "$src" --disable-gtk --disable-libpng --disable-openmp --disable-timers \
  --disable-mmx --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd --disable-arm-neon \
  --disable-arm-a64-neon --disable-arm-iwmmxt --disable-mips-dspr2 --disable-loongson-mmi
make_install "$src" pixman
cp "$src/pixman-1.pc" "$PREFIX/lib/pkgconfig/"

step cairo
src=$(fetch cairo "$(version_of cairo)")
# Spline callbacks called through a pointer of another arity trap in WebAssembly.
patch -d "$src" -p1 < "$HERE/patches/cairo-spline-callbacks.patch" >"$src/_patch.log"
# Cairo 1.16's config.sub predates the emscripten target; pixman's knows it.
cp "$BUILD/src/pixman/config.sub" "$src/build/config.sub" 2>/dev/null || cp "$BUILD/src/pixman/config.sub" "$src/config.sub"
# The generated autotools files are newer than their sources, so make never reruns automake.
find "$src" \( -name Makefile.in -o -name configure -o -name aclocal.m4 -o -name 'config.h.in' \) -exec touch {} +
# One thread: Cairo needs no locks.
CFLAGS="$CFLAGS -DCAIRO_NO_MUTEX=1" ax_cv_c_float_words_bigendian=no configure_build "$src" \
  --enable-ft --enable-fc --enable-png --disable-xlib --disable-xcb --disable-xlib-xrender \
  --disable-gl --disable-glesv2 --disable-glesv3 --disable-egl --disable-glx --disable-wgl \
  --disable-quartz --disable-win32 --disable-pdf --disable-ps --disable-svg --disable-script \
  --disable-interpreter --disable-trace --disable-gobject --disable-full-testing --disable-valgrind \
  --disable-symbol-lookup --disable-tee --disable-xml --disable-directfb --disable-vg \
  --disable-drm --disable-qt --disable-os2 --disable-beos --disable-cogl
make_install "$src" src
cp "$src"/src/cairo.pc "$src"/src/cairo-ft.pc "$src"/src/cairo-png.pc "$PREFIX/lib/pkgconfig/" 2>/dev/null || true

step libsdl2
src=$(fetch libsdl2 "$(version_of libsdl2)")
cmake_build "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF

step libsdl2-ttf
src=$(fetch libsdl2-ttf "$(version_of libsdl2-ttf)")
cmake_build "$src" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_INSTALL=ON

step libsdl2-image
src=$(fetch libsdl2-image "$(version_of libsdl2-image)")
cmake_build "$src" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_INSTALL=ON

touch "$PREFIX/.done"
ln -sfn "$KEY" "$DIR/current"
# The sources' build folders are large and never reused, nor are the builds of older keys.
rm -rf "$BUILD/src"
for old in "$DIR"/????????????????; do
  [ "$old" = "$BUILD" ] || rm -rf "$old"
done
log "built in $(( $(date +%s) - started )) s ($KEY)"
