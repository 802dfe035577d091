#!/usr/bin/env bash
# The real vek: the frame's Options > Map edit opens the image-map editor in map-file mode. The
# map name box takes the file's name; a rectangle dragged on the picture with the mouse (left
# down anchors, moves redraw, right up records) from its lower right to its upper left asks for
# its address and comment; OK saves the map file through the save dialog, each line ending in
# CR LF, the rectangle upper-left corner first. Then the document's Tags > Netscape 2.0 > Map: the
# editor opens with an empty text box whatever the map file left there, a rectangle drawn by
# mouse, OK and the image dialog write only the map element and its image into the page.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_need xdotool
e2e_start_x
page=$e2e_work/map.htm
printf '\r\n' >"$page"
e2e_start_vek "$page"

map=$e2e_work/out.map
xdotool key alt+o
xdotool key m
box=$(e2e_window "^Map Name$" 60)
[ -n "$box" ] || e2e_fail "Options > Map edit asked for no map name"
e2e_focus "$box"
xdotool key ctrl+a
xdotool type --delay 15 "$map"
xdotool key Return
e2e_wait_hidden "$box" || e2e_fail "Enter did not close the map name box"

e2e_wait_editor "NCSA Map Edit"
editor=$e2e_editor
# The picture (320 x 200) lies at 23,34 in the window, inside a one-pixel border: picture
# pixel (x, y) is window pixel (x + 24, y + 35).
# drag_rect WINDOW X1 Y1 X2 Y2: picture pixels; left down at the first, right up at the second.
drag_rect() {
    xdotool mousemove --sync --window "$1" $(($2 + 24)) $(($3 + 35))
    xdotool mousedown 1
    xdotool mouseup 1
    xdotool mousemove --sync --window "$1" $((($2 + $4) / 2 + 24)) $((($3 + $5) / 2 + 35))
    xdotool mousemove --sync --window "$1" $(($4 + 24)) $(($5 + 35))
    xdotool mousedown 3
    xdotool mouseup 3
}
drag_rect "$editor" 110 80 10 20

area=$(e2e_window "^Map$" 60)
[ -n "$area" ] || e2e_fail "the right button recorded no area"
e2e_focus "$area"
xdotool type --delay 15 "a.htm"
# Src, its URL button, then the comment box.
xdotool key Tab Tab
xdotool type --delay 15 "top"
xdotool key Return
e2e_wait_hidden "$area" || e2e_fail "Enter did not close the area dialog"

e2e_focus "$editor"
xdotool key Return
# The save dialog proposes the map name, a full path here.
save=$(e2e_window "^Save As$" 60)
[ -n "$save" ] || e2e_fail "OK showed no save dialog"
e2e_focus "$save"
xdotool key Return

printf '#top\r\nrect a.htm 10,20 110,80\r\n' >"$e2e_work/expected"
e2e_wait_for 60 cmp -s "$map" "$e2e_work/expected" ||
    e2e_fail "out.map holds: $(cat -A "$map" 2>&1)"
e2e_wait_hidden "$editor" || e2e_fail "the editor stayed open after OK"

# The document's client-side map.
e2e_focus "$e2e_frame"
xdotool key alt+t
xdotool key n
xdotool key m
box=$(e2e_window "^Map Name$" 60)
[ -n "$box" ] || e2e_fail "Tags > Netscape 2.0 > Map asked for no map name"
e2e_focus "$box"
xdotool key Return
e2e_wait_hidden "$box" || e2e_fail "Enter did not close the map name box"
editor=$(e2e_window "^Netscape 2 Map$" 60)
[ -n "$editor" ] || e2e_fail "the map editor did not appear for the document"
e2e_focus "$editor"
drag_rect "$editor" 10 20 60 50
area=$(e2e_window "^Map$" 60)
[ -n "$area" ] || e2e_fail "the right button recorded no area in the client-side map"
e2e_focus "$area"
xdotool key ctrl+a
xdotool type --delay 15 "b.htm"
xdotool key Return
e2e_wait_hidden "$area" || e2e_fail "Enter did not close the area dialog"
e2e_focus "$editor"
xdotool key Return
image=$(e2e_window "^Imagem$" 60)
[ -n "$image" ] || e2e_fail "OK in the map editor showed no image dialog"
e2e_focus "$image"
xdotool key ctrl+a
xdotool type --delay 15 "p.gif"
xdotool key Return
e2e_wait_hidden "$image" || e2e_fail "Enter did not close the image dialog"
e2e_focus "$e2e_frame"
xdotool key shift+F2

printf '%s\r\n' '<map name=MAP1>' '<area shape=Rect  coords="10,20,60,50" href=b.htm>' \
    '</map>' '<img src="p.gif" usemap="#MAP1">' >"$e2e_work/expected"
e2e_wait_for 60 cmp -s "$page" "$e2e_work/expected" || e2e_fail "map.htm holds: $(cat -A "$page")"
echo "PASS"
