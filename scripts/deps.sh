#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libmspack-dev mscompress
          libbenchmark-dev libqscintilla2-qt6-dev libqt6svg6 libgumbo-dev libtidy-dev qt6-webengine-dev libhunspell-dev hunspell-en-us hunspell-pt-br xvfb xauth xdotool x11-utils openbox poppler-utils
          chromium
          desktop-file-utils appstream dpkg-dev file clang-format-14
          fonts-dejavu-core)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
else
    SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
