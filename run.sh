#!/usr/bin/env bash
# Installs what is missing, builds, and starts TamselKestro against the local
# cloud (tools/testcloud) and a local web page for its connectivity test, all
# on 127.0.0.1. Both servers stop when the program ends.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running on Qt's offscreen platform."
  export QT_QPA_PLATFORM=offscreen
fi

bin="$PWD/build/bin"
work="$(mktemp -d)"
cloud_pid=""
probe_pid=""
cleanup() {
  [ -n "$cloud_pid" ] && kill "$cloud_pid" 2>/dev/null && wait "$cloud_pid" 2>/dev/null
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null && wait "$probe_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A throwaway certificate authority and a server certificate for 127.0.0.1,
# made for this run only.
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=Tamsel local test CA" \
  -keyout "$work/ca.key" -out "$work/ca.pem" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" \
  -keyout "$work/server.key" -out "$work/server.csr" 2>/dev/null
printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' >"$work/server.ext"
openssl x509 -req -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" \
  -CAcreateserial -days 1 -extfile "$work/server.ext" -out "$work/server.pem" 2>/dev/null
chmod 600 "$work"/*.key

# Starts a server that prints "PORT <n>" once it listens; sets started_pid
# and started_port.
start_server() {
  local name="$1" output="$work/$2.out"
  shift 2
  "$@" >"$output" &
  started_pid=$!
  started_port=""
  for _ in $(seq 200); do
    started_port="$(sed -n 's/^PORT \([0-9]*\)$/\1/p' "$output")"
    [ -n "$started_port" ] && return 0
    kill -0 "$started_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "$name did not start" >&2
  exit 1
}

start_server "The local cloud" cloud "$bin/tamsel_testcloud" --cert "$work/server.pem" \
  --key "$work/server.key" --port 0
cloud_pid=$started_pid
cloud="127.0.0.1:$started_port"
start_server "The probe server" probe "$bin/tamsel_probeserver" --port 0
probe_pid=$started_pid

export TAMSEL_ZAZADIV_AUTH_TEST_SERVER="$cloud"
export TAMSEL_ZAZADIV_CALC_TEST_SERVER="$cloud"
export TAMSEL_ZAZADIV_BLOB_TEST_SERVER="$cloud"
export TAMSEL_ZAZADIV_LOG_TEST_SERVER="$cloud"
TAMSEL_CA_OVERRIDE="$(cat "$work/ca.pem")"
export TAMSEL_CA_OVERRIDE
export TAMSEL_ZAZADIVIVITY_PROBES="http://127.0.0.1:$started_port/"

status=0
"$bin/TamselKestro" "$@" || status=$?
exit "$status"
