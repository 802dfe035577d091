#!/usr/bin/env bash
# The real vek: Edit Tag (Shift+Ctrl+E) on a picture whose usemap names a map of the page opens
# the map editor on that picture with the map's three areas drawn; one rectangle dragged by the
# mouse and OK change only that area's coords, every other byte of the page is kept (CR LF
# included).
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_need xdotool
e2e_start_x
here=$(cd "$(dirname "$0")/../.." && pwd)
cp "$here/assets/vek.gif" "$e2e_work/pic.gif"
page=$e2e_work/map.htm
printf '%s\r\n' '<img src="pic.gif" usemap="#m" alt="map">' '<map name="m">' \
    '  <area shape=rect coords="10,20,110,80" href=a.htm>' \
    "  <AREA SHAPE='circle' COORDS='200,60,30' HREF='b.htm'>" \
    '  <area shape=poly coords="20,150,120,150,70,190" href=c.htm alt=C>' '</map>' >"$page"
e2e_start_vek "$page"

# Edit Tag on the picture (the caret after its "<").
e2e_focus "$e2e_frame"
xdotool key Right
xdotool key shift+ctrl+e
e2e_wait_editor "Map m"
editor=$e2e_editor
# The picture (320 x 200) lies at 23,34 in the window inside a one-pixel border: picture pixel
# (x, y) is window pixel (x + 24, y + 35). The rectangle is dragged from (50,50) to (62,57).
xdotool mousemove --sync --window "$editor" 74 85
xdotool mousedown 1
xdotool mousemove --sync --window "$editor" 80 88
xdotool mousemove --sync --window "$editor" 86 92
xdotool mouseup 1
[ -n "${VEK_SHOT:-}" ] && import -window root "$VEK_SHOT.1.png"
# Before the first area the keyboard leaves the picture; going on backwards it comes round to
# Cancel, then OK.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
[ -n "${VEK_SHOT:-}" ] && import -window root "$VEK_SHOT.2.png"
xdotool key space
e2e_wait_hidden "$editor" || e2e_fail "the editor stayed open"
e2e_focus "$e2e_frame"
xdotool key shift+F2

printf '%s\r\n' '<img src="pic.gif" usemap="#m" alt="map">' '<map name="m">' \
    '  <area shape=rect coords="22,27,122,87" href=a.htm>' \
    "  <AREA SHAPE='circle' COORDS='200,60,30' HREF='b.htm'>" \
    '  <area shape=poly coords="20,150,120,150,70,190" href=c.htm alt=C>' '</map>' \
    >"$e2e_work/expected"
e2e_wait_for 60 cmp -s "$page" "$e2e_work/expected" || e2e_fail "map.htm holds: $(cat -A "$page")"
echo "PASS"
