#!/usr/bin/env bash
# Unsaved work survives kill -9: a named document and an untitled window are typed into, vek is
# killed, the next start offers both, Recover (Enter) opens them modified with the file on disk
# untouched, and saving writes exactly the bytes the author had. Then the page is typed into
# again, vek killed, and another program changes the page before the next start: after Recover,
# Save asks before replacing that version, and No keeps it.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

page=$e2e_work/page.htm
printf '<p>caf\xc3\xa9 \xe2\x82\xac</p>\r\n<b>two</b>\r\n' >"$page"
cp "$page" "$e2e_work/original"
recovery=$e2e_work/state/recovery
e2e_start_vek "$page"

xdotool type --delay 15 'typed '
xdotool key shift+F1
xdotool type --delay 15 'fresh'
# Both windows' files, with what was typed in them, before the kill.
recovery_holds() { grep -l -F "$1" "$recovery"/*.recovery >/dev/null 2>&1; }
e2e_wait_for 30 recovery_holds 'typed <p>' || e2e_fail "no recovery file holds the named page"
e2e_wait_for 30 recovery_holds 'fresh<html>' || e2e_fail "no recovery file holds the new window"
kill -9 "$e2e_vek"
e2e_wait_exit "$e2e_vek" 30 || e2e_fail "vek did not die"
cmp -s "$page" "$e2e_work/original" || e2e_fail "the kill changed page.htm"
echo "ok: both windows had recovery files when vek was killed"

e2e_start_vek
box=$(e2e_window '^Recover unsaved work$')
[ -n "$box" ] || e2e_fail "the next start offered nothing"
e2e_focus "$box"
xdotool key Return
e2e_wait_hidden "$box" || e2e_fail "Enter did not answer the offer"
frame_caption_is() { [ "$(xdotool getwindowname "$e2e_frame")" = "$1" ]; }
# The newest change is the window in front: the untitled one, modified.
e2e_wait_for 30 frame_caption_is "Vek HTML Editor - [NONAME*]" ||
    e2e_fail "after Recover the frame is captioned '$(xdotool getwindowname "$e2e_frame")'"
cmp -s "$page" "$e2e_work/original" || e2e_fail "Recover changed page.htm before any save"
echo "ok: Recover by keyboard opened the recovered windows"

# Save the untitled one under a name, close it, then save the named page.
e2e_focus "$e2e_frame"
xdotool key shift+F2
save=$(e2e_window '^Salvando\.\.\.$')
[ -n "$save" ] || e2e_fail "saving the untitled window showed no save dialog"
e2e_focus "$save"
xdotool key ctrl+a
xdotool type --delay 15 "$e2e_work/fresh.htm"
xdotool key Return
e2e_wait_hidden "$save" || e2e_fail "the save dialog stayed open"
printf 'fresh<html>\r\n<title></title>\r\n<body>\r\n\r\n\r\n\r\n</body>\r\n</html>\r\n' \
    >"$e2e_work/fresh.expected"
e2e_wait_for 30 cmp -s "$e2e_work/fresh.htm" "$e2e_work/fresh.expected" ||
    e2e_fail "the untitled window saved: $(cat -A "$e2e_work/fresh.htm" 2>&1)"
e2e_focus "$e2e_frame"
xdotool key shift+F4
# The caption's '*' is that of the window now in front.
e2e_wait_for 30 frame_caption_is "Vek HTML Editor - [page.htm*]" ||
    e2e_fail "after closing the first the frame is captioned '$(xdotool getwindowname "$e2e_frame")'"
xdotool key shift+F2
{ printf 'typed '; cat "$e2e_work/original"; } >"$e2e_work/page.expected"
e2e_wait_for 30 cmp -s "$page" "$e2e_work/page.expected" ||
    e2e_fail "the recovered page saved: $(cat -A "$page")"
echo "ok: both recovered windows saved their exact bytes"

# Saved: nothing left to recover.
no_recovery_files() { ! compgen -G "$recovery/*.recovery" >/dev/null; }
e2e_wait_for 30 no_recovery_files || e2e_fail "recovery files left after saving: $(ls "$recovery")"
e2e_wait_for 30 frame_caption_is "Vek HTML Editor - [page.htm]" ||
    e2e_fail "after saving the frame is captioned '$(xdotool getwindowname "$e2e_frame")'"
echo "ok: no recovery file is left once every window is saved"

# Typed into again and killed; another program (a git pull) then changes the page.
xdotool type --delay 15 'again '
e2e_wait_for 30 recovery_holds 'again ' || e2e_fail "no recovery file holds the second typing"
kill -9 "$e2e_vek"
e2e_wait_exit "$e2e_vek" 30 || e2e_fail "vek did not die"
printf '<p>theirs</p>\r\n' >"$page"
cp "$page" "$e2e_work/theirs"

e2e_start_vek
box=$(e2e_window '^Recover unsaved work$')
[ -n "$box" ] || e2e_fail "the second start offered nothing"
e2e_focus "$box"
xdotool key Return
e2e_wait_hidden "$box" || e2e_fail "Enter did not answer the second offer"
e2e_wait_for 30 frame_caption_is "Vek HTML Editor - [page.htm*]" ||
    e2e_fail "after the second Recover the frame is captioned '$(xdotool getwindowname "$e2e_frame")'"
cmp -s "$page" "$e2e_work/theirs" || e2e_fail "Recover changed the other program's page"
e2e_focus "$e2e_frame"
xdotool key shift+F2
question=$(e2e_window '^Atention!!!!$')
[ -n "$question" ] || e2e_fail "Save replaced the other program's version without a question"
e2e_focus "$question"
xdotool key n
e2e_wait_hidden "$question" || e2e_fail "N did not answer the question"
cmp -s "$page" "$e2e_work/theirs" || e2e_fail "answered No, the page is now: $(cat -A "$page")"
recovery_holds 'again ' || e2e_fail "answered No, the recovered text lost its recovery file"
frame_caption_is "Vek HTML Editor - [page.htm*]" ||
    e2e_fail "answered No, the frame is captioned '$(xdotool getwindowname "$e2e_frame")'"
echo "ok: Save of a recovered page another program changed asks, and No keeps their version"
echo "PASS"
