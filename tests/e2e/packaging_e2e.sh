#!/usr/bin/env bash
# The desktop installation: cmake --install into a temporary prefix, the installed tree, the
# desktop entry and AppStream metadata checked by their validators, the Debian package built
# with cpack and read back with dpkg-deb, and the installed vek started under Xvfb with openbox
# from another folder.
#
# Usage: packaging_e2e.sh BUILD_DIR
# Exit status: 0 passed, 1 failed, 77 skipped (a tool missing).
set -o pipefail

build=${1:?usage: packaging_e2e.sh BUILD_DIR}
build=$(cd "$build" && pwd)

. "$(dirname "$0")/lib.sh"
e2e_need Xvfb xdotool openbox desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps
prefix=$e2e_work/prefix

echo "== cmake --install"
cmake --install "$build" --prefix "$prefix" >"$e2e_work/install.log" 2>&1 ||
    e2e_fail "cmake --install failed: $(cat "$e2e_work/install.log")"
expected="bin/vek
lib/vek/libvekpreviewengine.so
share/applications/org.vek.Vek.desktop
share/doc/vek/copyright
share/icons/hicolor/48x48/apps/org.vek.Vek.png
share/icons/hicolor/scalable/apps/org.vek.Vek.svg
share/man/man1/vek.1
share/metainfo/org.vek.Vek.metainfo.xml
share/vek/vek.gif"
got=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$got" = "$expected" ] || e2e_fail "installed tree differs:
$got"
[ -x "$prefix/bin/vek" ] || e2e_fail "bin/vek is not executable"
cmp -s "$prefix/share/vek/vek.gif" "$(dirname "$0")/../../assets/vek.gif" ||
    e2e_fail "share/vek/vek.gif is not assets/vek.gif"
file "$prefix/share/icons/hicolor/48x48/apps/org.vek.Vek.png" | grep -q 'PNG image data, 48 x 48' ||
    e2e_fail "the 48x48 icon is not a 48x48 PNG"

echo "== desktop entry and metadata"
desktop=$prefix/share/applications/org.vek.Vek.desktop
desktop-file-validate "$desktop" || e2e_fail "desktop-file-validate rejects $desktop"
for line in "Name=Vek HTML Editor" "Exec=vek %f" "Icon=org.vek.Vek" "MimeType=text/html;" \
    "Categories=Development;WebDevelopment;TextEditor;"; do
    grep -q -x -F "$line" "$desktop" || e2e_fail "the desktop entry lacks '$line'"
done
appstreamcli validate --no-net "$prefix/share/metainfo/org.vek.Vek.metainfo.xml" ||
    e2e_fail "appstreamcli rejects the metainfo"
grep -q '^\.SH SYNOPSIS' "$prefix/share/man/man1/vek.1" && grep -q 'VEK_CONFIG_DIR' "$prefix/share/man/man1/vek.1" ||
    e2e_fail "the man page lacks its synopsis or VEK_CONFIG_DIR"

echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$e2e_work/pkg") >"$e2e_work/cpack.log" 2>&1 ||
    e2e_fail "cpack failed: $(tail -20 "$e2e_work/cpack.log")"
deb=$(ls "$e2e_work"/pkg/vek_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || e2e_fail "cpack made no vek_*.deb"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/vek ./usr/lib/vek/libvekpreviewengine.so ./usr/share/applications/org.vek.Vek.desktop ./usr/share/vek/vek.gif \
    ./usr/share/metainfo/org.vek.Vek.metainfo.xml ./usr/share/man/man1/vek.1 \
    ./usr/share/icons/hicolor/scalable/apps/org.vek.Vek.svg ./usr/share/doc/vek/copyright; do
    grep -q -x -F "$path" <<<"$contents" || e2e_fail "the package lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqscintilla2-qt6-15 libqt6widgets6 libqt6printsupport6 libqt6webenginewidgets6 libc6; do
    grep -q "$dep" <<<"$depends" || e2e_fail "Depends lacks $dep: $depends"
done
for field in Maintainer Section Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || e2e_fail "the package has no $field"
done

echo "== the installed vek"
e2e_start_x
cd "$e2e_work" || e2e_fail "no work folder"
VEK=$prefix/bin/vek
e2e_start_vek
# Options > Map edit opens the map editor on vek.gif: found in share/vek, as neither the bin
# folder nor the current folder has it, the editor asks for the map's name; without it, it would
# say "Cannot find initial image!" and ask nothing.
xdotool key alt+o
xdotool key m
box=$(e2e_window "^(Map Name|Atention!!!!)$" 60)
[ -n "$box" ] || e2e_fail "Options > Map edit showed nothing"
[ "$(xdotool getwindowname "$box")" = "Map Name" ] ||
    e2e_fail "the installed vek did not find vek.gif in $prefix/share/vek"
echo "PASS"
