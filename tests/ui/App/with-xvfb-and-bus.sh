#!/bin/sh
# Runs a test program on a private X server (with-xvfb.sh) and a private
# session bus (dbus-run-session), so what the program asks of the desktop's
# services stays within the test. Listing the tests needs neither.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
for arg in "$@"; do
  case "$arg" in --gtest_list_tests) exec "$@" ;; esac
done
exec "$here/with-xvfb.sh" dbus-run-session -- "$@"
