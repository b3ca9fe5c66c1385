#!/usr/bin/env bash
# Builds everything in Debug with AddressSanitizer and UndefinedBehaviorSanitizer, then runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DNC_SANITIZE=ON
cmake --build build/debug -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=0
cd build/debug
ctest --output-on-failure -j "$(nproc)"
