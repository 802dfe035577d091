#!/usr/bin/env bash
# The real vek: Ctrl+Z then Shift+Ctrl+Z brings typing back; Down then Enter in a fresh Table
# Header dialog writes align=CENTER; Rel typed "pre" is written PRE after one Enter; the close
# question of a document with a long name is answered with the plain letter n, and nothing is
# saved.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

long=$(printf 'a-rather-long-page-name-%.0s' 1 2 3 4)end
page=$e2e_work/$long.htm
printf '<html>\r\n<body>\r\n</body>\r\n</html>\r\n' >"$page"
cp "$page" "$e2e_work/original"
e2e_start_vek "$page"

xdotool type --delay 15 'xyz'
xdotool key ctrl+z
xdotool key shift+F2
e2e_wait_for 30 cmp -s "$page" "$e2e_work/original" || e2e_fail "after Ctrl+Z the page holds: $(cat -A "$page" | tr "\n" " ")"
xdotool key shift+ctrl+z shift+F2
e2e_wait_for 30 grep -q '^xyz<html>' "$page" || e2e_fail "Shift+Ctrl+Z did not redo: $(cat "$page")"
echo "ok: Shift+Ctrl+Z redoes what Ctrl+Z took back"

# A fresh Table Header dialog: Down chooses Center, Enter closes. The Links dialog: Rel typed
# "pre" is written as typed and one Enter closes.
xdotool key ctrl+End ctrl+F3
th=$(e2e_window '^Table Header$')
[ -n "$th" ] || e2e_fail "Ctrl+F3 showed no Table Header dialog"
e2e_focus "$th"
xdotool key Down Return
e2e_wait_hidden "$th" || e2e_fail "Enter did not close the Table Header dialog"
xdotool key ctrl+k
links=$(e2e_window '^Links$')
[ -n "$links" ] || e2e_fail "Ctrl+K showed no Links dialog"
e2e_focus "$links"
xdotool type --delay 15 'h'
xdotool key Tab Tab Tab Tab Tab
xdotool type --delay 15 'pre'
xdotool key Return
e2e_wait_hidden "$links" || e2e_fail "one Enter did not close the Links dialog"
xdotool key shift+F2
e2e_wait_for 30 grep -q '<th align=CENTER>' "$page" ||
    e2e_fail "Down, Enter in the Table Header dialog wrote: $(tr '\r\n' '  ' <"$page")"
e2e_wait_for 30 grep -q '<a href="h" Target="" rel=PRE></a>' "$page" ||
    e2e_fail "Rel typed pre wrote: $(tail -c 120 "$page")"
echo "ok: Down chooses in a fresh radio group; typed Rel kept; Enter closes"

cp "$page" "$e2e_work/saved"
xdotool type --delay 15 'more'
xdotool key shift+F4
box=$(e2e_window '^Atention!!!!$')
[ -n "$box" ] || e2e_fail "closing a modified document asked nothing"
e2e_focus "$box"
xdotool key n
e2e_wait_hidden "$box" || e2e_fail "the plain letter n did not answer the close question"
frame_caption_is() { [ "$(xdotool getwindowname "$e2e_frame")" = "$1" ]; }
e2e_wait_for 30 frame_caption_is "Vek HTML Editor" || e2e_fail "the window did not close after No"
cmp -s "$page" "$e2e_work/saved" || e2e_fail "No saved the document: $(cat "$page")"
echo "ok: n answers the close question No"
