# Entry points. `make demo` runs the main job, `make test` the whole test
# suite; both install missing Debian packages first and build what they need.
BUILD       ?= build
BUILD_ASAN  ?= build-asan
BUILD_TSAN  ?= build-tsan
BUILD_WINDOWS ?= build-windows
JOBS        ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build demo test build-sanitize test-sanitize build-tsan test-tsan bench fuzz-build fuzz fuzz-long \
        deps-windows build-windows test-windows clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

demo: build
	@scripts/demo.sh $(BUILD)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

build-sanitize: deps
	@cmake -S . -B $(BUILD_ASAN) -G Ninja -DTETRAD_SANITIZE=ON -DTETRAD_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_ASAN) -j $(JOBS)

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: build-sanitize
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	    ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS)

build-tsan: deps
	@cmake -S . -B $(BUILD_TSAN) -G Ninja -DTETRAD_TSAN=ON -DTETRAD_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_TSAN) -j $(JOBS)

# The same suite under ThreadSanitizer; any report fails the test that
# raised it.
test-tsan: build-tsan
	@TSAN_OPTIONS="halt_on_error=1:abort_on_error=1:exitcode=66:second_deadlock_stack=1" \
	    ctest --test-dir $(BUILD_TSAN) --output-on-failure -j $(JOBS)

# The 32-bit Windows build: cross-compiled with MinGW-w64, its tests run under
# wine (one prefix inside the build tree, made once) on a virtual X display.
deps-windows:
	@scripts/install-windows-deps.sh

build-windows: deps-windows
	@cmake -S . -B $(BUILD_WINDOWS) -G Ninja \
	    --toolchain cmake/toolchain-i686-w64-mingw32.cmake $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_WINDOWS) -j $(JOBS)

test-windows: build-windows
	@scripts/wine-prefix.sh $(BUILD_WINDOWS)/wineprefix
	@xvfb-run -a scripts/wine-ctest.sh $(BUILD_WINDOWS) -j $(JOBS)

bench: build
	@scripts/bench.sh $(BUILD)

# libFuzzer targets (clang). FUZZ_SECONDS per target; 0 only replays the corpus.
FUZZ_SECONDS ?= 0
fuzz-build: deps
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTETRAD_FUZZ=ON \
	    -DTETRAD_BUILD_TESTS=OFF -DTETRAD_BUILD_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS)

fuzz: fuzz-build
	@scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)

# Long fuzzing, not in CI: every target FUZZ_LONG_SECONDS seconds, FUZZ_JOBS
# at a time; the summary goes to build-fuzz/fuzz-long-summary.txt.
FUZZ_LONG_SECONDS ?= 600
FUZZ_JOBS ?= $(shell nproc)
fuzz-long: fuzz-build
	@scripts/fuzz-long.sh build-fuzz $(FUZZ_LONG_SECONDS) $(FUZZ_JOBS)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_TSAN) $(BUILD_WINDOWS) build-fuzz
