#!/bin/sh
# Installs what is missing, builds Pagora with its tests and runs every test.
set -eu
cd "$(dirname "$0")/.."
tools/deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j"$(nproc)" </dev/null
