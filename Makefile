# Two entry points: `make play` builds and starts the game, `make test` builds and runs every test.
# `make test-asan` runs every test again under the sanitizers, `make fuzz` runs each fuzz target a while.
BUILD ?= build
JOBS ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all configure build play test test-asan fuzz bench clean

# The sanitizer build lives beside the normal one. A report of any kind (a leak at exit too) ends the
# program with an exit status no test expects, so the test that ran it fails.
ASAN_BUILD ?= build-asan
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:exitcode=86:strict_string_checks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=87 \
	LSAN_OPTIONS=exitcode=86

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(GENERATOR)

configure: $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/tessaryn --project . $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) $(GENERATOR) -DTESSARYN_SANITIZE=ON -DTESSARYN_BENCHMARKS=OFF

test-asan: $(ASAN_BUILD)/CMakeCache.txt
	$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The fuzzers, built by clang in a tree of their own. Each runs FUZZ_SECONDS from its seeds (the
# folders listed in its .seeds file; the shared engine slots only when they are there); new inputs
# go to a corpus in the tree, a finding to artifacts/ and stops the run.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := SaveGameFormatFuzz ConfigFileFuzz ScriptFuzz HeaderToolFuzz
FUZZ_OPTIONS := -max_len=65536 -timeout=10 -print_final_stats=1
# Headers: the tool's speed falls with their length, and a long one finds nothing a short one does not.
FUZZ_OPTIONS_HeaderToolFuzz := -max_len=8192
# Scripts: the words the game knows, which the fuzzer cannot see compared (names are hashed).
FUZZ_OPTIONS_ScriptFuzz := -dict=Tests/Fuzz/ScriptFuzz.dict

$(FUZZ_BUILD)/CMakeCache.txt:
	cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_CXX_COMPILER=clang++ -DTESSARYN_FUZZ=ON -DTESSARYN_BENCHMARKS=OFF \
		-DTESSARYN_TEST_AREAS=Fuzz

# One fuzzer's run; a fault ends it with the input that caused it kept in artifacts/.
define run-fuzzer
	@Seeds=$$(while read -r Dir; do [ ! -d "$$Dir" ] || echo "$$Dir"; done < $(FUZZ_BUILD)/Tests/Fuzz/$(1).seeds); \
	mkdir -p $(FUZZ_BUILD)/corpus/$(1) $(FUZZ_BUILD)/artifacts/$(1); \
	echo "fuzz: $(1) for $(FUZZ_SECONDS) s"; \
	$(SANITIZER_ENV) ./$(FUZZ_BUILD)/Tests/Fuzz/$(1) -max_total_time=$(FUZZ_SECONDS) $(FUZZ_OPTIONS) $(FUZZ_OPTIONS_$(1)) \
		-artifact_prefix=$(FUZZ_BUILD)/artifacts/$(1)/ $(FUZZ_BUILD)/corpus/$(1) $$Seeds > $(FUZZ_BUILD)/$(1).log 2>&1 \
		|| { tail -n 60 $(FUZZ_BUILD)/$(1).log; echo "fuzz: $(1) found a fault, kept in $(FUZZ_BUILD)/artifacts/$(1)/"; exit 1; }; \
	grep -E "^Done" $(FUZZ_BUILD)/$(1).log

endef

fuzz: $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	$(foreach Target,$(FUZZ_TARGETS),$(call run-fuzzer,$(Target)))

bench: build
	@for b in $(BUILD)/Benchmarks/*_bench; do $$b --benchmark_min_time=0.2; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
