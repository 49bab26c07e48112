#!/usr/bin/env bash
# Runs every benchmark program of ./build once, as briefly as Google Benchmark
# allows: a smoke run, so that no benchmark rots unseen. No figure is judged.
# Fails when a program ends with an error status or a signal, reports no
# benchmark on its standard output, or a benchmark ends in an error.
# Arguments, if any, name the programs to run (default: all of build/bin/bench_*).
set -uo pipefail
cd "$(dirname "$0")/../build"
export QT_QPA_PLATFORM=offscreen

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  programs=(bin/bench_*)
fi

output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT

failed=()
for program in "${programs[@]}"; do
  [ -x "$program" ] || continue
  # Helpers a benchmark starts (the bare QML window) are no benchmark programs.
  readelf -d "$program" 2>/dev/null | grep -q 'libbenchmark' || continue
  start=$SECONDS
  timeout 900 "$program" --benchmark_min_time=0 >"$output" 2>"$errors"
  status=$?
  results=$(grep -c '^BM_' "$output")
  if [ "$status" -ne 0 ]; then
    problem="ended with status $status"
  elif [ "$results" -eq 0 ]; then
    problem="reported no benchmark"
  elif grep -q 'ERROR OCCURRED' "$output"; then
    problem="a benchmark ended in an error"
  else
    echo "$program: $results results in $((SECONDS - start)) s"
    continue
  fi
  echo "$program: $problem" >&2
  grep -E '^BM_|ERROR OCCURRED' "$output" >&2
  tail -n 20 "$errors" >&2
  failed+=("$program")
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Benchmark smoke run failed: ${failed[*]}" >&2
  exit 1
fi
