# The front door: `make run` and `make test` install what is missing, build and go.
.PHONY: all deps build run test test-dev test-asan bench format clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release

run: build
	build/release/app/rodaluz

test: deps
	cmake --workflow --preset dev

bench: build
	build/release/bench/engine_bench

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
