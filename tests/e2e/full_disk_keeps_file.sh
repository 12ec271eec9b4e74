#!/usr/bin/env bash
# A disk that takes no more than 64 bytes (a file size limit for the program
# alone): quitting reports that the disk is full, names the file, and leaves
# the old file byte for byte as it was; the program still ends normally.
source "$(dirname "$0")/lib.sh"

mkdir -p "$XDG_CONFIG_HOME"
{ echo "[Alt]"; builtin_file 1 77; } | sed 's/$/\r/' >"$INI"
cp "$INI" "$WORK/old"

start_plenzo prlimit --fsize=64 --
xdotool key ctrl+q
close_message "Datenträger voll"
wait_for_exit
cmp -s "$INI" "$WORK/old" || fail "$INI wurde verändert"
[ "$(ls -A "$XDG_CONFIG_HOME")" = Plenzo.ini ] || fail "liegen geblieben: $(ls -A "$XDG_CONFIG_HOME")"
