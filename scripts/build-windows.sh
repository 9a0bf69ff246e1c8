#!/usr/bin/env bash
# Cross-compiles quillhaven.exe for 64-bit Windows and lays it out, with its fonts
# and texture, in build-windows/dist/quillhaven/, ready to zip.  The static SFML
# and FreeType libraries come from scripts/build-windows-deps.sh, which does
# nothing when its cache is current; the program itself is rebuilt incrementally.
#
# Usage: scripts/build-windows.sh
#   JOBS   parallel compile jobs (default: 2)
set -euo pipefail

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly REPO
readonly OUT=$REPO/build-windows
readonly APP_BUILD=$OUT/app
readonly DIST=$OUT/dist/quillhaven
readonly JOBS=${JOBS:-2}

"$REPO/scripts/build-windows-deps.sh"

if [[ ! -f $APP_BUILD/CMakeCache.txt ]]; then
    cmake -S "$REPO" -B "$APP_BUILD" -DCMAKE_TOOLCHAIN_FILE="$REPO/cmake/mingw-w64-posix.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DQH_TESTS=OFF >/dev/null
fi
cmake --build "$APP_BUILD" -j "$JOBS"

# The build folder already holds the resources beside the executable; the
# distribution folder gets exactly those, nothing of the build's own files.
mkdir -p "$DIST/font" "$DIST/texture"
for f in quillhaven.exe font/FiraCode-SemiBold.ttf font/FiraCode-Bold.ttf \
         font/RobotoCondensed-Bold.ttf texture/whiteS_L.png; do
    cmp -s "$APP_BUILD/$f" "$DIST/$f" || cp "$APP_BUILD/$f" "$DIST/$f"
done
echo "Windows build: $DIST"
