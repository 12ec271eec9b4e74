# make run: install what is missing, build, start Plenzo.
# make test: install what is missing, build, fuzz the settings-file reader
#   for FUZZ_SECONDS, then run every test.
BUILD := build
FUZZ_BUILD := build-fuzz
# Seconds the settings-file fuzzer runs in `make test`.
FUZZ_SECONDS ?= 30
JOBS := $(shell nproc)
export LSAN_OPTIONS := suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: all deps build run test fuzz clean

all: build

deps:
	./scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Debug

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/plenzo

test: build fuzz
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

$(FUZZ_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(FUZZ_BUILD) -DPLENZO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The settings-file reader under libFuzzer for a bounded time; new inputs go
# to the build folder, the committed seed files stay as they are.
fuzz: deps $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	mkdir -p $(FUZZ_BUILD)/corpus
	./$(FUZZ_BUILD)/fuzz_settingsfile -max_total_time=$(FUZZ_SECONDS) -timeout=5 -max_len=8192 \
	  -dict=tests/fuzz/settingsfile.dict -artifact_prefix=$(FUZZ_BUILD)/ -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus tests/fuzz/corpus

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)

# make bench: an optimized build without sanitizers in its own folder (the
# program as `make run` builds it, plus the reference program, the probe and
# the in-process benchmarks), then both programs measured under Xvfb.
BENCH_BUILD := build-bench
# Runs of each program; the medians are printed.
BENCH_RUNS ?= 15
.PHONY: bench bench-clean

$(BENCH_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DPLENZO_SANITIZE=OFF -DPLENZO_TESTS=OFF -DPLENZO_BENCH=ON

bench: deps $(BENCH_BUILD)/CMakeCache.txt
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./bench/run-bench.sh $(BENCH_BUILD) $(BENCH_RUNS)

clean: bench-clean
bench-clean:
	rm -rf $(BENCH_BUILD)
