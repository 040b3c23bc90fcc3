#!/usr/bin/env bash
# The real game on a real X server, without a sound device, driven by real pointer and key events.
set -euo pipefail
build=$1
[[ ${2-} == inside ]] || exec xvfb-run -a -s "-screen 0 800x600x24" bash "$0" "$build" inside

scratch=$(mktemp -d)
cd "$scratch"
XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "$build/vorrand" 2>log &
game=$!
trap 'kill $game 2>/dev/null || true; cat log; rm -rf "$scratch"' EXIT

screen() { xwd -root -silent | tail -c $((800 * 600 * 4)) | md5sum; }
# Stage units; the screen has another shape than the stage, and must be filled all the same.
point() { xdotool mousemove $(($1 * 800 / 1200)) $(($2 * 600 / 675)) "${@:3}"; }
eventually() {
    for _ in $(seq 300); do
        if eval "$1"; then return; fi
        sleep 0.2
    done
    echo "never happened: $1"
    exit 1
}
still() {
    shown=$(screen)
    sleep 0.7
    [[ $(screen) == "$shown" ]]
}
# Taps, moves the pointer out of the way, and expects another picture.
tap() {
    eventually still
    point "$1" "$2" click 1
    point 5 5
    eventually '[[ $(screen) != "$shown" ]]'
}

point 5 5
eventually 'grep -q "playing on in silence" log' # The title page has tried to start the music.
tap 314 376                                      # Play
tap 843 302                                      # level 2
tap 372 470                                      # the bedside drawer
overview=$shown
tap 62 612 # back
eventually '[[ $(screen) == "$overview" ]]'

xdotool key Escape
eventually '[[ $(screen) != "$overview" ]]'
point 478 373 click 1 # Yes
eventually '! kill -0 $game 2>/dev/null'
wait $game
