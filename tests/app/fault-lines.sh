#!/usr/bin/env bash
# The window program's faults are one line each, with the exit codes a launcher can tell apart:
# 1 when there is nothing to show a window on, 2 for a bad command line.
set -uo pipefail
program=$1
data=$(mktemp -d)
out=$(mktemp)
trap 'rm -rf "$data" "$out"' EXIT
failed=0

check() {  # what, wanted exit code, wanted line prefix, command...
    local what=$1 want=$2 prefix=$3
    shift 3
    local status=0
    "$@" >"$out" 2>&1 </dev/null || status=$?
    local lines
    lines=$(wc -l <"$out")
    if [ "$status" -ne "$want" ] || [ "$lines" -ne 1 ] || [ "$(head -c ${#prefix} "$out")" != "$prefix" ]; then
        echo "$what: exit $status (want $want), $lines lines (want 1 starting '$prefix'):"
        cat "$out"
        failed=1
    else
        echo "$what: $(cat "$out")"
    fi
}

check "no display" 1 "marimbola: no display" env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY= "$program" --data-dir "$data"
check "bad size" 2 "marimbola: --size" "$program" --data-dir "$data" --size 12x
check "too small" 2 "marimbola: --size" "$program" --data-dir "$data" --size 10x10
exit $failed
