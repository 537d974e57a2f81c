#!/bin/sh
# End-to-end check on a real X server: starts pagora, finds its window by the
# caption, takes screenshots of every page, closes it through the File menu
# with the keyboard and checks the exit code.
# Usage: e2e_xvfb.sh <pagora binary> <folder for the screenshots>
set -eu

bin=$1
out=$2

if [ -z "${PAGORA_E2E_INNER:-}" ]; then
    PAGORA_E2E_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "FAIL: $*" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

"$bin" >"$tmp/stdout" 2>"$tmp/stderr" &
pid=$!

wid=""
for _ in $(seq 1 100); do
    wid=$(xdotool search --onlyvisible --name '^Pagora 1\.1\.1$' 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    sleep 0.2
done
[ -n "$wid" ] || fail "no window with the caption \"Pagora 1.1.1\""

xdotool windowfocus --sync "$wid"
sleep 1

# The page selector has the focus at start; Down moves to the next page.
for page in 0 1 2 3 4 5 6; do
    import -window "$wid" "$out/e2e-page-$page.png"
    xdotool key Down
    sleep 0.5
done
import -window "$wid" "$out/e2e-window.png"

xdotool key alt+f
sleep 0.5
import -window root "$out/e2e-file-menu.png"
xdotool key x

rc=""
for _ in $(seq 1 50); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && rc=0 || rc=$?
        break
    fi
    sleep 0.2
done
[ -n "$rc" ] || fail "pagora did not end after Alt+F, X"
[ "$rc" -eq 0 ] || fail "pagora ended with exit code $rc"
[ -f "$XDG_CONFIG_HOME/pagora/pagora.conf" ] || fail "closing did not write the settings"

echo "PASS: window found, closed through File > Exit, exit code 0"
