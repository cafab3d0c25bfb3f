#!/usr/bin/env bash
# Kills the real player with SIGKILL at random moments of a solo game and checks, after each kill,
# that the game saved on disk is whole and that the restarted player continues it from there.
#
#   Scripts/CrashTest.sh [count] [seed] [path/to/kavelo]     (default: 100 kills, seed 1, build/bin/kavelo)
#
# Each life: the player starts under a virtual X display; with a saved game it is continued (Fives,
# then Continue on the options page), without one a game of Fives is started; then bones of the hand
# are dragged onto the board (where they lie is worked out from the saved game's hand and the table's
# fixed metrics) and the boneyard is tapped when none fits. A timer drawn from the seeded generator
# kills the player during the menus, a deal, a drag, the computer's move or a round's end. After the
# kill the stored game must read as a match, and it must be the one last seen before the kill or a
# later step of the same game, never an older one. After a restart with a saved game the player must
# offer Continue and take the game up: continuing saves it again at once, so a life that reached the
# table without that is a fault. Lives long enough to play in which the game moved no further are
# counted; after a round's end the restarted table first replays the last turn, which takes a while.
#
# Needs Xvfb, xdotool, sqlite3 and jq, and kavelo-driver beside kavelo, which shows where the buttons
# are. Uses the first free display from :71 to :79 (CRASH_DISPLAY sets one). Ends non-zero on any
# failure; the logs stay in the temporary directory then.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=Scripts/Xvfb.sh
source Scripts/Xvfb.sh

count=${1:-100}
seed=${2:-1}
kavelo=$(realpath "${3:-build/bin/kavelo}")
work=$(mktemp -d "${TMPDIR:-/tmp}/kavelo-crash.XXXXXX")
data=$work/data
kavelo_pid=""
killer_pid=""

finish() {
    local status=$?
    [ -n "$killer_pid" ] && kill "$killer_pid" 2>/dev/null
    [ -n "$kavelo_pid" ] && kill -KILL "$kavelo_pid" 2>/dev/null && wait "$kavelo_pid" 2>/dev/null
    xvfb_stop
    if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "crash-test: failed; the logs are in $work" >&2; fi
    exit "$status"
}
trap finish EXIT
trap "exit 143" TERM INT
failures=0
fault() {
    echo "crash-test: FAULT: $*"
    failures=$((failures + 1))
    # The games compared, for the one who reads the logs.
    echo "$expected" >"$work/fault-$failures-before-restart.json"
    echo "$progress" >"$work/fault-$failures-last-seen.json"
    echo "$after" >"$work/fault-$failures-after-kill.json"
}
fail() {
    echo "crash-test: $*" >&2
    exit 1
}
for tool in Xvfb xdotool sqlite3 jq; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Scripts/Packages.txt)"
done
[ -x "$kavelo" ] || fail "no player at $kavelo"
driver=$(dirname "$kavelo")/kavelo-driver
[ -x "$driver" ] || fail "no test driver at $driver"

# ---- Where the buttons are: the driver lays out the same scenes at the same size.
driver_start "$driver" "$work/layout" "$work/driver.log"
driver_tap_button Fives 90
fives=$centre
driver_tap_button Start 90
start=$centre
driver_ask '{"do":"step","frames":900}'
driver_ask '{"do":"scene"}'
# The hand: its row, the middle and the step between bones of a full first hand.
hand_y=$(jq '[.bones[] | select(.place == "hand") | .rect[1] + .rect[3] / 2] | min | floor' <<<"$answer")
hand_step=$(jq '[.bones[] | select(.place == "hand") | .rect[0]] | sort | .[1] - .[0]' <<<"$answer")
board=$(jq -r '.board | "\((.[0] + .[2] / 2) | floor) \((.[1] + .[3] / 2) | floor)"' <<<"$answer")
# The places of the boneyard's bones in a full boneyard, then its rows every 20 units, which a
# smaller boneyard keeps to.
mapfile -t boneyard < <(jq -r '.bones[] | select(.place == "boneyard") | .rect | "\((.[0] + .[2] / 2) | floor) \((.[1] + .[3] / 2) | floor)"' <<<"$answer")
[ "${#boneyard[@]}" -gt 0 ] || fail "the driver shows no boneyard"
for row_y in 448 472 523 541; do
    for column_x in $(seq 104 20 344); do boneyard+=("$column_x $row_y"); done
done
driver_stop
driver_start "$driver" "$work/layout" "$work/driver.log"
driver_tap_button Fives 90
driver_tap_button Continue 90
continue_at=$centre
driver_stop
echo "crash-test: Fives at $fives, Start at $start, Continue at $continue_at, the hand at y $hand_y every $hand_step, the board at $board"

# ---- A virtual display.
# shellcheck disable=SC2086 # a list of display numbers
xvfb_start "$work" ${CRASH_DISPLAY:-71 72 73 74 75 76 77 78 79}

