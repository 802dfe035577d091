#!/usr/bin/env bash
# The real vek checks a page with F9 and its list is worked by keyboard: Enter selects the
# first finding's address in the page, what is typed replaces it, F9 refreshes the list, Down
# and Enter go to the next finding, Esc closes the list and gives the keyboard back to the page.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

cp -r "$(dirname "$0")/../checks/site" "$e2e_work/site"
page=$e2e_work/site/faults.htm
e2e_start_vek "$page"

xdotool key F9      # the list, first row: the link to "Clean.htm", whose file is clean.htm
xdotool key Return  # its address selected in the page
xdotool type --delay 15 'clean.htm'
xdotool key F9      # checked again: the link is sound, the first row is now the missing anchor
xdotool key Down Return # the picture's width
xdotool type --delay 15 '40'
xdotool key F9 Escape End
xdotool type --delay 15 ' <!--x-->'
xdotool key shift+F2
saved() { grep -q '<!--x-->' "$page"; }
e2e_wait_for 60 saved || e2e_fail "the page was not saved: $(cat "$page")"
line4=$(sed -n 4p "$page")
line6=$(sed -n 6p "$page")
[ "$line4" = '<p>See <a href="clean.htm">the clean page</a>.</p>' ] ||
    e2e_fail "Enter on the first finding did not select the link's address: $line4"
[ "$line6" = '<p><img src="logo.gif" width=40 height=20 alt="Logo"></p> <!--x-->' ] ||
    e2e_fail "Down, Enter after F9 did not select the width, or Esc did not give the page the keyboard: $line6"
echo "ok: F9, Enter, F9, Down, Enter, Esc worked the list of findings"
echo "PASS"
