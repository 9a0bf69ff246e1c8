#!/usr/bin/env bash
# Keeps the Windows-only sources compiling: a syntax check with mingw-w64.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
for f in $(find src -name '*_windows.cpp' | sort); do
    x86_64-w64-mingw32-g++-posix -std=c++17 -fsyntax-only -Wall -Wextra -Werror -Isrc "$f" || status=1
done
exit $status
