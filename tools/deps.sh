#!/bin/sh
# Installs the Debian packages that are missing. Usage: tools/deps.sh run|test
set -eu

build="cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev"
test="xvfb xauth xdotool imagemagick x11-utils fonts-dejavu-core desktop-file-utils
 texlive-latex-base texlive-latex-recommended texlive-latex-extra
 texlive-fonts-recommended texlive-lang-german texlive-lang-french lmodern"

case "${1:-run}" in
    run) wanted="$build" ;;
    test) wanted="$build $test" ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=""
for pkg in $wanted; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
        || missing="$missing $pkg"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
# shellcheck disable=SC2086
$sudo apt-get install -y --no-install-recommends $missing
