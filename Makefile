# Two commands matter: `make run` and `make test` (see README.md). Both first
# install whatever Debian packages are missing, so they work on a fresh machine.

DEPS := cmake ninja-build g++ pkg-config clang-format xvfb xauth fonts-dejavu-core \
        libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libcairo2-dev \
        nlohmann-json3-dev libspdlog-dev libcli11-dev libcurl4-openssl-dev libcpp-httplib-dev \
        libssl-dev openssl libnotify-dev \
        libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev \
        desktop-file-utils appstream dpkg-dev file

JOBS ?= $(shell nproc)
# `make install` puts the game under $(DESTDIR)$(PREFIX); `make uninstall` takes the same two.
PREFIX ?= /usr/local
DESTDIR ?=
SOURCES = $(shell git ls-files '*.h' '*.cpp' 2>/dev/null)

.PHONY: all deps build run test asan debug bench format format-check clean install uninstall package

all: build

deps:
	@missing=$$(for p in $(DEPS); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  sudo=$$([ "$$(id -u)" = 0 ] || echo sudo); \
	  $$sudo apt-get update -qq && \
	  $$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/vornhold

test: build
	ctest --preset release -j $(JOBS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

uninstall:
	DESTDIR="$(DESTDIR)" cmake -DPREFIX="$(PREFIX)" -DDATA_DIR=share/vornhold -P cmake/Uninstall.cmake

# A .deb for /usr, written to build/vornhold_VERSION_ARCH.deb.
package: build
	cd build && cpack -G DEB

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Every benchmark at full length (minutes): the crowded battle, the trigger
# physics against Box2D, drawing.
bench: build
	@for b in build/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

format:
	clang-format -i $(SOURCES)

format-check:
	@clang-format --dry-run --Werror $(SOURCES) && echo "formatting clean"

clean:
	rm -rf build build-debug build-asan
