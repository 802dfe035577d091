#!/usr/bin/env bash
# The real vek: the frame's Options > Map edit opens the image-map editor in map-file mode. The
# map name box takes the file's name; a rectangle dragged on the picture with the mouse (left
# down anchors, moves redraw, right up records) asks for its address; OK saves the map file
# through the save dialog, each line ending in CR LF.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_need xdotool
e2e_start_x
e2e_start_vek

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

editor=$(e2e_window "^NCSA Map Edit$" 60)
[ -n "$editor" ] || e2e_fail "the map editor did not appear"
e2e_focus "$editor"
# The splash stays on top of the screen's middle for its first seconds, over the editor: wait
# until the program shows no window but these.
only_known_windows() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$e2e_vek" 2>/dev/null); do
        case "$(xdotool getwindowname "$w" 2>/dev/null)" in
        "Vek HTML Editor" | "NCSA Map Edit") ;;
        *) return 1 ;;
        esac
    done
}
e2e_wait_for 60 only_known_windows || e2e_fail "the splash did not go"
# The picture (320 x 200) lies at 23,34 in the window, inside a one-pixel border: picture
# pixel (x, y) is window pixel (x + 24, y + 35).
xdotool mousemove --sync --window "$editor" 34 55
xdotool mousedown 1
xdotool mouseup 1
xdotool mousemove --sync --window "$editor" 90 80
xdotool mousemove --sync --window "$editor" 134 115
xdotool mousedown 3
xdotool mouseup 3

area=$(e2e_window "^Map$" 60)
[ -n "$area" ] || e2e_fail "the right button recorded no area"
e2e_focus "$area"
xdotool type --delay 15 "a.htm"
xdotool key Return
e2e_wait_hidden "$area" || e2e_fail "Enter did not close the area dialog"

e2e_focus "$editor"
xdotool key Return
# The save dialog proposes the map name, a full path here.
save=$(e2e_window "^Save As$" 60)
[ -n "$save" ] || e2e_fail "OK showed no save dialog"
e2e_focus "$save"
xdotool key Return

printf 'Rect a.htm 10,20,110,80\r\n' >"$e2e_work/expected"
e2e_wait_for 60 cmp -s "$map" "$e2e_work/expected" ||
    e2e_fail "out.map holds: $(cat -A "$map" 2>&1)"
e2e_wait_hidden "$editor" || e2e_fail "the editor stayed open after OK"
echo "PASS"
