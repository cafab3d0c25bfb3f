#!/usr/bin/env bash
# Plays the first move of a game of Fives with the real player in a virtual X display: taps Fives and
# Start with real pointer events, waits for the deal, then drags each bone of the hand onto the board
# (drawing from the boneyard when none fits) until the saved game's step rises.
#
#   Scripts/XvfbSmoke.sh [path/to/kavelo]      (default: build/bin/kavelo)
#
# Where the buttons stand is asked of the test driver, which lays out the same scenes at the same size,
# so that a change of layout does not leave the taps behind.
#
# Needs Xvfb, xdotool, sqlite3 and jq (Scripts/Packages.txt), and kavelo-driver beside kavelo. Works for any user: the display, the data
# directory and the logs live in a fresh temporary directory, removed at the end unless it fails. The
# display is one that Xvfb picks itself, or the first free one of SMOKE_DISPLAY (display numbers).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=Scripts/Xvfb.sh
source Scripts/Xvfb.sh

kavelo=$(realpath "${1:-build/bin/kavelo}")
work=$(mktemp -d "${TMPDIR:-/tmp}/kavelo-smoke.XXXXXX")
kavelo_pid=""

finish() {
    local status=$?
    [ -n "$kavelo_pid" ] && kill "$kavelo_pid" 2>/dev/null && wait "$kavelo_pid" 2>/dev/null
    xvfb_stop
    if [ "$status" -eq 0 ]; then
        rm -rf "$work"
    else
        echo "xvfb-smoke: failed; the logs are in $work" >&2
        tail -n 20 "$work/kavelo.log" >&2 || true
    fi
    exit "$status"
}
trap finish EXIT

fail() {
    echo "xvfb-smoke: $*" >&2
    exit 1
}

for tool in Xvfb xdotool sqlite3 jq; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Scripts/Packages.txt)"
done
[ -x "$kavelo" ] || fail "no player at $kavelo"
driver=$(dirname "$kavelo")/kavelo-driver
[ -x "$driver" ] || fail "no test driver at $driver"

# The driver plays the same taps first and says where each button was.
driver_start "$driver" "$work/layout" "$work/driver.log"
driver_tap_button Fives
fives=$centre
driver_tap_button Start
start=$centre
driver_stop

# shellcheck disable=SC2086 # a list of display numbers
xvfb_start "$work" ${SMOKE_DISPLAY:-}

# The window is laid out at this size; the positions below are in its units.
"$kavelo" --data-dir "$work/data" --size 428x926 >"$work/kavelo.log" 2>&1 &
kavelo_pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Kavelo!$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$kavelo_pid" 2>/dev/null || fail "kavelo ended before its window opened"
    sleep 0.1
done
[ -n "$window" ] || fail "no window"

saved_step() {
    sqlite3 -readonly "$work/data/Preferences.db" \
        "SELECT json_extract(Value, '\$.step') FROM Preferences WHERE Key = 'SoloSavedGame'" 2>/dev/null || true
}

tap() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "${3:-1}"
}

# Presses, moves in small steps as a finger does, and lets go.
drag() {
    local x=$1 y=$2 to_x=$3 to_y=$4 i
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1
    for i in $(seq 1 12); do
        xdotool mousemove --window "$window" $((x + (to_x - x) * i / 12)) $((y + (to_y - y) * i / 12))
        sleep 0.03
    done
    xdotool mouseup 1
}

# Waits until the saved step has held still for two seconds (the deal and the computer's move are
# over); prints it.
settled_step() {
    local step last="" still=0
    for _ in $(seq 60); do
        step=$(saved_step)
        if [ -n "$step" ] && [ "$step" = "$last" ]; then
            still=$((still + 1))
            [ "$still" -ge 4 ] && { echo "$step"; return; }
        else
            still=0
        fi
        last=$step
        sleep 0.5
    done
    echo "$last"
}

sleep 1.5 # the main menu eases in
# shellcheck disable=SC2086 # "x y"
tap $fives
# shellcheck disable=SC2086
tap $start
before=$(settled_step)
[ -n "$before" ] || fail "no game was saved after Start: no game started"
echo "xvfb-smoke: dealt, the saved step is $before"

# The hand's bones sit in a row across the bottom; each is tried on the board in turn. When none
# fits, the player taps the boneyard, which covers the middle of the table, and tries again.
for attempt in 1 2 3 4 5 6; do
    for x in 48 72 96 119 143 166 190 213 237 260 284 307 331 354 378; do
        drag "$x" 869 214 455
        sleep 0.8
        after=$(saved_step)
        if [ -n "$after" ] && [ "$after" -gt "$before" ]; then
            echo "xvfb-smoke: a move was played, the saved step rose from $before to $after"
            exit 0
        fi
    done
    tap 214 455 2
    after=$(saved_step)
    if [ -n "$after" ] && [ "$after" -gt "$before" ]; then
        echo "xvfb-smoke: a bone was drawn, the saved step rose from $before to $after"
        exit 0
    fi
done
fail "no move happened: the saved step stayed at $before"
