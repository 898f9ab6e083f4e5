#!/usr/bin/env bash
# The whole game, end to end: the real kolomix on its own Xvfb display, driven only by X input
# events (xdotool) and read only from screenshots of its windows (ImageMagick).
#
#   whole_game.sh KOLOMIX ARTEFACTS
#
# KOLOMIX is the program; ARTEFACTS a directory that receives a numbered screenshot of every step
# and the program's output. The program runs in a fresh temporary directory with a fresh
# XDG_DATA_HOME, so the hall-of-fame window creates its file (HOF_FILE) in the data folder there.
# The board is read from the colours of the holes: each hole is sampled at two points that no
# letter covers, and the disc images' colours there are known.
#
# The computer breaks ties by the tick count, so its moves differ from run to run. The player
# chooses each column from the board it reads (player_column in board.sh), so that no game ends
# before the last step; tools/e2e_tie_break_walk plays every tie-break against that choice.
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 KOLOMIX ARTEFACTS" >&2
    exit 2
fi
KOLOMIX=$(realpath "$1")
ARTEFACTS=$(realpath -m "$2")
HERE=$(dirname "$(realpath "$0")")
source "$HERE/driver.sh"
source "$HERE/board.sh"
source "$HERE/moves.sh"

# Where the hall-of-fame window keeps its file: the data folder under the test's XDG_DATA_HOME
# (set by start_program), as the working directory holds no connect4.hof.
HOF_FILE=data/kolomix/connect4.hof

# The main window's controls: left, top, width, height in its client area.
START_BTN=(384 360 81 41)
TERUG_BTN=(336 360 33 41)
FAME_BTN=(280 360 40 40)
INFO_BTN=(344 8 75 33)
ANALYSE_BTN=(344 48 113 41)
UP_BTN=(416 240 41 17)
DOWN_BTN=(416 264 41 17)
STRAT_UP=(416 168 41 17)
LEVEL=(344 240 65 41)
STRATEGY_SHOWN=(536 128 49 50)  # the hall-of-fame window's strategy number
# A spot of the window's noise background away from every control and from the board.
REST_X=400
REST_Y=300
# Left of the holes, on the board's frame: moving there erases a hover marker.
FRAME_X=14

# ImageMagick fx tests of one pixel (components 0..1): the captions' pure colours, the analysis
# labels' face, the help text and the hall of fame's stripes.
BLUE_TEXT='b>0.7 && r<0.35 && g<0.35'
RED_TEXT='r>0.7 && g<0.35 && b<0.35'
LABEL_GREY='abs(r-224/255)<0.04 && abs(g-224/255)<0.04 && abs(b-224/255)<0.04'
HELP_GREEN='r<0.3 && abs(g-128/255)<0.2 && b<0.3'
STRIPE_BLUE='r<0.05 && g<0.05 && b>0.5 && b<0.75'

# --- The board -------------------------------------------------------------------------------

# Reads the 42 holes of the main window's capture into SEEN (see board.sh for the notation).
read_board() {
    local -a colours
    read -r -a colours <<<"$(pixels "${BOARD_POINTS[@]}")"
    board_from_colours "${colours[@]}"
    SEEN=$BOARD_READ
}

# Succeeds when a fresh capture shows the board $1.
board_is() {
    grab "$MAIN"
    read_board
    [[ $SEEN == "$1" ]]
}

wait_for_board() {
    poll "${2:-20}" board_is "$1" ||
        fail "the board should be"$'\n'"$(board_grid "$1")"$'\n'"but is"$'\n'"$(board_grid "$SEEN")"
    BOARD=$SEEN
}

# Succeeds when a fresh capture shows the board $BOARD with one computer's disc more, settled.
computer_answered() {
    grab "$MAIN"
    read_board
    computer_answer "$BOARD" "$SEEN"
}

