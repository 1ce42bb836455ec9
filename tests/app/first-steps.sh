#!/usr/bin/env bash
# A new player's first steps in a real window under Xvfb: the game loads, the guide's OK is clicked,
# a click on the play area starts the tutorial song, and a few seconds of dragging steer it. The run
# must have started, with the program still up and nothing reported as an error.
#   first-steps.sh MARIMBOLA
set -euo pipefail
if [ -z "${FIRST_STEPS_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 600x1000x24 -nolisten tcp" env FIRST_STEPS_DISPLAY=1 "$0" "$@"
fi
program=$1
data=$(mktemp -d)
out=$(mktemp)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$data" "$out"
}
trap cleanup EXIT
events=$data/events.jsonl
fail() {
    echo "$1"
    echo "--- output"; tail -n 20 "$out"
    echo "--- events"; grep -o '"event":"[^"]*"' "$events" 2>/dev/null | uniq -c || true
    exit 1
}
seen() { grep -q "$1" "$events" 2>/dev/null; }
wait_for() {  # PATTERN SECONDS
    for _ in $(seq $(($2 * 10))); do seen "$1" && return 0; sleep 0.1; done
    fail "no $1 within $2 s"
}

SDL_VIDEODRIVER=x11 "$program" --data-dir "$data" --size 540x960 >"$out" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^Marimbola$' | head -n1) || fail "no window"
xdotool windowactivate --sync "$window" 2>/dev/null || true
# The level's load face reports when it goes; the guide then takes a moment to come in.
wait_for '"event":"Loading","properties":{[^}]*"Ctype":"LevelIn"' 30
sleep 4

# Points inside the 540x960 window: the guide's OK, then the play area below the title.
xdotool mousemove --window "$window" 270 615 click 1
sleep 0.8
seen '"event":"Level_Start"' && fail "the OK on the guide started the run"
xdotool mousemove --window "$window" 270 600 click 1
wait_for '"event":"Level_Start"' 5
grep -q '"event":"Level_Start","properties":{"Name":"first_hops"' "$events" || fail "the run is not the tutorial song"

# Steering: the pointer held down and swept from side to side.
xdotool mousemove --window "$window" 270 700 mousedown 1
for x in 270 300 330 300 270 240 210 240 270 300 330 300 270 240 210 240 270 300 330 300 270 240 210 240 270 \
         300 330 300 270 240 210 240 270 300 330 300 270 240 210 240; do
    xdotool mousemove --window "$window" "$x" 700
    sleep 0.1
done
xdotool mouseup 1

kill -0 "$pid" 2>/dev/null || fail "the program ended while playing"
if grep -q ' error ' "$out" "$data/marimbola.log"; then fail "an error was reported"; fi
echo "first steps: $(grep -o '"event":"Level_[A-Za-z]*"' "$events" | tr '\n' ' ')"
