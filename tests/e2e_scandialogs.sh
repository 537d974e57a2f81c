#!/bin/sh
# End-to-end check of the two scanning dialogs on a real X server: opens the
# bibliography styles dialog and the package dialog from the main window with
# the keyboard, scans a made-up TeX tree in each, takes screenshots (the
# package dialog also in the middle of its scan), aborts a second package
# scan with the scan button and a third with Escape, accepts both dialogs
# and checks from the settings file that the main window took the lists
# over.
# Usage: e2e_scandialogs.sh <pagora binary> <folder for the screenshots>
set -eu
. "$(dirname "$0")/e2elib.sh"

# The main tree: a few styles, and enough package files that the scan runs
# for a while. The local tree holds one of each.
texmf="$tmp/texmf"
mkdir -p "$texmf/bibtex/bst/base" "$texmf/bibtex/bst/extra" "$tmp/localtexmf/bst"
touch "$texmf/bibtex/bst/base/plain.bst" "$texmf/bibtex/bst/base/alpha.bst" \
    "$texmf/bibtex/bst/base/abbrv.bst" "$texmf/bibtex/bst/extra/apalike.bst" \
    "$tmp/localtexmf/bst/mystyle.bst" "$tmp/localtexmf/mypackage.sty"
for group in $(seq -w 1 60); do
    dir="$texmf/tex/latex/group$group"
    mkdir -p "$dir"
    (cd "$dir" && seq -f "pkg${group}x%05g.sty" 1 4000 | xargs touch)
done

cat >"$XDG_CONFIG_HOME/pagora/pagora.conf" <<CONF
[pagora]
preferences\\texdir=$texmf
preferences\\localtexdir=$tmp/localtexmf
tex_options\\bib=true
tex_options\\bib_inline=0
packages\\bib_styles="old1;old2;"
packages\\pkgs="babel;"
CONF

# Takes pictures of window $1 every half second, starting from picture $2,
# until three in a row are the same, and keeps the last as $3. A scan
# repaints many times a second, so a second without change means it ended.
settle() {
    previous=$2
    same=0
    for i in $(seq 1 240); do
        sleep 0.5
        import -window "$1" "$tmp/now-$i.png"
        if compare -metric AE "$previous" "$tmp/now-$i.png" null: 2>/dev/null; then
            same=$((same + 1))
            if [ "$same" -ge 2 ]; then
                cp "$tmp/now-$i.png" "$3"
                return 0
            fi
        else
            same=0
        fi
        previous="$tmp/now-$i.png"
    done
    return 1
}

start_main_window

# Page 5, Bibliography; Tab moves from the selector over the BibTeX radio
# button and the style box to "Edit".
xdotool key Down Down Down Down Down
sleep 0.5
xdotool key Tab Tab Tab
sleep 0.3
import -window "$wid" "$out/e2e-scan-bibliography-page.png"
xdotool key space

bib=$(find_window '^Bibliography styles$') || fail "no bibliography styles dialog"
sleep 0.5
import -window "$bib" "$out/e2e-scan-styles-dialog.png"

# Name field, Add, then the check box; Space checks it. Then Remove, Sort,
# the list and Scan.
xdotool key Tab Tab space
sleep 0.3
xdotool key Tab Tab Tab Tab space
sleep 2
import -window "$bib" "$out/e2e-scan-styles-scanned.png"
# Scan keeps the focus; Tab moves on to OK.
xdotool key Tab space
wait_gone '^Bibliography styles$' || fail "the styles dialog did not close on OK"

# Back over the style box and the radio button to the selector, then
# page 6, Optional Packages; Alt+A is "Add".
xdotool windowfocus --sync "$wid"
xdotool key shift+Tab shift+Tab shift+Tab
sleep 0.3
xdotool key Down
sleep 0.5
xdotool key alt+a
pkg=$(find_window '^Insert package$') || fail "no package dialog"
sleep 0.5
import -window "$pkg" "$out/e2e-scan-package-dialog.png"

# The name field has the focus; Tab goes to the check box, which enables
# the list and Scan.
xdotool key Tab space
sleep 0.3
xdotool key Tab Tab space
sleep 0.2
import -window "$pkg" "$out/e2e-scan-package-scanning.png"
during="$out/e2e-scan-package-scanning.png"

settle "$pkg" "$during" "$out/e2e-scan-package-scanned.png" || fail "the package scan did not end"
# Taken while the scan ran, the first picture differs from the last.
if compare -metric AE "$during" "$out/e2e-scan-package-scanned.png" null: 2>/dev/null; then
    fail "the scan had ended before the first picture"
fi
# Scan again and abort: Space on the button, which reads "Abort" now.
xdotool key space
sleep 0.3
xdotool key space
import -window "$pkg" "$tmp/aborting.png"
settle "$pkg" "$tmp/aborting.png" "$out/e2e-scan-package-aborted.png" || fail "the aborted scan did not end"
# Once more, and Escape during the scan: like the button it aborts, and the
# dialog stays open.
xdotool key space
sleep 0.3
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name '^Insert package$' >/dev/null 2>&1 \
    || fail "Escape during the scan closed the package dialog"
import -window "$pkg" "$tmp/escaped.png"
settle "$pkg" "$tmp/escaped.png" "$out/e2e-scan-package-escaped.png" || fail "the scan did not end after Escape"
xdotool key Tab space
wait_gone '^Insert package$' || fail "the package dialog did not close on OK"

# Filling the available list with all the names takes a moment here.
xdotool windowfocus --sync "$wid"
sleep 3
import -window "$wid" "$out/e2e-scan-package-page.png"
exit_through_file_menu "$wid"

conf="$XDG_CONFIG_HOME/pagora/pagora.conf"
# The store writes the keys of the group as packages\bib_styles and so on.
grep -qx 'packages.bib_styles="abbrv;alpha;plain;apalike;mystyle;"' "$conf" \
    || fail "the style box did not take the scan: $(grep bib_styles "$conf" | tr '\\' /)"
# The scan aborted by Escape handed over the names found until then.
pkgs=$(grep '^packages.pkgs=' "$conf" || true)
case "$pkgs" in
    *'pkgs="pkg01x00001;pkg01x00002;'*) ;;
    *) fail "the package list did not take the scan: $(printf '%s' "$pkgs" | tr '\\' / | cut -c1-80)" ;;
esac
count=$(printf '%s' "$pkgs" | tr -cd ';' | wc -c)
[ "$count" -lt 240001 ] || fail "the abort did not stop the scan: all $count names are there"

echo "PASS: both dialogs scanned, Escape aborted the package scan after $count of 240001 names, and the main window took the lists over"