# ---- The saved game.
saved_game() {
    sqlite3 -readonly "$data/Preferences.db" \
        "SELECT Value FROM Preferences WHERE Key = 'SoloSavedGame'" 2>/dev/null || true
}
# "uuid step events" of a saved game's text, or "corrupt".
describe() {
    jq -r '"\(.match_uuid) \(.step) \(.match_data.ges | length)"' <<<"$1" 2>/dev/null || echo corrupt
}
latest_event() {
    jq -r '.match_data.ges[-1].e // "none"' <<<"$1" 2>/dev/null || echo "?"
}
hand_size() {
    jq -r '.match_data.ges[-1].g' <<<"$1" 2>/dev/null | tr ';' '\n' | sed -n 's/^o://p' | tr ',' '\n' | grep -c . || true
}
# Whether the later text is the same game as the earlier one, at the same or a later step.
extends() {
    local earlier later
    read -r -a earlier <<<"$(describe "$1")"
    read -r -a later <<<"$(describe "$2")"
    [ "${earlier[0]}" != corrupt ] && [ "${later[0]}" != corrupt ] || return 1
    [ "${earlier[0]}" = "${later[0]}" ] || return 1
    [ "${later[1]}" -gt "${earlier[1]}" ] && return 0
    # At the same step only the time of the last save may differ.
    [ "${later[1]}" = "${earlier[1]}" ] && [ "$(jq -c 'del(.updated)' <<<"$1")" = "$(jq -c 'del(.updated)' <<<"$2")" ]
}
# Whether the later text is another game or a later step of the same one.
goes_on() {
    local earlier later
    read -r -a earlier <<<"$(describe "$1")"
    read -r -a later <<<"$(describe "$2")"
    [ "${earlier[0]}" != "${later[0]}" ] || [ "${later[1]}" -gt "${earlier[1]}" ]
}

alive() { kill -0 "$kavelo_pid" 2>/dev/null; }
# Written whole at once, so that the timer never reads it half written.
activity() {
    echo "$1" >"$work/activity.next"
    mv -f "$work/activity.next" "$work/activity"
}
tap() {
    alive || return 1
    # shellcheck disable=SC2086 # "x y"
    xdotool mousemove --window "$window" $1 click 1 2>/dev/null || true
}
# Presses, lifts the bone straight up out of the row (a sideways start would scroll the hand), carries
# it to the point in small steps as a finger does, and lets go.
drag() {
    local x=$1 y=$2 to_x=$3 to_y=$4 i from_y=$(($2 - 56))
    alive || return 1
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 2>/dev/null || return 1
    for i in 1 2 3 4; do
        xdotool mousemove --window "$window" "$x" $((y - 14 * i)) 2>/dev/null || break
        sleep 0.02
    done
    for i in $(seq 1 8); do
        xdotool mousemove --window "$window" $((x + (to_x - x) * i / 8)) $((from_y + (to_y - from_y) * i / 8)) 2>/dev/null || break
        sleep 0.02
    done
    xdotool mouseup 1 2>/dev/null || true
}

# Plays until the player is gone: each bone of the hand in turn, the boneyard when none fits. Notes
# in $work/progress every saved game that differs from the one at the start of the life.
play() {
    local at_start=$1 last="" text tried=0 size x draw_at=0
    local board_x board_y
    read -r board_x board_y <<<"$board"
    while alive; do
        text=$(saved_game)
        # Continuing saves the game again at once: the player took it up.
        if [ -n "$at_start" ] && [ -n "$text" ] && [ "$text" != "$at_start" ]; then : >"$work/resumed"; fi
        # Progress is a later step, or another game; continuing saves the same step again.
        if [ -n "$text" ] && [ "$text" != "$at_start" ] && { [ -z "$at_start" ] || goes_on "$at_start" "$text"; }; then
            echo "$text" >"$work/progress"
        fi
        if [ -z "$text" ] && [ -n "$at_start$last" ]; then
            activity "at the game's end"
            sleep 0.5
            continue
        fi
        [ "$text" != "$last" ] && tried=0
        last=$text
        size=$(hand_size "$text")
        if [ "$tried" -lt "$size" ]; then
            # From the middle of the row outwards.
            x=$(awk -v i="$tried" -v n="$size" -v s="$hand_step" \
                'BEGIN { k = (i % 2) ? -(i + 1) / 2 : i / 2; m = (n - 1) / 2; p = int(m + k + 0.5); if (p < 0) p = 0; if (p >= n) p = n - 1; x = 214 + (p - m) * (n > 8 ? 378 / n : s); printf "%d", x }')
            activity "dragging a bone"
            drag "$x" "$hand_y" "$board_x" "$board_y" || return 0
            tried=$((tried + 1))
            activity "waiting for the table"
            sleep 0.25
        else
            # The boneyard lies face down in rows across the middle, laid out afresh as it shrinks:
            # a few taps go along its rows, from where the last ones stopped, until a bone is drawn;
            # then the hand is tried again (the table may only have been busy).
            activity "drawing from the boneyard"
            for _ in 1 2 3 4 5 6 7 8; do
                tap "${boneyard[$((draw_at % ${#boneyard[@]}))]}" || return 0
                draw_at=$((draw_at + 1))
                sleep 0.2
                [ "$(saved_game)" != "$text" ] && break
            done
            tried=0
            activity "waiting for the table"
            sleep 0.5
        fi
    done
}

