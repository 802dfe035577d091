#!/usr/bin/env bash
# The real vek with its dialogs: F3 then Enter writes an empty level-3 heading; Ctrl+O then Enter
# on three selected lines writes an ordered list with an item tag on every line.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

page=$e2e_work/lists.htm
printf 'one\r\ntwo\r\nthree\r\nend\r\n' >"$page"
e2e_start_vek "$page"

# The three lines, "three" without its line break, then the list dialog answered with Enter.
xdotool key shift+Down shift+Down shift+End ctrl+o
box=$(e2e_window "^Lista ordenada\$")
[ -n "$box" ] || e2e_fail "Ctrl+O showed no ordered-list dialog"
e2e_focus "$box"
xdotool key Return
e2e_wait_hidden "$box" || e2e_fail "Enter did not close the ordered-list dialog"
e2e_focus "$e2e_frame"

# The caret is after </ol>: down to "end", then F3 and Enter there.
xdotool key Down Home F3
box=$(e2e_window "^Headers\$")
[ -n "$box" ] || e2e_fail "F3 showed no heading dialog"
e2e_focus "$box"
xdotool key Return
e2e_wait_hidden "$box" || e2e_fail "Enter did not close the heading dialog"
e2e_focus "$e2e_frame"
xdotool key shift+F2

printf '<ol><li>one\r\n<li>two\r\n<li>three</ol>\r\n<h3></h3>end\r\n' >"$e2e_work/expected"
e2e_wait_for 30 cmp -s "$page" "$e2e_work/expected" || e2e_fail "lists.htm holds: $(cat -A "$page")"
echo "PASS"
