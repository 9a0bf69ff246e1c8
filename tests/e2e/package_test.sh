#!/usr/bin/env bash
# The Debian package: built from the build folder by scripts/package-deb.sh, its
# control fields, its files and lintian's verdict; then unpacked into a scratch
# root, where the executable finds its resources through ../share/quillhaven/
# and opens a project given on the command line. The desktop entry and the MIME
# package pass their own tools.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
REPO=$(cd "$E2E_DIR/../.." && pwd)
VERSION=$(sed -n 's/^project(Quillhaven VERSION \([0-9.]*\) .*/\1/p' "$REPO/CMakeLists.txt")
[ -n "$VERSION" ] || fail "no version in CMakeLists.txt"

BUILD="$BUILD" "$REPO/scripts/package-deb.sh" "$WORK/pkg" >/dev/null || fail "the package was not built"
DEB=$(ls "$WORK"/pkg/quillhaven_*.deb)
[ "$(basename "$DEB")" = "quillhaven_${VERSION}_$(dpkg --print-architecture).deb" ] || fail "package named $DEB"

# --- Control fields
control() { dpkg-deb --field "$DEB" "$1"; }
[ "$(control Package)" = quillhaven ] || fail "Package: $(control Package)"
[ "$(control Version)" = "$VERSION" ] || fail "Version: $(control Version)"
[[ $(control Maintainer) =~ ^[^\<]+\ \<[^@]+@[^\>]+\>$ ]] || fail "Maintainer: $(control Maintainer)"
description=$(control Description)
[ "$(head -n 1 <<<"$description")" = "class diagram editor that generates C++ skeleton sources" ] ||
    fail "short description: $(head -n 1 <<<"$description")"
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "no long description"
depends=$(control Depends)
for needed in libsfml-graphics2.5 libsfml-window2.5 libsfml-system2.5 libx11-6 libgvc6 libcgraph6 libstdc++6 libc6 \
              fonts-firacode fonts-roboto-unhinted "zenity | kdialog"; do
    grep -qF "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# Nothing beyond the libraries the executable links (Graphviz's and OpenGL's
# among them), the fonts and the dialogs.
extra=$(tr ',' '\n' <<<"$depends" | sed 's/ *(.*//; s/^ *//' |
        grep -vxE 'libc6|libgcc-s1|libstdc\+\+6|libx11-6|libsfml-(graphics|window|system)2\.5|libgvc6|libcgraph6|libcdt5|libgl1|fonts-firacode|fonts-roboto-unhinted|zenity \| kdialog' || true)
[ -z "$extra" ] || fail "unexpected dependencies: $extra"
pass "control fields and dependencies ($depends)"

# --- Files: exactly these, under /usr, the fonts as links into the font packages.
dpkg-deb --contents "$DEB" | awk '$1 !~ /^d/ { sub(/^[^.]*\.\//, "/"); print }' | sort >"$WORK/contents"
sort >"$WORK/expected" <<'LIST'
/usr/bin/quillhaven
/usr/share/applications/quillhaven.desktop
/usr/share/doc/quillhaven/changelog.gz
/usr/share/doc/quillhaven/copyright
/usr/share/man/man1/quillhaven.1.gz
/usr/share/icons/hicolor/16x16/apps/quillhaven.png
/usr/share/icons/hicolor/24x24/apps/quillhaven.png
/usr/share/icons/hicolor/32x32/apps/quillhaven.png
/usr/share/icons/hicolor/48x48/apps/quillhaven.png
/usr/share/icons/hicolor/64x64/apps/quillhaven.png
/usr/share/mime/packages/quillhaven.xml
/usr/share/quillhaven/font/FiraCode-Bold.ttf -> ../../fonts/truetype/firacode/FiraCode-Bold.ttf
/usr/share/quillhaven/font/FiraCode-SemiBold.ttf -> ../../fonts/truetype/firacode/FiraCode-SemiBold.ttf
/usr/share/quillhaven/font/RobotoCondensed-Bold.ttf -> ../../fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf
/usr/share/quillhaven/texture/whiteS_L.png
LIST
diff -u "$WORK/expected" "$WORK/contents" >&2 || fail "package contents differ"
pass "package contents"

