#!/bin/sh
# Runs a test program on a private X server of 2600 x 1700 pixels (large
# enough for the program's HD images; OSTREL_XVFB_SCREEN gives another, as
# WIDTHxHEIGHTxDEPTH) with Qt's xcb platform. Xvfb picks a
# free display number itself, so parallel runs never collide. Listing the
# tests needs no display. Under LeakSanitizer, libdbus's buffer (Qt's xcb
# platform uses the session bus) is not reported.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/xvfb-lsan.supp"
for arg in "$@"; do
  case "$arg" in --gtest_list_tests) exec "$@" ;; esac
done
# The size is this server's only: a test program that brings its own server
# gets the usual one.
screen="${OSTREL_XVFB_SCREEN:-2600x1700x24}"
unset OSTREL_XVFB_SCREEN
dir=$(mktemp -d)
# Without GLX: nothing of the program draws with OpenGL, and the extension
# has the server, and Qt's xcb platform beside it, load Mesa's software
# renderer at every start (a sixth of a server's start and end).
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -extension GLX 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT INT TERM
# Ready once it has written its display number; a server that hangs is
# given up after a minute.
tries=0
while [ ! -s "$dir/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ] || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "with-xvfb: Xvfb did not start" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
status=0
DISPLAY=":$(cat "$dir/display")" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
