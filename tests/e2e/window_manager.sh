# shellcheck shell=bash disable=SC2034  # the variables set here are the sourcing script's to read
# What the desktop end-to-end test adds to driver.sh: an optional window manager (openbox) on the
# display, window positions that hold under it, real key holds, and the windows' X properties.
# Sourced after driver.sh.

WM_PID=""

# Starts openbox on the display and waits until it manages windows: it then names itself on the
# root window's _NET_SUPPORTING_WM_CHECK.
wm_answers() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_window_manager() {
    openbox --sm-disable >"$ARTEFACTS/openbox.log" 2>&1 &
    WM_PID=$!
    poll 20 wm_answers || fail "openbox does not manage the display"
    log "openbox is running"
}

# Ends the window manager with the rest: driver.sh's cleanup ends the program and the display.
stop_window_manager() {
    [[ -n $WM_PID ]] || return 0
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
    WM_PID=""
}

# Sets ORIGIN_X and ORIGIN_Y to the screen position of window $1's client area (below the main
# window's menu bar, as area_top has it), from xwininfo's absolute position: under a window
# manager the window lies inside its frame, where xdotool's geometry is off by the frame's offset.
# Replaces driver.sh's window_origin, so that point_at and click_at aim right under a window
# manager too.
window_origin() {
    local info
    info=$(xwininfo -id "$1")
    area_top "$1"
    ORIGIN_X=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
    ORIGIN_Y=$(($(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info") + AREA_TOP))
}

# Holds key $1 down for $2 seconds, as a player holds it: the X server repeats it meanwhile.
hold_key() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

# Sets TRANSIENT_FOR to the window that window $1 is transient for, as a decimal id; empty when
# none.
transient_for() {
    local hex
    hex=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | awk '/window id/ { print $NF }')
    TRANSIENT_FOR=""
    [[ -n $hex ]] && TRANSIENT_FOR=$((hex))
    return 0
}

# Succeeds when window $1 is above window $2 in the window manager's stacking order.
stacked_above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    local above=-1 below=-1 i=0 window
    for window in $order; do
        (($((window)) == $1)) && above=$i
        (($((window)) == $2)) && below=$i
        i=$((i + 1))
    done
    ((above > below && below >= 0))
}
