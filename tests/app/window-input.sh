#!/usr/bin/env bash
# A real window under Xvfb takes a click and a drag from xdotool.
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
xdotool mousemove --window "$window" 135 240 click 1
sleep 0.2
xdotool mousemove --window "$window" 60 300 mousedown 1
for x in 80 110 140 170 200; do xdotool mousemove --window "$window" "$x" 300; sleep 0.05; done
xdotool mouseup 1
status=0
wait $pid || status=$?
cat "$log"
exit $status
