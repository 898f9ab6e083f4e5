# `make run` and `make test` set up a fresh Debian 12 machine, build and start the game or run
# every test. CMake does the building; this file only installs what is missing and wraps it.

# What the game needs to build and run: all that `make run`, `make install` and `make deb` install.
# qt6-l10n-tools brings lrelease, which compiles the translations (about 69 MB with the
# libclang-cpp15 and libqt6qml6 it needs; qt6-tools-dev would add Designer, Assistant and Linguist).
GAME_PACKAGES  := cmake g++ make ninja-build qt6-base-dev qt6-l10n-tools libxxhash-dev \
                  fonts-liberation2 fonts-dejavu-core fonts-comic-neue
# What only the tests and the benchmarks need, installed by `make test` and `make bench` alone
# (the debug build builds the benchmarks too, so that they keep compiling).
TEST_PACKAGES  := libgtest-dev xvfb xauth xdotool imagemagick desktop-file-utils appstream strace \
                  openbox x11-utils clang-format parallel
BENCH_PACKAGES := libbenchmark-dev
# CPack's DEB generator computes the dependencies with dpkg-shlibdeps, which needs `file`.
DEB_PACKAGES   := dpkg-dev file
PACKAGES ?= $(GAME_PACKAGES)

DEBUG_DIR   := build/debug
RELEASE_DIR := build/release
BENCH_DIR   := build/bench
DEB_DIR     := build/deb
PACKAGE_DIR := build/package
FUZZ_DIR    := build/fuzz
FUZZ_SECONDS ?= 180
PREFIX ?= /usr/local

# Configures a build directory $(1) with the CMake options $(2) unless it is already configured
# with them; a directory from an older checkout, configured otherwise, is configured again.
define configure
	@( [ -f $(1)/build.ninja ] && \
	  for option in $(2); do grep -qx -- "$${option#-D}" $(1)/CMakeCache.txt || exit 1; done ) || \
	  cmake -S . -B $(1) -G Ninja $(2)
endef

.PHONY: run test deps debug release install bench solver-bench perfect-bench review-bench book deb fuzz format clean

run: release
	cmake --build $(RELEASE_DIR) --target kolomix
	$(RELEASE_DIR)/app/kolomix/kolomix

test: debug
	cd $(DEBUG_DIR) && ctest --output-on-failure --timeout 600 -j 2

# Builds what is installed, optimised, and installs it under PREFIX: the two programs, the menu
# entry, the icons, the AppStream file and the manual pages. Writing to /usr/local needs root;
# PREFIX=~/.local installs for the current user alone.
install: release
	cmake --build $(RELEASE_DIR)
	cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

# The benchmarks build optimised in a directory of their own, so that the game's release build
# never needs Google Benchmark.
bench:
	@$(MAKE) --no-print-directory deps PACKAGES="$(GAME_PACKAGES) $(BENCH_PACKAGES)"
	$(call configure,$(BENCH_DIR),-DCMAKE_BUILD_TYPE:STRING=Release \
	  -DKOLOMIX_BUILD_TESTS:BOOL=OFF -DKOLOMIX_BUILD_BENCH:BOOL=ON)
	cmake --build $(BENCH_DIR) --target kolomix-bench
	$(BENCH_DIR)/bench/kolomix-bench

# The exact solver beside two public solvers on the public benchmark sets, interleaved, three
# rounds: the sets and the other solvers' harnesses are in SOLVER_SHARED.
SOLVER_SHARED ?= ../shared/solver
solver-bench: release
	cmake --build $(RELEASE_DIR) --target kolomix-solver-bench kolomix-empty-moves-shim
	python3 bench/solver/side_by_side.py --ours $(RELEASE_DIR)/bench/solver/kolomix-solver-bench \
	  --anchors $(SOLVER_SHARED)/anchors --sets $(SOLVER_SHARED)/sets

# The computer's move at level 9 over 1,000 positions from random games of 0 to 41 discs: the
# median and the maximum. PERFECT_BENCH_ARGS narrows it, e.g. "--least-discs 9".
PERFECT_BENCH_ARGS ?=
perfect-bench: release
	cmake --build $(RELEASE_DIR) --target kolomix-perfect-bench
	$(RELEASE_DIR)/bench/perfect_move/kolomix-perfect-bench $(PERFECT_BENCH_ARGS)

# The review of whole games of level 8 against level 9, each beginning once, under four
# strategies, on two threads: each game's time, the median and the maximum.
REVIEW_BENCH_ARGS ?=
review-bench: release
	cmake --build $(RELEASE_DIR) --target kolomix-review-bench
	$(RELEASE_DIR)/bench/review/kolomix-review-bench $(REVIEW_BENCH_ARGS)

