# Shared by the end-to-end scripts, which source it with their own
# arguments: <pagora binary> <folder for the screenshots>. It runs the
# script again on an X server of its own (1280 x 1024), gives pagora a
# fresh settings folder and provides the helpers below.

bin=$1
out=$2

if [ -z "${PAGORA_E2E_INNER:-}" ]; then
    PAGORA_E2E_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# The windows must appear on this X server, also where the environment asks
# Qt for the offscreen platform, as it does for the other tests.
export QT_QPA_PLATFORM=xcb

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_CONFIG_HOME/pagora"
mkdir -m 700 "$XDG_RUNTIME_DIR"

pid=""

fail() {
    echo "FAIL: $*" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    exit 1
}

start_pagora() {
    "$bin" >"$tmp/stdout" 2>"$tmp/stderr" &
    pid=$!
}

# Waits for a visible window whose caption matches $1; prints its id.
find_window() {
    for _ in $(seq 1 100); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# Waits until no visible window has a caption matching $1. Closing a
# dialog that hands a long list to the main window can take a while.
wait_gone() {
    for _ in $(seq 1 300); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}

# Starts pagora and waits for its main window; leaves the window's id in
# $wid, the window focused and laid out.
start_main_window() {
    start_pagora
    wid=$(find_window '^Pagora 1\.1\.1$') || fail "no window with the caption \"Pagora 1.1.1\""
    xdotool windowfocus --sync "$wid"
    sleep 1
}

# Closes the main window $1 through File > Exit with the keyboard and fails
# unless pagora then ends with exit code 0.
exit_through_file_menu() {
    xdotool windowfocus --sync "$1"
    xdotool key alt+f
    sleep 0.5
    [ -z "${2:-}" ] || import -window root "$2"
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
}
