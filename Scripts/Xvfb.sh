# shellcheck shell=bash
# Shared pieces of the scripts that run the real player under a virtual X display (XvfbSmoke.sh,
# CrashTest.sh, Benchmarks/Speed.sh): a free display with Xvfb on it, and the test driver as a
# co-process, which lays out the same scenes at the same size and so says where the buttons are.
# Sourced, not run. The script that sources it defines fail, which reports its arguments and exits
# non-zero, and calls xvfb_stop when it ends.

xvfb_pid=""

# Starts Xvfb, 600x1000 at 24 bits, logging to WORK/xvfb.log: on the first free one of the display
# numbers, or, when none are given, on one that Xvfb picks itself. Then sets xvfb_pid and points SDL
# at the display, with silent sound.
#   xvfb_start WORK [DISPLAY...]
xvfb_start() {
    local work=$1 display="" fd list
    shift
    if [ "$#" -eq 0 ]; then
        # Xvfb names the display it took.
        exec {fd}>"$work/display"
        Xvfb -displayfd "$fd" -screen 0 600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        exec {fd}>&-
        for _ in $(seq 50); do
            [ -s "$work/display" ] && break
            sleep 0.1
        done
        [ -s "$work/display" ] || fail "Xvfb did not start"
        display=$(head -n 1 "$work/display")
    else
        for display in "$@"; do
            if [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; then continue; fi
            Xvfb ":$display" -screen 0 600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
            xvfb_pid=$!
            sleep 1
            kill -0 "$xvfb_pid" 2>/dev/null && break
            xvfb_pid=""
        done
        printf -v list ' :%s' "$@"
        [ -n "$xvfb_pid" ] || fail "no free display among$list"
    fi
    export DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
    unset WAYLAND_DISPLAY
}

# Ends the Xvfb that xvfb_start began, if any.
xvfb_stop() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    fi
    xvfb_pid=""
}

# The test driver's last answer. Its pipes are not open in subshells, so answers come back in this
# variable rather than on standard output.
answer=""
driver_log=""

# Starts the test driver on the solo edition at the player's size, 428x926, keeping its data in the
# directory and appending its errors to the log.
#   driver_start DRIVER DATA-DIR LOG
driver_start() {
    local program=$1 data=$2
    driver_log=$3
    coproc DRIVER { "$program" --edition solo --data-dir "$data" --size 428x926 2>>"$driver_log"; }
}

# Sends one request line to the driver and waits for its answer, in $answer.
#   driver_ask REQUEST
driver_ask() {
    echo "$1" >&"${DRIVER[1]}"
    read -r answer <&"${DRIVER[0]}" || fail "the test driver stopped (see $driver_log)"
}

# Lets the driver run the frames (60 by default), so that the screen settles, then sets centre to the
# centre of the button with the label, as "x y" in window units.
#   driver_centre LABEL [FRAMES]
centre=""
driver_centre() {
    driver_ask "{\"do\":\"step\",\"frames\":${2:-60}}"
    driver_ask '{"do":"scene"}'
    centre=$(jq -r --arg name "$1" \
        'first(.buttons[] | select(.label == $name) | .rect | "\((.[0] + .[2] / 2) | floor) \((.[1] + .[3] / 2) | floor)") // empty' <<<"$answer")
    [ -n "$centre" ] || fail "the driver shows no button \"$1\""
}

# Taps the point, given as "x y", in the driver, so that the next screen comes.
#   driver_tap POINT
driver_tap() {
    local x y
    read -r x y <<<"$1"
    driver_ask "{\"do\":\"pointer\",\"phase\":\"down\",\"x\":$x,\"y\":$y}"
    driver_ask "{\"do\":\"pointer\",\"phase\":\"up\",\"x\":$x,\"y\":$y}"
}

# driver_centre, then a tap there.
#   driver_tap_button LABEL [FRAMES]
driver_tap_button() {
    driver_centre "$@"
    driver_tap "$centre"
}

# Closes the driver's input and waits for it to end.
driver_stop() {
    local pid=$DRIVER_PID input=${DRIVER[1]}
    exec {input}>&-
    wait "$pid" 2>/dev/null || true
}
