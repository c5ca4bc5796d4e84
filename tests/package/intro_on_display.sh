#!/usr/bin/env bash
# Run under a virtual display: starts the game with a window manager, finds the intro and compares
# its picture with the intro picture on disk (and, to show the comparison can fail, with another).
# With "quiet" the game must print nothing (no sound server here, and it must not complain); with
# "sound" the intro's music must reach the sound server as a stream.
# Usage: intro_on_display.sh <program> <pic folder> quiet|sound
set -euo pipefail
program="$1"
pic="$2"
mode="$3"
work="$(mktemp -d)"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
# A fresh home: an installed game must not need anything of the player's.
HOME="$work" XDG_DATA_HOME="$work/data" "$program" >"$work/out.txt" 2>&1 &
game=$!
cleanup() {
    kill "$game" "$wm" 2>/dev/null || true
    wait "$game" "$wm" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

window=""
for _ in $(seq 1 60); do
    window="$(xdotool search --onlyvisible --name '^Sumpfquell 1.0$' 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && [ "$(xdotool getwindowgeometry "$window" | grep -c '402x302')" = 1 ] && break
    window=""
    sleep 0.5
done
[ -n "$window" ] || { echo "no intro window appeared"; cat "$work/out.txt"; exit 1; }
sleep 1
import -window "$window" "$work/intro.png"
convert "$work/intro.png" -crop 260x280+10+10 +repage "$work/shown.png"
convert "$pic/intro.bmp" -resize '260x280!' "$work/expected.png"
convert "$pic/intro1.bmp" -resize '260x280!' "$work/other.png"
same="$( (compare -metric RMSE "$work/shown.png" "$work/expected.png" null: 2>&1 || true) | sed 's/.*(\(.*\))/\1/')"
other="$( (compare -metric RMSE "$work/shown.png" "$work/other.png" null: 2>&1 || true) | sed 's/.*(\(.*\))/\1/')"
echo "intro picture: difference to intro.bmp $same, to intro1.bmp $other"
[ -n "${SUMPFQUELL_SHOTS:-}" ] && cp "$work/intro.png" "$SUMPFQUELL_SHOTS/installed-intro.png"
awk -v s="$same" -v o="$other" 'BEGIN { exit !(s < 0.05 && o > 0.1) }' || { echo "not the intro picture"; exit 1; }
if [ "$mode" = sound ]; then
    streams=0
    for _ in $(seq 1 20); do
        streams="$(pactl list short sink-inputs | wc -l)"
        [ "$streams" -gt 0 ] && break
        sleep 0.25
    done
    echo "streams at the sound server: $streams"
    [ "$streams" -gt 0 ] || { echo "the music did not reach the sound server"; exit 1; }
fi
if [ -s "$work/out.txt" ]; then
    echo "the game printed:"
    cat "$work/out.txt"
    [ "$mode" != quiet ] || exit 1
fi
