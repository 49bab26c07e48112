#!/usr/bin/env bash
# Installs what is missing, builds, and starts TamselKestro.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running on Qt's offscreen platform."
  export QT_QPA_PLATFORM=offscreen
fi
exec ./build/bin/TamselKestro "$@"
