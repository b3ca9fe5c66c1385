#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given seconds, all at once, and fails when one
# finds a crash. Usage: tools/run-fuzz.sh [seconds] [build folder]   (defaults: 20, build/fuzz)
# Each target keeps its growing corpus in <build>/corpus/<target>/ and starts from the seeds in
# fuzz/seeds/<target>/ (the content tables, levels, skeletons and animators also from their content
# folders). Inputs reach 64 KiB, far past the 64-level nesting limit. A crash leaves its input
# in <build>/crashes/ and the target's log in <build>/logs/<target>.log.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build=${2:-build/fuzz}
mkdir -p "$build/crashes" "$build/logs"
# Leak checks and the UBSan stack traces stay on; the run ends at the first finding.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=()
names=()
for src in fuzz/*.cpp; do
  name=$(basename "$src" .cpp)
  exe="$build/fuzz_$name"
  [ -x "$exe" ] || { echo "fuzz: $exe is missing (build with -DNC_FUZZ=ON)"; exit 1; }
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds=("fuzz/seeds/$name")
  case "$name" in
    content_tables) seeds+=(content/tables) ;;
    level) seeds+=(content/levels) ;;
    skeleton) seeds+=(content/skeletons) ;;
    animator) seeds+=(content/animators) ;;
  esac
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$build/crashes/$name-" -print_final_stats=1 \
    "$corpus" "${seeds[@]}" > "$build/logs/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$name.log" | grep -o '[0-9]*$')
    echo "fuzz: $name ran ${runs:-?} inputs in ${seconds} s without a finding"
  else
    echo "fuzz: $name FAILED; see $build/logs/$name.log"
    tail -n 40 "$build/logs/$name.log"
    status=1
  fi
done
exit $status
