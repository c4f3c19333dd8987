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

.PHONY: run cloud-demo test bench tsan fuzz setup build-run build-test build-bench build-tsan build-fuzz clean format check-format

setup:
	@bash scripts/setup.sh

build-run: setup
	@$(CONFIGURE) -B $(BUILD)/run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAN_TESTS=OFF >/dev/null
	@cmake --build $(BUILD)/run -j $(JOBS)

run: build-run
	@$(BUILD)/run/stage/zan $(ARGS)
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then bash scripts/plate-demo.sh $(BUILD)/run; fi

# Cloud sharing on the storage emulator (scripts/cloud-demo.sh): the run build,
# cloudadmin among its tools.
cloud-demo: build-run
	@cmake --build $(BUILD)/run -j $(JOBS) --target cloudadmin zancrypt
	@bash scripts/cloud-demo.sh $(BUILD)/run

build-test: setup
	@$(CONFIGURE) -B $(BUILD)/test -DCMAKE_BUILD_TYPE=Debug -DZAN_SANITIZE=ON -DZAN_TESTS=ON >/dev/null
	@cmake --build $(BUILD)/test -j $(JOBS)

test: build-test
	@cd $(BUILD)/test && ctest -j $(JOBS) --output-on-failure --timeout 300

# ThreadSanitizer (Debug, build/tsan): the test programs of the code that
# jobs run off the calling thread, thread tests included. Not run by CI.
TSAN_TESTS ?= test_sections_framework test_airprops_formula test_foundation_text

build-tsan: setup
	@$(CONFIGURE) -B $(BUILD)/tsan -DCMAKE_BUILD_TYPE=Debug -DZAN_TSAN=ON -DZAN_TESTS=ON >/dev/null
	@cmake --build $(BUILD)/tsan -j $(JOBS) --target $(TSAN_TESTS)

tsan: build-tsan
	@cd $(BUILD)/tsan/tests && for t in $(TSAN_TESTS); do \
	  echo "== $$t"; \
	  QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ./$$t $(ARGS) || exit 1; \
	done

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

# `make test` runs the same check as a test (check_format).
format:
	@bash scripts/check-format.sh --fix

check-format:
	@bash scripts/check-format.sh

clean:
	rm -rf $(BUILD)
