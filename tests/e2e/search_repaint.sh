#!/usr/bin/env bash
# The main window during the computer's search, end to end: at level 9 with the analysis on, a
# search beyond the opening book takes seconds. A window that covers the main window and goes away
# meanwhile must leave the board showing, not garbage, before the computer has moved; and closing
# the main window then (Ctrl+Q on a bare display, the window manager's Alt+F4 under openbox) ends
# the program within half a second with status 0.
#
#   search_repaint.sh KOLOMIX ARTEFACTS [openbox]
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop_game.sh"
begin_desktop_script "$@"
COVER_PID=""
trap 'if [[ -n $COVER_PID ]]; then kill "$COVER_PID" 2>/dev/null || true; fi; stop_window_manager; cleanup' EXIT

UP_BTN=(416 240 41 17)
DOWN_BTN=(416 264 41 17)
ANALYSIS_BTN=(344 48 113 41)
# Ten discs at level 1, beyond the reach of the opening book; then the columns the player tries at
# level 9, in turn, until a search lasts long enough. A four that ends a game starts another.
OPENING=(4 3 5 2 6)
TRIES=(4 3 5 2 6 1 7 1 7)
CLOSE_WITHIN_US=500000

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

# Succeeds when a capture shows a four, or a settled board of $1 player's and $2 computer's discs.
answered_or_won() {
    read_board
    [[ $SEEN == *[pc]* ]] && return 0
    local expected_players=$1 expected_computers=$2
    count_discs "$SEEN"
    ((PLAYERS == expected_players && COMPUTERS == expected_computers)) && [[ -z ${SEEN//[EPC]/} ]]
}

# Waits for the computer's answer to the player's disc on board $1: sets BOARD and succeeds, or
# fails when a four has ended the game.
wait_for_answer() {
    count_discs "$1"
    poll 40 answered_or_won "$PLAYERS" $((COMPUTERS + 1)) || fail "no answer came: $SEEN"
    BOARD=$SEEN
    [[ $BOARD != *[pc]* ]]
}

# From the set-up: a game at level 1 to the middle game, where the perfect player's book ends, and
# level 9 from there on. Fails when a four ends the opening: the columns are played blindly.
to_the_middle_game() {
    point_at "$MAIN" $((DOWN_BTN[0] + DOWN_BTN[2] / 2)) $((DOWN_BTN[1] + DOWN_BTN[3] / 2))
    xdotool click --repeat 8 --delay 150 1
    point_at "$MAIN" "$FRAME_X" 243
    keyboard_to "$MAIN"
    xdotool key ctrl+n
    wait_for_players_turn
    local column
    for column in "${OPENING[@]}"; do
        next_row "$BOARD" "$column" || return 1
        with_disc "$BOARD" "$column" "$ROW" P
        keyboard_to "$MAIN"
        xdotool key "$column"
        wait_for_answer "$WITH" || return 1
    done
    point_at "$MAIN" $((UP_BTN[0] + UP_BTN[2] / 2)) $((UP_BTN[1] + UP_BTN[3] / 2))
    xdotool click --repeat 8 --delay 150 1
    point_at "$MAIN" "$FRAME_X" 243
}

# Closes the main window as the desktop does, and checks that the program ends within
# CLOSE_WITHIN_US with status 0.
close_during_search() {
    local start=${EPOCHREALTIME/./} ended=""
    if [[ $WINDOW_MANAGER == openbox ]]; then xdotool key alt+F4; else xdotool key ctrl+q; fi
    while ((${EPOCHREALTIME/./} - start < 5000000)); do
        if ! kill -0 "$KOLOMIX_PID" 2>/dev/null; then
            ended=${EPOCHREALTIME/./}
            break
        fi
        sleep 0.01
    done
    [[ -n $ended ]] || fail "the program still ran 5 s after the close"
    local status=0
    wait "$KOLOMIX_PID" || status=$?
    KOLOMIX_PID=""
    log "the program ended $(((ended - start) / 1000)) ms after the close, status $status"
    ((status == 0)) || fail "the program ended with status $status"
    ((ended - start <= CLOSE_WITHIN_US)) || fail "the program took longer than half a second to end"
}

step "display"
start_desktop "$WINDOW_MANAGER"
start_game_program
click_control "$MAIN" "${ANALYSIS_BTN[@]}"

for game in 1 2 3; do
    step "game $game: level 1 to the middle game, then level 9 with the analysis"
    if ((game > 1)); then
        keyboard_to "$MAIN"
        xdotool key ctrl+n  # from the finished game to the set-up
    fi
    if ! to_the_middle_game; then
        log "a four ended the opening"
        continue
    fi
    for column in "${TRIES[@]}"; do
        step "game $game, column $column, the window covered during the search"
        next_row "$BOARD" "$column" || continue
        with_disc "$BOARD" "$column" "$ROW" P
        PLAYED=$WITH
        keyboard_to "$MAIN"
        xdotool key "$column"
        if ! poll 20 board_is "$PLAYED"; then
            [[ $SEEN == *p* ]] || fail "the disc did not land: $SEEN"
            log "the player's disc won"
            continue 2
        fi
        xmessage -geometry 1024x768+0+0 -name cover cover 2>/dev/null &
        COVER_PID=$!
        poll 20 window_visible '^cover$' || fail "the covering window never showed"
        kill "$COVER_PID"
        wait "$COVER_PID" 2>/dev/null || true
        COVER_PID=""
        poll 20 window_hidden '^cover$' || fail "the covering window stayed"
        # The board as it is must come back while the computer still searches: unchanged, as
        # the computer's disc comes only after the search. Until the window is repainted a
        # capture shows what the covering window left; once the computer's disc shows, the
        # search is over.
        if wait_for_repaint "$PLAYED"; then
            keep repainted-during-search
            step "the close during the search"
            close_during_search
            log "passed"
            exit 0
        fi
        ((DIFFERING > 3)) && fail "the window was not repainted: $SEEN"
        log "the search was over before the window was repainted"
        if ! wait_for_answer "$PLAYED"; then
            log "the computer's disc won"
            continue 2
        fi
    done
done
fail "no search lasted long enough to cover the window"
