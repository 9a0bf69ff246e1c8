#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Usage: scripts/setup.sh [run|test|fuzz]   (run: only what building and running need;
# fuzz: what the fuzzing build needs besides)
set -euo pipefail

run_packages=(
    cmake g++ make pkg-config
    libsfml-dev libx11-dev libgraphviz-dev
    fonts-firacode fonts-roboto-unhinted
    zenity
)
test_packages=(
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth xdotool xclip x11-utils x11-xkb-utils imagemagick time valgrind
    g++-mingw-w64-x86-64-posix wine fonts-wine
    python3 librsvg2-bin plantuml
    dpkg-dev lintian desktop-file-utils libxml2-utils shared-mime-info zip unzip
)
fuzz_packages=(
    clang-14 libclang-rt-14-dev
)

packages=("${run_packages[@]}")
[ "${1:-test}" = test ] && packages+=("${test_packages[@]}")
[ "${1:-test}" = fuzz ] && packages+=("${fuzz_packages[@]}")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
