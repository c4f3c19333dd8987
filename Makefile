# The two entry points: `make run` and `make test`. Each sets the machine up
# (missing Debian packages), configures and builds, then runs.
JOBS    ?= $(shell nproc)
BUILD   ?= build
export CCACHE_BASEDIR := $(CURDIR)
# Debug builds hash their folder unless told not to: clones in other folders
# then share the cache (the compile maps the source root to ".").
export CCACHE_NOHASHDIR := true
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime

CONFIGURE = cmake -S . -G Ninja -Wno-dev

.PHONY: run test bench fuzz setup build-run build-test build-bench build-fuzz clean format

setup:
	@bash scripts/setup.sh

build-run: setup
	@$(CONFIGURE) -B $(BUILD)/run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAN_TESTS=OFF >/dev/null
	@cmake --build $(BUILD)/run -j $(JOBS)

run: build-run
	@$(BUILD)/run/stage/zan $(ARGS)

build-test: setup
	@$(CONFIGURE) -B $(BUILD)/test -DCMAKE_BUILD_TYPE=Debug -DZAN_SANITIZE=ON -DZAN_TESTS=ON >/dev/null
	@cmake --build $(BUILD)/test -j $(JOBS)

test: build-test
	@cd $(BUILD)/test && ctest -j $(JOBS) --output-on-failure --timeout 300

build-bench: setup
	@$(CONFIGURE) -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DZAN_TESTS=OFF -DZAN_BENCH=ON >/dev/null
	@cmake --build $(BUILD)/bench -j $(JOBS)

bench: build-bench
	@for b in $(BUILD)/bench/benchmarks/*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$(basename $$b)"; "$$b" $(ARGS) || exit 1; done

# Fuzzing (clang, libFuzzer): every harness of fuzz/ for FUZZ_SECONDS each,
# FUZZERS= to pick some (names without fuzz_), FUZZ_ARGS= for libFuzzer.
FUZZ_SECONDS ?= 60
FUZZERS ?=
FUZZ_ARGS ?=

build-fuzz:
	@bash scripts/setup.sh --fuzz
	@$(CONFIGURE) -B $(BUILD)/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DZAN_TESTS=OFF -DZAN_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)/fuzz -j $(JOBS) --target zan_fuzzers zancrypt

fuzz: build-fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_ARGS="$(FUZZ_ARGS)" bash fuzz/run.sh $(BUILD)/fuzz $(FUZZERS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
