#!/usr/bin/env bash
# The real vek with files it must refuse on its command line (an endless device, a named pipe):
# each is said so at once and the program goes on; and a document changed by another program
# while its window is behind another: read again when it has no unsaved changes, a question when
# it has, and Save asks before writing over the other program's version.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

# vek FILE: the error box comes (captioned with the program's name), Enter closes it, and the
# program still answers its keys: Alt+F4 ends it with status 0.
refused() {
    e2e_start_vek "$1"
    local box
    box=$(e2e_window '^vek$' 30)
    [ -n "$box" ] || e2e_fail "vek $1 said nothing"
    e2e_focus "$box"
    xdotool key Return
    e2e_wait_hidden "$box" || e2e_fail "the box about $1 did not close"
    e2e_focus "$e2e_frame"
    xdotool key alt+F4
    e2e_wait_exit "$e2e_vek" 60 || e2e_fail "vek did not end after refusing $1"
    [ "$e2e_status" = 0 ] || e2e_fail "vek ended with status $e2e_status after refusing $1"
    echo "ok: vek $1 is refused with a message, and the program goes on"
}
refused /dev/zero
mkfifo "$e2e_work/pipe.htm"
refused "$e2e_work/pipe.htm"

# A named pipe as the settings file: start-up goes on, says so over the frame, and the defaults
# are in use; the pipe is never opened (an open would wait for a writer for ever).
mkdir -p "$e2e_work/config"
mkfifo "$e2e_work/config/vek.ini"
e2e_start_vek
box=$(e2e_window '^vek$' 30)
[ -n "$box" ] || e2e_fail "a named pipe as vek.ini was not said"
e2e_focus "$box"
xdotool key Return
e2e_wait_hidden "$box" || e2e_fail "the box about vek.ini did not close"
e2e_focus "$e2e_frame"
xdotool key alt+F4
e2e_wait_exit "$e2e_vek" 60 || e2e_fail "vek did not end with a named pipe as vek.ini"
[ "$e2e_status" = 0 ] || e2e_fail "vek ended with status $e2e_status with a named pipe as vek.ini"
[ -p "$e2e_work/config/vek.ini" ] || e2e_fail "vek.ini is no longer the pipe"
rm "$e2e_work/config/vek.ini"
echo "ok: a named pipe as vek.ini is said, and start-up goes on with the defaults"

# The file changes while another document window is in front; then page.htm comes back to the
# front (Windows > Next).
page=$e2e_work/page.htm
printf 'one\r\n' >"$page"
e2e_start_vek "$page"
frame=$e2e_frame
frame_caption_has() { xdotool getwindowname "$frame" | grep -q -F "$1"; }
come_back() {
    xdotool key shift+F1
    e2e_wait_for 30 frame_caption_has NONAME || e2e_fail "File > New made no window"
    printf "$1" >"$page"
    xdotool key alt+w n
    e2e_wait_for 30 frame_caption_has page.htm || e2e_fail "Windows > Next did not bring page.htm back"
}

come_back 'two\r\nlines\r\n'
# Read again: typing and saving writes on the other program's text, and Save asks nothing.
xdotool type --delay 15 'Z'
xdotool key shift+F2
e2e_wait_for 30 grep -q '^Ztwo' "$page" || e2e_fail "not read again: page.htm holds $(cat -A "$page")"
printf 'Ztwo\r\nlines\r\n' >"$e2e_work/expected"
cmp -s "$page" "$e2e_work/expected" || e2e_fail "page.htm holds $(cat -A "$page")"
echo "ok: a document without unsaved changes is read again when it comes back to the front"

# With unsaved changes: a question; Escape keeps mine, then Save asks before replacing theirs.
xdotool type --delay 15 'Y'
come_back 'theirs\r\n'
box=$(e2e_window '^Atention!!!!$' 30)
[ -n "$box" ] || e2e_fail "a changed file under unsaved changes asked nothing"
e2e_focus "$box"
xdotool key Escape
e2e_wait_hidden "$box" || e2e_fail "Escape did not answer the question"
e2e_focus "$frame"
xdotool key shift+F2
box=$(e2e_window '^Atention!!!!$' 30)
[ -n "$box" ] || e2e_fail "Save wrote over the other program's version without asking"
e2e_focus "$box"
xdotool key Escape
e2e_wait_hidden "$box" || e2e_fail "Escape did not answer the Save question"
printf 'theirs\r\n' >"$e2e_work/expected"
cmp -s "$page" "$e2e_work/expected" || e2e_fail "Save wrote over theirs: $(cat -A "$page")"
echo "ok: unsaved changes are kept on request, and Save asks before replacing the other version"

# Enter on the question keeps the typed text: Save then asks, and y writes mine.
come_back 'again\r\n'
box=$(e2e_window '^Atention!!!!$' 30)
[ -n "$box" ] || e2e_fail "a second change under unsaved changes asked nothing"
e2e_focus "$box"
xdotool key Return
e2e_wait_hidden "$box" || e2e_fail "Enter did not answer the question"
e2e_focus "$frame"
xdotool key shift+F2
box=$(e2e_window '^Atention!!!!$' 30)
[ -n "$box" ] || e2e_fail "Save after Enter asked nothing"
e2e_focus "$box"
xdotool key y
e2e_wait_hidden "$box" || e2e_fail "y did not answer the Save question"
printf 'ZYtwo\r\nlines\r\n' >"$e2e_work/expected"
e2e_wait_for 30 cmp -s "$page" "$e2e_work/expected" || e2e_fail "Enter lost the typing: $(cat -A "$page")"
echo "ok: Enter on the changed-on-disk question keeps the typed text"

# Typing kept in a recovery file, then the other version read by the author's y: the recovery
# file goes, and a clean exit leaves none.
e2e_focus "$frame"
xdotool type --delay 15 'X'
recovery_files() { find "$VEK_STATE_DIR" -name '*.recovery' | grep -q .; }
e2e_wait_for 60 recovery_files || e2e_fail "typing wrote no recovery file"
come_back 'fourth\r\n'
box=$(e2e_window '^Atention!!!!$' 30)
[ -n "$box" ] || e2e_fail "a third change under unsaved changes asked nothing"
e2e_focus "$box"
xdotool key y
e2e_wait_hidden "$box" || e2e_fail "y did not answer the question"
e2e_focus "$frame"
xdotool key alt+F4
e2e_wait_exit "$e2e_vek" 60 || e2e_fail "vek did not end after the reload"
[ "$e2e_status" = 0 ] || e2e_fail "vek ended with status $e2e_status"
! recovery_files || e2e_fail "a reloaded window left its recovery file: $(find "$VEK_STATE_DIR" -name '*.recovery')"
printf 'fourth\r\n' >"$e2e_work/expected"
cmp -s "$page" "$e2e_work/expected" || e2e_fail "the reload or the exit wrote page.htm: $(cat -A "$page")"
echo "ok: a reload takes the window's recovery file with it"
echo "PASS"
