#!/usr/bin/env bash
# A real window under Xvfb takes a click and a drag from xdotool, at the places they were made: the
# probe reports drawable pixels from the bottom left, so a click in the top quarter reads high.
set -euo pipefail
probe=$1
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 800x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
log=$(mktemp)
trap 'kill $xvfb 2>/dev/null || true; rm -f "$log"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

SDL_VIDEODRIVER=x11 "$probe" > "$log" &
pid=$!
for _ in $(seq 100); do grep -q ready "$log" && break; sleep 0.1; done
window=$(xdotool search --sync --name marimbola-input-probe | head -n1)
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 0.3
xdotool mousemove --window "$window" 70 100 click 1
sleep 0.2
xdotool mousemove --window "$window" 60 300 mousedown 1
for x in 80 110 140 170 200; do xdotool mousemove --window "$window" "$x" 300; sleep 0.05; done
xdotool mouseup 1
status=0
wait $pid || status=$?
cat "$log"
[ "$status" -eq 0 ] || exit "$status"
# The window is 270x480 points at one pixel a point.
expect() {
    grep -qx "$1" "$log" || { echo "expected the line '$1'"; exit 1; }
}
expect "down 70 380"
expect "up 70 380 after 0 moves"
expect "down 60 180"
grep -qxE "up 200 180 after [1-9][0-9]* moves" "$log" || { echo "expected a drag to 200 180"; exit 1; }