# The solver's opening book, engine/solver/book/kolomix.book: every position of up to BOOK_DEPTH
# discs. Those of BOOK_DEPTH discs are split into BOOK_SHARDS shards, independent jobs that run
# BOOK_JOBS at a time, each with a table of BOOK_TABLE_MB; the shallower ones take the best of their
# children's scores when the shards are merged. Each shard keeps its scores in
# $(BOOK_PROGRESS).K-of-N as they come, and the book's own scores count as known, so that a build
# stopped at any point resumes where it stopped. The same shards run on several machines through
# GNU parallel (README). BOOK_SHARDS is best kept from one run to the next: other shards are other
# files.
BOOK_DEPTH    ?= 9
BOOK_SHARDS   ?= 16
BOOK_JOBS     ?= 2
BOOK_TABLE_MB ?= 1024
BOOK_PROGRESS ?= build/book.progress
BOOK_TOOL     := $(RELEASE_DIR)/app/kolomix_make_book/kolomix-make-book
BOOK          := engine/solver/book/kolomix.book
book: release
	cmake --build $(RELEASE_DIR) --target kolomix-make-book
	seq 1 $(BOOK_SHARDS) | xargs -P $(BOOK_JOBS) -I SHARD nice -n 15 $(BOOK_TOOL) \
	  --depth $(BOOK_DEPTH) --threads 1 --table-mb $(BOOK_TABLE_MB) --progress $(BOOK_PROGRESS) \
	  --shard SHARD/$(BOOK_SHARDS) $(BOOK)
	$(BOOK_TOOL) --depth $(BOOK_DEPTH) --progress $(BOOK_PROGRESS) --merge $(BOOK_SHARDS) $(BOOK)

