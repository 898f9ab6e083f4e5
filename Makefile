# `make run` and `make test` set up a fresh Debian 12 machine, build and start the game or run
# every test. CMake does the building; this file only installs what is missing and wraps it.

PACKAGES := cmake g++ make ninja-build qt6-base-dev libgtest-dev libbenchmark-dev \
            fonts-liberation2 fonts-dejavu-core fonts-comic-neue \
            xvfb xauth xdotool imagemagick desktop-file-utils appstream

DEBUG_DIR   := build/debug
RELEASE_DIR := build/release
FUZZ_DIR    := build/fuzz
FUZZ_SECONDS ?= 180
PREFIX ?= /usr/local

.PHONY: run test deps debug release install bench fuzz format clean

run: release
	cmake --build $(RELEASE_DIR) --target kolomix
	$(RELEASE_DIR)/app/kolomix

test: debug
	cd $(DEBUG_DIR) && ctest --output-on-failure --timeout 600 -j 2

# Builds what is installed, optimised, and installs it under PREFIX: the two programs, the menu
# entry, the icons and the AppStream file. Writing to /usr/local needs root; PREFIX=~/.local
# installs for the current user alone.
install: release
	cmake --build $(RELEASE_DIR) --target kolomix kolomix-engine kolomix-icons
	cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

bench: release
	cmake --build $(RELEASE_DIR) --target kolomix-bench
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

# Configures the optimised build; `run` and `bench` build only what they start.
release: deps
	@[ -f $(RELEASE_DIR)/build.ninja ] || cmake -S . -B $(RELEASE_DIR) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Release

# Feeds arbitrary bytes to the hall of fame as its file, for FUZZ_SECONDS; not part of `make test`.
# The corpus in $(FUZZ_DIR)/corpus grows from run to run; it starts from files of 79, 80 and 81
# records. Each input writes the file three times, so it runs in /dev/shm where there is one.
fuzz:
	@$(MAKE) --no-print-directory deps PACKAGES="clang libclang-rt-14-dev"
	mkdir -p $(FUZZ_DIR)/corpus
	clang++ -std=c++20 -g -O1 -I. -Wall -Wextra -fsanitize=fuzzer,address,undefined \
	  -fno-sanitize-recover=undefined tests/fuzz/hof_fuzz.cpp halloffame/*.cpp -o $(FUZZ_DIR)/hof_fuzz
	@for records in 79 80 81; do \
	  seed=$(FUZZ_DIR)/corpus/seed-$$records; \
	  [ -f $$seed ] || { printf '\032\024\004Anna'; head -c $$((36 * records)) /dev/zero; } > $$seed; \
	done
	TMPDIR=$$([ -d /dev/shm ] && echo /dev/shm || echo "$${TMPDIR:-/tmp}") \
	  $(FUZZ_DIR)/hof_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=3000 $(FUZZ_DIR)/corpus

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
