# Entry points: `make play` runs the game, `make test` runs every test; both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build play sim test test-sanitize fuzz random-play check bench package tidy clean web serve-web test-web measure-web

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DER_TESTS=ON > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Playing needs only the game's own packages and programs: no test libraries, no tests, benchmarks or fuzz replays.
# Without a display (or when the window cannot open) the simulator plays the demo walk instead.
play:
	@tools/install-deps.sh play
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DER_TESTS=OFF > /dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target game
	@rc=3; \
	if [ -x $(BUILD)/eightrooms ] && { [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; }; then \
		$(BUILD)/eightrooms $(ARGS); rc=$$?; \
	else \
		echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): playing the demo walk, data/demo.sim, in the simulator."; \
	fi; \
	if [ $$rc -eq 3 ]; then $(BUILD)/eightrooms-sim data/demo.sim; else exit $$rc; fi

sim: build
	@$(BUILD)/eightrooms-sim $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer in a build folder of its own.
SANITIZE_BUILD ?= build-sanitize
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DER_SANITIZE=ON > /dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

# The fuzz targets under libFuzzer (clang), all at once for FUZZ_SECONDS each (default ten minutes).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
fuzz:
	@tools/install-deps.sh fuzz
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DER_FUZZ=ON > /dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The data checker over the game's data (CTest runs it too).
check: build
	@$(BUILD)/eightrooms-check

# A million random events through the game from one seed (CTest plays a short seed).
SEED ?= 1
EVENTS ?= 1000000
random-play: build
	@$(BUILD)/eightrooms-random --seed $(SEED) --events $(EVENTS)

# Google Benchmark built optimised from Debian's source package (cached outside the clone), then every figure.
bench: build
	@tools/install-deps.sh bench
	@prefix=$$(tools/bench-lib.sh); \
	if [ -n "$$prefix" ]; then cmake -S . -B $(BUILD) -DER_BENCHMARK_PREFIX="$$prefix" > /dev/null; fi; \
	cmake --build $(BUILD) -j $(JOBS) --target eightrooms-bench && $(BUILD)/eightrooms-bench

# The Debian package (build/package/eightrooms_*.deb), checked by desktop-file-validate, appstreamcli and lintian.
package:
	@tools/install-deps.sh package
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target game
	@tools/build-package.sh $(BUILD)

# The .clang-tidy checks (bug-prone patterns, function size) over the game's sources; reports, never edits.
tidy: build
	@tools/install-deps.sh tidy
	@git ls-files 'src/*.cpp' | xargs -P $(JOBS) -n 8 clang-tidy -p $(BUILD) --quiet 2>/dev/null

# The game for phones' browsers: a static site in $(WEB_BUILD)/site (emscripten; libraries built once from
# Debian's sources into ~/.cache/eightrooms/web). serve-web serves it on 127.0.0.1:$(WEB_PORT) for trying.
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
web:
	@tools/install-deps.sh web
	@WEB_BUILD=$(WEB_BUILD) JOBS=$(JOBS) tools/web/build-site.sh

serve-web: web
	@echo "Eight Rooms on http://127.0.0.1:$(WEB_PORT)/"
	@python3 -m http.server --bind 127.0.0.1 --directory $(WEB_BUILD)/site $(WEB_PORT)

# The site in headless Chromium as a phone, and the simulator's walkthrough in wasm under Node.
test-web: web
	@WEB_BUILD=$(WEB_BUILD) tools/web/test-web.sh

# The web goals measured in headless Chromium as a phone (load to the title, first visit of every view, memory,
# transfer size); figures printed, nothing asserted.
measure-web: web
	@cd web/test && { [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error; } && \
		node measure.js $(abspath $(WEB_BUILD))/site

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
