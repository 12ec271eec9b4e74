#!/usr/bin/env bash
# --version and --help answer in a terminal without any display; a wrong
# argument is refused, in German.
set -uo pipefail
PLENZO=${1:?usage: $0 path/to/plenzo}
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LANG=C.UTF-8
status=0

fail() { echo "FEHLER: $*" >&2; status=1; }

expect() {  # name, wanted exit code, wanted stdout (exact), wanted stderr part, arguments…
    local name=$1 code=$2 stdout=$3 stderr=$4; shift 4
    local out err rc
    out=$("$PLENZO" "$@" 2>/tmp/plenzo-cl.$$) && rc=0 || rc=$?
    err=$(cat /tmp/plenzo-cl.$$); rm -f /tmp/plenzo-cl.$$
    [ "$rc" -eq "$code" ] || fail "$name: Code $rc statt $code (Fehlerausgabe: $err)"
    [ -z "$stdout" ] || [ "$out" = "$stdout" ] || fail "$name: Ausgabe »$out« statt »$stdout«"
    [ -z "$stderr" ] || grep -qF -- "$stderr" <<<"$err" || fail "$name: »$stderr« fehlt in »$err«"
}

expect "--version" 0 "Plenzo 1.5" "" --version
expect "-v" 0 "Plenzo 1.5" "" -v

help=$("$PLENZO" --help 2>&1) || fail "--help endete mit einem Fehler: $help"
for part in "Aufruf: " "Optionen:" "Plenzo rechnet die Punkte einer Klassenarbeit in Noten um." \
            "-h, --help" "Zeigt diese Hilfe an." "-v, --version" "Zeigt die Versionsnummer an."; do
    grep -qF -- "$part" <<<"$help" || fail "»$part« fehlt in der Hilfe: $help"
done
grep -q "Usage\|Options:\|Displays" <<<"$help" && fail "englischer Text in der Hilfe: $help"

# Help with a wrong option beside it: the wrong option wins.
expect "--help --gibtsnicht" 1 "" "Unbekannte Option 'gibtsnicht'." --help --gibtsnicht
# With a window system the program takes the same arguments, and Qt's own
# complaint is German there too.
QT_QPA_PLATFORM=offscreen expect "--gibtsnicht (mit Anzeige)" 1 "" "Unbekannte Option 'gibtsnicht'." --gibtsnicht
QT_QPA_PLATFORM=offscreen expect "überzähliges Argument" 1 "" "Unbekanntes Argument: datei.txt" datei.txt
exit $status
