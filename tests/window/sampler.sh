#!/usr/bin/env bash
# Works the sampler in a real window with real mouse and key events, then asks the game to quit as a desktop does and
# requires a clean exit: under the sanitizers that is where the window's process is checked for leaks. Needs a display;
# takes the game's path.
set -euo pipefail
profile=$(mktemp -d)
# The window opens at the size that the clicks below are for. A resize would reach the layout only on a later frame,
# which a loaded machine may not have drawn by the first click, so that the click would miss.
printf '[window]\nwidth = 640\nheight = 360\n' >"$profile/settings.ini"
"$1" --data "$profile" --scene Sampler 2>"$profile/log" &
game=$!
trap '[ -z "$game" ] || kill $game 2>/dev/null; wait; cat "$profile/log"; rm -rf "$profile"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Radezir Rizu Dovu$' | head -n 1)
xdotool windowmove "$window" 0 0 windowfocus "$window"
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Events wait in the game's queue, which it takes in on the frame after its first.
click 450 86 && sleep 0.5
xdotool type Dewii && xdotool key BackSpace Return
click 385 222
click 550 288
for _ in $(seq 120); do
    if grep -q 'Selamat, Dewi!' "$profile/log"; then
        kill -TERM $game
        status=0
        wait $game || status=$?
        game=
        exit $status
    fi
    sleep 0.5
done
exit 1