# Waits for the computer's answer, which must leave the game going: the player chose its columns
# so that no tie-break of the computer completes four.
wait_for_computer() {
    poll 40 computer_answered ||
        fail "no computer's disc was added to"$'\n'"$(board_grid "$BOARD")"$'\n'"the board is"$'\n'"$(board_grid "$SEEN")"
    BOARD=$SEEN
    engine_position "$BOARD"
    log "the computer played column $ANSWER_COLUMN: $POSITION"
    if computer_has_four "$BOARD"; then
        fail "the computer completed four, which tools/e2e_tie_break_walk should have found:"$'\n'"$(board_grid "$BOARD")"
    fi
}

# Succeeds when the hover marker shows in the hole (c, r). The marker follows pointer motion only
# while the player may move, so every try moves the pointer anew within the hole's centre zone.
hover_shows() {
    local c=$1 r=$2
    HOVER_WIGGLE=$((1 - ${HOVER_WIGGLE:-0}))
    hole_left "$c"
    hole_top "$r"
    point_at "$MAIN" $((HOLE_LEFT + 20 + HOVER_WIGGLE)) $((HOLE_TOP + 20))
    grab "$MAIN"
    read_board
    [[ ${SEEN:6*(c-1)+r-1:1} == H ]]
}

# Waits until the marker shows over the next free hole of column $1, which the player may then
# play; sets ROW to that hole's row.
wait_for_marker() {
    next_row "$BOARD" "$1" || fail "column $1 is full"
    poll 20 hover_shows "$1" "$ROW" || fail "no hover marker over column $1: is it the player's turn?"
}

# Waits for the player's turn, shown by the marker over column $1 (by default the first column
# from the middle on with a free hole), and erases the marker again by moving the pointer onto
# the board's frame.
wait_for_player_turn() {
    local column=${1:-}
    if [[ -z $column ]]; then
        free_column "$BOARD"
        column=$FREE_COLUMN
    fi
    wait_for_marker "$column"
    hole_top "$ROW"
    point_at "$MAIN" "$FRAME_X" $((HOLE_TOP + 20))
}

# Sets COLUMN to the column the player plays where it would like column $1, and logs it.
choose_column() {
    player_column "$BOARD" "$1"
    COLUMN=$PLAYER_COLUMN
    ((COLUMN == $1)) || log "the player plays column $COLUMN instead of $1: the game must last"
}

# The player drops a disc with the pointer into column $1, or the column choose_column takes in
# its place, and it must land in the next free hole.
play_column() {
    choose_column "$1"
    wait_for_marker "$COLUMN"
    xdotool click 1
    with_disc "$BOARD" "$COLUMN" "$ROW" P
    wait_for_board "$WITH"
    point_at "$MAIN" "$REST_X" "$REST_Y"
    log "the player played column $COLUMN"
}

# The player drops a disc into column $1, or the column choose_column takes in its place, by
# typing its number, the pointer resting on the board's frame, and it must land in the next free
# hole.
type_column() {
    choose_column "$1"
    wait_for_player_turn "$COLUMN"
    xdotool windowfocus "$MAIN"
    xdotool key "$COLUMN"
    with_disc "$BOARD" "$COLUMN" "$ROW" P
    wait_for_board "$WITH"
    log "the player typed column $COLUMN"
}

# Succeeds when a fresh capture shows the computer's disc dropping: a hole is still filling.
drop_in_progress() {
    grab "$MAIN"
    read_board
    [[ $SEEN == *"?"* ]]
}

# --- The controls ----------------------------------------------------------------------------

# Keeps the level display of the last capture as the picture named $1.
keep_level_picture() {
    "$CONVERT" "$SHOT" -crop "${LEVEL[2]}x${LEVEL[3]}+${LEVEL[0]}+${LEVEL[1]}" +repage "$WORK/$1.png"
}

# Succeeds when a fresh capture shows the level display exactly as the picture named $1.
level_shows() {
    grab "$MAIN"
    keep_level_picture now
    [[ $(compare -metric AE "$WORK/$1.png" "$WORK/now.png" null: 2>&1) == 0 ]]
}

