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

# Sets FREE_COLUMN to the first column from the middle on with a free hole on board $1, and ROW
# to that hole's row.
free_column() {
    for FREE_COLUMN in 4 5 6 7 1 2 3; do
        next_row "$1" "$FREE_COLUMN" && return 0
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

# Succeeds when board $2 is board $1, or board $1 with the next free hole of one column still
# filling: the computer's disc has not landed yet.
computer_not_landed() {
    [[ $2 == "$1" ]] && return 0
    local c
    for ((c = 1; c <= 7; c++)); do
        next_row "$1" "$c" || continue
        with_disc "$1" "$c" "$ROW" "?"
        [[ $2 == "$WITH" ]] && return 0
    done
    return 1
}

# Succeeds when a disc of side $4 (C or P) in the hole (c, r) = ($2, $3) of board $1 makes four
# in a line, across, up or diagonally, with that side's discs already there, marked or not.
completes_four() {
    local board=$1 c=$2 r=$3 side=$4 direction dc dr length sign col row
    board=${board//c/C}
    board=${board//p/P}
    for direction in "1 0" "0 1" "1 1" "1 -1"; do
        read -r dc dr <<<"$direction"
        length=1
        for sign in 1 -1; do
            for ((col = c + sign * dc, row = r + sign * dr;; col += sign * dc, row += sign * dr)); do
                ((col >= 1 && col <= 7 && row >= 1 && row <= 6)) || break
                [[ ${board:6*(col-1)+row-1:1} == "$side" ]] || break
                length=$((length + 1))
            done
        done
        ((length >= 4)) && return 0
    done
    return 1
}

# Succeeds when the computer's discs on board $1 make four in a line, whether or not the line is
# marked yet.
computer_has_four() {
    local c r
    for ((c = 1; c <= 7; c++)); do
        for ((r = 1; r <= 6; r++)); do
            [[ ${1:6*(c-1)+r-1:1} == [Cc] ]] && completes_four "$1" "$c" "$r" C && return 0
        done
    done
    return 1
}

# Sets COMPUTER_WINS to the columns in which the computer's next disc on board $1 completes four.
computer_wins_at() {
    local c
    COMPUTER_WINS=""
    for ((c = 1; c <= 7; c++)); do
        next_row "$1" "$c" && completes_four "$1" "$c" "$ROW" C && COMPUTER_WINS+=$c
    done
    return 0
}

# Succeeds when the player's disc in column $2 of board $1 leaves the computer no disc that
# wins at once or makes a threat the player cannot meet: two holes where its next disc completes
# four, or one with another such hole right above it. The player's disc must not win either, as
# that too would end the game.
player_move_safe() {
    local board=$1 c=$2 reply win
    next_row "$board" "$c" || return 1
    completes_four "$board" "$c" "$ROW" P && return 1
    with_disc "$board" "$c" "$ROW" P
    board=$WITH
    for ((reply = 1; reply <= 7; reply++)); do
        next_row "$board" "$reply" || continue
        completes_four "$board" "$reply" "$ROW" C && return 1
        with_disc "$board" "$reply" "$ROW" C
        computer_wins_at "$WITH"
        ((${#COMPUTER_WINS} < 2)) || return 1
        [[ -n $COMPUTER_WINS ]] || continue
        win=$COMPUTER_WINS
        next_row "$WITH" "$win"
        ((ROW < 6)) && completes_four "$WITH" "$win" $((ROW + 1)) C && return 1
    done
    return 0
}

# Sets PLAYER_COLUMN to the column the player plays on board $1, where $2 is the column the test
# would like; the game must last, whatever the computer answers. The player
#   1. blocks a hole where the computer's next disc would complete four;
#   2. otherwise plays the wanted column, or else the first from the left, where its disc is
#      safe (player_move_safe);
#   3. otherwise plays the first column that is not full and does not win.
# The computer at level 1 looks three discs ahead: it completes four, or makes the threat that
# the player cannot meet, but sees no further. tools/e2e_tie_break_walk plays every tie-break
# of the computer against this choice.
player_column() {
    local board=$1 c
    computer_wins_at "$board"
    if [[ -n $COMPUTER_WINS ]]; then
        PLAYER_COLUMN=${COMPUTER_WINS:0:1}
        return
    fi
    for c in "$2" 1 2 3 4 5 6 7; do
        if player_move_safe "$board" "$c"; then
            PLAYER_COLUMN=$c
            return
        fi
    done
    for ((c = 1; c <= 7; c++)); do
        next_row "$board" "$c" && ! completes_four "$board" "$c" "$ROW" P && break
    done
    PLAYER_COLUMN=$c
}

# Sets POSITION to board $1 in kolomix-engine's notation: the columns from the left, each from
# the bottom up, X for the computer's discs and O for the player's, joined by "/".
engine_position() {
    local c column
    POSITION=""
    for ((c = 1; c <= 7; c++)); do
        column=${1:6*(c-1):6}
        column=${column//[Cc]/X}
        column=${column//[Pp]/O}
        POSITION+=${column//[!XO]/}
        ((c < 7)) && POSITION+=/
    done
    return 0
}
