#!/usr/bin/env bash
# Installs what is missing, checks the format of the committed sources and that no include goes
# up the layers, builds, and runs every test (unit tests offscreen, end-to-end tests under their
# own Xvfb). The search and the writing of line breaks are also built and tested once without
# their SIMD paths, in build-nosimd/ (only the targets that needs). With VEK_SANITIZE=1 (the
# default when CI is set; VEK_SANITIZE=0 leaves it out) the unit tests are also built with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and run there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"

# The committed .clang-format, over every committed C++ file.
(cd "$here" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror)

"$here/scripts/check-layers.sh"

"$here/scripts/build.sh"

nosimd=${VEK_NOSIMD_BUILD_DIR:-$here/build-nosimd}
werror=OFF
[[ -n "${CI:-}" ]] && werror=ON
cmake -S "$here" -B "$nosimd" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK_SIMD=OFF \
    -DVEK_WERROR=$werror -DVEK_BUILD_BENCH=OFF >/dev/null
cmake --build "$nosimd" --parallel "$(nproc)" --target editor_search_tests tags_tests platform_tests
(cd "$nosimd" && ctest --output-on-failure -R '^(editor_search_tests|tags_tests|platform_tests)$')

sanitize=${VEK_SANITIZE:-}
[[ -z "$sanitize" && -n "${CI:-}" ]] && sanitize=1
if [[ "$sanitize" == 1 ]]; then
    asan=${VEK_ASAN_BUILD_DIR:-$here/build-asan}
    cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK_SANITIZE=ON \
        -DVEK_WERROR=$werror -DVEK_BUILD_BENCH=OFF >/dev/null
    cmake --build "$asan" --parallel "$(nproc)"
    # The unit tests only (leaks included): the end-to-end tests drive the normal build.
    (cd "$asan" && UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --output-on-failure --parallel "$(nproc)" -E '(_e2e$|^e2e_)')
fi

cd "${VEK_BUILD_DIR:-$here/build}"
ctest --output-on-failure --parallel "$(nproc)" "$@"
