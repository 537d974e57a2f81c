#!/bin/sh
# Installs the build into a temporary prefix and checks that the program,
# its desktop entry and its icons land in the standard folders, where the
# desktop's program menu finds them, and that the entry is valid.
# Usage: install_check.sh <cmake> <build folder>
set -eu

cmake=$1
build=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >"$tmp/log" 2>&1 \
    || fail "cmake --install failed: $(cat "$tmp/log")"

[ -x "$prefix/bin/pagora" ] || fail "no program bin/pagora"
entry="$prefix/share/applications/pagora.desktop"
[ -f "$entry" ] || fail "no desktop entry share/applications/pagora.desktop"
png="$prefix/share/icons/hicolor/48x48/apps/pagora.png"
svg="$prefix/share/icons/hicolor/scalable/apps/pagora.svg"
[ -f "$png" ] || fail "no icon $png"
[ -f "$svg" ] || fail "no icon $svg"

# Width and height are the two big-endian numbers after the PNG signature
# and the header chunk's length and type.
size=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')
[ "$size" = "0 0 0 48 0 0 0 48" ] || fail "the PNG icon is not 48 x 48 ($size)"
grep -q '<svg ' "$svg" || fail "the scalable icon is no SVG file"

# The entry starts the installed program by name and names its icon.
grep -qx 'Exec=pagora' "$entry" || fail "the entry does not run pagora"
grep -qx 'Icon=pagora' "$entry" || fail "the entry does not name the icon pagora"
grep -qx 'Name=Pagora' "$entry" || fail "the entry is not named Pagora"
grep -qx 'Categories=Office;Publishing;' "$entry" || fail "the entry's categories are not Office and Publishing"

if ! command -v desktop-file-validate >/dev/null 2>&1; then
    echo "SKIP: desktop-file-validate is not installed (package desktop-file-utils)"
    exit 77
fi
# Warnings and hints count as failures as well.
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"

echo "PASS: installed bin/pagora, the desktop entry and its icons; the entry is valid"
