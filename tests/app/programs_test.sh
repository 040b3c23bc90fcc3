#!/usr/bin/env bash
# The programs as a user meets them: their arguments, their answers, their errors, and installed.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# expect STATUS PATTERN COMMAND...
expect() {
    local status=0 output
    output=$("${@:3}" 2>&1) || status=$?
    [[ $status == "$1" && $output =~ $2 ]] && return
    printf '%s\nended with %s, not %s, or did not print %s:\n%s\n' "${*:3}" "$status" "$1" "$2" "$output"
    exit 1
}
playtest() { tr ';' '\n' <<<"$1" | "$build/playtest" "${@:2}" 2>/dev/null | tr '\n' ';'; }

expect 0 '--windowed' "$build/vorrand" --help
expect 2 'unknown option' "$build/vorrand" --sideways

expect 0 '^ok - -;ok;ok addlevel bg1;ok;ok addlevel zoom3;$' playtest 'where;level 2;where;tap hit2;where'
expect 0 'draw1sol.g2 1 410 240 124 200;.*ok;ok;ok;ok [A-Za-z0-9_.]*g2 2 410 240 124 200;$' \
    playtest 'level 2;tap 372 470;tap a2;wait 100;list;press draw1sol.g2;release 5 5;find g2'
expect 1 '^ok;error [^;]*draw1;error [^;]*;error [^;]*;ok addlevel bg1;$' \
    playtest 'level 2;tap draw1;find thing2;set open3;where'
expect 0 '^(ok;){4}$' playtest 'level 2;key back;wait 10;shot one.png' --size 320x200
expect 0 '^(ok;){4}$' playtest 'level 2;key back;wait 10;shot two.png' --size 320x200
cmp one.png two.png

cmake --install "$build" --prefix installed >/dev/null
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" "$@"; }
expect 1 'vorrand: there is no display' without_display installed/bin/vorrand
echo '<clips><clip/></clips>' >installed/share/vorrand/assets/common/broken.xml
expect 1 "^vorrand: [^ ]*/common/broken.xml:1: <clip> needs 'class'\$" installed/bin/vorrand
rm -r installed/share
expect 1 '^vorrand: [^ ]*/assets: No such file or directory$' installed/bin/vorrand
