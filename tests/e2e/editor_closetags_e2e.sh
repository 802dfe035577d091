#!/usr/bin/env bash
# The real vek as an author types: "</" then Enter closes the innermost open element (after text
# beyond ASCII), an element name is completed with Tab, Enter with no list breaks the line, and
# quick typing goes in as typed.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

page=$e2e_work/cells.htm
printf '<table border=1><tr><td>a\xc3\xa7\xc3\xa3o\r\n' >"$page"
e2e_start_vek "$page"

xdotool key End
xdotool type --delay 15 '</'
xdotool key Return Return
xdotool type --delay 15 ' <blo'
xdotool key Tab
xdotool type --delay 15 '>x'
xdotool key Return
xdotool type --delay 1 '<p align=center>x</'
xdotool key Return shift+F2

printf '<table border=1><tr><td>a\xc3\xa7\xc3\xa3o</td>\r\n <blockquote>x\r\n<p align=center>x</p>\r\n' \
    >"$e2e_work/expected"
e2e_wait_for 60 cmp -s "$page" "$e2e_work/expected" || e2e_fail "cells.htm holds: $(cat -A "$page")"
echo "ok: </ and Enter wrote </td> and </p>, <blo and Tab wrote <blockquote, Enter broke the line"
echo "PASS"