# The copyright notice carries the license of the sources, word for word.
dpkg-deb --fsys-tarfile "$DEB" | tar -xO ./usr/share/doc/quillhaven/copyright >"$WORK/copyright"
sed -n '/^    MIT License$/,/^    SOFTWARE\.$/p' "$WORK/copyright" | sed 's/^    //' | diff -u "$REPO/LICENSE" - >&2 ||
    fail "the copyright notice does not carry LICENSE"
pass "the copyright notice carries the MIT license"

# --- lintian: errors and warnings fail. Its informational tags pass: the
# package reuses the normal build, whose flags leave out Debian's hardening
# extras (bindnow, fortify) and keep the compiler's .comment section.
lintian --fail-on error,warning "$DEB" >"$WORK/lintian.txt" 2>&1 || { cat "$WORK/lintian.txt" >&2; fail "lintian"; }
pass "lintian"

# --- Unpacked into a scratch root. The font packages the package depends on are
# this machine's: the root sees the system's font folder.
ROOT="$WORK/root"
dpkg-deb -x "$DEB" "$ROOT"
ln -s /usr/share/fonts "$ROOT/usr/share/fonts"
for f in FiraCode-SemiBold FiraCode-Bold RobotoCondensed-Bold; do
    [ -f "$ROOT/usr/share/quillhaven/font/$f.ttf" ] || fail "font link $f does not reach a file"
done

desktop-file-validate "$ROOT/usr/share/applications/quillhaven.desktop" || fail "desktop entry"
grep -qx "Exec=quillhaven --quiet %f" "$ROOT/usr/share/applications/quillhaven.desktop" || fail "Exec line"
grep -qx "MimeType=application/x-quillhaven-project;" "$ROOT/usr/share/applications/quillhaven.desktop" ||
    fail "MimeType line"
xmllint --noout "$ROOT/usr/share/mime/packages/quillhaven.xml" || fail "MIME package is not well-formed"
# The MIME database compiler is the package's real reader: it must take the
# package without a complaint and map *.qhv to the type.
mkdir -p "$WORK/mime/packages"
cp "$ROOT/usr/share/mime/packages/quillhaven.xml" "$WORK/mime/packages/"
XDG_DATA_DIRS="$WORK" update-mime-database "$WORK/mime" >"$WORK/mime.log" 2>&1 || { cat "$WORK/mime.log" >&2; fail "update-mime-database"; }
[ -s "$WORK/mime.log" ] && { cat "$WORK/mime.log" >&2; fail "update-mime-database complained"; }
grep -q "application/x-quillhaven-project:\*\.qhv" "$WORK/mime/globs2" || fail "*.qhv not in the MIME globs"
pass "desktop entry and MIME package"

# A project with one class, written byte by byte in the file format.
python3 - "$WORK/one.qhv" <<'PY'
import struct, sys
sep = b"\\_$"
plain = b"Packaged" + sep + b"Packaged" + sep + b"x:int" + sep + sep
plain += struct.pack("<ffffII", 250, 95, 300, 200, 1, 1) + b".^$"
open(sys.argv[1], "wb").write(bytes(c ^ 0x5A for c in plain))
PY

APP="$ROOT/usr/bin/quillhaven"
app_start "$WORK/one.qhv"
wait_trace "PrimaryKey:Packaged"
grep -qx "AD->name :x:int" "$WORK/out.txt" || fail "the project's attribute was not loaded"
bin="$ROOT/usr/bin/"
grep -qx "index:${#bin}" "$WORK/out.txt" || fail "index: trace is not the executable's folder length"
grep -qx "$ROOT/usr/share/quillhaven/" "$WORK/out.txt" || fail "resource folder not printed"
grep -qx "pwstri::$ROOT/usr/share/quillhaven/texture/whiteS_L.png" "$WORK/out.txt" || fail "logo path"
grep -q "Failed to load" "$WORK/err.txt" && fail "a resource failed to load"
pass "the unpacked program finds its resources in ../share/quillhaven/ and opens the project"
