#!/bin/sh
# End-to-end check of the Templates menu on a real X server, with the
# keyboard only: types a title, saves the options as a template through the
# menu, looks at the menu and the template manager, quits; starts again,
# applies the template from the menu and saves the document, which must
# carry the title again (the title itself is not kept between runs).
# Usage: e2e_templates.sh <pagora binary> <folder for the screenshots>
set -eu
. "$(dirname "$0")/e2elib.sh"

conf="$XDG_CONFIG_HOME/pagora/pagora.conf"

# First run. The page selector has the focus: Down raises "Title and
# Author", Tab goes to the title field.
start_main_window
xdotool key Down
sleep 0.5
xdotool key Tab
xdotool type --delay 50 'Keyboard Title'

# Templates > Save Template (the first item), then the name.
xdotool key alt+t
sleep 0.5
xdotool key Return
dialog=$(find_window '^New Template$') || fail "Save Template did not ask for a name"
xdotool windowfocus --sync "$dialog"
xdotool type --delay 50 'By keyboard'
xdotool key Return
wait_gone '^New Template$' || fail "the name dialog did not close"
# Without a window manager the focus does not go back by itself.
xdotool windowfocus --sync "$wid"
sleep 0.5

xdotool key alt+t
sleep 0.7
import -window root "$out/e2e-templates-menu.png"
xdotool key Escape
sleep 0.5

# Templates > Manage Templates (the second item); Alt+C is its Cancel.
xdotool key alt+t
sleep 0.5
xdotool key Down Return
manager=$(find_window '^Manage Templates$') || fail "Manage Templates did not open the manager"
xdotool windowfocus --sync "$manager"
sleep 0.7
import -window "$manager" "$out/e2e-templates-manager.png"
xdotool key alt+c
wait_gone '^Manage Templates$' || fail "Alt+C did not close the manager"
xdotool windowfocus --sync "$wid"
sleep 0.5

exit_through_file_menu "$wid"
grep -q 'template_names=/By keyboard' "$conf" || fail "the template was not kept: $(cat "$conf")"

# Second run: the title is empty again until the template is applied, the
# template being the item after the two fixed ones and the separator.
start_main_window
xdotool key alt+t
sleep 0.5
xdotool key Down Down Return
sleep 0.5

# File > Save As, the name typed into the file dialog.
xdotool key alt+f
sleep 0.5
xdotool key a
sleep 1.5
xdotool type --delay 30 "$tmp/applied.tex"
xdotool key Return
for _ in $(seq 1 50); do
    [ -s "$tmp/applied.tex" ] && break
    sleep 0.2
done
[ -s "$tmp/applied.tex" ] || fail "the document was not saved"
grep -q '^\\title{Keyboard Title}$' "$tmp/applied.tex" \
    || fail "the applied template did not bring the title back: $(cat "$tmp/applied.tex")"

xdotool windowfocus --sync "$wid"
sleep 0.5
exit_through_file_menu "$wid"

echo "PASS: template saved through the menu, kept, applied after a restart"
