#!/usr/bin/env bash
# The review of a game, end to end with real X events: a game against level 1 thrown away by the
# player's first disc at the edge, played on to the computer's four, then Ctrl+R. The review
# window's board shows the first decisive mistake it names: the disc in column 1 ringed, the
# centre marked as the column that kept the win. The main window's board is left as it was. In
# Dutch on a bare display, in English (--language en) under openbox.
#
#   review.sh KOLOMIX ARTEFACTS [openbox]
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop_game.sh"
begin_desktop_script "$@"
trap 'stop_window_manager; cleanup' EXIT

DOWN_BTN=(416 264 41 17)
LEVEL=(344 240 65 41)
# The review board's colours: the ring of the disc played and the markers of the best columns.
RING='rgb(255,255,0)'
BEST='rgb(0,200,0)'
# The review board's squares, in pixels.
CELL=32

level_picture() {
    "$CONVERT" "$SHOT" -crop "${LEVEL[2]}x${LEVEL[3]}+${LEVEL[0]}+${LEVEL[1]}" +repage "$WORK/$1.png"
}
level_changed() {
    grab "$MAIN"
    level_picture now
    [[ $(compare -metric AE "$WORK/level-2.png" "$WORK/now.png" null: 2>&1) != 0 ]]
}

# Sets LOSING_COLUMN to the first column from the left on board $1 where the player's disc
# neither completes four nor blocks a four of the computer's: the player plays to lose.
losing_column() {
    local c
    computer_wins_at "$1"
    for ((c = 1; c <= 7; c++)); do
        next_row "$1" "$c" || continue
        completes_four "$1" "$c" "$ROW" P && continue
        [[ $COMPUTER_WINS == *$c* ]] && continue
        LOSING_COLUMN=$c
        return
    done
    fail "no column loses on"$'\n'"$(board_grid "$1")"
}

# Succeeds when a fresh capture shows $1 player's discs and the computer's reply settled, or the
# computer's winning line.
turn_done() {
    point_at "$MAIN" "$FRAME_X" 243
    read_board
    local players=${SEEN//[^Pp]/} computers=${SEEN//[^Cc]/} others=${SEEN//[EPCpc]/}
    [[ -z $others ]] || return 1
    # The computer's four ends the game: its line is marked.
    [[ $SEEN == *c* ]] && return 0
    ((${#players} == $1 && ${#computers} == $1))
}

# Sets the centre "x y" of the pixels of colour $2 in the capture $SHOT into CENTRE; fails when
# there are none.
centre_of() {
    local box w h x y
    box=$("$CONVERT" "$SHOT" -fill black -fuzz 3% +opaque "$1" -format '%@' info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
    ((w > 1 && h > 1)) || return 1
    CENTRE_X=$((x + w / 2)) CENTRE_Y=$((y + h / 2))
}

# Succeeds when the review window's board shows the ring in column 1's bottom hole and the one
# marker above column 4.
review_shows_first_disc() {
    grab "$REVIEW"
    centre_of "$RING" || return 1
    local ring_x=$CENTRE_X ring_y=$CENTRE_Y
    centre_of "$BEST" || return 1
    local dx=$((CENTRE_X - ring_x)) dy=$((ring_y - CENTRE_Y))
    SEEN_REVIEW="ring at $ring_x,$ring_y, marker at $CENTRE_X,$CENTRE_Y"
    ((dx >= 3 * CELL - 4 && dx <= 3 * CELL + 4 && dy > 5 * CELL && dy < 6 * CELL + 8))
}

review_opened() {
    keyboard_to "$MAIN"
    xdotool key ctrl+r
    window_found "$REVIEW_TITLE"
}

step "display"
start_desktop "$WINDOW_MANAGER"
if [[ $WINDOW_MANAGER == openbox ]]; then
    LANGUAGE_OPTION=(--language en)
    REVIEW_TITLE='^KOLOMIX - review$'
else
    LANGUAGE_OPTION=()
    REVIEW_TITLE='^KOLOMIX - terugblik$'
fi

step "the game at level 1"
rm -rf "$WORK/runtime"
start_program "$KOLOMIX" "${LANGUAGE_OPTION[@]}"
find_window '^KOLOMIX 4\.0N$'
MAIN=$FOUND
poll 20 step_buttons_enabled || fail "the set-up never came"
grab "$MAIN"
level_picture level-2
click_control "$MAIN" "${DOWN_BTN[@]}"
poll 20 level_changed || fail "a click on the level's down arrow did not lower it"
keyboard_to "$MAIN"
xdotool key ctrl+n
wait_for_players_turn

step "the deliberate mistake: the first disc at the edge throws the win away"
xdotool key 1
poll 40 turn_done 1 || fail "no reply to the first disc: $SEEN"

step "the player plays on to lose"
for ((discs = 2; discs <= 21; discs++)); do
    [[ $SEEN == *c* ]] && break
    losing_column "$SEEN"
    keyboard_to "$MAIN"
    xdotool key "$LOSING_COLUMN"
    poll 40 turn_done "$discs" || fail "no reply to the player's disc in column $LOSING_COLUMN: $SEEN"
done
[[ $SEEN == *c* ]] || fail "the computer never completed four"
BOARD=$SEEN
grab "$MAIN"
keep lost-game
log "the game: $BOARD"

step "Ctrl+R: the review window names the first disc"
poll 20 review_opened || fail "Ctrl+R opened no review window"
REVIEW=$FOUND
poll 40 review_shows_first_disc || fail "the review does not show the first disc: ${SEEN_REVIEW:-}"
keep review-window

step "the arrow keys step on: the ring leaves the first disc"
keyboard_to "$REVIEW"
xdotool key Right
review_moved() { ! review_shows_first_disc; }
poll 20 review_moved || fail "Right did not choose the next row"
keep review-second-row

step "Esc closes the review window, Ctrl+Q quits"
xdotool key Escape
poll 20 window_hidden "$REVIEW_TITLE" || fail "Esc did not close the review window"
# On a small screen the review window may cover the main window: its board is read once it is gone.
board_is "$BOARD" || fail "the review changed the main window's board to $SEEN"
keyboard_to "$MAIN"
xdotool key ctrl+q
wait_for_exit

log "passed"
