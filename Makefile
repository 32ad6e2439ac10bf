# make run    builds the program optimised (RelWithDebInfo, in build-run/) and starts it
# make test   builds everything (in $(BUILD_DIR), build/ by default) and runs every test
# make bench  builds the benchmarks (Release, in build-bench/) and runs them, the view ones on
#             a private X display (Xvfb with openbox), and prints each goal's ratio
# Each installs the Debian packages it needs first (tools/setup.sh).

BUILD_DIR ?= build
RUN_DIR ?= build-run
BENCH_DIR ?= build-bench
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench

setup:
	@bash tools/setup.sh

build: setup
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: setup
	cmake -S . -B $(RUN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELVANE_BUILD_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS) --target trelvane
	./$(RUN_DIR)/bin/trelvane

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp \
	  ctest --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DTRELVANE_BUILD_BENCH=ON \
	  -DTRELVANE_BUILD_TESTS=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS)
	bash bench/run.sh $(BENCH_DIR)/bin
