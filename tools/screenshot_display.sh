# shellcheck shell=bash
# Sourced by the screenshot scripts: a private Xvfb display of size $1 (e.g. 1024x768) under
# openbox, ended with the script, and a temporary folder in $work, removed with it.
display=:$((RANDOM % 400 + 200))
work=$(mktemp -d /tmp/kolomix.XXXXXX)
Xvfb "$display" -screen 0 "$1x24" -nolisten tcp -nolisten local >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
sleep 1

# Prints the id of the visible window of process $1 titled $2 (a regular expression), waiting
# up to ten seconds for it.
window_of() {
    local window=""
    for _ in $(seq 100); do
        window=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1) &&
            [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "no window '$2'" >&2; cat "$work"/*.log >&2 2>/dev/null; exit 1; }
    echo "$window"
}
