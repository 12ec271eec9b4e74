#!/usr/bin/env bash
# A maximum typed with real keys before quitting is what the file holds.
source "$(dirname "$0")/lib.sh"

start_plenzo
# The maximum field: 80 x 22 at (360, 100) of the content area.
click_content 400 111
xdotool key ctrl+a
xdotool type --delay 40 '57,5'
xdotool key ctrl+q
wait_for_exit
expect_file "$(builtin_file 0 '57,5')"
