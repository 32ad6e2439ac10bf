#!/usr/bin/env bash
# Runs every benchmark in the folder given: the headless ones as they are, the view ones on a
# private X display (Xvfb with the openbox window manager), started here and stopped at the end.
set -euo pipefail
bin="${1:?usage: bench/run.sh BIN_DIR}"

# Every program runs, each printing its goals; the command fails when any goal was missed.
missed=0
"$bin/count_bench" || missed=1
"$bin/state_bench" || missed=1

fd_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" 2>/dev/null &
xvfb=$!
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$fd_file"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$fd_file" ] && break
  sleep 0.1
done
if [ ! -s "$fd_file" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$fd_file")"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
export QT_QPA_PLATFORM=xcb
"$bin/viewload_bench" || missed=1
"$bin/view_bench" || missed=1
if [ "$missed" -ne 0 ]; then
  echo "some goals were missed" >&2
fi
exit "$missed"
