#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Pictures the QML tests keep of the pages they drive, for CI to keep.
export TAMSEL_TEST_ARTEFACTS="${TAMSEL_TEST_ARTEFACTS:-$PWD/build/test-artefacts}"
jobs=$(nproc)
cd build
ctest --output-on-failure --no-tests=error -j "$jobs" "$@"
