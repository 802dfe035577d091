#!/usr/bin/env bash
# The real vek: a table tag typed, the caret put inside it, Shift+Ctrl+E; the table dialog shows
# the tag, cellpadding changed and Enter rewrites that value alone, the caret right after the
# tag. Edit Tag again, a value typed and Escape: nothing changes. Saved with Shift+F2 each time.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_start_x

page=$e2e_work/table.htm
printf 'start\r\n' >"$page"
e2e_start_vek "$page"

# Edit Tag in the dialog shown for the tag at the caret: Alt+P goes to CellPadding, whose box
# takes `value`; then `answer` (Return or Escape).
edit_padding() {
    local value=$1 answer=$2 box
    xdotool key shift+ctrl+e
    box=$(e2e_window "^Tabela$" 60)
    [ -n "$box" ] || e2e_fail "Shift+Ctrl+E showed no table dialog"
    e2e_focus "$box"
    xdotool key alt+p ctrl+a
    xdotool type "$value"
    xdotool key "$answer"
    e2e_wait_hidden "$box" || e2e_fail "$answer did not close the table dialog"
    e2e_focus "$e2e_frame"
}

xdotool type "<table border=2 class=\"grid\" cellpadding=4 data-k='v'>"
xdotool key Left
edit_padding 6 Return
xdotool type X
xdotool key shift+F2
printf '%s\r\n' "<table border=2 class=\"grid\" cellpadding=6 data-k='v'>Xstart" >"$e2e_work/expected"
e2e_wait_for 60 cmp -s "$page" "$e2e_work/expected" || e2e_fail "after OK: $(cat -A "$page")"

# The caret back to just after the tag's '>', which still counts as in the tag.
xdotool key Left
edit_padding 9 Escape
xdotool type Y
xdotool key shift+F2
printf '%s\r\n' "<table border=2 class=\"grid\" cellpadding=6 data-k='v'>YXstart" >"$e2e_work/expected"
e2e_wait_for 60 cmp -s "$page" "$e2e_work/expected" || e2e_fail "after Escape: $(cat -A "$page")"
echo "PASS"
