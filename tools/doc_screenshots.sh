#!/bin/bash
# Takes the README's screenshots of a game and of the secondary windows on a private Xvfb display
# under openbox, in Dutch and in English: a game at level 2 taken up at start, with the analysis
# on after one more move typed with the keys, for docs/game-with-analysis.png (Dutch only); the
# hall of fame with the winners of tools/sample-hall-of-fame.hof, for docs/hall-of-fame.png and
# docs/hall-of-fame-en.png; the help, for docs/help-window.png and docs/help-window-en.png; and
# the statistics window with the counts of tools/sample-statistics.txt, for
# docs/statistics-window.png and docs/statistics-window-en.png. Each language runs with a fresh
# data and settings folder of its own, so that nothing of this machine shows.
#
#   tools/doc_screenshots.sh KOLOMIX_PROGRAM OUTPUT_DIRECTORY
set -euo pipefail

program=$(realpath "$1")
output=$(realpath "$2")
sample=$(realpath "$(dirname "$0")/sample-hall-of-fame.hof")
counts=$(realpath "$(dirname "$0")/sample-statistics.txt")
# shellcheck source=tools/screenshot_display.sh
source "$(dirname "$0")/screenshot_display.sh" 1024x768

# The dates of the hall of fame follow the desktop's locale: a Dutch desktop for the Dutch
# pictures, a British one for the English.
for language in nl en; do
    home=$work/$language
    mkdir -p "$home/data/kolomix" "$home/config"
    cp "$sample" "$home/data/kolomix/connect4.hof"
    cp "$counts" "$home/data/kolomix/statistics.txt"
    # A game of twelve discs at level 2, left unfinished: the program takes it up at start, the
    # same every time, where a game played from the start would follow the computer's draws.
    mkdir -p "$home/config/kolomix"
    printf '%s\n' "KOLOMIX saved game 1" "level 2" "strategy 0" "first player" "two-players no" \
        "moves 454437213162" >"$home/config/kolomix/kept-game.kolomix"
    locale=nl_NL.UTF-8
    suffix=""
    [[ $language == nl ]] || { locale=en_GB.UTF-8 suffix=-$language; }
    (cd "$home" && exec env -u LANGUAGE -u LC_ALL LANG=$locale XDG_DATA_HOME="$home/data" \
        XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 \
        ASAN_OPTIONS=detect_leaks=0 "$program" --language "$language" >"$work/$language.log" 2>&1) &
    game=$!
    main=$(window_of "$game" '^KOLOMIX 4.0N$')
    sleep 2  # the welcome, then the set-up
    xdotool mousemove 0 0

    xdotool windowfocus "$main" key ctrl+h
    sleep 0.5
    window=$(window_of "$game" '^ere - galerij$|^hall of fame$')
    sleep 1
    import -window "$window" "$output/hall-of-fame$suffix.png"
    xdotool windowfocus "$window" key Escape
    sleep 1

    xdotool windowfocus "$main" key F1
    sleep 0.5
    window=$(window_of "$game" '^help / info$')
    sleep 1
    import -window "$window" "$output/help-window$suffix.png"
    xdotool windowfocus "$window" key Escape
    sleep 1

    # The statistics, the game menu's eighth entry: the menu opens in a window of its own, clicked
    # where the screen shows it.
    info=$(xwininfo -id "$main")
    left=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
    top=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
    xdotool mousemove $((left + 25)) $((top + 10)) click 1
    sleep 1
    xdotool mousemove $((left + 60)) $((top + 170)) click 1
    sleep 0.5
    window=$(window_of "$game" '^(statistieken|statistics)$')
    xdotool mousemove 0 0
    sleep 1
    import -window "$window" "$output/statistics-window$suffix.png"
    xdotool windowfocus "$window" key Escape
    sleep 1

    if [[ $language == nl ]]; then
        # The analysis on, then the player's disc in column 5 threatens two holes in the second
        # row; the computer must block the one it can, and its labels show the loss that the
        # other columns then lead to.
        xdotool windowfocus "$main" key a
        sleep 1
        xdotool windowfocus "$main" key 5
        sleep 3  # the search and the drop
        import -window "$main" "$output/game-with-analysis.png"
    fi
    kill "$game"
    wait "$game" 2>/dev/null || true
done
