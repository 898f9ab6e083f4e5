#!/usr/bin/env bash
# Two players at one board and the hint, end to end with real X events: a whole game of two
# players (kolomix --two-players) played with clicks and keys to a win for red, then a game
# against the computer in which H makes the hinted hole's marker blink, and a take-back and a
# redo put the board back as it was.
#
#   two_players_and_hint.sh KOLOMIX ARTEFACTS [openbox]
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop_game.sh"
begin_desktop_script "$@"
trap 'stop_window_manager; cleanup' EXIT

BLUE_TEXT='b>0.7 && r<0.35 && g<0.35'

# Succeeds once "start" reads in blue, enabled: the set-up is shown.
start_enabled() {
    grab "$MAIN"
    (($(count_pixels "${START_BTN[@]}" "$BLUE_TEXT") > 20))
}

# Clicks the bottom hole of column $1; the disc falls into the column's next free hole.
click_column() {
    click_at "$MAIN" $((40 * $1 + 8)) 243
}

# Succeeds when a capture, the pointer off the holes, shows board $1.
settled_board_is() {
    point_at "$MAIN" "$FRAME_X" 243
    board_is "$1"
}

wait_for_board() {
    poll 20 settled_board_is "$1" || fail "the board should be $1, not $SEEN"
}

# Sets BOARD_WANTED to the board whose first holes are the letters of $1, the rest empty.
board_of() {
    BOARD_WANTED=$1${EMPTY_BOARD:${#1}}
}

step "display"
start_desktop "$WINDOW_MANAGER"

step "kolomix --two-players: the set-up greys the level and the strategy"
start_program "$KOLOMIX" --two-players
find_window '^KOLOMIX 4\.0N$'
MAIN=$FOUND
poll 20 start_enabled || fail "the set-up never came"
grab "$MAIN"
keep two-players-set-up
! step_buttons_enabled || fail "the strategy's step buttons are not greyed between two players"

step "Ctrl+N starts the game of two players, blue to move"
keyboard_to "$MAIN"
xdotool key ctrl+n
wait_for_players_turn

# Blue clicks column 1 three times and then 3; red types 2 each time and completes four there.
# Each turn: the column, how the disc is played, and the board after it.
TURNS=(
    "1 click PEEEEE"
    "2 key PEEEEECEEEEE"
    "1 click PPEEEECEEEEE"
    "2 key PPEEEECCEEEE"
    "1 click PPPEEECCEEEE"
    "2 key PPPEEECCCEEE"
    "3 click PPPEEECCCEEEPEEEEE"
    "2 key PPPEEEccccEEPEEEEE"
)
step "blue and red take turns, with clicks and keys, until red's four in column 2"
for turn in "${TURNS[@]}"; do
    read -r column how board <<<"$turn"
    if [[ $how == click ]]; then
        click_column "$column"
    else
        keyboard_to "$MAIN"
        xdotool key "$column"
    fi
    board_of "$board"
    wait_for_board "$BOARD_WANTED"
done
grab "$MAIN"
keep two-players-red-wins

step "Ctrl+Q quits"
keyboard_to "$MAIN"
xdotool key ctrl+q
wait_for_exit

step "a game against the computer"
rm -rf "$WORK/runtime"
start_game_program
keyboard_to "$MAIN"
xdotool key ctrl+n
wait_for_players_turn
xdotool key 4
wait_for_discs 1 1
PLAYED=$BOARD

# Asked again while it does not show, the hint, known by then, blinks again from its marker's
# first showing.
hint_blinks() {
    point_at "$MAIN" "$FRAME_X" 243
    read_board
    [[ $SEEN == *H* ]] && return 0
    xdotool key h
    return 1
}
no_marker() {
    point_at "$MAIN" "$FRAME_X" 243
    read_board
    [[ $SEEN != *H* ]]
}

step "H: the hinted hole's marker blinks, and stops"
keyboard_to "$MAIN"
xdotool key h
poll 20 hint_blinks || fail "no hint's marker showed: $SEEN"
keep hint
HINTED=$SEEN
poll 10 no_marker || fail "the hint's marker still shows: $SEEN"
[[ $SEEN == "$PLAYED" ]] || fail "the hint changed the board to $SEEN"
log "the hint's board: $HINTED"

step "Ctrl+Z takes the pair back, Ctrl+Shift+Z puts it back"
keyboard_to "$MAIN"
xdotool key ctrl+z
wait_for_discs 0 0
xdotool key ctrl+shift+z
wait_for_board "$PLAYED"

step "the redone game goes on: a disc of the player's, the computer's reply"
xdotool key 4
wait_for_discs 2 2

step "Ctrl+Q quits"
xdotool key ctrl+q
wait_for_exit

log "passed"
