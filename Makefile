# make run   builds the program and starts it
# make test  builds everything and runs every test
# Both install the Debian packages they need first (tools/setup.sh).

BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench

setup:
	@bash tools/setup.sh

build: setup
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/bin/trelvane

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp \
	  ctest --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTRELVANE_BUILD_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bin/*_bench; do QT_QPA_PLATFORM=offscreen $$b; done
