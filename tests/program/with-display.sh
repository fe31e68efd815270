#!/bin/sh
# Runs a test program on a virtual X display of its own when xvfb-run and
# xdotool are installed (scripts/install-deps.sh installs them); otherwise
# runs it without a display, and the tests that need one skip themselves.
if command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$@"
fi
exec "$@"
