#!/usr/bin/env bash
# Starts the real program. Usage: window_test.sh no-display|window PROGRAM; the second needs an X server.
set -euo pipefail

program=$2
folder=$(mktemp -d)
game= second=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; [[ -z $second ]] || kill -KILL "$second" 2>/dev/null; rm -rf "$folder"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$folder ALSOFT_DRIVERS=null
# The display's drivers keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0
echo '{"time_server": {"host": ""}}' >"$folder/settings.json"

fail() {
    echo "$1"
    cat "$folder/log"
    exit 1
}

# Runs a check until it holds, for twenty seconds at most.
eventually() {
    for _ in {1..100}; do
        "$@" && return
        sleep 0.2
    done
    return 1
}

# A window that was never drawn in, or only cleared, has next to no different pixels.
shows_a_picture() {
    (($(xwd -silent -id "$window" | od -An -v -tx4 -w4 | sort -u | wc -l) > 200))
}

is_asleep() {
    local before
    before=$(grep ctxt_switches "/proc/$game/status")
    sleep 0.3
    [[ $before == "$(grep ctxt_switches "/proc/$game/status")" ]]
}

is_awake() { ! is_asleep; }

if [[ $1 == no-display ]]; then
    status=0
    env -u DISPLAY SDL_KMSDRM_DEVICE_INDEX=99 timeout 20 "$program" --data-dir "$folder" 2>"$folder/log" || status=$?
    ((status == 1)) || fail "The exit status is $status"
    grep -q "no display" "$folder/log" || fail "The message doesn't say what is wrong"
    exit 0
fi

"$program" --data-dir "$folder" 2>"$folder/log" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Snackvolt$') || fail "No window opened"
# In the game's own shape, so that the surround can't stand in for the picture.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 270 480
eventually shows_a_picture || fail "The window stays blank"

xdotool windowunmap --sync "$window"
eventually is_asleep || fail "The game runs on while it is minimised"
xdotool windowmap --sync "$window"
eventually is_awake || fail "The game doesn't wake when it is restored"

# A second copy on the same save says why it can't start in a box of the desktop's, and leaves when it is closed.
windows() { xdotool search --onlyvisible --class '.*' | sort; }
before=$(windows)
"$program" --data-dir "$folder" 2>"$folder/second" &
second=$!
box=
has_box() {
    box=$(comm -13 <(echo "$before") <(windows) | head -1)
    [[ -n $box ]]
}
eventually has_box || fail "A second copy shows no message"
kill -0 "$second" || fail "A second copy leaves before its message is read"
# By its one button, which sits in the middle of its foot, or by the key that presses it.
closes_box() {
    local WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$box" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
    xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT - 16)) click 1 >/dev/null 2>&1 || true
    xdotool windowfocus "$box" key Return >/dev/null 2>&1 || true
    sleep 0.2
    ! kill -0 "$second" 2>/dev/null
}
eventually closes_box || fail "The message box doesn't close"
status=0
wait "$second" || status=$?
second=
((status == 1)) || fail "A refused second copy exits with $status"
grep -q "another copy of the game is using this data folder" "$folder/second" || fail "The refusal isn't logged"

kill -TERM "$game"
wait "$game" || fail "The game didn't close cleanly"
game=
