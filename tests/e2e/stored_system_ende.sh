#!/usr/bin/env bash
# A file storing system 2 and maximum 45 (CRLF endings, an unknown line) is
# read at the start; "Ende" rewrites it as the program's own 45 lines.
source "$(dirname "$0")/lib.sh"

mkdir -p "$XDG_CONFIG_HOME"
{ echo "[Unbekannt]"; builtin_file 2 45; } | sed 's/$/\r/' >"$INI"

start_plenzo
# "Ende": 69 x 20 at (389, 409) of the content area.
click_content 423 419
wait_for_exit
expect_file "$(builtin_file 2 45)"
