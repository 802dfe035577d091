#!/usr/bin/env bash
# The real vek's menu items by their access letters, as an author without a mouse reaches them:
# File > Reopen (Alt+F R, then the document's digit), Options > Close tags and Complete tags
# (Alt+O T and Alt+O P, each its own item), and Edit > Undo (Alt+E U) beside Ctrl+Z, each
# taking back one edit.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

page=$e2e_work/page.htm
printf '<p>x</p>\r\n' >"$page"
mkdir -p "$e2e_work/config"
printf '[Recent]\r\nFile1=%s\r\n' "$page" >"$e2e_work/config/vek.ini"
ini=$e2e_work/config/vek.ini
e2e_start_vek

frame_caption_has() { xdotool getwindowname "$e2e_frame" | grep -q -F "$1"; }
xdotool key alt+f
xdotool key r
xdotool key 1
e2e_wait_for 30 frame_caption_has page.htm ||
    e2e_fail "Alt+F R 1 did not reopen page.htm: $(xdotool getwindowname "$e2e_frame")"
echo "ok: Alt+F R 1 reopened the last document"

xdotool key alt+o
xdotool key t
e2e_wait_for 30 grep -q '^CloseTags=0' "$ini" || e2e_fail "Alt+O T: vek.ini holds $(cat -A "$ini")"
grep -q '^CompleteTags=' "$ini" && e2e_fail "Alt+O T changed Complete tags too: $(cat -A "$ini")"
xdotool key alt+o
xdotool key p
e2e_wait_for 30 grep -q '^CompleteTags=0' "$ini" || e2e_fail "Alt+O P: vek.ini holds $(cat -A "$ini")"
grep -q '^CloseTags=0' "$ini" || e2e_fail "Alt+O P changed Close tags: $(cat -A "$ini")"
echo "ok: Alt+O T turned Close tags off, Alt+O P Complete tags"

# Each save point starts a new undo step, so each undo below takes back one letter.
saved_as() {
    printf "$1" >"$e2e_work/expected"
    e2e_wait_for 30 cmp -s "$page" "$e2e_work/expected"
}
xdotool type --delay 15 'Q'
xdotool key alt+e
xdotool key u
xdotool type --delay 15 'R'
xdotool key shift+F2
saved_as 'R<p>x</p>\r\n' || e2e_fail "after Q, Alt+E U and R, page.htm holds $(cat -A "$page")"
xdotool type --delay 15 'S'
xdotool key ctrl+z
xdotool type --delay 15 'T'
xdotool key shift+F2
saved_as 'RT<p>x</p>\r\n' || e2e_fail "after S, Ctrl+Z and T, page.htm holds $(cat -A "$page")"
echo "ok: Alt+E U and Ctrl+Z each took back the last letter typed, and no more"
echo "PASS"