RANDOM=$seed
expected="" # the saved game when the player was last killed
idle_lives=0
played_seconds=0
echo "crash-test: $count kills, seed $seed, display $DISPLAY"
for kill_number in $(seq "$count"); do
    # 0.5 to 20 s from the start: in the menus, the deal, a drag, the computer's move or a round's end.
    # $RANDOM is read here, not in a subshell, which would draw from a generator of its own.
    draw=$RANDOM
    delay=$(awk -v r="$draw" 'BEGIN { printf "%.1f", 0.5 + 19.5 * r / 32767 }')
    : >"$work/progress"
    rm -f "$work/resumed"
    reached_play=no
    activity "starting"
    "$kavelo" --data-dir "$data" --size 428x926 >>"$work/kavelo.log" 2>&1 &
    kavelo_pid=$!
    disown "$kavelo_pid" # its death by SIGKILL is the point, not news
    (
        sleep "$delay"
        cp "$work/activity" "$work/killed-while"
        kill -KILL "$kavelo_pid" 2>/dev/null
    ) &
    killer_pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --pid "$kavelo_pid" --name '^Kavelo!$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] || ! alive && break
        sleep 0.05
    done
    began=$(date +%s.%N)
    # A kill in the middle of a drag leaves the display's button held.
    xdotool mouseup 1 2>/dev/null || true
    if [ -n "$window" ]; then
        activity "in the main menu"
        sleep 1.2
        tap "$fives" && activity "on the options page" && sleep 1
        if [ -n "$expected" ]; then
            tap "$continue_at" && activity "continuing: the deal" && sleep 2
        else
            tap "$start" && activity "starting: the deal" && sleep 2
        fi
        alive && reached_play=yes
        play "$expected"
    fi
    wait "$killer_pid" 2>/dev/null || true
    killer_pid=""
    while alive; do sleep 0.05; done
    kavelo_pid=""
    ended=$(date +%s.%N)
    while_doing=$(cat "$work/killed-while" 2>/dev/null || echo "?")

    # The game on disk after the kill.
    after=$(saved_game)
    progress=$(cat "$work/progress")
    verdict="ok"
    if [ -n "$after" ] && [ "$(describe "$after")" = corrupt ]; then
        fault "kill $kill_number: the saved game does not read as a match: ${after:0:200}"
        verdict="corrupt"
    elif [ -n "$expected" ] && [ -n "$after" ] && ! extends "$expected" "$after" &&
        [ "$(describe "$after" | cut -d' ' -f1)" = "$(describe "$expected" | cut -d' ' -f1)" ]; then
        fault "kill $kill_number: the saved game went back from step $(describe "$expected" | cut -d' ' -f2) to $(describe "$after" | cut -d' ' -f2)"
        verdict="older"
    elif [ -n "$progress" ] && [ -n "$after" ] && ! extends "$progress" "$after"; then
        fault "kill $kill_number: the saved game on disk (step $(describe "$after" | cut -d' ' -f2)) is older than one seen before the kill (step $(describe "$progress" | cut -d' ' -f2))"
        verdict="older"
    elif [ -n "$expected" ] && [ -z "$after" ] && [ -z "$progress" ]; then
        fault "kill $kill_number: the saved game at step $(describe "$expected" | cut -d' ' -f2) vanished without the game going on"
        verdict="lost"
    fi
    # A life that reached the table after Continue must have seen the game taken up.
    if [ -n "$expected" ] && [ "$reached_play" = yes ] && [ ! -e "$work/resumed" ] && [ "$after" = "$expected" ] &&
        [ "$verdict" = ok ]; then
        fault "kill $kill_number: the saved game at step $(describe "$expected" | cut -d' ' -f2) was not taken up: Continue was not offered or did not load it"
        verdict="not continued"
    fi
    # Lives long enough to play that took the game no further are counted: they say how well this
    # script plays, not how the player keeps its game.
    life=$(awk -v a="$began" -v b="$ended" 'BEGIN { printf "%.1f", b - a }')
    if [ -z "$progress" ] && awk -v l="$life" 'BEGIN { exit !(l >= 9) }'; then
        idle_lives=$((idle_lives + 1))
    fi
    read -r -a shown <<<"$(describe "${after:-{\}}")"
    printf 'crash-test: kill %3d after %4.1f s while %s: %s, %s\n' "$kill_number" "$delay" "$while_doing" \
        "$([ -n "$after" ] && echo "saved step ${shown[1]} (${shown[2]} events, latest $(latest_event "$after"))" || echo "no saved game")" "$verdict"
    played_seconds=$(awk -v a="$played_seconds" -v l="$life" 'BEGIN { print a + l }')
    expected=$after
done
echo "crash-test: $count kills, $failures faults, $(printf '%.0f' "$played_seconds") s of play, $idle_lives long lives in which the game did not move on"
[ "$failures" -eq 0 ]
