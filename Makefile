# `make run` and `make test` set up a fresh Debian 12 machine, build and start the game or run
# every test. CMake does the building; this file only installs what is missing and wraps it.

PACKAGES := cmake g++ make ninja-build qt6-base-dev libgtest-dev libbenchmark-dev \
            fonts-liberation2 fonts-dejavu-core fonts-comic-neue \
            xvfb xauth xdotool imagemagick desktop-file-utils

DEBUG_DIR   := build/debug
RELEASE_DIR := build/release

.PHONY: run test deps debug release bench format clean

run: release
	$(RELEASE_DIR)/app/kolomix

test: debug
	cd $(DEBUG_DIR) && ctest --output-on-failure --timeout 600 -j 2

bench: release
	$(RELEASE_DIR)/bench/kolomix-bench

# Installs the Debian packages that are missing: as root directly, otherwise through sudo.
deps:
	@missing=""; \
	for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then sudo=""; \
	  elif command -v sudo >/dev/null 2>&1; then sudo="sudo"; \
	  else echo "error: these packages are missing and neither root nor sudo can install them:$$missing" >&2; exit 1; fi; \
	  echo "installing:$$missing"; \
	  $$sudo apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y --no-install-recommends $$missing \
	  || { echo "error: could not install:$$missing" >&2; exit 1; }; \
	fi

# The tests run in a debug build with AddressSanitizer and UBSan; the game runs optimised.
debug: deps
	@[ -f $(DEBUG_DIR)/build.ninja ] || cmake -S . -B $(DEBUG_DIR) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Debug -DKOLOMIX_SANITIZE=ON
	cmake --build $(DEBUG_DIR)

release: deps
	@[ -f $(RELEASE_DIR)/build.ninja ] || cmake -S . -B $(RELEASE_DIR) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_DIR)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
