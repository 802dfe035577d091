#!/usr/bin/env bash
# The real vek: Ctrl+K opens the links dialog with the focus in its Href box; an address typed
# there and Enter (the default Anchor button) write the anchor, saved with Shift+F2.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

page=$e2e_work/link.htm
printf '\r\n' >"$page"
e2e_start_vek "$page"

xdotool key ctrl+k
box=$(e2e_window "^Links$" 60)
[ -n "$box" ] || e2e_fail "Ctrl+K showed no links dialog"
e2e_focus "$box"
xdotool type --delay 30 "next.htm"
xdotool key Return
e2e_wait_hidden "$box" || e2e_fail "Enter did not close the links dialog"
e2e_focus "$e2e_frame"
xdotool key shift+F2

printf '<a href="next.htm" Target=""></a>\r\n' >"$e2e_work/expected"
e2e_wait_for 60 cmp -s "$page" "$e2e_work/expected" || e2e_fail "link.htm holds: $(cat -A "$page")"
echo "PASS"
