# Thin wrapper over CMake: `make run`, `make test`, `make package`,
# `make screenshots` (SCALE=2 for pictures at twice the pixels).
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
SCALE ?= 1
SCREENSHOTS = docs/screenshots$(if $(filter-out 1,$(SCALE)),/$(SCALE)x)

.PHONY: deps configure build run test package screenshots clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/veltrano

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: build
	rm -f $(BUILD)/veltrano_*.deb
	cd $(BUILD) && cpack -G DEB
	dpkg-deb -c $(BUILD)/veltrano_*.deb

screenshots: build
	LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$(SCALE) $(BUILD)/tests/screenshots/veltrano_screenshots $(SCREENSHOTS)

clean:
	rm -rf $(BUILD)
