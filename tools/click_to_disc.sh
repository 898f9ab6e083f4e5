#!/bin/bash
# The time from the player's click to the computer's disc at level 8 and at level 9, over MOVES
# (20 by default) replies of the computer each, in the real main window without a screen: builds
# the measurement in the optimised build and runs it in a directory of its own, so that no hall
# of fame of the user's is touched.
#
#   tools/click_to_disc.sh [MOVES]
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/release"
make -C "$top" --no-print-directory release
cmake --build "$build" --target kolomix-click-to-disc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
env -u LC_ALL -u LANGUAGE -u LC_MESSAGES LANG=C.UTF-8 XDG_DATA_HOME="$work/data" \
    QT_QPA_PLATFORM=offscreen "$build/bench/click_to_disc/kolomix-click-to-disc" "$@"
