#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test: the unit
# and end-to-end tests, the unit tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the threading stress test under ThreadSanitizer,
# a syntax check of the Windows sources, and the cross-built Windows program
# under Wine.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
jobs=$(nproc)

# -noreset: a test program that opens the display while the server resets
# after the previous one left would fail to start.
run_ctest() {
    local dir=$1
    if [ -n "${DISPLAY:-}" ]; then
        ctest --test-dir "$dir" --output-on-failure
    else
        xvfb-run -a -s "-screen 0 2560x2048x24 -noreset" ctest --test-dir "$dir" --output-on-failure
    fi
}

echo "== Windows sources (syntax)"
scripts/check-windows-syntax.sh

echo "== Windows build (cached libraries, incremental program)"
JOBS=$jobs scripts/build-windows.sh

echo "== Windows zip"
# The zip holds the program's folder: the executable as built, its fonts, its
# texture, the README for Windows users and the license.
version=$(sed -n 's/^project(Quillhaven VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
zip_file=build-windows/quillhaven-$version-windows-x64.zip
listing=$(unzip -Z1 "$zip_file" | grep -v '/$' | sort)
diff -u <(printf '%s\n' quillhaven/LICENSE.txt quillhaven/README.txt quillhaven/font/FiraCode-Bold.ttf quillhaven/font/FiraCode-SemiBold.ttf \
    quillhaven/font/RobotoCondensed-Bold.ttf quillhaven/quillhaven.exe quillhaven/texture/whiteS_L.png | sort) \
    <(echo "$listing")
for f in quillhaven.exe font/FiraCode-Bold.ttf texture/whiteS_L.png; do
    unzip -p "$zip_file" "quillhaven/$f" | cmp - "build-windows/dist/quillhaven/$f"
done
readme=$(unzip -p "$zip_file" quillhaven/README.txt)
[[ $readme == *$'\nUninstalling\r\n'* ]] || { echo "README.txt without CR LF line ends" >&2; exit 1; }
unzip -p "$zip_file" quillhaven/LICENSE.txt | tr -d '\r' | cmp - LICENSE
echo "$zip_file: $(wc -l <<<"$listing") files"

echo "== build"
cmake -S . -B build >/dev/null
cmake --build build -j"$jobs"

echo "== build with sanitizers"
cmake -S . -B build-asan -DQH_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"

echo "== stress test under ThreadSanitizer"
# Only the stress test: it opens no window, so the uninstrumented X11 and Mesa
# libraries stay out of the picture. A report ends it with a failing status.
cmake -S . -B build-tsan -DQH_TSAN=ON >/dev/null
cmake --build build-tsan -j"$jobs" --target test_stress
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1" tests/test_stress)

echo "== tests under sanitizers"
run_ctest build-asan
echo "== tests"
run_ctest build
