#!/bin/bash
# Takes screenshots of the main window at display scales 1, 1.5 and 2 on a private Xvfb display
# under openbox, after a few moves typed with the keys, for docs/scale-<scale>.png. Each run has a
# fresh data and settings folder, so that nothing of this machine shows.
#
#   tools/scale_screenshots.sh KOLOMIX_PROGRAM OUTPUT_DIRECTORY
set -euo pipefail

program=$(realpath "$1")
output=$(realpath "$2")
display=:$((RANDOM % 400 + 200))
work=$(mktemp -d)
Xvfb "$display" -screen 0 1600x1300x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
sleep 1

for scale in 1 1.5 2; do
    home=$work/$scale
    mkdir -p "$home/data" "$home/config"
    (cd "$home" && XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=xcb \
        QT_SCALE_FACTOR=$scale ASAN_OPTIONS=detect_leaks=0 exec "$program" --language nl \
        >/dev/null 2>&1) &
    game=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --all --onlyvisible --pid "$game" --name '^KOLOMIX 4.0N$' \
            2>/dev/null | head -1) && [[ -n $window ]] && break
        sleep 0.1
    done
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