level_changed_from() { ! level_shows "$1"; }

# Succeeds when a fresh capture shows a level above 6: none of the pictures of levels 1 to 6.
level_above_6() {
    local level
    grab "$MAIN"
    keep_level_picture now
    for level in 1 2 3 4 5 6; do
        [[ $(compare -metric AE "$WORK/level-$level.png" "$WORK/now.png" null: 2>&1) == 0 ]] && return 1
    done
    return 0
}

# Clicks the level's down arrow until the display shows level 1: one click at a time, each well
# beyond the double-click interval after the last (a minimum interval, not a wait for the program).
lower_level_to_1() {
    local clicks
    for ((clicks = 0; clicks < 8; clicks++)); do
        level_shows level-1 && return
        keep_level_picture before-click
        sleep 0.6
        click_control "$MAIN" "${DOWN_BTN[@]}"
        poll 20 level_changed_from before-click || fail "a click on the level's down arrow did not lower it"
    done
    fail "eight clicks on the level's down arrow did not lower it to 1"
}

# Clicks the control (left top width height) of the main window four times, 120 ms apart: Qt
# takes the second click of each quick pair as a double-click.
quick_clicks() {
    point_at "$MAIN" $(($1 + $3 / 2)) $(($2 + $4 / 2))
    xdotool click --repeat 4 --delay 120 1
}

# The step buttons are enabled from the first set-up on: their triangles turn from grey to red.
# ("start" is no witness: its blue caption looks the same disabled.)
step_buttons_enabled() {
    grab "$MAIN"
    (($(count_pixels "${STRAT_UP[@]}" "$RED_TEXT") > 20))
}

# "1" has fewer red pixels than "2", which the level display showed when RED_BEFORE was counted.
level_lowered() {
    grab "$MAIN"
    (($(count_pixels "${LEVEL[@]}" "$RED_TEXT") < RED_BEFORE))
}

# START_TEXT: how many pixels of the start button's caption are blue. "start" and "nieuw" have
# different numbers of them, each always the same.
start_caption_pixels() {
    grab "$MAIN"
    START_TEXT=$(count_pixels "${START_BTN[@]}" "$BLUE_TEXT")
}

start_caption_changed_from() {
    start_caption_pixels
    ((START_TEXT < $1 - 3 || START_TEXT > $1 + 3))
}

start_caption_back_to() {
    start_caption_pixels
    ((START_TEXT >= $1 - 3 && START_TEXT <= $1 + 3))
}

# "start" begins a game: its caption becomes "nieuw".
start_game() {
    click_control "$MAIN" "${START_BTN[@]}"
    poll 20 start_caption_changed_from "$START_CAPTION" || fail "\"start\" did not become \"nieuw\""
    point_at "$MAIN" "$REST_X" "$REST_Y"
    BOARD=$EMPTY_BOARD
}

# "nieuw" abandons the game: the board is cleared and the caption is "start" again.
abandon_game() {
    click_control "$MAIN" "${START_BTN[@]}"
    point_at "$MAIN" "$REST_X" "$REST_Y"
    wait_for_board "$EMPTY_BOARD"
    poll 20 start_caption_back_to "$START_CAPTION" || fail "\"nieuw\" did not become \"start\" again"
}

# How many of the seven analysis labels show their grey face above their column.
labels_showing() {
    local shown=0 i
    for ((i = 1; i <= 7; i++)); do
        (($(count_pixels $((40 * i - 12)) 4 36 18 "$LABEL_GREY") > 36 * 18 / 2)) &&
            shown=$((shown + 1))
    done
    echo "$shown"
}

labels_are() {
    grab "$MAIN"
    [[ $(labels_showing) == "$1" ]]
}

# The help window shows its text: several hundred green pixels of it, unscrambled and drawn.
help_text_shows() {
    grab "$HELP"
    (($(count_pixels 8 8 481 417 "$HELP_GREEN") > 500))
}

