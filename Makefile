# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
# The front door: `make run`, `make test` and `make package` install what is missing, build and go.
.PHONY: all deps build run test package bench format clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release

# Builds the program alone, not the tests and benchmarks.
run: deps
	cmake --preset release
	cmake --build --preset release --target rodaluz
	build/release/app/rodaluz

# Every test twice: in a debug build with warnings as errors, and under AddressSanitizer and
# UndefinedBehaviorSanitizer.
test: deps
	cmake --workflow --preset dev
	cmake --workflow --preset asan

package: build
	cd build/release && cpack -G DEB

bench: build
	build/release/bench/engine_bench
	bench/compare.sh

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
