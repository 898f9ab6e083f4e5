# shellcheck shell=bash
# What the end-to-end test does with the X display: its own Xvfb and the program on it, pointer
# moves and clicks, window captures and their pixels, and bounded waits. Sourced by whole_game.sh,
# which sets ARTEFACTS before.

# ImageMagick's own convert, even where another one comes first in PATH: it is called for every
# pixel read.
CONVERT=/usr/bin/convert
[[ -x $CONVERT ]] || CONVERT=$(command -v convert)

STEP="start-up"
SHOT_NUMBER=0
WORK=""
XVFB_PID=""
KOLOMIX_PID=""
STARTED=${EPOCHREALTIME/./}

# Prints $* after the time since the start, in seconds and tenths.
log() {
    local tenths=$(((${EPOCHREALTIME/./} - STARTED) / 100000))
    printf 'e2e [%3d.%ds] %s\n' $((tenths / 10)) $((tenths % 10)) "$*"
}

step() {
    STEP=$1
    log "step: $STEP"
}

# Ends the program and the display server that this script started, and removes the directory.
cleanup() {
    set +e
    local pid
    for pid in $KOLOMIX_PID $XVFB_PID; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    [[ -n $WORK ]] && rm -rf "$WORK"
    return 0
}
trap cleanup EXIT

# Stops the test with a message that names the step, a screenshot of the whole screen and the end
# of the program's output.
fail() {
    echo "e2e: FAILED in step '$STEP': $*" >&2
    if [[ -n ${DISPLAY:-} ]]; then
        local shot
        shot=$ARTEFACTS/$(printf '%02d' $((SHOT_NUMBER + 1)))-FAILED.png
        import -window root "$shot" 2>/dev/null || true
    fi
    if [[ -n $XVFB_PID ]] && ! kill -0 "$XVFB_PID" 2>/dev/null; then
        echo "--- Xvfb is no longer running" >&2
    fi
    if [[ -f $ARTEFACTS/kolomix.log ]]; then
        echo "--- last lines of the program's output:" >&2
        tail -n 30 "$ARTEFACTS/kolomix.log" >&2
    fi
    exit 1
}

# Runs "$@" every 0.15 s until it succeeds or $1 seconds have passed; fails in the latter case.
# The limits are generous: on a loaded machine the debug build with sanitizers is slow.
poll() {
    local seconds=$1
    shift
    local deadline=$((${EPOCHREALTIME/./} + seconds * 1000000))
    until "$@"; do
        ((${EPOCHREALTIME/./} < deadline)) || return 1
        kill -0 "$WATCHED_PID" 2>/dev/null || fail "$WATCHED is no longer running"
        sleep "${POLL_PAUSE:-0.15}"
    done
}

# --- X input ---------------------------------------------------------------------------------

# Sets GEOMETRY to window $1's geometry as shell assignments (WINDOW X Y WIDTH HEIGHT SCREEN), for
# an eval; fails, with the program's last output, where the window is gone.
read_geometry() {
    GEOMETRY=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || fail "the window $1 is gone"
}

# Sets AREA_TOP to the top of the play area in the client area of window $1: for the main window
# ($MAIN) the height of its menu bar, which is what the window is taller than its play area of
# 412 pixels; 0 for the program's other windows. The scripts' points and pixels of the main window
# are the play area's.
area_top() {
    AREA_TOP=0
    [[ $1 == "${MAIN:-}" ]] || return 0
    # shellcheck disable=SC2034  # the eval sets all six; HEIGHT is the one wanted
    local WINDOW X Y WIDTH HEIGHT SCREEN
    read_geometry "$1"
    eval "$GEOMETRY"
    AREA_TOP=$((HEIGHT - 412))
}

# Sets ORIGIN_X and ORIGIN_Y to the screen position of window $1's client area, below the menu
# bar for the main window (area_top). Without a window manager there is no frame: it is where the
# program centred its window.
window_origin() {
    # shellcheck disable=SC2034  # the eval sets all six; X and Y are the ones wanted
    local WINDOW X Y WIDTH HEIGHT SCREEN
    read_geometry "$1"
    eval "$GEOMETRY"
    area_top "$1"
    ORIGIN_X=$X ORIGIN_Y=$((Y + AREA_TOP))
}

# Moves the pointer to (x, y) of the window $1.
point_at() {
    window_origin "$1"
    xdotool mousemove $((ORIGIN_X + $2)) $((ORIGIN_Y + $3))
}

# Left click at (x, y) of the window $1: a real pointer move, press and release.
click_at() {
    point_at "$@"
    xdotool click 1
}

# Clicks the middle of a control given as left top width height.
click_control() {
    local window=$1 left=$2 top=$3 width=$4 height=$5
    click_at "$window" $((left + width / 2)) $((top + height / 2))
}

# --- Screenshots and pixels ------------------------------------------------------------------

