#!/bin/sh
# What with-display.sh starts ends with it, however it ends: killed with
# SIGKILL (as a test runner's time limit does), its display, window manager,
# panel and test program go too; ended normally, it ends them all, also a
# helper that ignores the request to end.
#
#   check-display-ends.sh WITH_DISPLAY UNTIL_CALLER_ENDS
#
# Exits with 77 (skipped) without Xvfb, xdotool, openbox or tint2.
with_display=$1
tie=$2
for tool in Xvfb xdotool openbox tint2; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing"; exit 77; }
done
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT

# Whether process $1 still runs (a zombie has ended).
runs() {
  state=$(sed -n 's/^.*) \(.\).*$/\1/p' "/proc/$1/stat" 2>/dev/null)
  [ -n "$state" ] && [ "$state" != Z ]
}
# Waits up to 30 s for every process of the list in $1 to end.
all_end() {
  tries=0
  for pid in $1; do
    while runs "$pid"; do
      [ "$tries" -ge 300 ] && return 1
      tries=$((tries + 1))
      sleep 0.1
    done
  done
}
# Starts with-display.sh with a window manager in the background, its test
# program writing "started" to $dir/started and then sleeping; sets $script
# and, once the test program runs, $children (the script's children).
start() {
  rm -f "$dir/started"
  SKERROWIN_UNTIL_CALLER_ENDS=$tie "$with_display" --window-manager \
    sh -c "echo started > '$dir/started'; exec sleep $1" >"$dir/log" 2>&1 &
  script=$!
  tries=0
  until [ -s "$dir/started" ]; do
    if [ "$tries" -ge 600 ] || ! runs "$script"; then
      echo "the display did not start"
      cat "$dir/log"
      exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
  done
  children=$(cat "/proc/$script/task/$script/children")
}
# What of the list in $1 still runs.
left() {
  for pid in $1; do runs "$pid" && tr '\0' ' ' <"/proc/$pid/cmdline" && echo; done
}

start 600
[ "$(echo "$children" | wc -w)" -eq 4 ] || { echo "not four children: $children"; exit 1; }
kill -KILL "$script"
wait "$script" 2>/dev/null
all_end "$children" || { echo "left after a SIGKILL:"; left "$children"; exit 1; }

# A panel that takes no SIGTERM: its SIGTERM blocked, as a signal noted just
# before its main loop waits is never seen.
mkdir "$dir/bin"
cat >"$dir/bin/tint2" <<EOF
#!/usr/bin/perl
use POSIX;
sigprocmask(SIG_BLOCK, POSIX::SigSet->new(SIGTERM));
exec { '$(command -v tint2)' } 'tint2';
EOF
chmod +x "$dir/bin/tint2"
PATH="$dir/bin:$PATH"
start 2
all_end "$script" || { echo "the script did not end"; left "$children"; exit 1; }
wait "$script"
status=$?
[ "$status" -eq 0 ] || { echo "the script ended with $status"; cat "$dir/log"; exit 1; }
all_end "$children" || { echo "left after the end:"; left "$children"; exit 1; }
echo "every helper ended"
