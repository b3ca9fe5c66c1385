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
# Leaks are errors; tools/lsan.supp names only the system libraries' own.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
(cd build/debug && ctest --output-on-failure -j "$(nproc)")

# The same tree built with clang, and its fuzz targets run briefly (about 20 s each, together).
# To fuzz for longer, e.g. 10 minutes each:  tools/run-fuzz.sh 600
# (after this script, or: CXX=clang++-14 cmake -S . -B build/fuzz -DNC_FUZZ=ON && cmake --build build/fuzz)
step "configuring the clang build with the fuzz targets in build/fuzz"
CXX=clang++-14 cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNC_FUZZ=ON -DNC_BUILD_TESTS=ON \
  -DNC_BUILD_BENCH=ON > build/fuzz.configure.log 2>&1 || { cat build/fuzz.configure.log; exit 1; }
step "building with clang"
cmake --build build/fuzz -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
step "fuzzing each decoder briefly"
tools/run-fuzz.sh 20 build/fuzz
