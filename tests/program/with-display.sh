#!/bin/sh
# Runs a test program on a virtual X display of its own when Xvfb and xdotool
# are installed (scripts/install-deps.sh installs them); otherwise runs it
# without a display, and the tests that need one skip themselves.
#
# Not xvfb-run -a: it picks the number of a server that may still be shutting
# down after the test before, and that server's exit can then take the new
# one's socket away ("could not connect to display"). Here Xvfb picks a free
# number itself (-displayfd) and the script waits for it to end.
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
  exec "$@"
fi

dir=$(mktemp -d) || exit 1
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$dir/number" 2>"$dir/log" &
server=$!
stop() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap 'stop; exit 1' INT TERM

# The number is written once the server accepts connections.
tries=0
until grep -q . "$dir/number" 2>/dev/null; do
  if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 300 ]; then
    echo "with-display.sh: Xvfb did not start" >&2
    cat "$dir/log" >&2
    stop
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.1
done

DISPLAY=":$(head -n 1 "$dir/number")" "$@"
status=$?
stop
exit "$status"
