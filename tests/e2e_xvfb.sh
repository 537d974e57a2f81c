#!/bin/sh
# End-to-end check on a real X server: starts pagora, finds its window by the
# caption, takes screenshots of every page, closes it through the File menu
# with the keyboard and checks the exit code.
# Usage: e2e_xvfb.sh <pagora binary> <folder for the screenshots>
set -eu
. "$(dirname "$0")/e2elib.sh"

start_main_window

# The page selector has the focus at start; Down moves to the next page.
for page in 0 1 2 3 4 5 6; do
    import -window "$wid" "$out/e2e-page-$page.png"
    xdotool key Down
    sleep 0.5
done
import -window "$wid" "$out/e2e-window.png"

exit_through_file_menu "$wid" "$out/e2e-file-menu.png"
[ -f "$XDG_CONFIG_HOME/pagora/pagora.conf" ] || fail "closing did not write the settings"

echo "PASS: window found, closed through File > Exit, exit code 0"
