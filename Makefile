# Two commands matter: `make run` and `make test` (see README.md). Both first
# install whatever Debian packages are missing, so they work on a fresh machine.

DEPS := cmake ninja-build g++ pkg-config clang-format xvfb xauth fonts-dejavu-core \
        libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libcairo2-dev \
        nlohmann-json3-dev libspdlog-dev libcli11-dev libcurl4-openssl-dev libcpp-httplib-dev \
        libssl-dev openssl libnotify-dev \
        libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev libxtst-dev \
        desktop-file-utils appstream dpkg-dev file

# Only `make fuzz` needs these: clang and its libFuzzer runtime.
FUZZ_DEPS := clang libclang-rt-14-dev

JOBS ?= $(shell nproc)
# `make install` puts the game under $(DESTDIR)$(PREFIX); `make uninstall` takes the same two.
PREFIX ?= /usr/local
DESTDIR ?=
SOURCES = $(shell git ls-files '*.h' '*.cpp' 2>/dev/null)

.PHONY: all deps build run test asan debug bench fuzz crashtest format format-check clean install uninstall package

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
# shows medians of five runs.
BENCH_REPETITIONS ?= 1
BENCH_OUT := build/bench-results
bench: build
	@rm -rf $(BENCH_OUT) && mkdir -p $(BENCH_OUT)
	@for b in build/bench/*_bench; do echo "== $$b"; \
	  $$b --benchmark_repetitions=$(BENCH_REPETITIONS) \
	    --benchmark_out=$(BENCH_OUT)/$$(basename $$b).json --benchmark_out_format=json || exit 1; \
	done
	@echo "== build/vornhold sim --all"; build/vornhold sim --all > $(BENCH_OUT)/sim.jsonl
	@echo; build/bench/bench_table $(BENCH_OUT)/*_bench.json $(BENCH_OUT)/sim.jsonl

debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

# Each fuzz target of tests/fuzz for FUZZ_SECONDS, FUZZ_JOBS at a time (see README.md).
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 4
FUZZ_TARGETS ?= store level enemies towers settings script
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

format:
	clang-format -i $(SOURCES)

format-check:
	@clang-format --dry-run --Werror $(SOURCES) && echo "formatting clean"

clean:
	rm -rf build build-debug build-asan build-fuzz
