# Shared steps of the editor's end-to-end tests: a private Xvfb, the real vek, xdotool.
# Source it, then call e2e_start_x; every process started is stopped on exit.

set -u
e2e_pids=()
e2e_work=$(mktemp -d)
e2e_cleanup() {
    for p in "${e2e_pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    [ -f "$e2e_work/vek.log" ] && sed 's/^/vek: /' "$e2e_work/vek.log" >&2
    exit 1
}

e2e_start_x() {
    command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "SKIP: Xvfb or xdotool missing"; exit 77; }
    # Xvfb picks a free display itself and writes its number to the pipe, so tests running at
    # the same time never share a server.
    local fifo=$e2e_work/displayfd
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >"$e2e_work/xvfb.log" 2>&1 &
    e2e_pids+=($!)
    local d
    read -r -t 20 d <"$fifo" || e2e_fail "Xvfb did not start: $(cat "$e2e_work/xvfb.log")"
    export DISPLAY=":$d"
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    e2e_fail "Xvfb on $DISPLAY does not answer"
}

# e2e_window NAME [SECONDS]: the id of the first visible window with that name.
e2e_window() {
    timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# e2e_focus ID: give the window the keyboard (no window manager runs).
e2e_focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    sleep 0.3
}

# e2e_start_vek ARGS...: starts the editor with its own settings folder; sets e2e_vek.
e2e_start_vek() {
    export VEK_CONFIG_DIR="$e2e_work/config"
    mkdir -p "$VEK_CONFIG_DIR"
    "$VEK" "$@" >"$e2e_work/vek.log" 2>&1 &
    e2e_vek=$!
    e2e_pids+=("$e2e_vek")
    e2e_frame=$(e2e_window "Vek HTML Editor" 30)
    [ -n "$e2e_frame" ] || e2e_fail "the frame window did not appear"
    e2e_focus "$e2e_frame"
}

# e2e_wait_for COMMAND...: retries a check for up to 10 s.
e2e_wait_for() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# e2e_wait_exit PID SECONDS: waits for the process to end and prints its status.
e2e_wait_exit() {
    local pid=$1 n=$(( $2 * 10 ))
    for _ in $(seq "$n"); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            echo $?
            return 0
        fi
        sleep 0.1
    done
    return 1
}
