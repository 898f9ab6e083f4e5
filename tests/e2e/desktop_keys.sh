#!/usr/bin/env bash
# What a player meets first on a desktop, end to end with real X key events: a held digit, the
# desktop's keys, the click that closes the help, the hall of fame kept above the main window,
# and where the hall of fame is kept.
#
#   desktop_keys.sh KOLOMIX ARTEFACTS [openbox]
#
# With "openbox" the display has a window manager, which changes how windows are activated and
# stacked; without, it is a bare X server. HOME is a fresh directory and XDG_DATA_HOME is unset,
# so the table goes to HOME/.local/share/kolomix/.
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop_game.sh"
begin_desktop_script "$@"
trap 'stop_window_manager; cleanup' EXIT

step "display"
start_desktop "$WINDOW_MANAGER"
start_game_program

step "Ctrl+N starts a game"
keyboard_to "$MAIN"
xdotool key ctrl+n
wait_for_players_turn

step "a held digit plays one disc"
keyboard_to "$MAIN"
hold_key 2 2.5
wait_for_discs 1 1
[[ ${SEEN:6:1} == P ]] || fail "the player's disc is not in column 2: $SEEN"
sleep 1
discs_are 1 1 || fail "the held key played again: $SEEN"

step "Ctrl+Z takes the pair back"
xdotool key ctrl+z
wait_for_discs 0 0

step "a typed digit"
xdotool key 4
wait_for_discs 1 1
PLAYED=$BOARD

step "F1 opens the help"
xdotool key F1
find_window '^help / info$'
HELP=$FOUND
transient_for "$HELP"
[[ $TRANSIENT_FOR == "$MAIN" ]] || fail "the help window is transient for '$TRANSIENT_FOR', not $MAIN"
# Out of the way of "nieuw", which it covers where it was centred.
xdotool windowmove "$HELP" 0 0

step "the click on nieuw that hides the help does nothing else"
click_control "$MAIN" "${START_BTN[@]}"
poll 20 window_hidden '^help / info$' || fail "the click on the main window left the help open"
sleep 1
board_is "$PLAYED" || fail "the click that closed the help changed the board to $SEEN"

step "Ctrl+H opens the hall of fame"
keyboard_to "$MAIN"
xdotool key ctrl+h
find_window '^ere - galerij$'
HALL=$FOUND
transient_for "$HALL"
[[ $TRANSIENT_FOR == "$MAIN" ]] || fail "the hall of fame is transient for '$TRANSIENT_FOR', not $MAIN"
TABLE=$HOME/.local/share/kolomix/connect4.hof
poll 10 test -f "$TABLE" || fail "no table in $TABLE"
[[ $(stat -c %s "$TABLE") == 2880 ]] || fail "$TABLE has $(stat -c %s "$TABLE") bytes"
[[ $(stat -c %a "$(dirname "$TABLE")") == 700 ]] || fail "the data folder is not the user's alone"
[[ ! -e connect4.hof ]] || fail "a table was made in the working directory"

step "a click on the main window keeps the hall of fame above it"
xdotool windowmove "$HALL" 0 0
click_at "$MAIN" 440 300
sleep 0.5
window_visible '^ere - galerij$' || fail "the hall of fame was closed"
if [[ $WINDOW_MANAGER == openbox ]]; then
    poll 10 stacked_above "$HALL" "$MAIN" || fail "the main window was raised over the hall of fame"
fi
keyboard_to "$HALL"
xdotool key Escape
poll 20 window_hidden '^ere - galerij$' || fail "Escape did not close the hall of fame"
board_is "$PLAYED" || fail "the board changed to $SEEN"

step "Ctrl+Q quits"
keyboard_to "$MAIN"
xdotool key ctrl+q
wait_for_exit

step "a table in the working directory is kept"
mkdir "$WORK/kept" "$WORK/home2"
cp "$TABLE" "$WORK/kept/connect4.hof"
cd "$WORK/kept"
export HOME=$WORK/home2
start_game_program
keyboard_to "$MAIN"
xdotool key ctrl+h
find_window '^ere - galerij$'
[[ ! -e $HOME/.local ]] || fail "the table went to the data folder, not to the working directory's"
[[ $(stat -c %s connect4.hof) == 2880 ]] || fail "the working directory's table changed size"
keyboard_to "$FOUND"
xdotool key Escape
poll 20 window_hidden '^ere - galerij$' || fail "Escape did not close the hall of fame"
keyboard_to "$MAIN"
xdotool key ctrl+q
wait_for_exit

log "passed"