# Captures window $1 into $SHOT; of the main window its play area, below the menu bar.
grab() {
    SHOT=$WORK/shot.png
    import -window "$1" "$SHOT" 2>/dev/null
    area_top "$1"
    ((AREA_TOP == 0)) || "$CONVERT" "$SHOT" -crop "+0+$AREA_TOP" +repage "$SHOT"
}

# Keeps the last capture as the artefact of this step, numbered in order.
keep() {
    SHOT_NUMBER=$((SHOT_NUMBER + 1))
    cp "$SHOT" "$ARTEFACTS/$(printf '%02d' "$SHOT_NUMBER")-$1.png"
}

# The colours "r,g,b" of the points "x,y" given, one word each, of the capture $SHOT.
pixels() {
    local format="" point
    for point in "$@"; do
        format+="%[fx:int(255*p{$point}.r+0.5)],%[fx:int(255*p{$point}.g+0.5)],%[fx:int(255*p{$point}.b+0.5)] "
    done
    "$CONVERT" "$SHOT" -format "$format" info:
}

# How many pixels of the rectangle (left top width height) of $SHOT satisfy the fx test $5.
count_pixels() {
    "$CONVERT" "$SHOT" -crop "$3x$4+$1+$2" +repage -fx "$5" -format '%[fx:int(mean*w*h+0.5)]' info:
}


# --- Windows ---------------------------------------------------------------------------------

window_visible() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

window_hidden() {
    ! window_visible "$1"
}

# Sets FOUND to the id of the visible window titled $1 (a regular expression).
window_found() {
    FOUND=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [[ -n $FOUND ]]
}

# Waits for the visible window titled $1 and sets FOUND to its id. Polled more often than
# xdotool's own --sync does, so that the one-second welcome is still on when the window is found.
find_window() {
    POLL_PAUSE=0.05 poll 20 window_found "$1" || fail "no visible window named '$1'"
}


# --- Start-up --------------------------------------------------------------------------------

# Makes a fresh temporary directory the current one, with a fresh data folder and settings folder
# in it exported as XDG_DATA_HOME and XDG_CONFIG_HOME, so that the program never uses the user's
# nor what an earlier run kept; all are removed at exit.
enter_fresh_directory() {
    WORK=$(mktemp -d)
    cd "$WORK" || fail "cannot enter $WORK"
    mkdir "$WORK/data" "$WORK/config"
    export XDG_DATA_HOME=$WORK/data
    export XDG_CONFIG_HOME=$WORK/config
}

display_answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }
# Whether the display answers, or the server started for it has ended.
answers_or_ended() { display_answers || ! kill -0 "$XVFB_PID" 2>/dev/null; }

# Starts Xvfb on a free display and exports DISPLAY. The number is drawn above the usual fixed
# ones (:0, :99), where no other program's client comes by; and the server never resets when its
# last client leaves, since a connection made during a reset fails. It listens on its socket in
# /tmp/.X11-unix alone, not on Linux's abstract socket of the same name: that one is shared by
# every /tmp of the machine's network (a run in a chroot beside this one), where the lock files
# checked here cannot see it, and a client would reach the other run's server. A server that
# ends at once found its display taken after all, by a run that drew the same number at the same
# moment: another number is tried.
start_display() {
    local number attempt
    for attempt in {1..5}; do
        for _ in {1..20}; do
            number=$((200 + RANDOM % 800))
            [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] || break
        done
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -nolisten local -noreset \
            >"$ARTEFACTS/xvfb.log" 2>&1 &
        XVFB_PID=$!
        WATCHED=Xvfb WATCHED_PID=$XVFB_PID
        export DISPLAY=":$number"
        POLL_PAUSE=0.05 poll 20 answers_or_ended || fail "Xvfb on $DISPLAY takes no connection"
        kill -0 "$XVFB_PID" 2>/dev/null && break
        log "display $DISPLAY was taken (attempt $attempt)"
    done
    kill -0 "$XVFB_PID" 2>/dev/null || fail "no display number was free"
    log "display $DISPLAY"
}

# Starts the program $1 with the arguments after it on the display in the current directory, its
# output in ARTEFACTS. It uses the real X window system, unscaled, and the C locale in UTF-8;
# with `env` as $1, the variables after it change that. The leak checker is off, since Qt's own
# allocations still held at exit are not the program's.
start_program() {
    unset QT_QPA_PLATFORM QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR WAYLAND_DISPLAY
    unset LANGUAGE LC_ALL LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES \
        LC_PAPER LC_NAME LC_ADDRESS LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION
    export LANG=C.UTF-8
    export QT_SCALE_FACTOR=1
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
    export XDG_RUNTIME_DIR=$WORK/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    "$@" >"$ARTEFACTS/kolomix.log" 2>&1 &
    KOLOMIX_PID=$!
    WATCHED=kolomix WATCHED_PID=$KOLOMIX_PID
}
