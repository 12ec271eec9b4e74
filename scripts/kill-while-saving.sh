#!/usr/bin/env bash
# Kills Plenzo with SIGKILL while it saves its settings file, again and again,
# and checks that the file afterwards is always either the old one or the new
# one, never a torn mixture or an empty file. Run by hand (takes a few minutes):
#
#   scripts/kill-while-saving.sh [path/to/plenzo] [rounds]
#
# Three kinds of rounds, each on an existing old file (CRLF endings, an unknown
# line, page 1, maximum 77), whose rewrite (LF endings, 45 lines) is "new":
#   1. exact: strace, attached once the window is up, kills the program on
#      entering the first call of each kind the save makes (creating the
#      temporary file, syncing it, setting its permissions, renaming it over
#      the old one), and of kinds it makes only elsewhere. Every round says
#      at which call the program died, or that the call did not come;
#   2. the same with an old file the start cannot read (too large), which the
#      save first keeps as Plenzo.ini.bak: afterwards the old file is either
#      still in place or in the backup;
#   3. timed: Ctrl+Q, then SIGKILL after a random delay spread over one and a
#      half times what the program needs from the key to its end.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 700x560x24" "$0" "$@"
fi

ROOT=$(cd "$(dirname "$0")/.." && pwd)
PLENZO=$(realpath "${1:-$ROOT/build/plenzo}")
ROUNDS=${2:-200}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS=detect_leaks=0
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
INI="$XDG_CONFIG_HOME/Plenzo.ini"

builtin_file() {
    printf '%s\n' "[Page=$1]" "[MaxPunkt=$2]" \
        "[Plenzo+/-]" 1000 950 920 880 840 810 770 710 670 630 540 500 460 330 300 0 \
        "[PlenzoPur]" 1000 900 770 650 500 300 0 \
        "[Punkte]" 1000 980 950 920 880 840 810 770 710 670 630 540 500 460 330 300 0
}
{ echo "[Alt]"; builtin_file 1 77; } | sed 's/$/\r/' >"$WORK/old"
builtin_file 1 77 >"$WORK/new"

declare -A outcome=([old]=0 [new]=0 [torn]=0)

fresh() {
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME"
    cp "$WORK/old" "$INI"
}

focus_window() {
    local win
    win=$(timeout 60 xdotool search --sync --onlyvisible --name '^Plenzo berechnen$' | head -n 1)
    xdotool windowfocus --sync "$win"
}

quit_key() {
    focus_window
    xdotool key --delay 0 ctrl+q
}

declare -A ends=()

# judge WHAT QUIET: counts the file as old, new or torn; QUIET prints only torn files.
judge() {
    local what=$1 quiet=${2:-}
    if cmp -s "$INI" "$WORK/old"; then
        outcome[old]=$((outcome[old] + 1)); LAST=alt
        [ -n "$quiet" ] || echo "$what: alt"
    elif cmp -s "$INI" "$WORK/new"; then
        outcome[new]=$((outcome[new] + 1)); LAST=neu
        [ -n "$quiet" ] || echo "$what: neu"
    else
        outcome[torn]=$((outcome[torn] + 1)); LAST="weder alt noch neu"
        echo "$what: WEDER ALT NOCH NEU"
        cp "$INI" "$ROOT/torn-$(date +%s%N).ini" 2>/dev/null || true
    fi
    local extra
    extra=$(ls -A "$XDG_CONFIG_HOME" | grep -v '^Plenzo.ini$' || true)
    [ -z "$extra" ] || echo "   liegen geblieben: $extra"
}

# exact_round CALL WHAT: quits under strace, which kills the program on
# entering the first CALL after the window is up; says where it died.
exact_round() {
    local call=$1 what=$2 spid line rc=0
    "$PLENZO" >/dev/null 2>&1 &
    pid=$!
    # An old file the start cannot read is reported first.
    [ "$what" = neu ] || close_message
    focus_window
    strace -f -qq -y -o "$WORK/trace" -e trace="$call" -e inject="$call":signal=SIGKILL -p "$pid" 2>/dev/null &
    spid=$!
    until grep -Eq 'TracerPid:[[:space:]]*[1-9]' "/proc/$pid/status" 2>/dev/null; do sleep 0.05; done
    xdotool key --delay 0 ctrl+q
    # Without the kill the save succeeds; a kept backup is then reported.
    if [ "$what" != neu ]; then
        while kill -0 "$pid" 2>/dev/null; do
            if xdotool search --onlyvisible --name '^Plenzo$' >/dev/null 2>&1; then close_message; break; fi
            sleep 0.1
        done
    fi
    wait "$pid" 2>/dev/null || rc=$?
    wait "$spid" 2>/dev/null || true
    line=$(grep -m1 -E "(^|[[:space:]])$call\(" "$WORK/trace" | sed -E 's/^[0-9]+ +//; s/ +<unfinished.*//') || true
    if [ "$rc" -eq 137 ] && [ -n "$line" ]; then
        case $line in
        *Plenzo.ini*) HOW="SIGKILL bei $line" ;;
        *) HOW="SIGKILL bei $line, NICHT beim Speichern" ;;
        esac
    else
        HOW="$call kam beim Speichern nicht vor, kein Abbruch (Ende $rc)"
    fi
}

