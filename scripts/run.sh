#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor; arguments go to vek.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset); vek needs a desktop session." >&2
    exit 1
fi
exec "${VEK_BUILD_DIR:-$here/build}/vek" "$@"
