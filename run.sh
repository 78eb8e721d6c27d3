#!/bin/sh
# Builds Arvelo (installing what is missing) and starts it.
set -eu
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target Arvelo
exec build/Arvelo