# The hall-of-fame window shows its table: its ten dark-blue stripes, 10 × 469 × 24 pixels.
fame_table_shows() {
    grab "$FAME"
    (($(count_pixels 3 88 518 300 "$STRIPE_BLUE") > 100000))
}

# The blue pixels of the strategy number that the hall-of-fame window shows.
strategy_pixels() {
    grab "$FAME"
    count_pixels "${STRATEGY_SHOWN[@]}" "$BLUE_TEXT"
}

strategy_changed() { (($(strategy_pixels) != SHOWN_BEFORE)); }

# --- The search that clicks are made in -------------------------------------------------------

# Raises the level from 1 to 7 with six quick clicks, plays the player's move 9 and, as soon as a
# capture shows "nieuw" greyed, clicks the level's down arrow and "nieuw". Succeeds when a capture
# after the clicks shows that the computer's disc had not landed yet; fails otherwise: the
# computer had answered before, and the clicks may have acted.
clicks_during_search() {
    level_shows level-1 || fail "the level is not 1 before the six quick clicks"
    point_at "$MAIN" $((UP_BTN[0] + UP_BTN[2] / 2)) $((UP_BTN[1] + UP_BTN[3] / 2))
    xdotool click --repeat 6 --delay 120 1
    # Each click steps once: above 6, all six have been taken.
    poll 20 level_above_6 || fail "six quick clicks did not raise the level from 1 above 6"
    keep_level_picture level-7
    start_caption_pixels
    NIEUW_CAPTION=$START_TEXT
    window_origin "$MAIN"
    local down_at="$((ORIGIN_X + DOWN_BTN[0] + DOWN_BTN[2] / 2)) $((ORIGIN_Y + DOWN_BTN[1] + DOWN_BTN[3] / 2))"
    local start_at="$((ORIGIN_X + START_BTN[0] + START_BTN[2] / 2)) $((ORIGIN_Y + START_BTN[1] + START_BTN[3] / 2))"
    choose_column "$MOVE_9"
    wait_for_marker "$COLUMN"
    xdotool click 1
    with_disc "$BOARD" "$COLUMN" "$ROW" P
    BOARD=$WITH
    if ! POLL_PAUSE=0.02 poll 10 start_caption_changed_from "$NIEUW_CAPTION"; then
        computer_answered && return 1
        fail "\"nieuw\" was not greyed while the computer searched"
    fi
    # shellcheck disable=SC2086  # the positions are two words each
    xdotool mousemove $down_at click 1 mousemove $start_at click 1
    grab "$MAIN"
    read_board
    computer_not_landed "$BOARD" "$SEEN"
}

# Succeeds once the clicks of a try that came too late have been handled: "nieuw" has ended the
# game, or the game goes on and shows the player's turn, which comes after that input.
clicks_handled() {
    grab "$MAIN"
    read_board
    if [[ $SEEN == "$EMPTY_BOARD" ]]; then
        start_caption_back_to "$START_CAPTION"
        return
    fi
    computer_answer "$BOARD" "$SEEN" || return 1
    free_column "$SEEN"
    hover_shows "$FREE_COLUMN" "$ROW"
}

# After a try whose clicks came too late: a new game at level 1, analysis off, played to move 8
# as the main game was, without its take-back.
replay_to_move_8() {
    poll 40 clicks_handled || fail "the clicks of the last try were never handled"
    [[ $SEEN == "$EMPTY_BOARD" ]] || abandon_game
    lower_level_to_1
    start_game
    play_column "$MOVE_1"
    wait_for_computer
    play_column "$MOVE_3_AGAIN"
    wait_for_computer
    play_column "$MOVE_5"
    wait_for_computer
    play_column "$MOVE_7"
    wait_for_computer
}

# --- The test --------------------------------------------------------------------------------

rm -rf "$ARTEFACTS"
mkdir -p "$ARTEFACTS"
enter_fresh_directory

step "Xvfb"
start_display

