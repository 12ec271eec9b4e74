#!/usr/bin/env bash
# First start without a settings file, quit with Ctrl+Q: the file holds the built-in state.
source "$(dirname "$0")/lib.sh"

start_plenzo
xdotool key ctrl+q
wait_for_exit
expect_file "$(builtin_file 0 100)"
