#!/usr/bin/env bash
# The real vek on a small site, by keyboard: Find in Site's Replace tab (Shift+Ctrl+F7, Alt+R)
# lists every change, Ctrl+Return writes them (a Windows-1252 page with CR LF and a UTF-8 page with a
# byte-order mark keep their bytes but the word; the open page, with unsaved typing, is changed in
# its window only); Edit > Undo Replace in Site puts every file back. Then the Find tab lists the
# matches and Enter opens the first page with its match selected.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

site=$e2e_work/site
mkdir -p "$site/sub"
printf '<p>old index</p>\n' >"$site/index.htm"
printf '<meta charset="windows-1252">\r\n<p>caf\xe9 old\r\nold bold</p>\r\n' >"$site/b.htm"
printf '\xef\xbb\xbf<p>\xc3\xa9t\xc3\xa9 old</p>\n' >"$site/sub/c.htm"
cp -r "$site" "$e2e_work/original"
e2e_start_vek "$site/index.htm"
xdotool type --delay 15 'draft '

same() { cmp -s "$site/$1" "$2"; }

xdotool key shift+ctrl+F7
dlg=$(e2e_window '^Find in Site$')
[ -n "$dlg" ] || e2e_fail "Shift+Ctrl+F7 showed no Find in Site dialog"
e2e_focus "$dlg"
xdotool key alt+r
xdotool type --delay 15 'old'
xdotool key alt+p
xdotool type --delay 15 'new'
xdotool key Return
e2e_wait_hidden "$dlg" || e2e_fail "Return did not start the search"
printf '<meta charset="windows-1252">\r\n<p>caf\xe9 new\r\nnew bnew</p>\r\n' >"$e2e_work/b.expected"
printf '\xef\xbb\xbf<p>\xc3\xa9t\xc3\xa9 new</p>\n' >"$e2e_work/c.expected"
# Ctrl+Return presses Replace once the list is complete; before that it does nothing.
replaced() { xdotool key ctrl+Return; sleep 0.2; same b.htm "$e2e_work/b.expected"; }
e2e_wait_for 60 replaced || e2e_fail "b.htm holds: $(cat -A "$site/b.htm")"
e2e_wait_for 30 same sub/c.htm "$e2e_work/c.expected" || e2e_fail "sub/c.htm holds: $(cat -A "$site/sub/c.htm")"
same index.htm "$e2e_work/original/index.htm" || e2e_fail "the open page was written on disk"
cmp -s "$site/b.BAK" "$e2e_work/original/b.htm" || e2e_fail "b.BAK is not the old b.htm"
[ -n "${E2E_SHOT:-}" ] && import -window root "$E2E_SHOT-replaced.png"
echo "ok: Replace in Site wrote the pages, kept their bytes, changed the open one in its window"

xdotool key alt+e i
e2e_wait_for 30 same b.htm "$e2e_work/original/b.htm" || e2e_fail "Undo left b.htm: $(cat -A "$site/b.htm")"
e2e_wait_for 30 same sub/c.htm "$e2e_work/original/sub/c.htm" || e2e_fail "Undo left sub/c.htm"
# The window's change is taken back too; the typing before it stays.
xdotool key shift+F2
printf 'draft <p>old index</p>\n' >"$e2e_work/index.expected"
e2e_wait_for 30 same index.htm "$e2e_work/index.expected" || e2e_fail "index.htm holds: $(cat -A "$site/index.htm")"
echo "ok: Undo Replace in Site put every page back"

xdotool key shift+ctrl+F7
dlg=$(e2e_window '^Replace in Site$|^Find in Site$')
e2e_focus "$dlg"
xdotool key alt+i
xdotool type --delay 15 'old'
xdotool key Return
e2e_wait_hidden "$dlg" || e2e_fail "Return did not start the search"
# Enter opens the first row's page (b.htm, line 2) once the list is complete; the page then
# joins the recent files.
opened() { xdotool key Return; sleep 0.2; cat "$VEK_CONFIG_DIR"/* 2>/dev/null | grep -q '^File.*b\.htm'; }
e2e_wait_for 60 opened || e2e_fail "Enter on the first row opened no page"
[ -n "${E2E_SHOT:-}" ] && import -window root "$E2E_SHOT-found.png"
xdotool type --delay 15 'X'
xdotool key shift+F2
printf '<meta charset="windows-1252">\r\n<p>caf\xe9 X\r\nold bold</p>\r\n' >"$e2e_work/b2.expected"
e2e_wait_for 30 same b.htm "$e2e_work/b2.expected" || e2e_fail "b.htm holds: $(cat -A "$site/b.htm")"
echo "PASS"