step "launch"
start_program "$KOLOMIX"
find_window '^KOLOMIX 4\.0N$'
MAIN=$FOUND
read_geometry "$MAIN"
eval "$GEOMETRY"
# The play area of 473 x 412 pixels below a menu bar of a line of text.
((WIDTH == 473 && HEIGHT > 412 + 15 && HEIGHT < 412 + 40)) ||
    fail "the main window is ${WIDTH}x$HEIGHT, not 473 wide and a menu bar taller than 412"
log "main window $MAIN at $X,$Y"

step "welcome"
# The welcome lasts one second from start-up; a slow start may only show the set-up.
if step_buttons_enabled; then
    log "the welcome was over before the first capture"
else
    log "the welcome shows: the step buttons are disabled"
fi
keep welcome

step "set-up"
poll 20 step_buttons_enabled || fail "the step buttons were never enabled"
wait_for_board "$EMPTY_BOARD"
start_caption_pixels
START_CAPTION=$START_TEXT
keep setup

step "level pictures"
# One click at a time, from level 2 to 6; the picture of each level is kept. The pauses keep the
# clicks well beyond the double-click interval apart: minimum intervals, not waits for the
# program, which are all polled.
grab "$MAIN"
keep_level_picture level-2
for level in 3 4 5 6; do
    sleep 0.6
    click_control "$MAIN" "${UP_BTN[@]}"
    poll 20 level_changed_from "level-$((level - 1))" || fail "a click did not raise the level to $level"
    keep_level_picture "level-$level"
done
keep level-6

step "quick clicks"
# Four quick clicks on an arrow step four times, down and up again.
sleep 0.6
quick_clicks "${DOWN_BTN[@]}"
poll 20 level_shows level-2 || fail "four quick clicks on the level's down arrow did not lower it from 6 to 2"
sleep 0.6
quick_clicks "${UP_BTN[@]}"
poll 20 level_shows level-6 || fail "four quick clicks on the level's up arrow did not raise it from 2 to 6"
sleep 0.6
quick_clicks "${DOWN_BTN[@]}"
poll 20 level_shows level-2 || fail "four quick clicks on the level's down arrow did not lower it from 6 to 2"
keep quick-clicks

step "level 1"
RED_BEFORE=$(count_pixels "${LEVEL[@]}" "$RED_TEXT")
sleep 0.6
click_control "$MAIN" "${DOWN_BTN[@]}"
poll 20 level_lowered || fail "the level display did not change from \"2\""
keep_level_picture level-1
keep level-1

step "start"
start_game
keep started

step "moves 1 and 2"
play_column "$MOVE_1"
keep move-1
wait_for_computer
keep move-2
AFTER_MOVE_2=$BOARD

step "moves 3 and 4"
play_column "$MOVE_3"
keep move-3
wait_for_computer
keep move-4

step "take-back"
wait_for_player_turn
click_control "$MAIN" "${TERUG_BTN[@]}"
point_at "$MAIN" "$REST_X" "$REST_Y"
wait_for_board "$AFTER_MOVE_2"
keep take-back

step "moves 3 and 4 again, the player's by key"
type_column "$MOVE_3_AGAIN"
keep move-3-again
wait_for_computer
keep move-4-again

step "analysis on"
click_control "$MAIN" "${ANALYSE_BTN[@]}"
poll 20 labels_are 7 || fail "the analysis labels did not appear above the columns"
keep analysis-on

step "moves 5 and 6 with the analysis"
play_column "$MOVE_5"
wait_for_computer
poll 20 labels_are 7 || fail "the analysis labels did not stay above the columns"
keep move-6-analysed

step "help window"
point_at "$MAIN" "$REST_X" "$REST_Y"
click_control "$MAIN" "${INFO_BTN[@]}"
find_window '^help / info$'
HELP=$FOUND
poll 20 help_text_shows || fail "the help window shows no green text"
keep help
# Without a window manager nobody clicks the close box: the focus moving to the main window,
# as a click on it would do, is the help window's other way out.
xdotool windowfocus "$MAIN"
poll 20 window_hidden '^help / info$' || fail "the help window did not close"
grab "$MAIN"
keep help-closed

