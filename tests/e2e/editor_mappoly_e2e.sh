#!/usr/bin/env bash
# The real vek: on a page's map opened on its picture (Edit Tag on the img), the polygon tool
# chosen by keyboard, five clicks and a double click draw a polygon; its address typed in the
# area dialog and OK write it as shape=poly with the points clicked, the rest of the page kept.
# Then a real browser (headless Chromium) finds that area at a point inside the polygon, and
# following it reaches its address; at a point inside the polygon's box but outside the polygon
# it finds the picture itself.
VEK=$1
. "$(dirname "$0")/lib.sh"
e2e_need xdotool chromium
e2e_start_x
here=$(cd "$(dirname "$0")/../.." && pwd)
cp "$here/assets/vek.gif" "$e2e_work/pic.gif"
page=$e2e_work/map.htm
printf '%s\n' '<img src="pic.gif" usemap="#m" alt="map">' '<map name="m">' \
    '  <area shape=rect coords="0,0,20,20" href=a.htm>' '</map>' >"$page"
e2e_start_vek "$page"

# Edit Tag on the picture (the caret after its "<").
e2e_focus "$e2e_frame"
xdotool key Right
xdotool key shift+ctrl+e
e2e_wait_editor "Map m"
editor=$e2e_editor
[ -n "${VEK_SHOT:-}" ] && import -window root "$VEK_SHOT.1.png"
# Backwards from the picture: its one area, the picture's frame, the open button, Cancel, OK,
# then the last of the shapes, Poly, which Space chooses.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
[ -n "${VEK_SHOT:-}" ] && import -window root "$VEK_SHOT.2.png"
# The picture (320 x 200) lies at 23,34 in the window inside a one-pixel border: picture pixel
# (x, y) is window pixel (x + 24, y + 35).
click_at() {
    xdotool mousemove --sync --window "$editor" $(($1 + 24)) $(($2 + 35))
    xdotool click ${3:-1}
}
click_at 100 40
click_at 200 40
click_at 240 120
click_at 150 180
click_at 60 120
[ -n "${VEK_SHOT:-}" ] && import -window root "$VEK_SHOT.3.png"
# The double click closes it. On a loaded machine its two clicks may come too far apart to be
# one: the first only repeats the last point, and the double click is tried again.
def=
for try in 1 2 3; do
    click_at 60 120 "--repeat 2 1"
    def=$(e2e_window "^Map$" 20)
    [ -n "$def" ] && break
done
[ -n "$def" ] || e2e_fail "closing the polygon asked no address"
e2e_focus "$def"
xdotool type --delay 20 "poly.htm"
# Past the URL button to Alt.
xdotool key Tab Tab
xdotool type --delay 20 "P"
xdotool key Return
e2e_wait_hidden "$def" || e2e_fail "the area dialog stayed open"
e2e_focus "$editor"
# From the picture with the new area chosen: the areas back to none, then round to OK.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
e2e_wait_hidden "$editor" || e2e_fail "the editor stayed open"
e2e_focus "$e2e_frame"
xdotool key shift+F2

printf '%s\n' '<img src="pic.gif" usemap="#m" alt="map">' '<map name="m">' \
    '  <area shape=rect coords="0,0,20,20" href=a.htm>' \
    '  <area shape=poly  coords="100,40,200,40,240,120,150,180,60,120" href=poly.htm alt="P">' \
    '</map>' >"$e2e_work/expected"
e2e_wait_for 60 cmp -s "$page" "$e2e_work/expected" || e2e_fail "map.htm holds: $(cat -A "$page")"

# The page as saved, with a script that asks the browser what lies at a point of the picture
# and follows it, as a click there would.
printf '%s\n' '<p>reached a</p>' >"$e2e_work/a.htm"
printf '%s\n' '<p>reached poly</p>' >"$e2e_work/poly.htm"
cp "$page" "$e2e_work/probe.htm"
cat >>"$e2e_work/probe.htm" <<'HTML'
<script>
window.onload = function () {
  var at = new URLSearchParams(location.search);
  var box = document.images[0].getBoundingClientRect();
  var hit = document.elementFromPoint(box.left + Number(at.get('x')), box.top + Number(at.get('y')));
  document.body.insertAdjacentHTML('beforeend', '<p>found ' + (hit ? hit.tagName : 'nothing') + '</p>');
  if (hit) hit.click();
};
</script>
HTML
browse() {
    timeout 120 chromium --headless --no-sandbox --disable-gpu --user-data-dir="$e2e_work/chromium" \
        --virtual-time-budget=10000 --dump-dom "file://$e2e_work/probe.htm?x=$1&y=$2" 2>>"$e2e_work/chromium.log"
}
inside=$(browse 150 100)
grep -q "reached poly" <<<"$inside" || e2e_fail "a click inside the polygon reached: $inside"
outside=$(browse 230 170)
grep -q "found IMG" <<<"$outside" || e2e_fail "a click beside the polygon reached: $outside"
echo "PASS"
