#!/usr/bin/env bash
# Starts TamselKestro against the local cloud (tools/testcloud) and a local
# web page for its connectivity test, all on 127.0.0.1, with the arguments
# given, and returns the program's exit status. The cloud's accounts and
# sessions are kept in "testcloud" beside the program's settings, and the
# simulated processor's filter slots in "simulated-processor" beside it; the
# TLS certificates are new at every start and never leave a temporary folder.
# However the program ends, both servers are stopped and that folder removed.
# The programs are taken from TAMSEL_BIN_DIR (default: build/bin).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
bin="${TAMSEL_BIN_DIR:-$repo/build/bin}"
for program in TamselKestro tamsel_testcloud tamsel_probeserver; do
  if [ ! -x "$bin/$program" ]; then
    echo "$bin/$program is missing: build first (./scripts/build.sh)." >&2
    exit 1
  fi
done
if ! command -v openssl >/dev/null 2>&1; then
  echo "openssl is missing: it makes the local cloud's certificates." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running on Qt's offscreen platform."
  export QT_QPA_PLATFORM=offscreen
fi

# Jobs get process groups of their own: a Ctrl-C reaches the launcher only,
# which hands it to the program, and the servers outlive it until stopped.
set -m
user_umask="$(umask)"
umask 077
work="$(mktemp -d "${TMPDIR:-/tmp}/tamsel-launch.XXXXXXXX")"
cloud_pid=""
probe_pid=""
program_pid=""
stop_server() {
  local pid="$1"
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  stop_server "$cloud_pid"
  stop_server "$probe_pid"
  rm -rf "$work"
}
trap cleanup EXIT
# Until the program runs, a signal ends the launcher (after the clean-up).
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# The cloud's kept state lives where the program keeps its settings, and so
# does the simulated processor's memory (unless BREL_SIM_STATE names another
# file; set empty, the processor starts afresh).
data="${XDG_DATA_HOME:-$HOME/.local/share}/TamselKestro"
state="$data/testcloud"
processor="$data/simulated-processor"
mkdir -p "$data"
mkdir -p -m 700 "$state" "$processor"
chmod 700 "$state" "$processor"
export BREL_SIM_STATE="${BREL_SIM_STATE-$processor/state.json}"

# A throwaway certificate authority and a server certificate for 127.0.0.1
# and localhost, made for this run only.
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=Tamsel local test CA" \
  -keyout "$work/ca.key" -out "$work/ca.pem" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" \
  -keyout "$work/server.key" -out "$work/server.csr" 2>/dev/null
printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' >"$work/server.ext"
openssl x509 -req -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" \
  -CAcreateserial -days 1 -extfile "$work/server.ext" -out "$work/server.pem" 2>/dev/null

# Starts a server that prints "PORT <n>" once it listens; sets started_pid
# and started_port. A server that ends first has said why on its error
# output, in one line.
start_server() {
  local name="$1" output="$work/$2.out"
  shift 2
  # Made here: the server's own redirection may come after the first read.
  : >"$output"
  "$@" >"$output" </dev/null &
  started_pid=$!
  started_port=""
  for _ in $(seq 300); do
    started_port="$(sed -n 's/^PORT \([0-9]*\)$/\1/p' "$output")"
    [ -n "$started_port" ] && return 0
    kill -0 "$started_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$started_pid" 2>/dev/null; then
    echo "$name did not report its port in 30 s." >&2
    stop_server "$started_pid"
  fi
  wait "$started_pid" 2>/dev/null || true
  exit 1
}

start_server "The local cloud" cloud "$bin/tamsel_testcloud" --cert "$work/server.pem" \
  --key "$work/server.key" --port 0 --state "$state"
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
echo "The cloud is local: $cloud, accounts kept in $state."

umask "$user_umask"
# Signals to the launcher are handed to the program, which quits on them;
# the launcher goes on waiting until it has ended.
"$bin/TamselKestro" "$@" &
program_pid=$!
trap 'kill -INT "$program_pid" 2>/dev/null || true' INT
trap 'kill -TERM "$program_pid" 2>/dev/null || true' TERM
trap 'kill -HUP "$program_pid" 2>/dev/null || true' HUP
status=0
while :; do
  status=0
  wait "$program_pid" || status=$?
  kill -0 "$program_pid" 2>/dev/null || break
done
exit "$status"
