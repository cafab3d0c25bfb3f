#!/usr/bin/env bash
# The speed table, from one command: builds what it needs, measures the player against a bare SDL
# window that draws 28 textured rectangles, both under one virtual X display in one run, and writes
# Docs/Speed.md (figure, goal, measured, ratio, pass or miss) with the machine and the date.
#
#   Benchmarks/Speed.sh [build-dir]        (default: build-speed)
#
# Environment: SPEED_RUNS (launches of each program, default 9), SPEED_MATCHES (matches played in one
# driver process for the memory figure, default 200), SPEED_DISPLAY (an X display number; default the
# first free one from 71 to 79). What stands below a line "## Notes" in Docs/Speed.md is kept.
#
# The player and the bare window write a line for every frame that they present when KAVELO_MEASURE
# is set (see Source/Programs/Player/PresentProbe.h); nothing else of the player changes for it.
# Needs Xvfb, xdotool, jq and cmake with Ninja.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=Scripts/Xvfb.sh
source Scripts/Xvfb.sh
root=$PWD
build=$(realpath -m "${1:-build-speed}")
runs=${SPEED_RUNS:-9}
matches=${SPEED_MATCHES:-200}
work=$(mktemp -d "${TMPDIR:-/tmp}/kavelo-speed.XXXXXX")
program_pid=""

finish() {
    local status=$?
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    xvfb_stop
    if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "speed: failed; the logs are in $work" >&2; fi
    exit "$status"
}
trap finish EXIT
trap "exit 143" TERM INT
fail() {
    echo "speed: $*" >&2
    exit 1
}
for tool in Xvfb xdotool jq cmake; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Scripts/Packages.txt)"
done

echo "speed: building in $build"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j3 --target kavelo kavelo-driver kavelo-bare-window kavelo-speed >"$work/build.log" 2>&1 ||
    { tail -n 30 "$work/build.log" >&2; fail "the build failed"; }
bin=$build/bin
player=("$bin/kavelo" --data-dir "$work/player" --size 428x926)
bare=("$bin/kavelo-bare-window" "$root/Assets/Art/Bone.svg" 428 926)

# One virtual display for both programs.
# shellcheck disable=SC2086 # a list of display numbers
xvfb_start "$work" ${SPEED_DISPLAY:-71 72 73 74 75 76 77 78 79}
echo "speed: display $DISPLAY"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
kib() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }
presents() { grep -c '^kavelo-measure present' "$1" || true; }

# Launch to the first picture, alternated.
echo "speed: $runs launches of each program"
: >"$work/launch-bare"
: >"$work/launch-player"
for _ in $(seq "$runs"); do
    rm -rf "$work/player"
    "$bin/kavelo-speed" launch "${bare[@]}" 2>>"$work/launch.err" | jq '.firstPresentMs' >>"$work/launch-bare"
    "$bin/kavelo-speed" launch "${player[@]}" 2>>"$work/launch.err" | jq '.firstPresentMs' >>"$work/launch-player"
done
launch_bare=$(median <"$work/launch-bare")
launch_player=$(median <"$work/launch-player")