# close_message: closes the program's next message box (title "Plenzo").
close_message() {
    local box
    box=$(timeout 60 xdotool search --sync --onlyvisible --name '^Plenzo$' | head -n 1)
    xdotool windowfocus --sync "$box"
    xdotool key Return
}

# The file system calls of a save, and some it makes only elsewhere (a backup
# by link or by a move, or cleaning up after a failure).
CALLS="openat fdatasync fchmod rename renameat renameat2 link linkat unlinkat unlink"

echo "== 1. exakt: SIGKILL beim Eintritt in den ersten Aufruf jeder Art nach Ctrl+Q"
for call in $CALLS; do
    fresh
    exact_round "$call" neu
    judge "$HOW"
done

echo "== 2. exakt, mit einer beim Start unlesbaren alten Datei, die als Sicherung bleibt"
# Nothing of it was read: the new file holds the built-in state.
builtin_file 0 100 >"$WORK/unread-new"
{ cat "$WORK/old"; head -c $((2 << 20)) /dev/zero | tr '\0' ' '; } >"$WORK/big"
for call in $CALLS; do
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME"
    cp "$WORK/big" "$INI"
    # (stderr: no job notice for the killed program)
    exact_round "$call" gesichert 2>/dev/null
    if cmp -s "$INI" "$WORK/big"; then
        outcome[old]=$((outcome[old] + 1)); echo "$HOW: alt an ihrem Platz"
    elif cmp -s "$INI.bak" "$WORK/big" && { [ ! -e "$INI" ] || cmp -s "$INI" "$WORK/unread-new"; }; then
        outcome[new]=$((outcome[new] + 1)); echo "$HOW: alt in Plenzo.ini.bak, Plenzo.ini $( [ -e "$INI" ] && echo neu || echo fehlt)"
    else
        outcome[torn]=$((outcome[torn] + 1)); echo "$HOW: ALTE DATEI VERLOREN"
    fi
    extra=$(ls -A "$XDG_CONFIG_HOME" | grep -v -x -e Plenzo.ini -e Plenzo.ini.bak || true)
    [ -z "$extra" ] || echo "   liegen geblieben: $extra"
done

echo "== 3. zeitlich: Ctrl+Q, dann SIGKILL nach zufälliger Wartezeit ($ROUNDS Runden)"
# How long from the key to the end of a normal run?
fresh
"$PLENZO" >/dev/null 2>&1 &
pid=$!
focus_window
t0=$(date +%s%N)
xdotool key --delay 0 ctrl+q
wait "$pid" 2>/dev/null
span=$((($(date +%s%N) - t0) / 1000))  # microseconds
echo "   ein normales Beenden dauert ${span} µs ab der Taste; Wartezeiten 0 bis $((span * 3 / 2)) µs"
for i in $(seq "$ROUNDS"); do
    fresh
    "$PLENZO" >/dev/null 2>&1 &
    pid=$!
    focus_window
    delay=$(((RANDOM * 32768 + RANDOM) % (span * 3 / 2 + 1)))
    # One process sends the key and the signal, so the delay is not eaten by
    # starting a second program.
    perl -MTime::HiRes=usleep -e 'system("xdotool", "key", "--delay", "0", "ctrl+q"); usleep($ARGV[1]); kill "KILL", $ARGV[0]' \
        "$pid" "$delay"
    rc=0; wait "$pid" 2>/dev/null || rc=$?
    judge "Runde $i nach ${delay} µs (Ende $rc)" quiet
    ends["$rc: $LAST"]=$((${ends["$rc: $LAST"]:-0} + 1))
done
for key in "${!ends[@]}"; do
    case ${key%%:*} in 0) what="selbst beendet" ;; 137) what="durch SIGKILL beendet" ;; *) what="Ende ${key%%:*}" ;; esac
    echo "   $what, Datei ${key#*: }: ${ends[$key]}"
done | sort

echo "== Ergebnis: alt ${outcome[old]}, neu ${outcome[new]}, weder alt noch neu ${outcome[torn]}"
[ "${outcome[torn]}" -eq 0 ]