# The Debian package, $(PACKAGE_DIR)/kolomix_<version>_<arch>.deb: a release build of the game
# alone in a directory of its own, with Debian's hardening flags, the programs in /usr/games as
# Debian's games have them, the menu entry, icons, AppStream file and manual pages in /usr/share.
deb:
	@$(MAKE) --no-print-directory deps PACKAGES="$(GAME_PACKAGES) $(DEB_PACKAGES)"
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake -S . -B $(DEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DKOLOMIX_BUILD_TESTS=OFF -DKOLOMIX_BUILD_BENCH=OFF -DKOLOMIX_INSTALL_PROGRAMDIR=games \
	  "-DCMAKE_CXX_FLAGS=$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(DEB_DIR)
	cd $(DEB_DIR) && cpack -G DEB -B $(CURDIR)/$(PACKAGE_DIR)
	@ls $(PACKAGE_DIR)/*.deb

# Installs the Debian packages of PACKAGES that are missing: as root directly, otherwise through
# sudo. Without PACKAGES, those the game needs.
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
debug:
	@$(MAKE) --no-print-directory deps PACKAGES="$(GAME_PACKAGES) $(TEST_PACKAGES) $(BENCH_PACKAGES)"
	$(call configure,$(DEBUG_DIR),-DCMAKE_BUILD_TYPE:STRING=Debug -DKOLOMIX_SANITIZE:BOOL=ON \
	  -DKOLOMIX_BUILD_TESTS:BOOL=ON -DKOLOMIX_BUILD_BENCH:BOOL=ON)
	cmake --build $(DEBUG_DIR)

# Configures the optimised build of the game alone, without tests or benchmarks; `run` builds
# only what it starts.
release: deps
	$(call configure,$(RELEASE_DIR),-DCMAKE_BUILD_TYPE:STRING=Release \
	  -DKOLOMIX_BUILD_TESTS:BOOL=OFF -DKOLOMIX_BUILD_BENCH:BOOL=OFF)

# The fuzz targets, each fed arbitrary bytes for FUZZ_SECONDS; not part of `make test`. Each keeps
# a corpus in $(FUZZ_DIR) that grows from run to run:
# - hof_fuzz: the hall of fame's file. Its corpus starts from files of 79, 80 and 81 records.
#   Each input gets a directory of its own and writes and syncs the file up to four times, so it
#   runs in /dev/shm where there is one.
# - book_fuzz: the opening book's loader, from the file as it is or from entries written through
#   the book's writer. Its corpus starts from the first entries of the committed book.
# - request_fuzz: kolomix-engine's request parser, on one line of a batch. Its corpus starts
#   from the lines of the batch tests.
# - saved_game_fuzz: the saved game's reader, on a text and on a file of it. Its corpus starts
#   from a game in progress and a finished one.
# - statistics_fuzz: the statistics file's reader, on any bytes and on files it writes with a bit
#   changed. Its corpus starts from a file of zeros and one of counts.
FUZZ_FLAGS := -std=c++20 -g -O1 -I. -Wall -Wextra -fsanitize=fuzzer,address,undefined \
              -fno-sanitize-recover=undefined
FUZZ_TMP = $$([ -d /dev/shm ] && echo /dev/shm || echo "$${TMPDIR:-/tmp}")
fuzz:
	@$(MAKE) --no-print-directory deps PACKAGES="clang libclang-rt-14-dev libxxhash-dev"
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/book-corpus $(FUZZ_DIR)/request-corpus \
	  $(FUZZ_DIR)/saved-game-corpus $(FUZZ_DIR)/statistics-corpus
	clang++ $(FUZZ_FLAGS) tests/fuzz/hof_fuzz.cpp halloffame/*.cpp storage/*.cpp -o $(FUZZ_DIR)/hof_fuzz
	clang++ $(FUZZ_FLAGS) tests/fuzz/book_fuzz.cpp engine/solver/*.cpp -lxxhash \
	  -o $(FUZZ_DIR)/book_fuzz
	clang++ $(FUZZ_FLAGS) tests/fuzz/request_fuzz.cpp app/kolomix_engine/engine_request.cpp \
	  app/kolomix_engine/solve_command.cpp app/command_line/*.cpp engine/*.cpp engine/solver/*.cpp \
	  -lxxhash -o $(FUZZ_DIR)/request_fuzz
	clang++ $(FUZZ_FLAGS) tests/fuzz/saved_game_fuzz.cpp game/saved_game.cpp game/field_lines.cpp \
	  game/text_file.cpp engine/solver/position.cpp storage/*.cpp -o $(FUZZ_DIR)/saved_game_fuzz
	clang++ $(FUZZ_FLAGS) tests/fuzz/statistics_fuzz.cpp statistics/counts.cpp \
	  statistics/statistics_format.cpp -lxxhash -o $(FUZZ_DIR)/statistics_fuzz
	@for records in 79 80 81; do \
	  seed=$(FUZZ_DIR)/corpus/seed-$$records; \
	  [ -f $$seed ] || { printf '\032\024\004Anna'; head -c $$((36 * records)) /dev/zero; } > $$seed; \
	 done
	@seed=$(FUZZ_DIR)/book-corpus/seed-file; [ -f $$seed ] || \
	  { printf '\000'; head -c 400 engine/solver/book/kolomix.book; } > $$seed
	@seed=$(FUZZ_DIR)/book-corpus/seed-entries; [ -f $$seed ] || \
	  { printf '\003'; tail -c +$$(( $$(head -n 1 engine/solver/book/kolomix.book | wc -c) + 1 )) \
	    engine/solver/book/kolomix.book | head -c 400; } > $$seed
	@cat tests/app/kolomix_engine/*.in | split -l 1 - $(FUZZ_DIR)/request-corpus/seed-
	@printf 'KOLOMIX saved game 1\nlevel 5\nstrategy 3\nfirst player\ntwo-players no\nmoves 4453\n' \
	  > $(FUZZ_DIR)/saved-game-corpus/seed-open
	@printf 'KOLOMIX saved game 1\r\n# won\nmoves 4455667\nfirst computer\nlevel 9\nstrategy 0\ntwo-players yes' \
	  > $(FUZZ_DIR)/saved-game-corpus/seed-won
	@printf '\001' > $(FUZZ_DIR)/statistics-corpus/seed-zeros
	@printf '\003\014\000\000\000\003\000\000\000\001' > $(FUZZ_DIR)/statistics-corpus/seed-counts
	TMPDIR=$(FUZZ_TMP) $(FUZZ_DIR)/hof_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=3000 \
	  $(FUZZ_DIR)/corpus
	TMPDIR=$(FUZZ_TMP) $(FUZZ_DIR)/book_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  $(FUZZ_DIR)/book-corpus
	$(FUZZ_DIR)/request_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=512 $(FUZZ_DIR)/request-corpus
	TMPDIR=$(FUZZ_TMP) $(FUZZ_DIR)/saved_game_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=5000 \
	  $(FUZZ_DIR)/saved-game-corpus
	$(FUZZ_DIR)/statistics_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=1200 \
	  $(FUZZ_DIR)/statistics-corpus

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
