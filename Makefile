# make run: install what is missing, build the optimized program in
#   build-release/, start Plenzo.
# make test: install what is missing, build with sanitizers in build/, fuzz
#   the settings-file reader for FUZZ_SECONDS in build-fuzz/, run every test.
# make check: the tests only, without fuzzing.
# make install [PREFIX=/usr/local] [DESTDIR=…], make package: from build-release/.
BUILD := build
RELEASE_BUILD := build-release
FUZZ_BUILD := build-fuzz
# Seconds the settings-file fuzzer runs in `make test`; 0 skips it.
FUZZ_SECONDS ?= 30
PREFIX ?= /usr/local
JOBS := $(shell nproc)
# bash for pipefail: a filtered command keeps its exit code.
SHELL := /bin/bash
export LSAN_OPTIONS := suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

# Runs a step with its output in a log file; shows the log's end only when
# the step fails.
quietly = $(1) >$(2) 2>&1 || { tail -n 60 $(2); echo "Fehlgeschlagen, ganzes Protokoll: $(2)"; exit 1; }

.PHONY: all deps build release run test check fuzz install package clean

all: build

# Checked before anything is built: without a window system Qt would only abort.
ifneq ($(filter run,$(MAKECMDGOALS)),)
ifeq ($(DISPLAY)$(WAYLAND_DISPLAY),)
$(error Plenzo braucht eine Desktop-Sitzung (X11 oder Wayland): bitte „make run“ dort starten)
endif
endif

deps:
	@./scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	@mkdir -p $(BUILD)
	@$(call quietly,cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Debug,$(BUILD)/configure.log)

build: deps $(BUILD)/CMakeCache.txt
	@echo "Baue die Testfassung in $(BUILD)/ (Protokoll: $(BUILD)/build.log)"
	@$(call quietly,cmake --build $(BUILD) -j $(JOBS),$(BUILD)/build.log)

$(RELEASE_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DPLENZO_SANITIZE=OFF -DPLENZO_TESTS=OFF

release: deps $(RELEASE_BUILD)/CMakeCache.txt
	cmake --build $(RELEASE_BUILD) -j $(JOBS)

run: release
	./$(RELEASE_BUILD)/plenzo

install: release
	DESTDIR=$(DESTDIR) cmake --install $(RELEASE_BUILD) --prefix $(PREFIX) --strip

package: release
	cd $(RELEASE_BUILD) && cpack -G DEB

test: build fuzz check

check: build
	@# One line per test: its result, not its start.
	@cd $(BUILD) && set -o pipefail && ctest --output-on-failure -j $(JOBS) | grep -v '^ *Start '

# The settings-file reader under libFuzzer for a bounded time (libFuzzer
# reads 0 as "no limit", so 0 skips it here); new inputs go to the build
# folder, the committed seed files stay as they are. Only the summary is
# shown, the whole run is in $(FUZZ_BUILD)/fuzz.log.
fuzz: deps
ifeq ($(FUZZ_SECONDS),0)
	@echo "Fuzzer übersprungen (FUZZ_SECONDS=0)"
else
	@mkdir -p $(FUZZ_BUILD)/corpus
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || $(call quietly,cmake -S . -B $(FUZZ_BUILD) -DPLENZO_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo,$(FUZZ_BUILD)/configure.log)
	@$(call quietly,cmake --build $(FUZZ_BUILD) -j $(JOBS),$(FUZZ_BUILD)/build.log)
	@echo "Fuzzer läuft $(FUZZ_SECONDS) s (Protokoll: $(FUZZ_BUILD)/fuzz.log)"
	@$(call quietly,./$(FUZZ_BUILD)/fuzz_settingsfile -max_total_time=$(FUZZ_SECONDS) -timeout=5 -max_len=8192 \
	  -dict=tests/fuzz/settingsfile.dict -artifact_prefix=$(FUZZ_BUILD)/ -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus tests/fuzz/corpus,$(FUZZ_BUILD)/fuzz.log)
	@awk '/^Done /{runs=$$2; secs=$$5} /^stat::new_units_added:/{added=$$2} \
	  END{printf "Fuzzer: %s Eingaben in %s s ohne Fehler, %s neue im Korpus\n", runs, secs, added}' $(FUZZ_BUILD)/fuzz.log
endif

clean:
	rm -rf $(BUILD) $(RELEASE_BUILD) $(FUZZ_BUILD)

# make bench: an optimized build without sanitizers in its own folder (the
# program as `make run` builds it, plus the reference program, the probe and
# the in-process benchmarks), then both programs measured under Xvfb.
BENCH_BUILD := build-bench
# Runs of each program: starts, and runs that type digits; medians are printed.
BENCH_RUNS ?= 61
BENCH_KEY_RUNS ?= 9
.PHONY: bench bench-clean

$(BENCH_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DPLENZO_SANITIZE=OFF -DPLENZO_TESTS=OFF -DPLENZO_BENCH=ON

bench: deps $(BENCH_BUILD)/CMakeCache.txt
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./bench/run-bench.sh $(BENCH_BUILD) $(BENCH_RUNS) $(BENCH_KEY_RUNS)

clean: bench-clean
bench-clean:
	rm -rf $(BENCH_BUILD)
