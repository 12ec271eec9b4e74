#!/usr/bin/env bash
# Makes docs/screenshot.png from the real program: starts it on a virtual X
# server with a fresh settings folder, types a test's maximum and a pupil's
# points, and photographs the main window with the grade shown.
# Usage: scripts/screenshot.sh [path/to/plenzo]   (default: build-release/plenzo)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
PLENZO=${1:-$ROOT/build-release/plenzo}
OUT=$ROOT/docs/screenshot.png

if [ -z "${PLENZO_SCREENSHOT_XVFB:-}" ]; then
    "$ROOT/scripts/install-deps"
    [ -x "$PLENZO" ] || make -C "$ROOT" release
    # A virtual X server of its own, whatever desktop this runs on.
    PLENZO_SCREENSHOT_XVFB=1 exec xvfb-run -a -s "-screen 0 700x560x24" "$0" "$PLENZO"
fi

# The test's steps: a private settings folder, the window found and focused.
source "$ROOT/tests/e2e/lib.sh" "$PLENZO"

start_plenzo
click_content 400 111          # Maximale Punktzahl
xdotool key ctrl+a
xdotool type --delay 40 '60'
click_content 400 145          # Punkte
xdotool type --delay 40 '47'
sleep 0.5
mkdir -p "$(dirname "$OUT")"
import -window "$WIN" "png:$OUT"
xdotool key ctrl+q
wait_for_exit
echo "Bildschirmfoto: $OUT"
