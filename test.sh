#!/usr/bin/env bash
# Builds everything in Debug with AddressSanitizer and UndefinedBehaviorSanitizer, then runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DNC_SANITIZE=ON
cmake --build build/debug -j "$(nproc)"
# Leaks are errors; tools/lsan.supp names only the system libraries' own.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
(cd build/debug && ctest --output-on-failure -j "$(nproc)")

# The same tree built with clang, and its fuzz targets run briefly (about 20 s each, together).
# To fuzz for longer, e.g. 10 minutes each:  tools/run-fuzz.sh 600
# (after this script, or: CXX=clang++-14 cmake -S . -B build/fuzz -DNC_FUZZ=ON && cmake --build build/fuzz)
CXX=clang++-14 cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNC_FUZZ=ON -DNC_BUILD_TESTS=ON -DNC_BUILD_BENCH=ON
cmake --build build/fuzz -j "$(nproc)"
tools/run-fuzz.sh 20 build/fuzz
