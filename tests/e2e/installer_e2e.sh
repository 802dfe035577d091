#!/usr/bin/env bash
# End-to-end test of the installer: builds the installation set, runs instalar from it under
# Xvfb with openbox, types a folder as a person would, and checks what landed where. A second
# run with a damaged set must show "Erro" and end with a failure status, leaving the editor
# uninstalled.
#
# Usage: installer_e2e.sh BUILD_DIR
# Exit status: 0 passed, 1 failed, 77 skipped (Xvfb, xdotool or openbox missing).
set -o pipefail

build=${1:?usage: installer_e2e.sh BUILD_DIR}
build=$(cd "$build" && pwd)

. "$(dirname "$0")/lib.sh"
e2e_need Xvfb xdotool openbox
work=$e2e_work
fail() { e2e_fail "$@"; }

echo "== building the installation set"
cmake --build "$build" --target installset || fail "cmake --build --target installset"
set_dir=$build/installset
manifest=$build/setup/installset-sources.txt
[[ -x $set_dir/instalar ]] || fail "no instalar in $set_dir"
[[ -f $manifest ]] || fail "no $manifest"
# The set is instalar and, for each file, its compressed form named with a final "_".
expected=instalar
for name in readme.txt vek.gif vek.ini vek; do
    cut -f 1 "$manifest" | grep -q -x -F "$name" ||
        fail "$name is not in the set's sources (is the vek target defined?)"
done
while IFS=$'\t' read -r name _; do
    packed=${name%?}_
    [[ -f $set_dir/$packed ]] || fail "$packed is missing from $set_dir"
    expected+=$'\n'$packed
done <"$manifest"
[[ $(ls -A "$set_dir" | sort) == $(sort <<<"$expected") ]] ||
    fail "$set_dir holds $(ls -A "$set_dir" | tr '\n' ' '), expected $(tr '\n' ' ' <<<"$expected")"

echo "== starting Xvfb and openbox"
e2e_start_x

mkdir -p "$work/home" "$work/dest"
export HOME=$work/home
export VEK_CONFIG_DIR=$work/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
target=$work/dest/VEK

# Starts instalar in folder $1 with its output in $2; sets $installer to its pid.
start_installer() {
    (cd "$1" && exec ./instalar) >"$2" 2>&1 &
    installer=$!
    e2e_pids+=("$installer")
}

# Gives the installer window the keyboard, replaces the folder box's text with $1, presses Enter.
type_target() {
    local win
    win=$(e2e_window '^VekSetupForm$')
    [[ -n $win ]] || fail "the VekSetupForm window did not appear"
    e2e_focus "$win"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
}

echo "== installing into $target"
start_installer "$set_dir" "$work/instalar.log"
type_target "$target"

# Every file in place, the editor runnable: instalar has written its last file. Checked again
# and again until then (the copy takes a while on a loaded machine), and not before: vek.ini is
# written before the editor.
installed_path() {
    if [[ $1 == vek.ini ]]; then echo "$VEK_CONFIG_DIR/vek.ini"; else echo "$target/$1"; fi
}
installation_complete() {
    kill -0 "$installer" 2>/dev/null || fail "instalar ended during the installation"
    local name source
    while IFS=$'\t' read -r name source; do
        cmp -s "$source" "$(installed_path "$name")" || return 1
    done <"$manifest"
    [[ -x $target/vek ]]
}
e2e_wait_for 120 installation_complete || {
    while IFS=$'\t' read -r name source; do
        cmp "$source" "$(installed_path "$name")"
    done <"$manifest"
    [[ -x $target/vek ]] || echo "$target/vek is not executable" >&2
    fail "the installation did not complete"
}
while IFS=$'\t' read -r name _; do
    echo "ok: $(installed_path "$name")"
done <"$manifest"
cmp <(printf '[Options]\r\nBrowser=xdg-open\r\n') "$VEK_CONFIG_DIR/vek.ini" ||
    fail "vek.ini does not name xdg-open as the browser"

# Only Exit is left, with the keyboard: Enter ends the program. The key is pressed after the
# last file was written, so instalar reads it after it has put the focus on Exit.
xdotool key Return
e2e_wait_exit "$installer" 60 || fail "instalar did not end after Exit"
[[ $e2e_status == 0 ]] || fail "instalar ended with status $e2e_status after a complete installation"
echo "ok: instalar ended with status 0"

echo "== a damaged set: the editor's file cut short"
bad_set=$work/badset
cp -r "$set_dir" "$bad_set"
size=$(stat -c %s "$bad_set/ve_")
truncate -s $((size / 2)) "$bad_set/ve_"
bad_target=$work/dest/BAD
start_installer "$bad_set" "$work/instalar-bad.log"
type_target "$bad_target"
box=$(e2e_window '^Erro$' 120)
[[ -n $box ]] || fail "no \"Erro\" box for a damaged set"
kill -0 "$installer" 2>/dev/null || fail "instalar ended while showing \"Erro\""
e2e_focus "$box"
xdotool key Return
e2e_wait_exit "$installer" 60 || fail "instalar did not end after \"Erro\""
# EXIT_FAILURE, nothing else: a crash or a status that could not be read must not pass.
[[ $e2e_status == 1 ]] || fail "instalar ended with status $e2e_status after \"Erro\", not 1"
[[ -f $bad_target/readme.txt && -f $bad_target/vek.gif ]] || fail "files before the damaged one are missing"
[[ ! -e $bad_target/vek ]] || fail "a half-expanded vek was left in $bad_target"
echo "ok: \"Erro\" shown, status $e2e_status, no partial vek"

echo "== the installed vek reads the installed settings"
# Options > Browser offers the current browser; End, " --x", Enter appends to it, and the
# settings file then names what the box was filled with.
(cd "$target" && exec ./vek) >"$work/vek.log" 2>&1 &
vek_pid=$!
e2e_pids+=("$vek_pid")
vek_win=$(e2e_window "Vek HTML Editor")
[[ -n $vek_win ]] || fail "the installed vek showed no \"Vek HTML Editor\" window"
e2e_focus "$vek_win"
xdotool key alt+o b
box=$(e2e_window '^Standard browser$')
[[ -n $box ]] || fail "Options > Browser showed no \"Standard browser\" box"
e2e_focus "$box"
xdotool key End
xdotool type --delay 20 ' --x'
xdotool key Return
e2e_wait_for 30 grep -q 'Browser=xdg-open --x' "$VEK_CONFIG_DIR/vek.ini" ||
    fail "the Browser box was not filled from the installed vek.ini: $(cat -A "$VEK_CONFIG_DIR/vek.ini")"
echo "ok: the installed vek read Browser=xdg-open from the installed vek.ini"

echo "PASS"
