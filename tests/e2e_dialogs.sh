#!/bin/sh
# End-to-end check on a real X server: runs the dialog test on the X
# platform, which opens every option dialog from its button in the main
# window and takes a screenshot of each with import.
# Usage: e2e_dialogs.sh <pagora binary> <build folder, also for the screenshots>
set -eu

out=$2
test_binary="$out/tests/tst_dialogscreens"

if [ -z "${PAGORA_E2E_INNER:-}" ]; then
    PAGORA_E2E_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

[ -x "$test_binary" ] || { echo "FAIL: $test_binary is not built" >&2; exit 1; }

shots="headings-oneside headings-twoside headings-restore markup titles-front titles-extra titles-back"
for shot in $shots; do
    rm -f "$out/e2e-dialog-$shot.png"
done

QT_QPA_PLATFORM=xcb PAGORA_SCREENSHOTS="$out" "$test_binary"

for shot in $shots; do
    [ -s "$out/e2e-dialog-$shot.png" ] || { echo "FAIL: no screenshot $shot" >&2; exit 1; }
done
echo "PASS: every dialog opened from the main window on X, screenshots in $out"
