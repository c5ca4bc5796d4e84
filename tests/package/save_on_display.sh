#!/usr/bin/env bash
# Run under a virtual display: the game started with a saved game opens the fishing day at once,
# without the menu.
# Usage: save_on_display.sh <program>
set -euo pipefail
program="$1"
work="$(mktemp -d)"
# A small pond: two fish, an empty catch list, the bait box, a July morning and 120 in the purse.
printf '12-7+5000_0#1\r\n30-40+90000_1#3\r\n' > "$work/Teich.sav"
printf '' > "$work/Teich.lst"
printf '0\r\n3\r\n3\r\n3\r\n3\r\n3\r\n999\r\n' > "$work/Teich.box"
printf '[1]\r\n1=2661720\r\n2=500\r\n3=1\r\n4=1\r\n5=0\r\n6=120\r\n' > "$work/Teich.dat"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
HOME="$work" XDG_DATA_HOME="$work/data" "$program" "$work/Teich.sav" >"$work/out.txt" 2>&1 &
game=$!
cleanup() {
    kill "$game" "$wm" 2>/dev/null || true
    wait "$game" "$wm" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

shown() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Sumpfquell 1.0$' 2>/dev/null); do
        xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p'
    done
}
for _ in $(seq 1 60); do
    shown | grep -q 800x600 && break
    sleep 0.5
done
sleep 1
sizes="$(shown | sort | tr '\n' ' ')"
echo "windows shown: $sizes"
[ "$sizes" = "800x600 " ] || { cat "$work/out.txt"; exit 1; }
