#!/bin/sh
# Runs a command on a private X server (Xvfb), with a window manager when
# one is given: under-x.sh XVFB WM|- COMMAND ARGS...
set -eu
xvfb=$1
wm=$2
shift 2
dir=$(mktemp -d)
trap 'kill $wmpid $xpid 2>/dev/null || true; rm -rf "$dir"' EXIT INT TERM
wmpid=
"$xvfb" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xpid=$!
i=0
while [ ! -s "$dir/display" ]; do
  i=$((i + 1))
  if [ $i -gt 100 ]; then echo "Xvfb did not start" >&2; exit 1; fi
  sleep 0.1
done
DISPLAY=:$(cat "$dir/display")
export DISPLAY
if [ "$wm" != "-" ]; then
  "$wm" >/dev/null 2>&1 &
  wmpid=$!
  sleep 1
fi
QT_QPA_PLATFORM=xcb "$@"
