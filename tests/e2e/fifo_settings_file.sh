#!/usr/bin/env bash
# A FIFO named Plenzo.ini: the start does not wait for a writer but reports
# "Fehler in Open" at once, the window opens, and quitting neither writes into
# the FIFO nor replaces it.
source "$(dirname "$0")/lib.sh"

mkdir -p "$XDG_CONFIG_HOME"
mkfifo "$INI"

launch_plenzo
# A start blocked in open() would show nothing: give up after 20 seconds.
close_message "Fehler in Open" 20
find_main_window 20
xdotool key ctrl+q
close_message "keine reguläre Datei" 20
wait_for_exit
[ -p "$INI" ] || fail "$INI ist keine FIFO mehr"
[ "$(ls -A "$XDG_CONFIG_HOME")" = Plenzo.ini ] || fail "liegen geblieben: $(ls -A "$XDG_CONFIG_HOME")"
