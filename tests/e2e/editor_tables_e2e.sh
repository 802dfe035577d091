#!/usr/bin/env bash
# The real vek: a word selected with the keyboard, Ctrl+F3, Center chosen in the cell dialog and
# Enter; the header cell goes around the word with the caret before its end tag, where the next
# key types. Saved with Shift+F2.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

page=$e2e_work/cell.htm
printf 'word\r\nnext line\r\n' >"$page"
e2e_start_vek "$page"

xdotool key shift+End ctrl+F3
box=$(e2e_window "^Table Header$" 60)
[ -n "$box" ] || e2e_fail "Ctrl+F3 showed no table header dialog"
e2e_focus "$box"
# The focus starts on the first Align item: down to Center, chosen with Space; Enter is OK.
xdotool key Down space Return
e2e_wait_hidden "$box" || e2e_fail "Enter did not close the table header dialog"
e2e_focus "$e2e_frame"
xdotool type X
xdotool key shift+F2

printf '<th align=CENTER>wordX</th>\r\nnext line\r\n' >"$e2e_work/expected"
e2e_wait_for 60 cmp -s "$page" "$e2e_work/expected" || e2e_fail "cell.htm holds: $(cat -A "$page")"
echo "PASS"
