#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Pictures the QML tests keep of the pages they drive, for CI to keep.
export TAMSEL_TEST_ARTEFACTS="${TAMSEL_TEST_ARTEFACTS:-$PWD/build/test-artefacts}"
# What a user meets first also runs on a real X server: one Xvfb for the
# whole run, which those tests find in TAMSEL_TEST_DISPLAY (without it each
# starts its own, and skips where none can start).
# shellcheck source=scripts/xvfb.sh
source ./scripts/xvfb.sh
start_test_display
jobs=$(nproc)
cd build
ctest --output-on-failure --no-tests=error -j "$jobs" "$@"
