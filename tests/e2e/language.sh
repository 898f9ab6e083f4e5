#!/usr/bin/env bash
# The game's language through the real windows: the desktop's language, or --language, chooses
# the texts of the main window, the hall of fame and the help.
#
#   language.sh KOLOMIX ARTEFACTS HALL_OF_FAME_TITLE [VARIABLE=VALUE...] [-- OPTION...]
#
# Starts the game with the locale variables given (over the C locale that the driver sets) and
# the options after "--", opens the hall of fame, which must be titled HALL_OF_FAME_TITLE, and
# the help, and keeps a capture of each window in ARTEFACTS.
set -euo pipefail

if [[ $# -lt 3 ]]; then
    echo "usage: $0 KOLOMIX ARTEFACTS HALL_OF_FAME_TITLE [VARIABLE=VALUE...] [-- OPTION...]" >&2
    exit 2
fi
KOLOMIX=$(realpath "$1")
ARTEFACTS=$(realpath -m "$2")
HALL_TITLE=$3
shift 3
ENVIRONMENT=()
while [[ $# -gt 0 && $1 != -- ]]; do
    ENVIRONMENT+=("$1")
    shift
done
[[ ${1:-} == -- ]] && shift
OPTIONS=("$@")
HERE=$(dirname "$(realpath "$0")")
mkdir -p "$ARTEFACTS"
source "$HERE/driver.sh"
source "$HERE/desktop_game.sh"

step "display"
start_desktop ""
log "environment: ${ENVIRONMENT[*]:-} options: ${OPTIONS[*]:-}"
start_program env "${ENVIRONMENT[@]}" "$KOLOMIX" "${OPTIONS[@]}"
find_window '^KOLOMIX 4\.0N$'
MAIN=$FOUND
poll 20 step_buttons_enabled || fail "the set-up never came"
grab "$MAIN"
keep main-window

step "the hall of fame"
keyboard_to "$MAIN"
xdotool key ctrl+h
find_window "^$HALL_TITLE\$"
HALL=$FOUND
grab "$HALL"
keep hall-of-fame
keyboard_to "$HALL"
xdotool key Escape
poll 20 window_hidden "^$HALL_TITLE\$" || fail "Escape did not close the hall of fame"

step "the help"
keyboard_to "$MAIN"
xdotool key F1
find_window '^help / info$'
HELP=$FOUND
sleep 0.5  # the text is put in at the first activation
grab "$HELP"
keep help
keyboard_to "$HELP"
xdotool key Escape
poll 20 window_hidden '^help / info$' || fail "Escape did not close the help"

step "quit"
keyboard_to "$MAIN"
xdotool key ctrl+q
wait_for_exit
log "passed"
