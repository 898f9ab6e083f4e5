#!/usr/bin/env bash
# The clicks a player expects to count, end to end with real X events: a click on the top hole of
# a column drops the disc to the column's bottom, and a click made with the pointer left where it
# was while the computer's disc fell, or where the click that closed the help left it, drops the
# player's next disc in that column.
#
#   clicks.sh KOLOMIX ARTEFACTS [openbox]
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop_game.sh"
begin_desktop_script "$@"
trap 'stop_window_manager; cleanup' EXIT

# The centre of the holes of column $1 (x) and of row $1 (y) in the play area.
hole_x() { echo $((40 * $1 + 8)); }
hole_y() { echo $((283 - 40 * $1)); }

# Succeeds when a capture shows $1 player's and $2 computer's discs, whatever else it shows (the
# pointer rests on the board, and its marker with it).
disc_counts_are() {
    read_board
    count_discs "$SEEN"
    ((PLAYERS == $1 && COMPUTERS == $2))
}

# Succeeds when the marker shows in the next free hole of column $1 of the board captured.
marker_in_column() {
    read_board
    [[ ${SEEN:6*($1-1):6} == *H* ]]
}

# Succeeds when a capture shows $1 discs of the player's, of a four or not.
players_discs_are() {
    read_board
    local players=${SEEN//[^Pp]/}
    ((${#players} == $1))
}

step "display"
start_desktop "$WINDOW_MANAGER"
start_game_program

step "Ctrl+N starts a game"
keyboard_to "$MAIN"
xdotool key ctrl+n
wait_for_players_turn

step "a click on the top hole of column 3 drops the disc to its bottom"
click_at "$MAIN" "$(hole_x 3)" "$(hole_y 6)"
poll 40 disc_counts_are 1 1 || fail "the click on the top hole played no disc: $SEEN"
[[ ${SEEN:12:1} == P ]] || fail "the player's disc is not at the bottom of column 3: $SEEN"
grab "$MAIN"
keep top-hole

step "a click with the pointer left where the computer's disc found it"
# Column 6's bottom hole: the computer's answer falls while the pointer rests there.
click_at "$MAIN" "$(hole_x 6)" "$(hole_y 1)"
poll 40 disc_counts_are 2 2 || fail "the second disc was not answered: $SEEN"
# The marker comes back where the pointer rests as the player's turn begins, with no move.
poll 20 marker_in_column 6 || fail "no marker in column 6 once the computer's disc landed: $SEEN"
grab "$MAIN"
keep pointer-left
xdotool click 1
poll 40 disc_counts_are 3 3 || fail "the click with the pointer left played no disc: $SEEN"
count_discs "${SEEN:30:6}"
((PLAYERS >= 2)) || fail "the click did not play in column 6: $SEEN"

step "a click after the click on the board that closes the help"
keyboard_to "$MAIN"
xdotool key F1
find_window '^help / info$'
# Off the board, which it covers where it was centred.
xdotool windowmove "$FOUND" 700 500
click_at "$MAIN" "$(hole_x 2)" "$(hole_y 1)"
poll 20 window_hidden '^help / info$' || fail "the click on the board left the help open"
poll 20 marker_in_column 2 || fail "no marker in column 2 after the help closed: $SEEN"
disc_counts_are 3 3 || fail "the click that closed the help played: $SEEN"
xdotool click 1
poll 40 players_discs_are 4 || fail "the click after the help closed played no disc: $SEEN"

step "Ctrl+Q quits"
keyboard_to "$MAIN"
xdotool key ctrl+q
wait_for_exit

log "passed"
