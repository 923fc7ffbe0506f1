# make run: build and start the app; make test: sanitizer build and every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup build run test bench clean

all: build

setup:
	@bash scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD)/release -j $(JOBS) --target play

run: build
	@$(BUILD)/release/app/kisshub $(ARGS)

test: setup
	@cmake -S . -B $(BUILD)/asan -DCMAKE_BUILD_TYPE=Debug -DKISSHUB_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD)/asan -j $(JOBS)
	@cd $(BUILD)/asan && ctest --output-on-failure -j $(JOBS)

bench: build
	@cmake --build $(BUILD)/release -j $(JOBS) --target kisshub_bench
	@$(BUILD)/release/bench/kisshub_bench

clean:
	rm -rf $(BUILD)
