#!/usr/bin/env bash
# make bench: Plenzo against the plain Qt reference program, both measured
# from outside on one virtual X server in alternating runs (each Plenzo run
# with a settings folder of its own); prints the medians and their ratios,
# then the in-process benchmarks.
# Usage: bench/run-bench.sh BUILD_DIR [START_RUNS] [KEY_RUNS]
#   START_RUNS runs of each program measure the start (first frame, memory),
#   KEY_RUNS runs of each type 16 digits into the points field.
set -euo pipefail

BUILD=$(cd "${1:?usage: $0 BUILD_DIR [START_RUNS] [KEY_RUNS]}" && pwd)
START_RUNS=${2:-61}
KEY_RUNS=${3:-9}
if [ -z "${PLENZO_BENCH_XVFB:-}" ]; then
    PLENZO_BENCH_XVFB=1 exec xvfb-run -a -s "-screen 0 700x560x24" "$0" "$BUILD" "$START_RUNS" "$KEY_RUNS"
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Two Tabs move the focus from the tab bar over the maximum to the points
# field (not measured); then digits that keep the grade ("5": 5 of 100 is a 6,
# as the empty field) and digits that change it ("0": 50 is a 4-), each taken
# back with BackSpace.
KEYS=Tab,Tab
for _ in $(seq 8); do KEYS="$KEYS,5,0,BackSpace,BackSpace"; done

measure() {  # name program keys
    local config
    config=$(mktemp -d "$WORK/config.XXXXXX")
    XDG_CONFIG_HOME="$config" "$BUILD/bench/screenprobe" "$3" -- "$2" >>"$WORK/$1" 2>>"$WORK/$1.err" ||
        { echo "FEHLER: Messung von $1 fehlgeschlagen:" >&2; cat "$WORK/$1.err" >&2; exit 1; }
    rm -rf "$config"
}

# Plenzo and the reference by turns, each of them first every other time.
alternate() {  # runs keys
    local i
    for i in $(seq "$1"); do
        if [ $((i % 2)) -eq 1 ]; then
            measure plenzo "$BUILD/plenzo" "$2"
            measure reference "$BUILD/bench/plenzo_reference" "$2"
        else
            measure reference "$BUILD/bench/plenzo_reference" "$2"
            measure plenzo "$BUILD/plenzo" "$2"
        fi
    done
}

echo "Messung unter Xvfb, abwechselnd: $START_RUNS Starts und $KEY_RUNS Tipp-Läufe je Programm ..."
alternate "$START_RUNS" ""
alternate "$KEY_RUNS" "$KEYS"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
metric() {  # file awk-program
    awk "$2" "$WORK/$1" | median
}
row() {  # label unit target awk-program
    local p r
    p=$(metric plenzo "$4")
    r=$(metric reference "$4")
    awk -v l="$1" -v u="$2" -v t="$3" -v p="$p" -v r="$r" 'BEGIN {
        q = p / r
        verdict = t == "" ? "" : (q <= t + 1e-9 ? "erfüllt" : "verfehlt")
        printf "%-30s %10.2f %10.2f %-4s %6.3f  %s\n", l, p, r, u, q, t == "" ? "" : "(Ziel <= " t ": " verdict ")"
    }'
}

echo
printf "%-30s %10s %10s %-4s %6s\n" "Median" "Plenzo" "Referenz" "" "Faktor"
row "Start bis erstes Bild" ms 1.05 '$1 == "first_frame_ms" { print $2 }'
row "Speicher im Leerlauf (VmHWM)" MiB 1.05 '$1 == "vmhwm_kb" { print $2 / 1024 }'
row "Ziffer bis Bild, gleiche Note" ms 1.10 '$1 == "key_ms" && $2 == "5" { print $3 }'
row "Ziffer bis Bild, andere Note" ms 1.10 '$1 == "key_ms" && $2 == "0" { print $3 }'
row "Fläche je Ziffer, gleiche Note" px² "" '$1 == "key_ms" && $2 == "5" { print $4 }'
row "Fläche je Ziffer, andere Note" px² "" '$1 == "key_ms" && $2 == "0" { print $4 }'
echo "Rechner: $(nproc) Kerne, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"

echo
echo "Im Programm (QtTest-Benchmarks):"
QT_QPA_PLATFORM=offscreen "$BUILD/bench/bench_plenzo" -median 5 | grep -E "^RESULT|^ +[0-9.]+ " || true
