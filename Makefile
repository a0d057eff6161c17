BUILD ?= build
TYPE ?= Release
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ARGS ?=
FUZZ_SECONDS ?= 10
TARGETS ?=
# The developer build (the debug console and the developer scenes) that make screenshots also
# uses: optimised like Release, with the developer tools on.
DEV_BUILD ?= build-dev

.PHONY: setup configure build run test bench screenshots fuzz clean

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) -DWOOLVANE_WERROR=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS) $(if $(TARGETS),--target $(TARGETS))

run: build
	$(BUILD)/woolvane $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/woolvane_bench

# Every picture in docs/screenshots again, from the real game run headless (the developer tools'
# pictures and the screens only a developer scene opens from the developer build).
screenshots: build
	@$(MAKE) --no-print-directory build BUILD=$(DEV_BUILD) TYPE=Release CMAKE_FLAGS="$(CMAKE_FLAGS) -DWOOLVANE_DEVTOOLS=ON" TARGETS=woolvane
	scripts/screenshots $(BUILD) $(DEV_BUILD)

# The fuzz targets, built with sanitizers in build-fuzz, each run for FUZZ_SECONDS.
fuzz: setup
	@CMAKE_FLAGS="$(CMAKE_FLAGS)" JOBS=$(JOBS) scripts/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD)
