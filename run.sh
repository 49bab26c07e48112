#!/usr/bin/env bash
# Installs what is missing, builds, and starts TamselKestro against the local
# cloud and a local web page for its connectivity test, all on 127.0.0.1
# (scripts/launch.sh).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
exec ./scripts/launch.sh "$@"