# Starts a program that writes a line for each present; waits for its first picture.
start_measured() {
    local log=$1
    shift
    KAVELO_MEASURE=presents "$@" >"$log" 2>"$log.err" &
    program_pid=$!
    for _ in $(seq 100); do
        [ "$(presents "$log")" -gt 0 ] && return
        sleep 0.1
    done
    fail "$1 presented nothing"
}
stop_measured() {
    kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null || true
    program_pid=""
}
# Frames presented and CPU share over the seconds, as "frames percent".
at_rest() {
    local log=$1 seconds=$2 frames0 cpu0 frames1 cpu1
    frames0=$(presents "$log")
    cpu0=$(cpu_ticks "$program_pid")
    sleep "$seconds"
    frames1=$(presents "$log")
    cpu1=$(cpu_ticks "$program_pid")
    echo "$((frames1 - frames0)) $(awk -v t="$((cpu1 - cpu0))" -v hz="$ticks" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }')"
}
# Waits until nothing has been presented for the seconds (at most a minute).
wait_still() {
    local log=$1 still=$2 last now quiet=0
    last=$(presents "$log")
    for _ in $(seq 600); do
        sleep 0.1
        now=$(presents "$log")
        if [ "$now" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; fi
        last=$now
        [ "$quiet" -ge $((still * 10)) ] && return
    done
}

# Memory after the first picture, and each program at rest, alternated.
echo "speed: memory and rest"
: >"$work/rss-bare"
: >"$work/rss-player"
: >"$work/rest-bare"
: >"$work/rest-menu"
for _ in 1 2 3; do
    start_measured "$work/bare.log" "${bare[@]}"
    wait_still "$work/bare.log" 2
    echo "$(kib "$program_pid" VmRSS) $(kib "$program_pid" VmHWM)" >>"$work/rss-bare"
    at_rest "$work/bare.log" 10 >>"$work/rest-bare"
    stop_measured
    rm -rf "$work/player"
    start_measured "$work/player.log" "${player[@]}"
    wait_still "$work/player.log" 2
    echo "$(kib "$program_pid" VmRSS) $(kib "$program_pid" VmHWM)" >>"$work/rss-player"
    at_rest "$work/player.log" 10 >>"$work/rest-menu"
    stop_measured
done
rss_bare=$(awk '{ print $1 }' "$work/rss-bare" | median)
rss_player=$(awk '{ print $1 }' "$work/rss-player" | median)
hwm_bare=$(awk '{ print $2 }' "$work/rss-bare" | median)
hwm_player=$(awk '{ print $2 }' "$work/rss-player" | median)

# A table at rest: Fives and Start, tapped where the driver, which lays out the same scenes at the
# same size, shows them; then the deal and the computer's first move are left to settle.
driver_start "$bin/kavelo-driver" "$work/layout" "$work/driver.log"
driver_tap_button Fives
fives=$centre
driver_centre Start
start=$centre
driver_stop

: >"$work/rest-table"
for _ in 1 2 3; do
    rm -rf "$work/player"
    start_measured "$work/table.log" "${player[@]}"
    window=""
    for _ in $(seq 50); do
        window=$(xdotool search --pid "$program_pid" --name '^Kavelo!$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no player window"
    wait_still "$work/table.log" 1
    # shellcheck disable=SC2086 # "x y"
    xdotool mousemove --window "$window" $fives click 1
    sleep 1.5
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $start click 1
    sleep 2
    wait_still "$work/table.log" 3
    at_rest "$work/table.log" 10 >>"$work/rest-table"
    stop_measured
done

# The module's own work per frame, and whole matches in the driver.
echo "speed: frames without a renderer"
"$bin/kavelo-speed" frames "$work/frames" 6 >"$work/frames.json"
echo "speed: $matches matches in one driver"
# Block: a hand never grows there, which the driver's simple player handles best.
"$bin/kavelo-speed" matches "$work/matches" "$matches" 10 Block >"$work/matches.json"

# The table.
deal_p99=$(jq '.deal.p99Ms' "$work/frames.json")
end_p99=$(jq '.roundEnd.p99Ms' "$work/frames.json")
rss_first=$(jq '[.rss[] | select(.match >= 10)][0].rssKiB' "$work/matches.json")
rss_max=$(jq '[.rss[] | select(.match >= 10) | .rssKiB] | max' "$work/matches.json")
rss_samples=$(jq -r '[.rss[] | "\(.match): \((.rssKiB / 1024 * 10 | round) / 10)"] | join(", ")' "$work/matches.json")
game=$(jq '[.matches[].gameSeconds] | add' "$work/matches.json")
wall=$(jq '[.matches[].wallSeconds] | add' "$work/matches.json")
median_col() { awk -v c="$2" '{ print $c }' "$1" | median; }
menu_frames=$(median_col "$work/rest-menu" 1)
menu_cpu=$(median_col "$work/rest-menu" 2)
table_frames=$(median_col "$work/rest-table" 1)
table_cpu=$(median_col "$work/rest-table" 2)
bare_frames=$(median_col "$work/rest-bare" 1)
bare_cpu=$(median_col "$work/rest-bare" 2)

# "pass", or "**miss**" and by how much.
verdict() { awk "BEGIN { exit !($1) }" && echo pass || echo "**miss**, $2"; }
over() { awk -v v="$1" -v g="$2" 'BEGIN { printf "%.2f over the bound (%.0f %%)", v - g, 100 * (v - g) / g }'; }
f() { awk -v v="$1" -v d="${2:-1}" 'BEGIN { printf "%.*f", d, v }'; }
launch_ratio=$(awk -v p="$launch_player" -v b="$launch_bare" 'BEGIN { print p / b }')
rss_above=$(awk -v p="$rss_player" -v b="$rss_bare" 'BEGIN { print (p - b) / 1024 }')
growth=$(awk -v a="$rss_first" -v b="$rss_max" 'BEGIN { print (b - a) / 1024 }')
speed=$(awk -v g="$game" -v w="$wall" 'BEGIN { print g / w }')

# What was written by hand below "## Notes" stays.
notes=$(sed -n '/^## Notes/,$p' "$root/Docs/Speed.md" 2>/dev/null || true)
cpu_model=$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)
renderer=$(grep -o 'drawn with [a-z0-9_]*' "$work/player.log.err" | head -n 1 | cut -d' ' -f3 || true)
{
    echo "# Speed"
    echo
    echo "Measured by \`Benchmarks/Speed.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'): $(nproc) cores of $cpu_model,"
    echo "$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo), $(uname -sr); both programs under one Xvfb"
    echo "(SDL renderer: ${renderer:-unknown}), alternated; medians of $runs launches and of 3 runs at rest. The yardstick"
    echo "is \`kavelo-bare-window\` (Benchmarks/BareWindow): a window of the player's size, 428x926, with the"
    echo "same renderer flags, that draws 28 textured rectangles of one decoded picture, presents, and idles."
    echo
    echo "| figure | goal | measured | ratio | verdict |"
    echo "|---|---|---|---|---|"
    echo "| launch to the first picture | at most 1.25 times the bare window's | $(f "$launch_player") ms (bare window $(f "$launch_bare") ms) | $(f "$launch_ratio" 2) | $(verdict "$launch_ratio <= 1.25" "$(over "$launch_ratio" 1.25)") |"
    echo "| resident memory after the first picture | at most 30 MiB above the bare window's | $(f "$(awk -v v="$rss_player" 'BEGIN { print v / 1024 }')") MiB, peak $(f "$(awk -v v="$hwm_player" 'BEGIN { print v / 1024 }')") MiB (bare window $(f "$(awk -v v="$rss_bare" 'BEGIN { print v / 1024 }')") MiB, peak $(f "$(awk -v v="$hwm_bare" 'BEGIN { print v / 1024 }')") MiB) | $(f "$rss_above") MiB above | $(verdict "$rss_above <= 30" "$(f "$(awk -v v="$rss_above" 'BEGIN { print v - 30 }')") MiB too many") |"
    echo "| resident memory over $matches matches in one process | flat (here: at most 1 MiB of growth) | grew $(f "$growth" 2) MiB from match 10 to the highest sample | $(f "$(awk -v a="$rss_first" -v g="$growth" 'BEGIN { print 100 * g * 1024 / a }')" 1) % | $(verdict "$growth <= 1" "$(f "$growth" 2) MiB of growth") |"
    echo "| the main menu at rest, 10 s | no frame drawn, at most 1 % of one core | $menu_frames frames, $(f "$menu_cpu" 2) % (bare window $bare_frames frames, $(f "$bare_cpu" 2) %) | | $(verdict "$menu_frames == 0 && $menu_cpu <= 1" "$menu_frames frames, $(over "$menu_cpu" 1) of CPU") |"
    echo "| a table at rest, 10 s | no frame drawn, at most 1 % of one core | $table_frames frames, $(f "$table_cpu" 2) % | | $(verdict "$table_frames == 0 && $table_cpu <= 1" "$table_frames frames, CPU $(over "$table_cpu" 1)") |"
    echo "| the module's work in a frame of a deal, without the renderer | 99 % within 0.5 ms | 99th percentile $(f "$deal_p99" 3) ms of $(jq '.deal.frames' "$work/frames.json") frames (largest $(f "$(jq '.deal.maxMs' "$work/frames.json")" 2) ms) | $(f "$(awk -v v="$deal_p99" 'BEGIN { print v / 0.5 }')" 2) | $(verdict "$deal_p99 <= 0.5" "$(over "$deal_p99" 0.5) ms") |"
    echo "| the module's work in a frame of a round's end, without the renderer | 99 % within 0.5 ms | 99th percentile $(f "$end_p99" 3) ms of $(jq '.roundEnd.frames' "$work/frames.json") frames (largest $(f "$(jq '.roundEnd.maxMs' "$work/frames.json")" 2) ms) | $(f "$(awk -v v="$end_p99" 'BEGIN { print v / 0.5 }')" 2) | $(verdict "$end_p99 <= 0.5" "$(over "$end_p99" 0.5) ms") |"
    echo "| a whole match in the driver | at least 100 times real time | $(f "$game" 0) s of game in $(f "$wall" 1) s over $matches matches | $(f "$speed" 0) times | $(verdict "$speed >= 100" "$(f "$(awk -v v="$speed" 'BEGIN { print 100 - v }')" 0) times short ($(f "$(awk -v v="$speed" 'BEGIN { print 100 - v }')" 0) %)") |"
    echo
    echo "How each figure is taken:"
    echo
    echo "- Launch: \`kavelo-speed launch\` reads the monotonic clock, starts the program with"
    echo "  \`KAVELO_MEASURE=first-present\`, and takes the time that the program writes right after its first"
    echo "  present; the program then quits. Fresh data directory for the player each time."
    echo "- Memory: VmRSS and VmHWM from /proc once the program has presented nothing for 2 s. Over matches:"
    echo "  \`kavelo-speed matches\` plays Block (level Novice, lowest score) by pointer in one \`kavelo-driver\`"
    echo "  process, rematch after rematch, and reads its VmRSS every 10 matches (MiB: $rss_samples)."
    echo "- At rest: presents counted from the program's \`KAVELO_MEASURE=presents\` lines and CPU time from"
    echo "  /proc/PID/stat over 10 s, in the main menu once it has eased in, and at a table of Fives once the"
    echo "  deal and the computer's move have settled."
    echo "- Frames: \`kavelo-speed frames\` runs the solo edition in its own process on the driver's ports (a"
    echo "  screen that only counts frames), plays $(jq '.matches' "$work/frames.json") whole matches of the three variants ($(jq '.stuck' "$work/frames.json") left unfinished by its simple player), and times each"
    echo "  \`MainLoop::RunFrame\` on the steady clock: a deal is a frame with the deal animation current, a"
    echo "  round's end one with a round-end, clear-board or game-over animation current. All frames: 99th"
    echo "  percentile $(f "$(jq '.all.p99Ms' "$work/frames.json")" 3) ms, median $(f "$(jq '.all.p50Ms' "$work/frames.json")" 3) ms of $(jq '.all.frames' "$work/frames.json") frames."
    echo "- A whole match: the game time that the driver's frames cover (1/60 s each) over the real time that"
    echo "  the match took, with the player's looks at the scene and the pipe included."
    if [ -n "$notes" ]; then
        echo
        echo "$notes"
    fi
} >"$root/Docs/Speed.md"
cat "$root/Docs/Speed.md"
