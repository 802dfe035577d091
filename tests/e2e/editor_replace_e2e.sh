#!/usr/bin/env bash
# The real vek: Shift+F8 opens the Replace dialog, a word and its replacement are typed, Replace
# All (Alt+A) replaces every occurrence, Escape gives the document the keyboard back, Shift+F2
# saves. Then Shift+F7 and Shift+F9: Find Next from the caret, and the not-found box.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

page=$e2e_work/page.htm
printf '<p>old text, OLD words\r\nbold old\r\n' >"$page"
e2e_start_vek "$page"

xdotool key shift+F8
dlg=$(e2e_window '^Replace$')
[ -n "$dlg" ] || e2e_fail "Shift+F8 showed no Replace dialog"
e2e_focus "$dlg"
xdotool type --delay 15 'old'
xdotool key alt+p
xdotool type --delay 15 'new'
# Whole word, so "bold" stays: Tab to its box and Space (a mnemonic presses a box for a moment,
# and a key during that moment cancels the press). Alt+A presses Replace All the same way; the
# frame's caption marks the document modified once it has run.
xdotool key Tab space alt+a
modified() { xdotool getwindowname "$e2e_frame" | grep -q '\*\]$'; }
e2e_wait_for 30 modified || e2e_fail "Replace All changed nothing"
[ -n "${E2E_SHOT:-}" ] && import -window root "$E2E_SHOT-replace.png"
xdotool key Escape
e2e_wait_hidden "$dlg" || e2e_fail "Escape did not close the Replace dialog"
# The document has the keyboard again: typing goes into it.
xdotool type --delay 15 '!'
xdotool key shift+F2
printf '<p>new text, new words\r\nbold new!\r\n' >"$e2e_work/expected"
e2e_wait_for 30 cmp -s "$page" "$e2e_work/expected" || e2e_fail "page.htm holds: $(cat -A "$page")"
echo "ok: Replace All replaced the whole words and the file was saved"

# Find dialog: from the top, Enter is Find Next; the found text is selected and typing replaces
# it once Escape has given the keyboard back.
xdotool key ctrl+Home shift+F7
find=$(e2e_window '^Find$')
[ -n "$find" ] || e2e_fail "Shift+F7 showed no Find dialog"
e2e_focus "$find"
xdotool type --delay 15 'TEXT'
xdotool key Return
[ -n "${E2E_SHOT:-}" ] && import -window root "$E2E_SHOT-find.png"
xdotool key Escape
e2e_wait_hidden "$find" || e2e_fail "Escape did not close the Find dialog; shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr "\n" ",")"
xdotool type --delay 15 'line'
xdotool key shift+F2
printf '<p>new line, new words\r\nbold new!\r\n' >"$e2e_work/expected"
e2e_wait_for 30 cmp -s "$page" "$e2e_work/expected" || e2e_fail "page.htm holds: $(cat -A "$page")"
echo "ok: Find Next selected the word"

# Next with the dialog closed repeats its search: no "text" after the caret, so the box comes.
xdotool key shift+F9
box=$(e2e_window '^vek$')
[ -n "$box" ] || e2e_fail "Next found nothing but showed no box"
[ -n "${E2E_SHOT:-}" ] && import -window root "$E2E_SHOT-notfound.png"
e2e_focus "$box"
xdotool key Return
e2e_wait_hidden "$box" || e2e_fail "Enter did not close the not-found box"
echo "PASS"
