#!/usr/bin/env bash
# The main window repaints during the computer's search, end to end: at level 8 a search takes a
# second or more, and a window that covers the main window and goes away meanwhile must leave
# the board showing, not garbage, before the computer has moved.
#
#   search_repaint.sh KOLOMIX ARTEFACTS [openbox]
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop_game.sh"
begin_desktop_script "$@"
COVER_PID=""
trap 'if [[ -n $COVER_PID ]]; then kill "$COVER_PID" 2>/dev/null || true; fi; stop_window_manager; cleanup' EXIT

UP_BTN=(416 240 41 17)
# The columns the player tries, in turn, until one search lasts long enough.
TRIES=(4 3 5 2 6)

# Sets DIFFERING to the number of holes in which the boards $1 and $2 differ.
holes_differing() {
    local i
    DIFFERING=0
    for ((i = 0; i < 42; i++)); do
        [[ ${1:i:1} == "${2:i:1}" ]] || DIFFERING=$((DIFFERING + 1))
    done
}

# Waits up to 10 s for a capture of board $1 exactly, and succeeds; fails at once when a capture
# differs from it in a hole or two, as the computer's disc has come. DIFFERING is the last count.
wait_for_repaint() {
    local deadline=$((${EPOCHREALTIME/./} + 10000000))
    while ((${EPOCHREALTIME/./} < deadline)); do
        read_board
        holes_differing "$1" "$SEEN"
        ((DIFFERING == 0)) && return 0
        ((DIFFERING <= 3)) && return 1
        sleep 0.05
    done
    return 1
}

step "display"
start_desktop "$WINDOW_MANAGER"
start_game_program

step "three pairs at level 2"
keyboard_to "$MAIN"
xdotool key ctrl+n
wait_for_players_turn
for column in 4 3 5; do
    xdotool key "$column"
    count_discs "$BOARD"
    wait_for_discs $((PLAYERS + 1)) $((COMPUTERS + 1))
done

# From the middle game on, a search at level 8 takes seconds in the debug build: long enough
# for a window to come and go over the main window while it runs.
step "level 8"
point_at "$MAIN" $((UP_BTN[0] + UP_BTN[2] / 2)) $((UP_BTN[1] + UP_BTN[3] / 2))
xdotool click --repeat 6 --delay 150 1
point_at "$MAIN" "$FRAME_X" 243

for column in "${TRIES[@]}"; do
    step "column $column, the window covered during the search"
    next_row "$BOARD" "$column" || fail "column $column is full"
    with_disc "$BOARD" "$column" "$ROW" P
    PLAYED=$WITH
    keyboard_to "$MAIN"
    xdotool key "$column"
    poll 20 board_is "$PLAYED" || fail "the disc did not land: $SEEN"
    xmessage -geometry 1024x768+0+0 -name cover cover 2>/dev/null &
    COVER_PID=$!
    poll 20 window_visible '^cover$' || fail "the covering window never showed"
    kill "$COVER_PID"
    wait "$COVER_PID" 2>/dev/null || true
    COVER_PID=""
    poll 20 window_hidden '^cover$' || fail "the covering window stayed"
    # The board as it is must come back while the computer still searches: unchanged, as the
    # computer's disc comes only after the search. Until the window is repainted a capture shows
    # what the covering window left; once the computer's disc shows, the search is over.
    if wait_for_repaint "$PLAYED"; then
        keep repainted-during-search
        log "passed"
        exit 0
    fi
    ((DIFFERING > 3)) && fail "the window was not repainted: $SEEN"
    log "the search was over before the window was repainted"
    count_discs "$PLAYED"
    wait_for_discs "$PLAYERS" $((COMPUTERS + 1))
done
fail "no search lasted long enough to cover the window"
