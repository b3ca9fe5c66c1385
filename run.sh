#!/usr/bin/env bash
# Builds the game in Release and starts it. Arguments go to the game (see README.md).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DNC_BUILD_TESTS=OFF -DNC_BUILD_BENCH=OFF > /dev/null
cmake --build build/release --target nightcrew -j "$(nproc)" > /dev/null
exec build/release/nightcrew "$@"
