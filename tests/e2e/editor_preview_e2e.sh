#!/usr/bin/env bash
# The real vek with the live preview on: a word typed into an unsaved page shows in the pane,
# and a click on a word of the third paragraph puts the caret there, before that character.
VEK=$1
. "$(dirname "$0")/lib.sh"
[ -f "$(dirname "$VEK")/libvekpreviewengine.so" ] || { echo "SKIP: the preview's engine was not built"; exit 77; }
e2e_need convert import
e2e_start_x

page=$e2e_work/page.htm
# The third paragraph in a fixed-width font on a green ground, where a screenshot finds it.
printf '%s\n' '<html><body>' '<p>alpha</p>' '<p>beta</p>' \
    '<p style="position:absolute;left:20px;top:200px;margin:0;font:40px monospace;background:#00ff00">gamma delta</p>' \
    '</body></html>' >"$page"
export VEK_PREVIEW_TRACE=$e2e_work/trace
: >"$VEK_PREVIEW_TRACE"
e2e_start_vek "$page"

# Options > Live preview, kept in vek.ini.
xdotool key alt+o l
traced() { grep -q -F "$1" "$VEK_PREVIEW_TRACE"; }
e2e_wait_for 60 traced '"text":"alpha' ||
    e2e_fail "the pane drew nothing: $(cat "$VEK_PREVIEW_TRACE")"
grep -q '^LivePreview=1' "$VEK_CONFIG_DIR"/* || e2e_fail "the settings file does not keep LivePreview=1"
# The frame's window is made anew when the engine's drawing surface joins it.
e2e_frame=$(e2e_window "Vek HTML Editor")
e2e_focus "$e2e_frame"

# Type-then-see: into the first paragraph, after "<p>", unsaved.
xdotool key ctrl+Home Down Right Right Right
xdotool type --delay 30 'Zebra '
typed=$(date +%s%N)
e2e_wait_for 30 traced '"text":"Zebra alpha' ||
    e2e_fail "the typed word did not show in the pane: $(tail -3 "$VEK_PREVIEW_TRACE")"
echo "typed word shown after $((($(date +%s%N) - typed) / 1000000)) ms (polled)"

# Click-then-type: the green paragraph's box on the screen, 11 characters of one width.
green_box() {
    import -window root "$e2e_work/shot.png" 2>/dev/null &&
        box=$(convert "$e2e_work/shot.png" -alpha off -fill black +opaque '#00ff00' -format '%@' info:) &&
        [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && ((BASH_REMATCH[1] > 50))
}
e2e_wait_for 30 green_box || e2e_fail "the third paragraph is not drawn in the pane"
w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
# A quarter into the "d" of "delta" (the seventh character): the caret goes before it.
cx=$((x + (w * 6 + w / 4) / 11)) cy=$((y + h / 2))
xdotool mousemove "$cx" "$cy" click 1
e2e_wait_for 30 traced '"caret":' || e2e_fail "the click put no caret: $(tail -3 "$VEK_PREVIEW_TRACE")"
xdotool type --delay 30 'X'
xdotool key shift+F2
printf '%s\n' '<html><body>' '<p>Zebra alpha</p>' '<p>beta</p>' \
    '<p style="position:absolute;left:20px;top:200px;margin:0;font:40px monospace;background:#00ff00">gamma Xdelta</p>' \
    '</body></html>' >"$e2e_work/expected"
e2e_wait_for 30 cmp -s "$page" "$e2e_work/expected" || e2e_fail "page.htm holds: $(cat "$page")"
echo "PASS"
