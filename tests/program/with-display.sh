#!/bin/sh
# Runs a test program on a virtual X display of its own when Xvfb and xdotool
# are installed (scripts/install-deps.sh installs them); otherwise runs it
# without a display, and the tests that need one skip themselves.
#
#   with-display.sh [--screen WIDTHxHEIGHT] [--window-manager] PROGRAM ARGS...
#
# --screen sets the display's size (1280x800 unless given).
# --window-manager runs openbox on the display, with a tint2 panel at its
# bottom edge, so that windows get frames and the work area is smaller than
# the screen. The test program then finds SKERROWIN_TEST_WINDOW_MANAGER set;
# without openbox and tint2 it runs without a display, and skips.
#
# Not xvfb-run -a: it picks the number of a server that may still be shutting
# down after the test before, and that server's exit can then take the new
# one's socket away ("could not connect to display"). Here Xvfb picks a free
# number itself (-displayfd) and the script waits for it to end.
#
# -noreset: without it the server resets whenever its last client leaves, and
# the readiness polls below are such clients; openbox, tint2 or the program
# connecting while it resets would fail at random.
#
# The display, its window manager, its panel and the test program end with
# this script, however it ends: each runs through the program that
# SKERROWIN_UNTIL_CALLER_ENDS names (tests/program/UntilCallerEnds.cpp),
# which kills it when this script goes, a test runner's SIGKILL at its time
# limit included. Ended normally, each is asked to end, then made to.
screen=1280x800
manager=
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --window-manager) manager=yes; shift ;;
    *) break ;;
  esac
done

if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
  exec "$@"
fi
if [ -n "$manager" ] && { ! command -v openbox >/dev/null 2>&1 || ! command -v tint2 >/dev/null 2>&1; }; then
  exec "$@"
fi

# ${tie:+"$tie"} ${tie:+"$$"} before a command ties it to this script. Not a
# function: a simple command run with & is this script's own child, as the
# tie asks; a function would run in a subshell between them.
tie=${SKERROWIN_UNTIL_CALLER_ENDS:-}

# Whether the child process $1 still runs: one that has ended stays a zombie
# until it is waited for, and kill -0 still finds it.
runs() {
  state=$(sed -n 's/^.*) \(.\).*$/\1/p' "/proc/$1/stat" 2>/dev/null)
  [ -n "$state" ] && [ "$state" != Z ]
}

# Ends the child process $1: asked with SIGTERM, then, 5 s later, SIGKILL. A
# helper may miss the request and wait for ever: tint2 notes a signal for
# its main loop, and one that comes just before that loop waits for the
# next event is left unseen.
end() {
  kill "$1" 2>/dev/null
  tries=0
  while runs "$1" && [ "$tries" -lt 50 ]; do
    tries=$((tries + 1))
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

dir=$(mktemp -d) || exit 1
${tie:+"$tie"} ${tie:+"$$"} Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$dir/number" 2>"$dir/log" &
server=$!
helpers=
stop() {
  for pid in $helpers $server; do end "$pid"; done
  rm -rf "$dir"
}
trap 'stop; exit 1' INT TERM

# Waits up to 30 s for the command to succeed.
await() {
  tries=0
  until "$@" >/dev/null 2>&1; do
    if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 300 ]; then return 1; fi
    tries=$((tries + 1))
    sleep 0.1
  done
}
fail() {
  echo "with-display.sh: $1" >&2
  cat "$dir/log" >&2
  stop
  exit 1
}

# The number is written once the server accepts connections.
await grep -q . "$dir/number" || fail "Xvfb did not start"
DISPLAY=":$(head -n 1 "$dir/number")"
export DISPLAY

if [ -n "$manager" ]; then
  # Their own settings folder: nothing of the user's changes them.
  mkdir -p "$dir/config"
  XDG_CONFIG_HOME="$dir/config" ${tie:+"$tie"} ${tie:+"$$"} openbox >>"$dir/log" 2>&1 &
  helpers="$!"
  # xprop exits with 0 when the property is missing too ("not found."): the
  # window manager is up once the property names its check window.
  await sh -c "xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q 'window id # 0x'" ||
    fail "openbox did not start"
  XDG_CONFIG_HOME="$dir/config" ${tie:+"$tie"} ${tie:+"$$"} tint2 >>"$dir/log" 2>&1 &
  helpers="$! $helpers"
  # The panel is up once the work area leaves it out.
  height=${screen#*x}
  await sh -c "xprop -root _NET_WORKAREA | grep -Eq '= [0-9]+, [0-9]+, [0-9]+, [0-9]+' &&
    ! xprop -root _NET_WORKAREA | grep -Eq '= [0-9]+, [0-9]+, [0-9]+, $height(,|\$)'" ||
    fail "tint2 did not start"
  SKERROWIN_TEST_WINDOW_MANAGER=openbox
  export SKERROWIN_TEST_WINDOW_MANAGER
fi

${tie:+"$tie"} ${tie:+"$$"} "$@"
status=$?
stop
exit "$status"
