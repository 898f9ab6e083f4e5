# shellcheck shell=bash disable=SC2034  # the variables set here are read where this is sourced
# The columns the player of the whole-game test would like to play, by move. player_column
# (board.sh) plays another where the wanted one would let the computer win. Sourced by
# whole_game.sh and by tools/e2e_tie_break_walk, which plays every game these moves can lead to.

MOVE_1=1
MOVE_3=7 # taken back
MOVE_3_AGAIN=2
MOVE_5=6
MOVE_7=1
MOVE_9=3

# The level of the computer's moves 2 to 8; move 10 is searched at level 7.
OPENING_LEVEL=1
