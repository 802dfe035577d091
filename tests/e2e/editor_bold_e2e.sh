#!/usr/bin/env bash
# The real vek: a word selected with the keyboard, Ctrl+B then Ctrl+I, saved with Shift+F2.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

page=$e2e_work/word.htm
printf 'word\r\nnext line\r\n' >"$page"
e2e_start_vek "$page"

xdotool key shift+End ctrl+b ctrl+i shift+F2
printf '<b>word<i></i></b>\r\nnext line\r\n' >"$e2e_work/expected"
e2e_wait_for 30 cmp -s "$page" "$e2e_work/expected" || e2e_fail "word.htm holds: $(cat -A "$page")"
echo "PASS"
