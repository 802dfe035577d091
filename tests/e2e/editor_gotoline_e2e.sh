#!/usr/bin/env bash
# The real vek with line numbers on: Ctrl+J asks for a line, the caret goes to its start, and
# what is typed next lands there.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

mkdir -p "$e2e_work/config"
printf '[Options]\r\nLineNumbers=1\r\n' >"$e2e_work/config/vek.ini"
page=$e2e_work/lines.htm
seq 1 10000 | sed 's/^/line /; s/$/\r/' >"$page"
e2e_start_vek "$page"

xdotool key ctrl+j
box=$(e2e_window '^Go to Line$')
[ -n "$box" ] || e2e_fail "Ctrl+J showed no Go to Line box"
e2e_focus "$box"
xdotool key ctrl+a
xdotool type --delay 15 '5000'
xdotool key Return
e2e_wait_hidden "$box" || e2e_fail "Enter did not close the Go to Line box"
e2e_focus "$e2e_frame"
xdotool type --delay 15 'X'
xdotool key shift+F2
line_is() { [ "$(sed -n 5000p "$page")" = $'Xline 5000\r' ]; }
e2e_wait_for 60 line_is || e2e_fail "line 5000 after Go to Line and typing: $(sed -n 5000p "$page" | cat -A)"
[ "$(sed -n 1p "$page")" = $'line 1\r' ] || e2e_fail "line 1 changed: $(sed -n 1p "$page" | cat -A)"
grep -q '^LineNumbers=1' "$VEK_CONFIG_DIR/vek.ini" || e2e_fail "vek.ini lost its line-numbers key"
echo "ok: Ctrl+J, 5000, Enter put the caret at the start of line 5000 of 10,000"
echo "PASS"
