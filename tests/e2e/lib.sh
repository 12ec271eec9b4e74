# Shared steps of the end-to-end tests: the real program on the X server that
# xvfb-run started, fed real X11 input by xdotool, checked through the
# settings file it writes. Sourced by each test; $1 is the plenzo binary.
# Without a window manager: find the window with `search --sync --onlyvisible`,
# give it the focus with `windowfocus --sync` (windowactivate and
# `key --window` need a window manager and fail here).
set -euo pipefail

PLENZO=${1:?usage: $0 path/to/plenzo}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=$(mktemp -d)
PID=
WIN=

cleanup() {
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then kill "$PID" 2>/dev/null || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FEHLER: $*" >&2
    if [ -f "$WORK/out" ]; then
        echo "--- Ausgabe des Programms:" >&2
        cat "$WORK/out" >&2
    fi
    exit 1
}

# Each test has its own settings folder.
export XDG_CONFIG_HOME="$WORK/config"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$HERE/../lsan.supp:print_suppressions=0"
INI="$XDG_CONFIG_HOME/Plenzo.ini"

# The 45 lines of the built-in tables, with the given page and maximum.
builtin_file() {
    printf '%s\n' "[Page=$1]" "[MaxPunkt=$2]" \
        "[Plenzo+/-]" 1000 950 920 880 840 810 770 710 670 630 540 500 460 330 300 0 \
        "[PlenzoPur]" 1000 900 770 650 500 300 0 \
        "[Punkte]" 1000 980 950 920 880 840 810 770 710 670 630 540 500 460 330 300 0
}

# start_plenzo [COMMAND...]: starts the program (behind COMMAND, e.g.
# `prlimit --fsize=64 --`) and waits for its main window.
start_plenzo() {
    launch_plenzo "$@"
    find_main_window
}

launch_plenzo() {
    "$@" "$PLENZO" >"$WORK/out" 2>&1 &
    PID=$!
}

# find_main_window [SECONDS]
find_main_window() {
    WIN=$(timeout "${1:-60}" xdotool search --sync --onlyvisible --name '^Plenzo berechnen$' | head -n 1) || true
    [ -n "$WIN" ] || fail "das Fenster \"Plenzo berechnen\" erscheint nicht"
    xdotool windowfocus --sync "$WIN"
}

# close_message WHAT [SECONDS]: a message box of the program (its title is
# "Plenzo") appears within SECONDS; Return closes it. Its text is checked by
# the window tests, which record every message.
close_message() {
    local box
    box=$(timeout "${2:-60}" xdotool search --sync --onlyvisible --name '^Plenzo$' | head -n 1) || true
    [ -n "$box" ] || fail "keine Meldung erscheint ($1)"
    xdotool windowfocus --sync "$box"
    xdotool key Return
    # The next message box has the same title: wait until this one is gone.
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Plenzo$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "die Meldung schließt sich nicht ($1)"
}

# Clicks at a point of the window's content area (below its menu bar).
click_content() {
    local HEIGHT WIDTH X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    local menubar=$((HEIGHT - 449))
    xdotool mousemove --window "$WIN" "$1" $(($2 + menubar)) click 1
}

# Waits until the program has ended by itself; it must end cleanly.
wait_for_exit() {
    local i
    for i in $(seq 150); do
        kill -0 "$PID" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$PID" 2>/dev/null && fail "das Programm hat sich nicht beendet"
    local rc=0
    wait "$PID" || rc=$?
    PID=
    [ "$rc" -eq 0 ] || fail "das Programm endete mit dem Code $rc"
}

expect_file() {
    [ -f "$INI" ] || fail "$INI fehlt"
    if ! diff -u <(printf '%s\n' "$1") "$INI" >&2; then fail "$INI weicht ab"; fi
}
