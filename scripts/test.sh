#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit tests offscreen, end-to-end tests
# under their own Xvfb).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
cd "${VEK_BUILD_DIR:-$here/build}"
ctest --output-on-failure --parallel "$(nproc)" "$@"
