#!/bin/bash
# Takes screenshots of the main window at display scales 1, 1.5 and 2 on a private Xvfb display
# under openbox, after a few moves typed with the keys, for docs/scale-<scale>.png. Each run has a
# fresh data and settings folder, so that nothing of this machine shows.
#
#   tools/scale_screenshots.sh KOLOMIX_PROGRAM OUTPUT_DIRECTORY
set -euo pipefail

program=$(realpath "$1")
output=$(realpath "$2")
# shellcheck source=tools/screenshot_display.sh
source "$(dirname "$0")/screenshot_display.sh" 1600x1300

for scale in 1 1.5 2; do
    home=$work/$scale
    mkdir -p "$home/data" "$home/config"
    (cd "$home" && XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=xcb \
        QT_SCALE_FACTOR=$scale ASAN_OPTIONS=detect_leaks=0 exec "$program" --language nl \
        >/dev/null 2>&1) &
    game=$!
    window=$(window_of "$game" '^KOLOMIX 4.0N$')
    sleep 2  # the welcome, then the set-up
    # "start" at (424, 380) in logical pixels of the play area below the menu bar, 32 above the
    # window's bottom; then three moves of the player by key.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" "$(echo "424 * $scale" | bc)" \
        "$(echo "$HEIGHT - 32 * $scale" | bc)" click 1
    xdotool mousemove --window "$window" 2 2
    for column in 4 3 5; do
        sleep 1.5
        xdotool windowfocus "$window" key "$column"
        sleep 3  # the search and the drop
    done
    import -window "$window" "$output/scale-$scale.png"
    kill "$game"
    wait "$game" 2>/dev/null || true
done
