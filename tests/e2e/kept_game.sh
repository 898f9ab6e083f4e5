#!/usr/bin/env bash
# What the real window keeps from one run to the next, end to end: the settings, the game left on
# the board, a game saved with Ctrl+S through the file dialog, `kolomix GAME`, and a damaged
# settings file that the game starts without.
#
#   kept_game.sh KOLOMIX ARTEFACTS [openbox]
#
# XDG_CONFIG_HOME is a fresh folder of the test's own (driver.sh's enter_fresh_directory).
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop_game.sh"
begin_desktop_script "$@"
trap 'stop_window_manager; cleanup' EXIT

# Succeeds when the hover marker shows in the bottom hole of the first column of board $1 whose
# bottom hole is free: the player may move.
players_turn_on() {
    local c=1
    while [[ ${1:$((6 * (c - 1))):1} != E ]]; do c=$((c + 1)); done
    HOVER_WIGGLE=$((1 - ${HOVER_WIGGLE:-0}))
    point_at "$MAIN" $((40 * c + 8 + HOVER_WIGGLE)) 243
    read_board
    [[ ${SEEN:$((6 * (c - 1))):1} == H ]]
}

# Starts the program again with the arguments given, and finds its window.
start_again() {
    rm -rf "$WORK/runtime"  # start_program makes it anew
    start_program "$KOLOMIX" "$@"
    find_window '^KOLOMIX 4\.0N$'
    MAIN=$FOUND
}

step "display"
start_desktop "$WINDOW_MANAGER"
[[ -n ${XDG_CONFIG_HOME:-} ]] || fail "no settings folder of the test's own"
KEPT=$XDG_CONFIG_HOME/kolomix
start_game_program

step "a strategy chosen and a game left with a disc each"
click_control "$MAIN" "${STRAT_UP[@]}"
click_control "$MAIN" "${STRAT_UP[@]}"
keyboard_to "$MAIN"
xdotool key ctrl+n
wait_for_players_turn
xdotool key 4
wait_for_discs 1 1
PLAYED=$BOARD
grab "$MAIN"
keep game-left

step "Ctrl+Q keeps the settings and the game"
keyboard_to "$MAIN"
xdotool key ctrl+q
wait_for_exit
[[ $(head -n 1 "$KEPT/settings.conf") == "KOLOMIX settings 1" ]] || fail "no settings kept"
grep -qx 'strategy 2' "$KEPT/settings.conf" || fail "the strategy was not kept: $(cat "$KEPT/settings.conf")"
grep -qx 'window -\?[0-9]* -\?[0-9]*' "$KEPT/settings.conf" || fail "no window position kept"
grep -qx 'moves 4[1-7]' "$KEPT/kept-game.kolomix" || fail "the game was not kept: $(cat "$KEPT/kept-game.kolomix")"
KEPT_POSITION=$(grep '^window ' "$KEPT/settings.conf")

step "the next start takes the game up as it stood"
start_again
poll 20 players_turn_on "$PLAYED" || fail "the kept game is not the player's turn"
point_at "$MAIN" "$FRAME_X" 243
poll 10 board_is "$PLAYED" || fail "the board is $SEEN, not the kept $PLAYED"
grab "$MAIN"
keep game-taken-up
keyboard_to "$MAIN"
xdotool key 3
wait_for_discs 2 2
PLAYED=$BOARD

# Succeeds when two windows are titled "partij bewaren": the dialog and its question.
asks_to_replace() { (($(xdotool search --onlyvisible --name '^partij bewaren$' | wc -l) >= 2)); }

step "Ctrl+S: the file dialog asks before it replaces a file that is no game"
printf 'my notes\n' >"$WORK/notes.kolomix"
keyboard_to "$MAIN"
xdotool key ctrl+s
find_window '^partij bewaren$'
DIALOG=$FOUND
sleep 0.5
grab "$DIALOG"
keep save-dialog
keyboard_to "$DIALOG"
xdotool type --delay 20 "$WORK/notes.kolomix"
xdotool key Return
poll 20 asks_to_replace || fail "no question before notes.kolomix is replaced"
xdotool key Escape
poll 20 test "$(xdotool search --onlyvisible --name '^partij bewaren$' | wc -l)" -eq 1 ||
    fail "the question stayed"
[[ $(cat "$WORK/notes.kolomix") == "my notes" ]] || fail "notes.kolomix was written over"

