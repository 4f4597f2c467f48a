#!/usr/bin/env bash
# Runs a window test program on a virtual display of its own, so that window tests can run side by
# side: a window going full screen or taking the pointer and the focus lands on nobody else's
# screen. Listing the tests needs no display.
set -uo pipefail

for arg in "$@"; do
  if [ "$arg" = "--gtest_list_tests" ]; then
    exec "$@"
  fi
done

number_file=$(mktemp)
trap 'rm -f "$number_file"' EXIT
# The server picks a free display number itself and writes it once it accepts clients, so two
# tests starting together never race for the same number.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
server=$!
for _ in $(seq 1 200); do
  if [ "$(wc -l <"$number_file")" -ge 1 ] || ! kill -0 "$server" 2>/dev/null; then
    break
  fi
  sleep 0.05
done
display=$(tr -d '[:space:]' <"$number_file")
if [ -z "$display" ]; then
  echo "with_own_display: the virtual display did not start" >&2
  kill "$server" 2>/dev/null
  exit 1
fi

# One software rasteriser thread a test: the tests run side by side and share the cores anyway.
DISPLAY=":$display" LP_NUM_THREADS=${LP_NUM_THREADS:-1} "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit "$status"
