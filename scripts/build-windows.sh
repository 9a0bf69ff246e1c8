#!/usr/bin/env bash
# Cross-compiles quillhaven.exe for 64-bit Windows, lays it out, with its fonts,
# texture, a README for Windows users and the license, in
# build-windows/dist/quillhaven/, and zips that folder into
# build-windows/quillhaven-VERSION-windows-x64.zip. The static SFML and FreeType
# libraries come from scripts/build-windows-deps.sh, which does nothing when its
# cache is current; the program itself is rebuilt incrementally.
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

command -v zip >/dev/null || { echo "zip is missing (scripts/setup.sh installs it)" >&2; exit 1; }
"$REPO/scripts/build-windows-deps.sh"

if [[ ! -f $APP_BUILD/CMakeCache.txt ]]; then
    cmake -S "$REPO" -B "$APP_BUILD" -DCMAKE_TOOLCHAIN_FILE="$REPO/cmake/mingw-w64-posix.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DQH_TESTS=OFF >/dev/null
fi
cmake --build "$APP_BUILD" -j "$JOBS"

# The build folder already holds the resources beside the executable; the
# distribution folder gets exactly those, nothing of the build's own files.
readonly FILES=(quillhaven.exe font/FiraCode-SemiBold.ttf font/FiraCode-Bold.ttf
                font/RobotoCondensed-Bold.ttf texture/whiteS_L.png)
mkdir -p "$DIST/font" "$DIST/texture"
for f in "${FILES[@]}"; do
    cmp -s "$APP_BUILD/$f" "$DIST/$f" || cp "$APP_BUILD/$f" "$DIST/$f"
done
# Notepad wants CR LF line ends.
sed 's/$/\r/' "$REPO/resources/windows/README.txt" >"$DIST/README.txt"
sed 's/$/\r/' "$REPO/LICENSE" >"$DIST/LICENSE.txt"
echo "Windows build: $DIST"

VERSION=$(sed -n 's/^project(Quillhaven VERSION \([0-9.]*\) .*/\1/p' "$REPO/CMakeLists.txt")
readonly ZIP=$OUT/quillhaven-$VERSION-windows-x64.zip
rm -f "$ZIP"
# Exactly the program's files: whatever else lies in the folder stays out.
(cd "$OUT/dist" && zip -q -X "$ZIP" "${FILES[@]/#/quillhaven/}" quillhaven/README.txt quillhaven/LICENSE.txt)
echo "Windows zip: $ZIP"
