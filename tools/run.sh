#!/bin/sh
# Installs what is missing, builds Pagora and starts it.
set -eu
cd "$(dirname "$0")/.."
tools/deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target pagora
exec build/pagora "$@"
