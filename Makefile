# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
# The front door: `make run`, `make test` and `make package` install what is missing, build and go.
.PHONY: all deps build run test package check-package check-distros bench format clean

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
	rm -f build/release/rodaluz_*.deb
	cd build/release && cpack -G DEB

# The package's own tests on the release build (contents, dependencies, hardening, lintian), then
# the package installed into a fresh minimal Debian of this machine's release and run there (as
# root; see the script).
check-package: package
	ctest --preset release -L packaging
	scripts/check-package build/release/rodaluz_*.deb build/release/tests/packaging/window-check \
	  build/release/check-package

# The README's steps for a newcomer (make test, make package, make check-package) in fresh
# minimal Debian 12 and Debian 13 trees, from a clone of the commit checked out (as root; see the
# script).
check-distros: deps
	scripts/check-distros build/check-distros

bench: build
	build/release/bench/engine_bench
	bench/compare.sh

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
