# shellcheck shell=bash disable=SC2034  # the variables set here are the sourcing script's to read
# The game as the desktop end-to-end tests see it: the main window's board and turn, and the
# program started and ended. A script of the form "SCRIPT KOLOMIX ARTEFACTS [openbox]" sources
# it first and calls begin_desktop_script; language.sh sources it after driver.sh.

# Reads the arguments KOLOMIX ARTEFACTS [openbox] into KOLOMIX, ARTEFACTS and WINDOW_MANAGER,
# makes the artefacts' directory and loads the driver, the board and the window manager.
begin_desktop_script() {
    if [[ $# -lt 2 || $# -gt 3 ]]; then
        echo "usage: $0 KOLOMIX ARTEFACTS [openbox]" >&2
        exit 2
    fi
    KOLOMIX=$(realpath "$1")
    ARTEFACTS=$(realpath -m "$2")
    WINDOW_MANAGER=${3:-}
    HERE=$(dirname "$(realpath "$0")")
    mkdir -p "$ARTEFACTS"
    source "$HERE/driver.sh"
    source "$HERE/board.sh"
    source "$HERE/window_manager.sh"
}

# The main window's controls: left, top, width, height in its client area.
START_BTN=(384 360 81 41)
STRAT_UP=(416 168 41 17)
RED_TEXT='r>0.7 && g<0.35 && b<0.35'
# Left of the holes, on the board's frame, where the pointer shows no hover marker.
FRAME_X=14

read_board() {
    local -a colours
    grab "$MAIN"
    read -r -a colours <<<"$(pixels "${BOARD_POINTS[@]}")"
    board_from_colours "${colours[@]}"
    SEEN=$BOARD_READ
}

# Sets PLAYERS and COMPUTERS to the numbers of the player's and the computer's discs on board $1.
count_discs() {
    local players=${1//[^P]/} computers=${1//[^C]/}
    PLAYERS=${#players} COMPUTERS=${#computers}
}

# Succeeds when a fresh capture shows a settled board with $1 player's and $2 computer's discs.
discs_are() {
    read_board
    count_discs "$SEEN"
    local others=${SEEN//[EPC]/}
    ((PLAYERS == $1 && COMPUTERS == $2)) && [[ -z $others ]]
}

wait_for_discs() {
    poll 40 discs_are "$1" "$2" || fail "the board should hold $1 player's and $2 computer's discs, not $SEEN"
    BOARD=$SEEN
}

board_is() {
    read_board
    [[ $SEEN == "$1" ]]
}

step_buttons_enabled() {
    grab "$MAIN"
    (($(count_pixels "${STRAT_UP[@]}" "$RED_TEXT") > 20))
}

# Succeeds when the hover marker shows in the free bottom hole of column 1: the player may move.
players_turn() {
    HOVER_WIGGLE=$((1 - ${HOVER_WIGGLE:-0}))
    point_at "$MAIN" $((48 + HOVER_WIGGLE)) 243
    read_board
    [[ ${SEEN:0:1} == H ]]
}

wait_for_players_turn() {
    poll 20 players_turn || fail "it never became the player's turn"
    point_at "$MAIN" "$FRAME_X" 243
    poll 10 discs_are 0 0 || fail "the board is not empty: $SEEN"
    BOARD=$SEEN
}

keyboard_to() {
    xdotool windowfocus "$1" 2>/dev/null || true
}

# Waits for the program to end by itself and checks its exit status.
program_ended() { ! kill -0 "$KOLOMIX_PID" 2>/dev/null; }
wait_for_exit() {
    WATCHED=Xvfb WATCHED_PID=$XVFB_PID
    poll 20 program_ended || fail "the program did not end"
    local status=0
    wait "$KOLOMIX_PID" || status=$?
    KOLOMIX_PID=""
    ((status == 0)) || fail "the program ended with status $status"
}

start_game_program() {
    rm -rf "$WORK/runtime"  # start_program makes it anew
    start_program "$KOLOMIX"
    find_window '^KOLOMIX 4\.0N$'
    MAIN=$FOUND
    poll 20 step_buttons_enabled || fail "the set-up never came"
}

# A fresh display, under openbox when $1 is "openbox"; HOME a fresh directory with XDG_DATA_HOME
# unset, so that the table goes to HOME/.local/share/kolomix/; and an empty working directory.
start_desktop() {
    enter_fresh_directory
    export HOME=$WORK/home
    mkdir "$HOME" "$WORK/empty"
    unset XDG_DATA_HOME
    cd "$WORK/empty" || fail "cannot enter $WORK/empty"
    start_display
    if [[ $1 == openbox ]]; then start_window_manager; fi
}
