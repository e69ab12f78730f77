# Thin wrapper over CMake: `make run`, `make test`, `make package`,
# `make screenshots` (SCALE=2 for pictures at twice the pixels, ZOOM=200 for the lesson at 200 %),
# `make translations` (lupdate over the sources).
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
SCALE ?= 1
ZOOM ?= 100
ZOOM_DIR = $(if $(filter-out 100,$(ZOOM)),/zoom-$(ZOOM))
SCREENSHOTS = docs/screenshots$(if $(filter-out 1,$(SCALE)),/$(SCALE)x)$(ZOOM_DIR)
SCREENSHOTS_EN = docs/screenshots/en$(if $(filter-out 1,$(SCALE)),/$(SCALE)x)$(ZOOM_DIR)

# Compiled objects kept between build trees and clones by ccache (in
# ~/.cache/ccache), where it is installed: a second tree, a sanitizer
# build after a change, or CI after a session compiles only what changed.
ifneq ($(shell command -v ccache),)
export CMAKE_CXX_COMPILER_LAUNCHER ?= ccache
export CCACHE_BASEDIR ?= $(CURDIR)
endif

.PHONY: deps deps-run configure configure-run build run test package screenshots translations clean

# What running the program needs (a compiler, CMake, Qt), and on top of it
# what the tests, benchmarks and package need: scripts/install-deps names both.
deps-run:
	./scripts/install-deps run

deps:
	./scripts/install-deps run test

# `make run` builds the program alone, without its tests, so that it needs
# none of the test packages; every other target builds the tests as well.
configure-run: deps-run
	cmake -S . -B $(BUILD) -DBUILD_TESTING=OFF $(CMAKE_FLAGS)

configure: deps
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure-run
	cmake --build $(BUILD) -j $(JOBS) --target veltrano
	$(BUILD)/src/app/veltrano

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: build
	rm -f $(BUILD)/veltrano_*.deb
	cd $(BUILD) && cpack -G DEB
	dpkg-deb -c $(BUILD)/veltrano_*.deb

# The pages in French (the program's own language) and in English.
screenshots: build
	env -u LANGUAGE LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=offscreen:configfile=tests/screenshots/classroom-screen.json \
	  QT_SCALE_FACTOR=$(SCALE) $(BUILD)/tests/screenshots/veltrano_screenshots $(SCREENSHOTS) fr --zoom $(ZOOM)
	LANGUAGE=en LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=offscreen:configfile=tests/screenshots/classroom-screen.json \
	  QT_SCALE_FACTOR=$(SCALE) $(BUILD)/tests/screenshots/veltrano_screenshots $(SCREENSHOTS_EN) en --zoom $(ZOOM)

# Brings translations/*.ts up to date with the texts of the sources (lupdate);
# then translate what it marks unfinished, in Qt Linguist or by hand.
translations: configure
	cmake --build $(BUILD) --target update_translations

clean:
	rm -rf $(BUILD)

# Benchmarks (Google Benchmark): start-up against a bare window, idle CPU,
# one slider event per page and what it repaints. BENCH_RUNS start-ups each.
BENCH_RUNS ?= 30
BENCH_TARGETS = veltrano bench_startup_app bench_startup_floor bench_startup_runner bench_events
.PHONY: bench soak test-sanitize

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(BENCH_TARGETS)
	env -u LANGUAGE LC_ALL=fr_FR.UTF-8 bench/startup.sh $(BUILD) $(BENCH_RUNS)
	@echo "-- in English, the catalogue loaded:"
	env LANGUAGE=en LC_ALL=en_US.UTF-8 bench/startup.sh $(BUILD) $(BENCH_RUNS)
	$(BUILD)/bench/bench_events --benchmark_min_time=0.5

# The monkey test's long run: a million random input events.
soak: build
	cd $(BUILD) && VELTRANO_MONKEY_EVENTS=1000000 QTEST_FUNCTION_TIMEOUT=86400000 QT_QPA_PLATFORM=offscreen ./tests/unit/tst_monkey

# Every test, the monkey included, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report fails the run. The screen-reader
# check runs once, in `make test`: the accessibility-bus check already drives
# the same accessible code under the sanitizers, and with Orca listening Qt's
# own bridge keeps a copy of each key Orca has not yet answered for, which it
# never frees when the program quits on that key (an 88-byte QKeyEvent).
ASAN_BUILD ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DVELTRANO_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -LE orca

# The program without its X11 part (-DVELTRANO_X11=OFF), as a system whose Qt
# has no xcb builds it: built afresh, its unit suites on the offscreen
# platform, the program on a Wayland compositor, and the binary free of xcb.
NOX11_BUILD ?= build-nox11
.PHONY: test-nox11
test-nox11: deps
	rm -rf $(NOX11_BUILD)
	cmake -S . -B $(NOX11_BUILD) -DVELTRANO_X11=OFF -DVELTRANO_DESIGNER_PLUGIN=OFF $(CMAKE_FLAGS)
	cmake --build $(NOX11_BUILD) -j $(JOBS)
	cd $(NOX11_BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS) -L unit
	cd $(NOX11_BUILD) && ctest --output-on-failure --no-tests=error -R '^wayland$$'
	cd $(NOX11_BUILD) && ctest --output-on-failure --no-tests=error -R '^x11_part$$'

# Windows x86-64, cross-built here with Debian's mingw-w64 and a Qt built
# once from Debian's qtbase source (cached under ~/.cache/veltrano-windows):
# `make windows` gives build-windows/veltrano-*-windows-x86_64.zip and
# -setup.exe; `make test-windows` checks them and the unit suites under Wine
# (docs/windows.md).
WINDOWS_BUILD ?= build-windows
.PHONY: windows test-windows
windows:
	JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" scripts/windows/build $(WINDOWS_BUILD)

test-windows:
	JOBS=$(JOBS) scripts/windows/test $(WINDOWS_BUILD)
