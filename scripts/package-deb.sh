#!/usr/bin/env bash
# Builds the Debian package quillhaven_VERSION_ARCH.deb from the normal build
# folder (configured and built first when needed) and prints its path.
#
# Usage: scripts/package-deb.sh [OUT_DIR]   (default: build/)
#   BUILD  the build folder to package (default: build/)
#   JOBS   parallel compile jobs (default: 2)
set -euo pipefail

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly REPO
readonly BUILD=${BUILD:-$REPO/build}
readonly JOBS=${JOBS:-2}
OUT=${1:-$BUILD}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
readonly OUT

[[ -f $BUILD/CMakeCache.txt ]] || cmake -S "$REPO" -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target quillhaven package_docs
# The package gets its own staging area under OUT; the build folder's files stay as they are.
(cd "$BUILD" && cpack -G DEB -B "$OUT" >"$OUT/cpack.log") || { cat "$OUT/cpack.log" >&2; exit 1; }
rm -rf "$OUT/_CPack_Packages"
ls "$OUT"/quillhaven_*.deb