step "input after the help window"
click_control "$MAIN" "${ANALYSE_BTN[@]}"
poll 20 labels_are 0 || fail "the main window ignored the click on the analysis button"
keep analysis-off

step "help window again"
# Shown again, it comes on top of the main window, even without a window manager.
click_control "$MAIN" "${INFO_BTN[@]}"
find_window '^help / info$'
poll 20 help_text_shows || fail "the help window shown again is hidden"
keep help-again
xdotool windowfocus "$MAIN"
poll 20 window_hidden '^help / info$' || fail "the help window did not close"

step "hall-of-fame window"
# The file is read, and made when missing, at the window's first showing, not before.
[[ ! -e $HOF_FILE ]] || fail "$HOF_FILE exists before the hall of fame was opened"
click_control "$MAIN" "${FAME_BTN[@]}"
find_window '^ere - galerij$'
FAME=$FOUND
poll 20 fame_table_shows || fail "the hall of fame shows no table"
keep hall-of-fame

step "keys in the hall-of-fame window"
# Not a winner, so the window opens with the focus on the next-strategy button: Space steps to
# the next strategy, whose number has another shape; Tab moves on to "sluiten" and Return
# closes the window.
SHOWN_BEFORE=$(strategy_pixels)
xdotool windowfocus "$FAME"
xdotool key space
poll 20 strategy_changed || fail "Space on the focused button did not show the next strategy"
keep next-strategy
xdotool key Tab Return
poll 20 window_hidden '^ere - galerij$' || fail "Tab and Return did not close the hall-of-fame window"
grab "$MAIN"
keep hall-of-fame-closed

step "hall-of-fame window again"
# Shown again, it comes on top of the main window, even without a window manager.
click_control "$MAIN" "${FAME_BTN[@]}"
find_window '^ere - galerij$'
FAME=$FOUND
poll 20 fame_table_shows || fail "the hall of fame shown again is hidden"
keep hall-of-fame-again
xdotool windowfocus "$FAME"
xdotool key Escape
poll 20 window_hidden '^ere - galerij$' || fail "Escape did not close the hall-of-fame window"

step "moves 7 and 8 after the hall-of-fame window"
play_column "$MOVE_7"
keep move-7
wait_for_computer
keep move-8

step "clicks while the computer searches"
# At level 7 the computer searches for about a second. The window takes no input meanwhile, nor
# while the disc drops: clicks on the level's down arrow and on the greyed "nieuw" made then must
# not act once the disc has landed. They are made after a capture shows "nieuw" greyed and are
# checked to have come before the computer's disc was on the board. Where the computer had
# already answered, the clicks may have acted: a new game is played to move 8 at level 1, and the
# step tries again, three times in all.
for attempt in 1 2 3; do
    clicks_during_search && break
    ((attempt < 3)) || fail "three times the computer answered before the clicks meant for its search were made"
    log "the computer had answered before the clicks: a new game to move 8, and another try"
    replay_to_move_8
done
keep clicked-during-search
wait_for_computer
# The player's turn comes after the input made during the search was delivered.
wait_for_player_turn
level_shows level-7 || fail "a click made during the search changed the level"
start_caption_back_to "$NIEUW_CAPTION" || fail "a click made during the search ended the game"
grab "$MAIN"
keep after-search

step "nieuw"
abandon_game
keep nieuw

step "hall-of-fame file"
[[ -f $HOF_FILE ]] || fail "$HOF_FILE was not created"
SIZE=$(stat -c %s "$HOF_FILE")
[[ $SIZE == 2880 ]] || fail "$HOF_FILE has $SIZE bytes, not 2880"

kill -0 "$KOLOMIX_PID" 2>/dev/null || fail "kolomix is no longer running"
log "whole game passed; screenshots in $ARTEFACTS"
