#!/usr/bin/env bash
# The Debian package holds exactly the files `cmake --install` puts in place,
# with the same contents (the program itself is stripped in the package), and
# depends on Qt's runtime, Qt's translations and the fonts. Uses the binary
# of the given build folder as it is.
set -euo pipefail
BUILD=${1:?usage: $0 build-folder}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FEHLER: $*" >&2; exit 1; }

DESTDIR="$WORK/root" cmake --install "$BUILD" --prefix /usr >"$WORK/install.log"
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/pkg" >"$WORK/cpack.log" 2>&1 \
    || { cat "$WORK/cpack.log" >&2; fail "cpack"; }
DEB=$(ls "$WORK"/pkg/plenzo_*.deb)

# Files and links of the package against those installed.
(cd "$WORK/root" && find . ! -type d | sort) >"$WORK/installed"
dpkg-deb --fsys-tarfile "$DEB" | tar -t | grep -v '/$' | sort >"$WORK/packaged"
diff -u "$WORK/installed" "$WORK/packaged" >&2 || fail "das Paket enthält nicht genau die installierten Dateien"
grep -qx './usr/bin/plenzo' "$WORK/packaged" || fail "/usr/bin/plenzo fehlt"

mkdir "$WORK/x"
dpkg-deb -x "$DEB" "$WORK/x"
while read -r f; do
    case "$f" in ./usr/bin/*) [ -x "$WORK/x/$f" ] || fail "$f ist nicht ausführbar" ;;
                 *) cmp -s "$WORK/root/$f" "$WORK/x/$f" || fail "$f weicht ab" ;; esac
done <"$WORK/installed"

depends=$(dpkg-deb -f "$DEB" Depends)
echo "Depends: $depends"
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins \
         qt6-translations-l10n fonts-liberation2 fonts-liberation; do
    grep -qE "(^|, )$p( |,|$)" <<<"$depends" || fail "$p fehlt in Depends: $depends"
done
