#!/usr/bin/env bash
# The real vek with a file on the command line: typing, Shift+F2 saves with a backup, closing a
# modified document asks, and the answer given with the keyboard saves it.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

page=$e2e_work/page.htm
printf '<html>\r\n<body>\r\n</body>\r\n</html>\r\n' >"$page"
cp "$page" "$e2e_work/original"
e2e_start_vek "$page"

xdotool type --delay 15 '<p>hello'
xdotool key shift+F2
e2e_wait_for 30 test -f "$e2e_work/page.BAK" || e2e_fail "Shift+F2 made no page.BAK"
cmp -s "$e2e_work/page.BAK" "$e2e_work/original" || e2e_fail "page.BAK is not the previous version"
printf '<p>hello<html>\r\n<body>\r\n</body>\r\n</html>\r\n' >"$e2e_work/first"
e2e_wait_for 30 cmp -s "$page" "$e2e_work/first" || e2e_fail "page.htm holds: $(cat -A "$page")"
echo "ok: Shift+F2 saved the typing and kept page.BAK"


# A further edit, then File > Close with the keyboard: the question comes, Enter answers Yes.
xdotool key End Return
xdotool type --delay 15 'more'
xdotool key shift+F4
box=$(e2e_window '^Atention!!!!$')
[ -n "$box" ] || e2e_fail "closing a modified document asked nothing"
name=$(xdotool getwindowname "$box")
[ "$name" = "Atention!!!!" ] || e2e_fail "the question box is captioned '$name'"
e2e_focus "$box"
xdotool key Return
e2e_wait_hidden "$box" || e2e_fail "Enter did not answer the close question"
e2e_wait_for 30 grep -q more "$page" || e2e_fail "Yes on the close question did not save"
cmp -s "$e2e_work/page.BAK" "$e2e_work/first" || e2e_fail "page.BAK is not the first save"
echo "ok: the close question answered Yes saved the document"
frame_caption_is() { [ "$(xdotool getwindowname "$e2e_frame")" = "$1" ]; }
e2e_wait_for 30 frame_caption_is "Vek HTML Editor" ||
    e2e_fail "the frame without documents is captioned '$(xdotool getwindowname "$e2e_frame")'"

# No document is left: Alt+F4 (taken by the window manager, as on a desktop, which closes the
# frame) ends the program at once with status 0.
e2e_focus "$e2e_frame"
xdotool key alt+F4
e2e_wait_exit "$e2e_vek" 60 || e2e_fail "vek did not end on Alt+F4"
[ "$e2e_status" = 0 ] || e2e_fail "vek ended with status $e2e_status"
echo "PASS"
