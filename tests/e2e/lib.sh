# Shared steps of the end-to-end tests: a private Xvfb with openbox managing its windows, the
# real programs, xdotool. Source it, then call e2e_start_x; every process started is stopped on
# exit.
#
# Nothing here waits a fixed time for something to happen: every wait polls for what it needs
# until a deadline, and the deadlines are generous, for loaded machines.

set -u
e2e_pids=() # processes to stop on exit, in the order they were started
e2e_work=$(mktemp -d)
e2e_cleanup() {
    local running i p
    # Only those still running: the id of one that ended may belong to another process by now.
    running=" $(jobs -rp | tr '\n' ' ') "
    # Newest first: the programs, then openbox, then the X server they all talk to.
    for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
        p=${e2e_pids[i]}
        [[ $running == *" $p "* ]] || continue
        kill "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$e2e_work"/*.log; do
        [ -s "$log" ] && sed "s|^|$(basename "$log" .log): |" "$log" >&2
    done
    exit 1
}

# e2e_need TOOL...: skips the test (status 77) when one of the tools is not installed.
e2e_need() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
}

# e2e_wait_for SECONDS COMMAND...: retries a check until it succeeds or SECONDS have passed.
e2e_wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    while :; do
        "$@" && return 0
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# True when a window manager has announced itself on the display (EWMH).
e2e_wm_running() {
    if command -v xprop >/dev/null; then
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #' || return 1
    fi
    # Answered by the window manager's root properties; fails while none runs.
    xdotool get_num_desktops >/dev/null 2>&1
}

# One try at Xvfb with openbox on it; sets e2e_x_error and returns 1 when it did not come up.
e2e_try_start_x() {
    # Xvfb picks a free display itself and writes its number to the pipe, so tests running at
    # the same time never share a server. -noreset: by default the server resets when its last
    # client leaves (the probe below), and a client connecting during the reset is turned away.
    local fifo=$e2e_work/displayfd d deadline
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" \
        >"$e2e_work/xvfb.log" 2>&1 &
    e2e_xvfb=$!
    e2e_pids+=("$e2e_xvfb")
    e2e_openbox=
    if ! read -r -t 60 d <"$fifo"; then
        e2e_x_error="Xvfb did not start: $(cat "$e2e_work/xvfb.log")"
        return 1
    fi
    export DISPLAY=":$d"
    if ! e2e_wait_for 30 xdotool getdisplaygeometry >/dev/null 2>&1; then
        e2e_x_error="Xvfb on $DISPLAY does not answer"
        return 1
    fi
    # Its own settings and session-free: nothing of the user's desktop is read or changed.
    mkdir -p "$e2e_work/wm"
    HOME=$e2e_work/wm XDG_CONFIG_HOME=$e2e_work/wm XDG_CACHE_HOME=$e2e_work/wm \
        XDG_DATA_HOME=$e2e_work/wm openbox --sm-disable >"$e2e_work/openbox.log" 2>&1 &
    e2e_openbox=$!
    e2e_pids+=("$e2e_openbox")
    deadline=$((SECONDS + 60))
    until e2e_wm_running; do
        if ! kill -0 "$e2e_openbox" 2>/dev/null; then
            e2e_x_error="openbox ended on $DISPLAY (Xvfb $(kill -0 "$e2e_xvfb" 2>/dev/null &&
                echo still runs || echo has ended)): $(grep -v debian-menu "$e2e_work/openbox.log")"
            return 1
        fi
        if ((SECONDS >= deadline)); then
            e2e_x_error="openbox did not start on $DISPLAY"
            return 1
        fi
        sleep 0.1
    done
}

# e2e_start_x: a private Xvfb with openbox on it, as a desktop has a window manager: without one
# a closed dialog leaves the keyboard nowhere. Sets DISPLAY. The machine may be shared with other
# X servers starting and stopping; a start-up that fails is tried again, twice at most.
e2e_start_x() {
    e2e_need Xvfb xdotool openbox
    local attempt p
    for attempt in 1 2 3; do
        e2e_try_start_x && return 0
        echo "note: X start-up, attempt $attempt: $e2e_x_error" >&2
        for p in $e2e_openbox $e2e_xvfb; do
            kill "$p" 2>/dev/null
            wait "$p" 2>/dev/null
        done
    done
    e2e_fail "$e2e_x_error"
}

# e2e_window REGEX [SECONDS]: the id of the first visible window whose name matches, or nothing.
# Polled: one search can end at once with an X error when a window it looks at goes away (the
# splash, a closing dialog), which must not end the wait.
e2e_window() {
    local deadline=$((SECONDS + ${2:-60})) id
    while :; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        ((SECONDS < deadline)) || return 0
        sleep 0.1
    done
}

# e2e_focus ID: gives the window the keyboard and waits until it has it. Other windows may be
# above it (the splash stays on top for its first 3.5 s); the keyboard goes to it all the same.
e2e_focus() {
    timeout 30 xdotool windowfocus --sync "$1" 2>/dev/null ||
        e2e_fail "window $1 ($(xdotool getwindowname "$1" 2>/dev/null)) did not get the keyboard"
}

# True while the window is shown. Some window is always shown, so an empty list is a search that
# ended on an X error: asked again.
e2e_shown() {
    local shown try
    for try in 1 2 3 4 5; do
        shown=$(xdotool search --onlyvisible --name . 2>/dev/null)
        [ -n "$shown" ] && break
        sleep 0.1
    done
    grep -q -x "$1" <<<"$shown"
}

e2e_hidden() { ! e2e_shown "$1"; }

# e2e_wait_hidden ID [SECONDS]: waits until the window is no longer shown (a dialog answered).
e2e_wait_hidden() {
    e2e_wait_for "${2:-60}" e2e_hidden "$1"
}

# e2e_start_vek ARGS...: starts the editor with its own settings and state folders and gives its
# frame the keyboard; sets e2e_vek (its pid) and e2e_frame (the frame's window). The frame is
# waited for up to $e2e_start_seconds (60 unless set).
e2e_start_vek() {
    export VEK_CONFIG_DIR="$e2e_work/config"
    mkdir -p "$VEK_CONFIG_DIR"
    # Recovery files of its own: a killed test's windows must not be offered to another test.
    export VEK_STATE_DIR="$e2e_work/state"
    "$VEK" "$@" >"$e2e_work/vek.log" 2>&1 &
    e2e_vek=$!
    e2e_pids+=("$e2e_vek")
    e2e_frame=$(e2e_window "Vek HTML Editor" "${e2e_start_seconds:-60}")
    [ -n "$e2e_frame" ] || e2e_fail "the frame window did not appear"
    e2e_focus "$e2e_frame"
}

# e2e_wait_exit PID SECONDS: waits for the process to end and sets e2e_status to its exit
# status; fails when it does not end in time. It must run in the shell that started the process
# (never in $(...) or a pipe): only the parent can read a child's status, a subshell's "wait"
# answers 127 or -1 for it.
e2e_wait_exit() {
    local pid=$1 deadline=$((SECONDS + $2))
    e2e_status=
    if ((BASH_SUBSHELL > 0)); then
        echo "e2e_wait_exit $pid: called in a subshell, which cannot read the status" >&2
        return 2
    fi
    while kill -0 "$pid" 2>/dev/null; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    wait "$pid"
    e2e_status=$?
    return 0
}

# e2e_wait_editor TITLE: waits for the program's window titled TITLE (a map editor) and until the
# program shows no window but it and the frame (the splash stays on top of the screen's middle
# for its first seconds), then gives it the keyboard; sets e2e_editor to its window.
e2e_wait_editor() {
    local title=$1
    e2e_editor=$(e2e_window "^$title\$" 60)
    [ -n "$e2e_editor" ] || e2e_fail "no window \"$title\" appeared"
    e2e_only_windows() {
        local w
        for w in $(xdotool search --onlyvisible --pid "$e2e_vek" 2>/dev/null); do
            case "$(xdotool getwindowname "$w" 2>/dev/null)" in
            "Vek HTML Editor"* | "$title") ;;
            *) return 1 ;;
            esac
        done
    }
    e2e_wait_for 60 e2e_only_windows || e2e_fail "the splash did not go"
    e2e_focus "$e2e_editor"
}
