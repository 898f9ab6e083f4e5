# shellcheck shell=bash disable=SC2034  # the variables set here are whole_game.sh's to read
# The board as the end-to-end test reads it from the main window's pixels; sourced by
# whole_game.sh. The functions return their results in variables, so reading a board forks no
# subshell per hole.
#
# A board is a string of 42 letters, one per hole, column by column from the left and within a
# column from the bottom row up (hole (c, r) is letter 6·(c − 1) + r − 1):
#   E empty   H hover marker   C computer's disc   P player's disc
#   c computer's disc of a winning line   p player's disc of a winning line
#   ? anything else, such as a hole that a drop or a wipe is still filling row by row

EMPTY_BOARD=EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE

# The hole (c, r) is a 40 × 40 picture with its top-left at (40·c − 12, 263 − 40·r) in the main
# window: the board's paint box sits at (8, 3) and the holes start 20 pixels inside it. Its letter
# covers the centre, so each hole is read at two points the letter never touches: the light spot
# (10, 10) of the picture and (20, 36), near the bottom of the disc.
hole_left() { HOLE_LEFT=$((40 * $1 - 12)); }
hole_top() { HOLE_TOP=$((263 - 40 * $1)); }

# The two points "x,y" of every hole, in the order of the board's letters.
BOARD_POINTS=()
for ((c = 1; c <= 7; c++)); do
    for ((r = 1; r <= 6; r++)); do
        BOARD_POINTS+=("$((40 * c - 2)),$((273 - 40 * r))" "$((40 * c + 8)),$((299 - 40 * r))")
    done
done
unset c r

# The colours of the six disc pictures at those two points (the board painter's formulas
# evaluated there), in the order of the letters.
HOLE_LETTERS=(E H C P c p)
SPOT_COLOURS=("192,192,192" "106,166,230" "255,170,170" "180,220,255" "255,110,110" "110,110,255")
BOTTOM_COLOURS=("198,198,198" "94,154,230" "228,35,35" "45,85,255" "255,220,220" "220,220,255")
# A capture is exact, but a little tolerance keeps the test from depending on the last bit.
COLOUR_TOLERANCE=6

# Succeeds when the colours "r,g,b" $1 and $2 differ by at most the tolerance in each component.
colour_near() {
    local IFS=,
    # shellcheck disable=SC2206  # split at the commas
    local -a a=($1) b=($2)
    local i d
    for i in 0 1 2; do
        d=$((a[i] - b[i]))
        ((d >= -COLOUR_TOLERANCE && d <= COLOUR_TOLERANCE)) || return 1
    done
}

# Sets HOLE to the letter of a hole whose spot shows colour $1 and whose bottom point shows $2.
hole_code() {
    local i
    for i in "${!HOLE_LETTERS[@]}"; do
        if colour_near "$1" "${SPOT_COLOURS[i]}" && colour_near "$2" "${BOTTOM_COLOURS[i]}"; then
            HOLE=${HOLE_LETTERS[i]}
            return
        fi
    done
    HOLE="?"
}

# Sets BOARD_READ from the 84 colours "r,g,b" of BOARD_POINTS, given in that order.
board_from_colours() {
    local -a colours=("$@")
    local i
    BOARD_READ=""
    for ((i = 0; i < 84; i += 2)); do
        hole_code "${colours[i]}" "${colours[i + 1]}"
        BOARD_READ+=$HOLE
    done
}

# Sets ROW to the next free row of column $2 on board $1; fails when the column is full.
next_row() {
    for ((ROW = 1; ROW <= 6; ROW++)); do
        [[ ${1:6*($2-1)+ROW-1:1} == E ]] && return 0
    done
    return 1
}

# Sets WITH to board $1 with hole ($2, $3) set to the letter $4.
with_disc() {
    local i=$((6 * ($2 - 1) + $3 - 1))
    WITH=${1:0:i}$4${1:i+1}
}

# Prints board $1 as the window shows it, top row first; an empty hole is a dot.
board_grid() {
    local r c line
    for ((r = 6; r >= 1; r--)); do
        line="    "
        for ((c = 1; c <= 7; c++)); do
            line+=" ${1:6*(c-1)+r-1:1}"
        done
        echo "${line//E/.}"
    done
}

# Succeeds when board $2 is board $1 with one computer's disc more, dropped into the next free
# hole of a column, and sets ANSWER_COLUMN to that column. A disc that wins marks its line: the
# marked discs are read as plain ones for the comparison.
computer_answer() {
    local c
    for ((c = 1; c <= 7; c++)); do
        next_row "$1" "$c" || continue
        with_disc "$1" "$c" "$ROW" C
        if [[ ${2//c/C} == "$WITH" ]]; then
            ANSWER_COLUMN=$c
            return 0
        fi
    done
    return 1
}

# Succeeds when the computer's discs on board $1 make four in a line, across, up or diagonally,
# whether or not the line is marked yet.
computer_has_four() {
    local board=${1//c/C} c r k dc dr direction
    for ((c = 1; c <= 7; c++)); do
        for ((r = 1; r <= 6; r++)); do
            for direction in "1 0" "0 1" "1 1" "1 -1"; do
                read -r dc dr <<<"$direction"
                for ((k = 0; k < 4; k++)); do
                    local col=$((c + k * dc)) row=$((r + k * dr))
                    ((col <= 7 && row >= 1 && row <= 6)) || break
                    [[ ${board:6*(col-1)+row-1:1} == C ]] || break
                done
                ((k == 4)) && return 0
            done
        done
    done
    return 1
}
