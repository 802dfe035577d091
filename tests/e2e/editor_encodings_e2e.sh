#!/usr/bin/env bash
# The real vek names the active document's encoding and line breaks (the status bar's words,
# also the frame's icon name, read here with xprop), reopens a file in another encoding from the
# File menu, and saves an unedited file as its exact bytes.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_need xprop
e2e_start_x

page=$e2e_work/page.htm
printf '<p>caf\xc3\xa9</p>\n<p>two</p>\n' >"$page"
cp "$page" "$e2e_work/original"
e2e_start_vek "$page"

icon_is() { xprop -id "$e2e_frame" _NET_WM_ICON_NAME 2>/dev/null | grep -q "= \"$1\"$"; }
icon_now() { xprop -id "$e2e_frame" _NET_WM_ICON_NAME 2>/dev/null; }
e2e_wait_for 30 icon_is "UTF-8 LF" || e2e_fail "an LF UTF-8 file shows: $(icon_now)"
echo "ok: the status bar names UTF-8 and LF"

# File > Reopen with encoding > Windows-1252, with the keyboard.
xdotool key alt+f
xdotool key w
xdotool key w
e2e_wait_for 30 icon_is "Windows-1252 LF" || e2e_fail "reopened as Windows-1252 shows: $(icon_now)"
echo "ok: reopened in Windows-1252"

# Saved unedited: the same bytes, whatever it was read as.
xdotool key shift+F2
e2e_wait_for 30 test -f "$e2e_work/page.BAK" || e2e_fail "Shift+F2 made no page.BAK"
cmp -s "$page" "$e2e_work/original" || e2e_fail "the unedited save changed the bytes: $(od -c "$page")"

# File > Convert line ends > CR LF, then a save writes CR LF.
xdotool key alt+f
xdotool key l
xdotool key c
e2e_wait_for 30 icon_is "Windows-1252 CR LF" || e2e_fail "converted to CR LF shows: $(icon_now)"
xdotool key shift+F2
printf '<p>caf\xc3\xa9</p>\r\n<p>two</p>\r\n' >"$e2e_work/crlf"
e2e_wait_for 30 cmp -s "$page" "$e2e_work/crlf" || e2e_fail "after converting, the file holds: $(od -c "$page")"
echo "ok: line breaks converted to CR LF and saved"

# Reopening a modified window asks first, and Enter keeps the typing.
xdotool type --delay 15 'Q'
xdotool key alt+f
xdotool key w
xdotool key w
box=$(e2e_window '^vek$' 30)
[ -n "$box" ] || e2e_fail "reopening a modified window asked nothing"
e2e_focus "$box"
xdotool key Return
e2e_wait_hidden "$box" || e2e_fail "Enter did not answer the reopen question"
e2e_focus "$e2e_frame"
xdotool key shift+F2
e2e_wait_for 30 grep -q '^Q<p>' "$page" || e2e_fail "Enter on the reopen question lost the typing: $(od -c "$page")"
echo "ok: Enter on the reopen question keeps the typing"
echo "PASS"
