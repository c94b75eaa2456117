# Two commands matter: `make run` and `make test` (see README.md). Both first
# install whatever Debian packages are missing, so they work on a fresh machine.

# Every Debian package the build and the tests need, and only those: `make deps`, the first
# step of `make run` and `make test`, installs the missing ones. Add a package on the line of
# what needs it; `.ci/run` proves the list on a fresh minimal Debian.
# The build.
DEPS := cmake ninja-build g++ pkg-config
# The libraries the game and the time server link, and the font the game draws its text with.
DEPS += libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libcairo2-dev fonts-dejavu-core \
        nlohmann-json3-dev libspdlog-dev libcli11-dev libcurl4-openssl-dev libnotify-dev \
        libcpp-httplib-dev libssl-dev
# The asset cache's packing: xz for pictures, zlib for sounds (both already come with the
# SDL2_image and Cairo packages; named here because the game links them itself).
DEPS += liblzma-dev zlib1g-dev
# The tests and benchmarks: GoogleTest, Google Benchmark, Box2D (what the trigger world is
# measured against), Xvfb, Xlib and XTest (the real-window tests: an X server of their own,
# pressed as a hand presses), openssl (the time server's test certificates).
DEPS += libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev xvfb libx11-dev libxtst-dev \
        openssl
# The install and package tests: the launcher and metainfo validators, groff (the manual
# pages), file and readelf (icons, stripped binaries), dpkg-shlibdeps and lintian (the .deb).
DEPS += desktop-file-utils appstream groff-base file binutils dpkg-dev lintian
# The languages: msgfmt compiles the catalogues, xgettext and msgmerge check them.
DEPS += gettext

# Only `make format` and `make format-check` need clang-format.
FORMAT_DEPS := clang-format
# Only `make fuzz` needs these: clang and its libFuzzer runtime.
FUZZ_DEPS := clang libclang-rt-14-dev

# Only the browser build needs these (`make web`; README.md, "In a browser"): emscripten, the
# header-only libraries, the fonts the page carries, and what web/deps.sh builds Debian's sources
# with; `make test-web` adds Chromium.
WEB_DEPS := cmake ninja-build pkg-config dpkg-dev patch xz-utils bzip2 file gperf emscripten \
            nlohmann-json3-dev libspdlog-dev libcli11-dev fonts-dejavu-core gettext
WEB_TEST_DEPS := chromium
WEB_CACHE := build-web
WEB_ENV := EM_CACHE=$(CURDIR)/$(WEB_CACHE)/deps/emcache EM_FROZEN_CACHE= NODE_PATH=/usr/share/nodejs
WEB_PORT ?= 8080

JOBS ?= $(shell nproc)
# `make install` puts the game under $(DESTDIR)$(PREFIX); `make uninstall` takes the same two.
PREFIX ?= /usr/local
DESTDIR ?=
SOURCES = $(shell git ls-files '*.h' '*.cpp' 2>/dev/null)

.PHONY: all deps build run test asan debug bench fuzz crashtest format format-check clean install uninstall package \
        web web-serve test-web

all: build

# A package counts as there only when dpkg has it installed (a removed one leaves its
# configuration behind, and dpkg -s still knows it). Root installs straight away; anyone else
# through sudo, or is told what to install.
deps:
	@missing=$$(for p in $(DEPS); do \
	  [ "$$(dpkg-query -W -f='$${db:Status-Status}' $$p 2>/dev/null)" = installed ] || echo $$p; \
	done); \
	[ -n "$$missing" ] || exit 0; \
	echo "Installing missing packages:" $$missing; \
	if [ "$$(id -u)" = 0 ]; then sudo=; \
	elif command -v sudo > /dev/null; then sudo=sudo; \
	else echo "make deps: installing packages needs root, and sudo is not installed; as root run:" >&2; \
	  echo "  apt-get install" $$missing >&2; exit 1; fi; \
	$$sudo apt-get update -qq && \
	$$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# Without a display the game would only say so after the whole build: say it first.
run:
	@[ -n "$$DISPLAY$$WAYLAND_DISPLAY$$SDL_VIDEODRIVER" ] || { \
	  echo "make run: no display (DISPLAY and WAYLAND_DISPLAY are unset). On a machine without a"; \
	  echo "screen, play on a virtual one: xvfb-run -a make run (Debian's package xvfb)."; \
	  exit 1; }
	@$(MAKE) --no-print-directory build
	./build/vornhold

test: build
	ctest --preset release -j $(JOBS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)" --strip

