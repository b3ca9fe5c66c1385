#!/usr/bin/env bash
# Builds the game in Release and starts it. Arguments go to the game (see README.md).
# It runs in the caller's folder: relative paths given to the game are read from there, and the
# game writes nothing into the repository (the build goes to build/release inside it).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$repo/build/release"
# Progress goes to stderr, so the game's own output (--help, --check-content) stays clean on stdout.
step() { echo "run.sh: $*" >&2; }

step "checking the Debian packages"
"$repo/tools/install-deps.sh" >&2
if [ ! -f "$build/CMakeCache.txt" ]; then
  step "configuring the Release build in $build"
  mkdir -p "$repo/build"
  cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNC_BUILD_TESTS=OFF -DNC_BUILD_BENCH=OFF > "$build.configure.log" 2>&1 ||
    { cat "$build.configure.log" >&2; exit 1; }
fi
step "building nightcrew"
# The compiler's progress, without the "Built target" lines of parts already up to date.
cmake --build "$build" --target nightcrew -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" 2>&1 | sed -u '/ Built target /d' >&2
step "starting: nightcrew $*"
exec "$build/nightcrew" "$@"
