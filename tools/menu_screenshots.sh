#!/bin/bash
# Takes screenshots of the main window in Dutch and in English on a private Xvfb display under
# openbox: at the set-up, for docs/main-window.png and docs/main-window-en.png, and with its Move
# menu open after a few moves typed with the keys, for docs/menu-nl.png and docs/menu-en.png; the
# last move is taken back, so that redo is offered. Each language has a fresh data and settings
# folder, so that nothing of this machine shows.
#
#   tools/menu_screenshots.sh KOLOMIX_PROGRAM OUTPUT_DIRECTORY
set -euo pipefail

program=$(realpath "$1")
output=$(realpath "$2")
# shellcheck source=tools/screenshot_display.sh
source "$(dirname "$0")/screenshot_display.sh" 1024x768

for language in nl en; do
    mkdir -p "$work/$language"
    (cd "$work/$language" && XDG_DATA_HOME="$work/$language/data" \
        XDG_CONFIG_HOME="$work/$language/config" QT_QPA_PLATFORM=xcb \
        QT_SCALE_FACTOR=1 ASAN_OPTIONS=detect_leaks=0 exec "$program" --language "$language" \
        >/dev/null 2>&1) &
    game=$!
    window=$(window_of "$game" '^KOLOMIX 4.0N$')
    sleep 2  # the welcome, then the set-up
    suffix=""
    [[ $language == nl ]] || suffix=-$language
    xdotool mousemove 0 0
    sleep 0.5
    import -window "$window" "$output/main-window$suffix.png"
    xdotool windowfocus "$window" key ctrl+n
    for column in 4 3 5 5; do
        sleep 1.5
        xdotool windowfocus "$window" key "$column"
        sleep 3  # the search and the drop
    done
    # One move taken back, so that redo is offered.
    xdotool windowfocus "$window" key ctrl+z
    sleep 2
    # The client area on the screen, the menu bar at its top; the Move menu is the second title.
    info=$(xwininfo -id "$window")
    left=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
    top=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
    width=$(awk '/Width:/ { print $2 }' <<<"$info")
    height=$(awk '/Height:/ { print $2 }' <<<"$info")
    xdotool mousemove $((left + 70)) $((top + 10)) click 1
    sleep 1
    # The menu opens in a window of its own, over the main window: the screen's pixels show both.
    import -window root -crop "${width}x${height}+${left}+${top}" +repage \
        "$output/menu-$language.png"
    xdotool key Escape
    kill "$game"
    wait "$game" 2>/dev/null || true
done