step "Ctrl+S saves it through the file dialog"
keyboard_to "$DIALOG"
xdotool key ctrl+a
xdotool type --delay 20 "$WORK/partij"
xdotool key Return
poll 20 test -f "$WORK/partij.kolomix" || fail "no game saved in $WORK/partij.kolomix"
poll 20 window_hidden '^partij bewaren$' || fail "the dialog stayed open"
[[ $(head -n 1 "$WORK/partij.kolomix") == "KOLOMIX saved game 1" ]] || fail "not a saved game"
grep -qx 'strategy 2' "$WORK/partij.kolomix" || fail "the strategy is not in the saved game"

step "after the dialog the keys go to the main window again, with no click"
# Off every window: no window manager nor the pointer gives the main window the keys.
xdotool mousemove 0 0
xdotool key 5
wait_for_discs 3 3

step "nieuw, then quitting keeps no game"
keyboard_to "$MAIN"
xdotool key ctrl+n
poll 20 discs_are 0 0 || fail "nieuw left $SEEN"
xdotool key ctrl+q
wait_for_exit
[[ ! -e $KEPT/kept-game.kolomix ]] || fail "a game given up was kept"
[[ $(grep '^window ' "$KEPT/settings.conf") == "$KEPT_POSITION" ]] ||
    fail "the window did not come back to $KEPT_POSITION: $(grep "^window " "$KEPT/settings.conf")"

step "kolomix GAME opens the saved game"
start_again "$WORK/partij.kolomix"
poll 20 players_turn_on "$PLAYED" || fail "the opened game is not the player's turn"
point_at "$MAIN" "$FRAME_X" 243
poll 10 board_is "$PLAYED" || fail "the board is $SEEN, not the saved $PLAYED"
grab "$MAIN"
keep game-opened
keyboard_to "$MAIN"
xdotool key ctrl+q
wait_for_exit

step "a finished game opens as it ended"
printf 'KOLOMIX saved game 1\nlevel 3\nstrategy 0\nfirst player\ntwo-players no\nmoves 4455667\n' \
    >"$WORK/won.kolomix"
start_again "$WORK/won.kolomix"
WON=${EMPTY_BOARD:0:18}pCEEEEpCEEEEpCEEEEpEEEEE
poll 20 board_is "$WON" || fail "the board is $SEEN, not the player's four"
grab "$MAIN"
keep game-won
keyboard_to "$MAIN"
xdotool key ctrl+q
wait_for_exit
[[ ! -e $KEPT/kept-game.kolomix ]] || fail "a finished game was kept"

step "kolomix GAME opens its game in place of a kept game with the computer to move"
printf 'KOLOMIX saved game 1\nlevel 3\nstrategy 0\nfirst player\ntwo-players no\nmoves 4\n' \
    >"$KEPT/kept-game.kolomix"
start_again "$WORK/won.kolomix"
poll 20 board_is "$WON" || fail "the board is $SEEN, not the game of won.kolomix"
keyboard_to "$MAIN"
xdotool key ctrl+q
wait_for_exit
[[ ! -e $KEPT/kept-game.kolomix ]] || fail "the kept game stayed beside the finished one opened"

# Succeeds when two windows are titled as the main window: it and a message box over it.
message_shown() { (($(xdotool search --onlyvisible --name '^KOLOMIX 4\.0N$' | wc -l) >= 2)); }

step "kolomix GAME with a file that is no game: a message, and the set-up as ever"
printf 'KOLOMIX saved game 1\nlevel 3\nmoves 4444444\n' >"$WORK/bad.kolomix"
start_again "$WORK/bad.kolomix"
poll 20 message_shown || fail "no message about bad.kolomix"
sleep 0.5
grab root
keep bad-game-message
xdotool key Return
poll 20 test "$(xdotool search --onlyvisible --name '^KOLOMIX 4\.0N$' | wc -l)" -eq 1 ||
    fail "the message stayed"
poll 20 step_buttons_enabled || fail "the set-up never came"
poll 10 discs_are 0 0 || fail "the board is not empty: $SEEN"
keyboard_to "$MAIN"
xdotool key ctrl+q
wait_for_exit

step "a damaged settings file: one line on standard error, and the game starts"
printf 'KOLOMIX settings 1\nlevel 77\n' >"$KEPT/settings.conf"
start_game_program
(($(grep -c 'settings.*not used' "$ARTEFACTS/kolomix.log") == 1)) || fail "no one line about the settings"
keyboard_to "$MAIN"
xdotool key ctrl+n
wait_for_players_turn
xdotool key ctrl+q
wait_for_exit

log "passed"