uninstall:
	DESTDIR="$(DESTDIR)" cmake -DPREFIX="$(PREFIX)" -DDATA_DIR=share/vornhold -P cmake/Uninstall.cmake

# A .deb for /usr, written to build/vornhold_VERSION_ARCH.deb.
package: build
	cd build && cpack -G DEB

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer. The
# balance simulations (sim.*) run in `make test` only: under the sanitizers
# the sixty runs take over ten minutes and add no code the other tests miss.
asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Every benchmark at full length (minutes): the crowded battle, the trigger
# physics against Box2D, drawing, and the balance simulator's speed; then one
# table of every figure beside its reference and goal. BENCH_REPETITIONS=5
# shows medians of five runs. Last, a window on the title and in a level beside the
# floor program, WINDOW_ROUNDS interleaved rounds (bench/window_bench.sh).
BENCH_REPETITIONS ?= 1
WINDOW_ROUNDS ?= 5
BENCH_OUT := build/bench-results
bench: build
	@rm -rf $(BENCH_OUT) && mkdir -p $(BENCH_OUT)
	@for b in build/bench/*_bench; do echo "== $$b"; \
	  $$b --benchmark_repetitions=$(BENCH_REPETITIONS) \
	    --benchmark_out=$(BENCH_OUT)/$$(basename $$b).json --benchmark_out_format=json || exit 1; \
	done
	@echo "== build/vornhold sim --all"; start=$$(date +%s.%N); \
	  build/vornhold sim --all > $(BENCH_OUT)/sim.jsonl; \
	  echo "{\"commandSeconds\": $$(awk "BEGIN { print $$(date +%s.%N) - $$start }")}" >> $(BENCH_OUT)/sim.jsonl
	@echo; build/bench/bench_table $(BENCH_OUT)/*_bench.json $(BENCH_OUT)/sim.jsonl
	@echo; if command -v xvfb-run >/dev/null; then \
	  echo "== a window beside the floor (Xvfb, software GL, processors 0 and 1)"; \
	  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24' \
	    taskset -c 0,1 bench/window_bench.sh -r $(WINDOW_ROUNDS) build/vornhold; \
	else echo "== no xvfb-run: the window beside the floor is not measured"; fi

debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

# Each fuzz target of tests/fuzz for FUZZ_SECONDS, FUZZ_JOBS at a time (see README.md).
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 4
FUZZ_TARGETS ?= store level enemies towers settings script progress journal catalogue
fuzz:
	@$(MAKE) --no-print-directory deps DEPS="$(DEPS) $(FUZZ_DEPS)"
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DVH_FUZZ=ON -DVH_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)
	tests/fuzz/run.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

# Kills the game with SIGKILL at random moments while it saves, CRASH_KILLS times, and fails on
# any store that is unreadable or neither the old nor the new content.
CRASH_KILLS ?= 1000
crashtest: build
	build/vornhold_crashtest $(CRASH_KILLS)

# The game for a browser, in build/web: the libraries from Debian's sources (web/deps.sh, kept in
# build-web/deps between runs), then the game with emscripten.
web:
	@$(MAKE) --no-print-directory deps DEPS="$(WEB_DEPS)"
	JOBS=$(JOBS) web/deps.sh $(WEB_CACHE)/deps
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_CACHE)/game -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DVH_BENCH=OFF \
	  -DVH_WEB_DEPS=$(CURDIR)/$(WEB_CACHE)/deps/current/prefix -DVH_WEB_OUT=$(CURDIR)/build/web
	$(WEB_ENV) cmake --build $(WEB_CACHE)/game -j $(JOBS)

# Plays it on http://127.0.0.1:$(WEB_PORT)/ (the page's own server also answers the daily gift's clock).
web-serve: web
	node web/serve.mjs --dir build/web --port $(WEB_PORT)

# A new player's level 1 in headless Chromium, by clicks and drags (tests/web); the desktop build
# draws the title and the map it is compared with. Screenshots and the console go to build/web-test.
test-web: web build
	@$(MAKE) --no-print-directory deps DEPS="$(WEB_TEST_DEPS)"
	node --test tests/web/serve_test.mjs tests/web/level1_test.mjs

format:
	@$(MAKE) --no-print-directory deps DEPS="$(FORMAT_DEPS)"
	clang-format -i $(SOURCES)

format-check:
	@$(MAKE) --no-print-directory deps DEPS="$(FORMAT_DEPS)"
	@clang-format --dry-run --Werror $(SOURCES) && echo "formatting clean"

clean:
	rm -rf build build-debug build-asan build-fuzz
