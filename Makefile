# Thin wrapper around scripts/install-deps and the CMake presets.
JOBS ?= $(shell nproc)
PRESETS_TESTED = release asan

.PHONY: all deps play test determinism-clang build-% test-% format format-check clean package package-check

all: build-release

deps:
	@scripts/install-deps

build-%: deps
	@cmake --preset $* >/dev/null
	@cmake --build --preset $* -j $(JOBS)

test-%: build-%
	@ctest --preset $* -j $(JOBS)

play: build-release
	@scripts/play

test: deps
	@$(MAKE) --no-print-directory $(addprefix test-,$(PRESETS_TESTED))
	@$(MAKE) --no-print-directory determinism-clang
	@# ThreadSanitizer covers the mixer and its output thread only (its preset filters the tests).
	@$(MAKE) --no-print-directory test-tsan
	@scripts/check-tree

# The simulation must be bit-identical under clang as well; only the test
# executable is built there, to keep CI short.
determinism-clang: deps
	@cmake --preset clang >/dev/null
	@cmake --build --preset clang -j $(JOBS) --target quirkvale_tests
	@ctest --preset clang -R Determinism

# A Debian package of the release build in build/release/package/.
package: build-release
	@cmake --build --preset release --target package

package-check: package
	@scripts/check-package

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
