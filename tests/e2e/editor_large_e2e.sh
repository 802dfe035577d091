#!/usr/bin/env bash
# The real vek with a large document on the command line: 385,000 lines, about 16 MB, CR LF
# line ends, in the shape of bench/BenchDocument.h. Ctrl+End, a few words typed, Shift+F2 (the
# document's File > Save) writes the file with the words at its end and keeps the original as
# big.BAK.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_need awk cmp stat
e2e_start_x

page=$e2e_work/big.htm
# Six lines around the body, then four kinds of line in turn, numbered as the benchmark's are.
awk -v lines=385000 'BEGIN {
    eq = sprintf("%400s", ""); gsub(/ /, "=", eq)
    printf "<html>\r\n<title>Sample</title>\r\n<!-- %s -->\r\n<body>\r\n", eq
    for (n = 0; n < lines - 6; ++n) {
        if (n % 4 == 0) printf "<p>Paragraph %6d with <b>bold</b> text here.\r\n", n
        else if (n % 4 == 1) printf "Some plain words on line %6d of the text.\r\n", n
        else if (n % 4 == 2) printf "<a href=\"page%6d.html\">a link</a> here.\r\n", n
        else printf "<br>Closing words of part %6d.</p>\r\n", n
    }
    printf "</body>\r\n</html>\r\n"
}' >"$page"
cp "$page" "$e2e_work/original"
size=$(stat -c %s "$page")
lines=$(wc -l <"$page")
[ "$lines" = 385000 ] && [ "$size" -gt 16000000 ] || e2e_fail "made $lines lines, $size bytes"
echo "ok: big.htm has $lines lines, $size bytes"

# Reading and laying out the document happens before the frame shows, and it is slow on a
# loaded machine: generous deadlines, polled.
e2e_start_seconds=180 e2e_start_vek "$page"
caption_is() { [ "$(xdotool getwindowname "$e2e_frame" 2>/dev/null)" = "$1" ]; }
e2e_wait_for 180 caption_is "Vek HTML Editor - [big.htm]" ||
    e2e_fail "no big.htm window; the frame is captioned '$(xdotool getwindowname "$e2e_frame")'"
e2e_focus "$e2e_frame"
echo "ok: the document window shows big.htm"

# The file ends with CR LF, so Ctrl+End puts the caret after the last line break, on the empty
# last line. The words typed there make a line of their own, and saving ends every line with
# CR LF: the file becomes the original, the words, CR LF.
typed='<p>Typed at the end of a large page.'
before=$(stat -c '%i %s %y' "$page")
xdotool key ctrl+End
xdotool type --delay 20 "$typed"
xdotool key shift+F2
changed() { [ "$(stat -c '%i %s %y' "$page" 2>/dev/null)" != "$before" ]; }
e2e_wait_for 180 changed || e2e_fail "Shift+F2 did not write big.htm"
# The new version is put in place with one rename, so once it is there it is whole.
new_size=$(stat -c %s "$page")
want_size=$((size + ${#typed} + 2))
tail_bytes=$(tail -c $((${#typed} + 2)) "$page" | od -An -c | tr -s ' \n' ' ')
want_tail=$(printf '%s\r\n' "$typed" | od -An -c | tr -s ' \n' ' ')
[ "$tail_bytes" = "$want_tail" ] || e2e_fail "big.htm ends with '$tail_bytes', not '$want_tail'"
[ "$new_size" = "$want_size" ] || e2e_fail "big.htm has $new_size bytes, not $size + ${#typed} + 2"
cmp -s "$page" <(cat "$e2e_work/original"; printf '%s\r\n' "$typed") ||
    e2e_fail "big.htm is not the original followed by the typed line: $(cmp "$page" \
        <(cat "$e2e_work/original"; printf '%s\r\n' "$typed") 2>&1)"
echo "ok: big.htm is the original, then '$typed' and CR LF ($new_size bytes)"

bak=$e2e_work/big.BAK
[ -f "$bak" ] || e2e_fail "Shift+F2 made no big.BAK"
[ "$(stat -c %s "$bak")" = "$size" ] || e2e_fail "big.BAK has $(stat -c %s "$bak") bytes, not $size"
cmp -s "$bak" "$e2e_work/original" || e2e_fail "big.BAK is not the original big.htm"
echo "ok: big.BAK is the original ($size bytes)"
echo "PASS"
