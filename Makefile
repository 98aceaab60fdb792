# Entry points: `make play` runs the game, `make test` runs every test; both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build play sim test bench clean

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@if [ -x $(BUILD)/eightrooms ] && { [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; }; then \
		$(BUILD)/eightrooms $(ARGS); \
	else \
		$(BUILD)/eightrooms-sim data/demo.sim; \
	fi

sim: build
	@$(BUILD)/eightrooms-sim $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD)/eightrooms-bench

clean:
	rm -rf $(BUILD)
