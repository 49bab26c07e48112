# Sourced: start_test_display starts an Xvfb of the run's own (1600 x 1000)
# and exports its name as TAMSEL_TEST_DISPLAY; it stops when the shell ends.
# Where Xvfb cannot start, the variable stays unset and says why once.
start_test_display() {
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing: the tests on a real display start their own or skip." >&2
    return 0
  fi
  local fifo number
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/tamsel-xvfb.XXXXXXXX")
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  TAMSEL_XVFB_PID=$!
  number=""
  read -r -t 30 number <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$number" ]; then
    kill "$TAMSEL_XVFB_PID" 2>/dev/null || true
    echo "Xvfb did not start: the tests on a real display start their own or skip." >&2
    return 0
  fi
  export TAMSEL_TEST_DISPLAY=":$number"
  trap 'kill "$TAMSEL_XVFB_PID" 2>/dev/null || true' EXIT
  echo "Tests on a real display use Xvfb $TAMSEL_TEST_DISPLAY."
}
