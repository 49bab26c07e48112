#!/usr/bin/env bash
# Runs every test program once as one process, as a developer or an IDE's
# test runner does, next to the case-by-case run of ctest. State one case
# leaves behind for the next fails here and nowhere else.
# Usage: scripts/run-test-programs.sh [build folder] (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${TAMSEL_TEST_JOBS:-$(nproc)}
logs="$build/test-programs"
rm -rf "$logs"
mkdir -p "$logs"
export QT_QPA_PLATFORM=offscreen
# shellcheck source=scripts/xvfb.sh
source ./scripts/xvfb.sh
start_test_display

run_one() {
  local program=$1 logs=$2 name
  name=$(basename "$program")
  local started=$SECONDS
  # Qt Quick Test programs take no GoogleTest options.
  local options=(--gtest_brief=1)
  if [[ $name == *_qml_tests ]]; then
    options=()
  fi
  if timeout --kill-after=30 1800 "$program" "${options[@]}" >"$logs/$name.log" 2>&1; then
    echo "passed  $name ($((SECONDS - started)) s)"
  else
    echo "FAILED  $name (exit $?, $((SECONDS - started)) s): $logs/$name.log"
    return 1
  fi
}
export -f run_one

programs=$(find "$build/bin" -maxdepth 1 -type f -name '*_tests' -perm -u+x | sort)
if [ -z "$programs" ]; then
  echo "No test programs in $build/bin" >&2
  exit 1
fi
if ! xargs -P "$jobs" -I{} bash -c 'run_one "$1" "$2"' _ {} "$logs" <<<"$programs"; then
  for log in "$logs"/*.log; do
    if ! grep -q '^\[  PASSED  \]' "$log" || grep -q '^\[  FAILED  \]' "$log"; then
      echo "--- $(basename "$log" .log):" >&2
      grep -E '^\[  FAILED  \]|Failure|Segmentation|terminate called' "$log" | head -40 >&2 || true
      tail -5 "$log" >&2
    fi
  done
  exit 1
fi
