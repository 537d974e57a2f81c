#!/bin/sh
# End-to-end check on a real X server: with stored positions far off the
# 1280 x 1024 screen, the main window and the preview come up wholly on it.
# Usage: e2e_placement.sh <pagora binary> <folder for the screenshots>
set -eu
. "$(dirname "$0")/e2elib.sh"

cat >"$XDG_CONFIG_HOME/pagora/pagora.conf" <<'CONF'
[pagora]
geometry\x_pos=5000
geometry\y_pos=3000
geometry\preview_x=-4000
geometry\preview_y=2147483647
CONF

# Fails unless the window $1 (named $2) lies wholly on the screen.
check_on_screen() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$2: ${WIDTH}x${HEIGHT} at $X,$Y"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] \
        || fail "$2 is not wholly on the screen: ${WIDTH}x${HEIGHT} at $X,$Y"
}

start_pagora
wid=$(find_window '^Pagora 1\.1\.1$') || fail "no window with the caption \"Pagora 1.1.1\""
# The window is fitted in once its layout has its final size.
sleep 1
check_on_screen "$wid" "main window"
import -window root "$out/e2e-placement-main.png"

xdotool windowfocus --sync "$wid"
xdotool key ctrl+p
preview=$(find_window '^Pagora Preview$') || fail "no window with the caption \"Pagora Preview\""
sleep 0.5
check_on_screen "$preview" "preview"
import -window root "$out/e2e-placement-preview.png"
xdotool key Escape
sleep 0.5

exit_through_file_menu "$wid"

echo "PASS: main window and preview came up on the screen"
