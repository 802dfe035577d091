#!/usr/bin/env bash
# Configures and builds everything into build/ (or $VEK_BUILD_DIR). With CI set in the
# environment, compiler warnings are errors.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEK_BUILD_DIR:-$here/build}
werror=OFF
[[ -n "${CI:-}" ]] && werror=ON
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK_WERROR=$werror \
    >/dev/null
cmake --build "$build" --parallel "$(nproc)"
