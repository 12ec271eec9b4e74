#!/usr/bin/env bash
# Kills Plenzo with SIGKILL while it saves its settings file, again and again,
# and checks that the file afterwards is always either the old one or the new
# one, never a torn mixture or an empty file. Run by hand (takes a few minutes):
#
#   scripts/kill-while-saving.sh [path/to/plenzo] [rounds]
#
# Two kinds of rounds, each on an existing old file (CRLF endings, an unknown
# line, page 1, maximum 77), whose rewrite (LF endings, 45 lines) is "new":
#   1. exact: strace kills the program on entering each file system call of
#      the save (fdatasync, linkat, renameat2/renameat/rename, unlinkat);
#   2. timed: Ctrl+Q, then SIGKILL after a random delay spread over one and a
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

echo "== 1. exakt: SIGKILL beim Eintritt in jeden Dateiaufruf des Speicherns"
for call in fdatasync linkat renameat2 renameat rename unlinkat; do
    fresh
    ( exec strace -f -qq -o /dev/null -e trace="$call" -e inject="$call":signal=SIGKILL "$PLENZO" >/dev/null 2>&1 ) &
    pid=$!
    quit_key
    rc=0; wait "$pid" 2>/dev/null || rc=$?
    judge "vor $call (Ende $rc)"
done

echo "== 2. zeitlich: Ctrl+Q, dann SIGKILL nach zufälliger Wartezeit ($ROUNDS Runden)"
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
