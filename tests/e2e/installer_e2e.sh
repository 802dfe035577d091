#!/usr/bin/env bash
# End-to-end test of the installer: builds the installation set, runs instalar from it under
# Xvfb, types a folder as a person would, and checks what landed where. A second run with a
# damaged set must show "Erro" and end with a failure status, leaving the editor uninstalled.
#
# Usage: installer_e2e.sh BUILD_DIR
# Exit status: 0 passed, 1 failed, 77 skipped (Xvfb or xdotool missing).
set -u -o pipefail

build=${1:?usage: installer_e2e.sh BUILD_DIR}
build=$(cd "$build" && pwd)

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to $2 seconds for process $1 to end and prints its exit status.
wait_exit() {
    local pid=$1 seconds=$2
    for ((i = 0; i < seconds * 10; i++)); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            echo $?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits up to $2 seconds for a window whose name is exactly $1 and prints its id.
find_window() {
    timeout "$2" xdotool search --sync --name "^$1\$" 2>/dev/null | head -n 1
}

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

echo "== starting Xvfb"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for ((i = 0; i < 100; i++)); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n 1 "$work/display")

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
    pids+=("$installer")
}

# Gives the installer window the keyboard, replaces the folder box's text with $1, presses Enter.
type_target() {
    local win
    win=$(find_window VekSetupForm 20)
    [[ -n $win ]] || fail "the VekSetupForm window did not appear"
    xdotool windowfocus --sync "$win" || fail "could not focus the installer window"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
}

echo "== installing into $target"
start_installer "$set_dir" "$work/instalar.log"
type_target "$target"

for ((i = 0; i < 200; i++)); do
    [[ -s $VEK_CONFIG_DIR/vek.ini ]] && break
    kill -0 "$installer" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$installer" 2>/dev/null ||
    fail "instalar ended during the installation: $(cat "$work/instalar.log")"

while IFS=$'\t' read -r name source; do
    if [[ $name == vek.ini ]]; then
        installed=$VEK_CONFIG_DIR/vek.ini
    else
        installed=$target/$name
    fi
    cmp "$source" "$installed" || fail "$installed differs from $source"
    echo "ok: $installed"
done <"$manifest"
[[ -x $target/vek ]] || fail "the installed vek is not executable"
cmp <(printf '[Options]\r\nBrowser=xdg-open\r\n') "$VEK_CONFIG_DIR/vek.ini" ||
    fail "vek.ini does not name xdg-open as the browser"

# Only Exit is left, with the keyboard: Enter ends the program.
xdotool key Return
status=$(wait_exit "$installer" 10) || fail "instalar did not end after Exit"
[[ $status == 0 ]] || fail "instalar ended with status $status after a complete installation"
echo "ok: instalar ended with status 0"

echo "== a damaged set: the editor's file cut short"
bad_set=$work/badset
cp -r "$set_dir" "$bad_set"
size=$(stat -c %s "$bad_set/ve_")
truncate -s $((size / 2)) "$bad_set/ve_"
bad_target=$work/dest/BAD
start_installer "$bad_set" "$work/instalar-bad.log"
type_target "$bad_target"
box=$(find_window Erro 20)
[[ -n $box ]] || fail "no \"Erro\" box for a damaged set"
xdotool windowfocus --sync "$box"
xdotool key Return
status=$(wait_exit "$installer" 10) || fail "instalar did not end after \"Erro\""
[[ $status != 0 ]] || fail "instalar ended with status 0 after \"Erro\""
[[ -f $bad_target/readme.txt && -f $bad_target/vek.gif ]] || fail "files before the damaged one are missing"
[[ ! -e $bad_target/vek ]] || fail "a half-expanded vek was left in $bad_target"
echo "ok: \"Erro\" shown, status $status, no partial vek"

echo "== the installed vek reads the installed settings"
# Options > Browser offers the current browser; End, " --x", Enter appends to it, and the
# settings file then names what the box was filled with.
(cd "$target" && exec ./vek) >"$work/vek.log" 2>&1 &
vek_pid=$!
pids+=("$vek_pid")
vek_win=$(timeout 30 xdotool search --sync --onlyvisible --name "Vek HTML Editor" 2>/dev/null | head -n 1)
[[ -n $vek_win ]] || fail "the installed vek showed no \"Vek HTML Editor\" window: $(cat "$work/vek.log")"
xdotool windowfocus --sync "$vek_win" 2>/dev/null || xdotool windowfocus "$vek_win"
sleep 0.3
xdotool key alt+o b
box=$(timeout 10 xdotool search --sync --onlyvisible --name "Standard browser" 2>/dev/null | head -n 1)
[[ -n $box ]] || fail "Options > Browser showed no \"Standard browser\" box"
xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
sleep 0.3
xdotool key End
xdotool type --delay 20 ' --x'
xdotool key Return
for _ in $(seq 100); do
    grep -q 'Browser=xdg-open --x' "$VEK_CONFIG_DIR/vek.ini" && break
    sleep 0.1
done
grep -q 'Browser=xdg-open --x' "$VEK_CONFIG_DIR/vek.ini" ||
    fail "the Browser box was not filled from the installed vek.ini: $(cat -A "$VEK_CONFIG_DIR/vek.ini")"
echo "ok: the installed vek read Browser=xdg-open from the installed vek.ini"
kill "$vek_pid"

echo "PASS"
