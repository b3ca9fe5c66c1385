#!/usr/bin/env bash
# Builds everything in Debug with AddressSanitizer and UndefinedBehaviorSanitizer, then runs every test.
set -euo pipefail
cd "$(dirname "$0")"
step() { echo "test.sh: $*"; }
step "checking the Debian packages"
tools/install-deps.sh
step "configuring the Debug build with sanitizers in build/debug"
mkdir -p build
cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DNC_SANITIZE=ON > build/debug.configure.log 2>&1 ||
  { cat build/debug.configure.log; exit 1; }
step "building the program, the tests and the benchmarks"
cmake --build build/debug -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
step "running the tests"
export ASAN_OPTIONS=detect_leaks=0
cd build/debug
ctest --output-on-failure -j "$(nproc)"
