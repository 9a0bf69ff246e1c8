#!/usr/bin/env bash
# Builds static 64-bit Windows libraries of SFML 2.5.1 (system, window, graphics),
# FreeType and Graphviz's dot layout from Debian's source packages with mingw-w64,
# into a cache prefix that cmake/mingw-w64-posix.cmake points at.  A run whose
# recipe and compiler match the cache's stamp does nothing.
#
# Usage: scripts/build-windows-deps.sh [--force]
#   --force                   rebuild even when the stamp matches
#   QUILLHAVEN_WINDOWS_DEPS   cache prefix (default: <repo>/build-windows/deps)
#   JOBS                      parallel compile jobs (default: 2)
#   KEEP_WORK=1               keep the sources and build trees in <prefix>/.work
#   SMOKE_WINE=0              do not run the smoke program under wine even if present
set -Eeuo pipefail

readonly SFML_VERSION=2.5.1
readonly TRIPLE=x86_64-w64-mingw32
readonly CXX_MINGW=$TRIPLE-g++-posix
readonly PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
                   binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
                   cmake make dpkg-dev xz-utils bison flex perl)
readonly MARKER=.quillhaven-windows-deps

# Build options.  They are part of the stamp, so changing one rebuilds the cache.
readonly FREETYPE_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE
    -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE)
# The +dfsg source ships no prebuilt extlibs, so SFML takes FreeType from the prefix.
readonly SFML_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DSFML_USE_SYSTEM_DEPS=TRUE
    -DSFML_BUILD_AUDIO=FALSE -DSFML_BUILD_NETWORK=FALSE
    -DSFML_BUILD_EXAMPLES=FALSE -DSFML_BUILD_DOC=FALSE -DSFML_MISC_INSTALL_PREFIX:STRING=share/SFML)
# Only the dot layout: no plugin loading, no optional engines.  Graphviz's C files
# declare every library's globals in each object that includes its headers; -fcommon
# lets them merge, as the compilers Graphviz 2.42 was written for did.
readonly GRAPHVIZ_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS=-fcommon
    -Denable_ltdl=OFF -Dwith_ortho=OFF -Dwith_sfdp=OFF -Dwith_digcola=OFF)
# What the dot layout needs, in link order; gvc and common call each other, so a
# link names the list twice.
readonly GRAPHVIZ_LIBS=(gvplugin_dot_layout dotgen gvc common pack label xdot pathplan cgraph cdt)
# The headers Debian's libgraphviz-dev installs that a program laying out with gvc reads.
readonly GRAPHVIZ_HEADERS=(
    cdt/cdt.h cgraph/cgraph.h common/arith.h common/color.h common/geom.h common/textspan.h
    common/types.h common/usershape.h gvc/gvc.h gvc/gvcext.h gvc/gvcjob.h gvc/gvcommon.h
    gvc/gvconfig.h gvc/gvplugin.h gvc/gvplugin_device.h gvc/gvplugin_layout.h
    gvc/gvplugin_loadimage.h gvc/gvplugin_render.h gvc/gvplugin_textlayout.h
    pathplan/pathgeom.h pathplan/pathplan.h pack/pack.h xdot/xdot.h)

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly REPO
readonly TOOLCHAIN=$REPO/cmake/mingw-w64-posix.cmake
PREFIX=${QUILLHAVEN_WINDOWS_DEPS:-$REPO/build-windows/deps}
readonly JOBS=${JOBS:-2}
FORCE=0

say() { printf '==> %s\n' "$*"; }
die() { printf 'build-windows-deps: error: %s\n' "$*" >&2; exit 1; }
trap 'printf "build-windows-deps: FAILED at line %s: %s\n" "$LINENO" "$BASH_COMMAND" >&2; exit 1' ERR

APT_TMP=
WORK=
LOGS=
cleanup() {
    local status=$?
    [[ -z $APT_TMP ]] || rm -rf "$APT_TMP"
    if ((status != 0)) && [[ -n $WORK && -d $WORK ]]; then
        printf 'build-windows-deps: logs and sources kept in %s; the next run starts over\n' "$WORK" >&2
    fi
}
trap cleanup EXIT

# Runs a command with its output in a log; on failure shows the end of the log.
run_logged() {
    local log=$1
    shift
    if ! "$@" >>"$log" 2>&1; then
        printf -- '--- last lines of %s ---\n' "$log" >&2
        tail -n 40 "$log" >&2
        die "command failed: $*"
    fi
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        die "need root for: $* (run as root or install sudo)"
    fi
}

compiler_version() {
    dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix 2>/dev/null || echo none
}

stamp_text() {
    printf 'sfml %s (Debian source libsfml), freetype (Debian source freetype), graphviz (Debian source graphviz)\n' "$SFML_VERSION"
    printf 'compiler %s %s\n' "$CXX_MINGW" "$(compiler_version)"
    printf 'freetype-options %s\n' "${FREETYPE_OPTIONS[*]}"
    printf 'sfml-options %s\n' "${SFML_OPTIONS[*]}"
    printf 'graphviz-options %s\n' "${GRAPHVIZ_OPTIONS[*]}"
    printf 'graphviz: static dot layout, no regex, no DLL declarations\n'
    printf 'patched SFMLConfigDependencies.cmake: OpenGL32 -> opengl32\n'
}

cache_is_current() {
    [[ -f $PREFIX/stamp && -f $PREFIX/lib/libfreetype.a && -f $PREFIX/lib/libsfml-graphics-s.a &&
       -f $PREFIX/lib/cmake/SFML/SFMLConfig.cmake && -f $PREFIX/lib/graphviz/libgvc.a ]] &&
        [[ $(cat "$PREFIX/stamp") == "$(stamp_text)" ]]
}

install_packages() {
    local missing=() pkg
    for pkg in "${PACKAGES[@]}"; do
        [[ $(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null) == "install ok installed" ]] ||
            missing+=("$pkg")
    done
    if ((${#missing[@]} == 0)); then
        say "build tools present"
        return
    fi
    say "installing ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# deb-src lines for the Debian archives that apt already uses for binaries.
debian_source_entries() {
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg signed=
    [[ -f $keyring ]] && signed="[signed-by=$keyring] "
    apt-get indextargets --format "deb-src $signed\$(REPO_URI) \$(RELEASE) \$(COMPONENT)" \
        'Identifier: Packages' 'Origin: Debian' | sort -u
}

# apt-get source runs against a private configuration (its own sources list, index
# lists and cache in a temporary folder), so /etc/apt and the system's package lists
# are never touched, whatever happens to this run.
fetch_sources() {
    local entries
    entries=$(debian_source_entries)
    if [[ -z $entries ]]; then
        as_root apt-get update -q
        entries=$(debian_source_entries)
    fi
    [[ -n $entries ]] || die "apt knows no Debian archive to fetch sources from"

    APT_TMP=$(mktemp -d)
    mkdir -p "$APT_TMP"/{lists/partial,cache/archives/partial,sources.list.d}
    printf '%s\n' "$entries" >"$APT_TMP/sources.list"
    local apt=(apt-get -q
        -o "Dir::Etc::SourceList=$APT_TMP/sources.list"
        -o "Dir::Etc::SourceParts=$APT_TMP/sources.list.d"
        -o "Dir::State::Lists=$APT_TMP/lists"
        -o "Dir::Cache=$APT_TMP/cache")
    # As root apt hands downloads to the _apt user, who may not write into our folders.
    ((EUID == 0)) && apt+=(-o APT::Sandbox::User=root)

    say "fetching Debian source indexes (deb-src, private apt configuration)"
    run_logged "$LOGS/apt.log" "${apt[@]}" update
    say "apt-get source libsfml freetype"
    pushd "$WORK/src" >/dev/null
    run_logged "$LOGS/apt.log" "${apt[@]}" source --only-source libsfml freetype graphviz
    popd >/dev/null
    rm -rf "$APT_TMP"
    APT_TMP=
}

dsc_version() {
    sed -n 's/^Version: //p' "$1" | head -n 1
}

cmake_build() {
    local name=$1 src=$2
    shift 2
    local build=$WORK/build/$name log=$LOGS/$name.log
    say "configuring $name"
    run_logged "$log" cmake -S "$src" -B "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DQUILLHAVEN_WINDOWS_DEPS="$PREFIX" \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" "$@"
    say "building $name (-j$JOBS)"
    run_logged "$log" cmake --build "$build" -j "$JOBS"
    say "installing $name into $PREFIX"
    run_logged "$log" cmake --install "$build"
}

# SFML names the Windows GL library "OpenGL32"; mingw-w64 ships libopengl32.a, and the
# link fails on a case-sensitive file system unless the name is lower case.
patch_sfml_config() {
    local deps=$PREFIX/lib/cmake/SFML/SFMLConfigDependencies.cmake
    [[ -f $deps ]] || die "SFML installed no $deps"
    grep -q '"OpenGL32"' "$deps" || die "$deps does not name OpenGL32 any more; check the fix-up"
    sed -i 's/"OpenGL32"/"opengl32"/' "$deps"
    say "patched $deps: OpenGL32 -> opengl32"
}

# Graphviz's own CMake build makes shared libraries with run-time plugin loading and
# wants a regex library on Windows.  Cut down to the static dot layout: only the
# libraries it needs, each static; no plugin loading; and the headers' DLL import
# declarations made plain ones, since everything is linked into one executable.
# Each edit is checked, so a changed source stops the build here.
patch_graphviz() {
    local src=$1 f
    edit() { # edit FILE PERL-EXPRESSION: fails when the expression changed nothing
        local before
        before=$(md5sum <"$src/$1")
        perl -0pi -e "$2" "$src/$1"
        [[ $(md5sum <"$src/$1") != "$before" ]] || die "graphviz source changed: nothing to edit in $1 ($2)"
    }
    edit CMakeLists.txt 's/^[ \t]*find_package\((Git|RxSpencer) REQUIRED\)\n//mg;
        s/^find_package\((ANN|Cairo|EXPAT|GD|LTDL|PangoCairo|ZLIB)\)\n//mg;
        s/^add_subdirectory\((windows|cmd|tests)\)\n//mg'
    printf 'add_subdirectory(%s)\n' cdt common dotgen label pack pathplan xdot cgraph gvc >"$src/lib/CMakeLists.txt"
    printf 'add_subdirectory(dot_layout)\n' >"$src/plugin/CMakeLists.txt"
    for f in lib/cdt lib/cgraph lib/gvc lib/pathplan lib/xdot plugin/dot_layout; do
        edit "$f/CMakeLists.txt" 's/add_library\((\w+) SHARED/add_library($1 STATIC/'
    done
    edit lib/gvc/CMakeLists.txt 's/^\s*\$\{(ZLIB_LIBRARIES|EXPAT_LIBRARIES|RXSPENCER_LIBRARIES|LTDL_INCLUDE_DIRS|RXSPENCER_INCLUDE_DIRS)\}\n//mg'
    # Regular expressions serve only plugin loading and the size of SVG images as
    # node shapes; the dot layout of plain boxes needs neither.
    edit lib/gvc/gvconfig.c 's/#include\s+<regex.h>\n//; s/#ifdef ENABLE_LTDL\n/#ifdef ENABLE_LTDL\n#include <regex.h>\n/'
    edit lib/gvc/gvusershape.c 's/#include <regex.h>\n//;
        s/static char\* svg_attr_value_re.*?(?=static void png_size)/static void svg_size (usershape_t *us)\n{\n    us->dpi = 0;\n    us->w = 0;\n    us->h = 0;\n}\n\n/s'
    for f in $(grep -l '__declspec(dll' "$src"/lib/*/*.h); do
        perl -pi -e 's/__declspec\(dll(import|export)\)/extern/g' "$f"
    done
    say "patched graphviz for a static dot layout"
}

# Graphviz's install rules expect the whole suite: only the two targets the dot
# layout needs are built, and their libraries and headers copied into the prefix.
build_graphviz() {
    local src=$1 build=$WORK/build/graphviz log=$LOGS/graphviz.log lib h
    say "configuring graphviz"
    run_logged "$log" cmake -S "$src" -B "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DQUILLHAVEN_WINDOWS_DEPS="$PREFIX" "${GRAPHVIZ_OPTIONS[@]}"
    say "building graphviz's dot layout (-j$JOBS)"
    run_logged "$log" cmake --build "$build" -j "$JOBS" --target gvplugin_dot_layout gvc
    mkdir -p "$PREFIX/lib/graphviz" "$PREFIX/include/graphviz"
    for lib in "${GRAPHVIZ_LIBS[@]}"; do
        cp "$(find "$build" -name "lib$lib.a" | head -n 1)" "$PREFIX/lib/graphviz/" ||
            die "graphviz built no lib$lib.a"
    done
    for h in "${GRAPHVIZ_HEADERS[@]}"; do cp "$src/lib/$h" "$PREFIX/include/graphviz/"; done
    cp "$build/graphviz_version.h" "$PREFIX/include/graphviz/"
    say "installed graphviz's static dot layout into $PREFIX"
}

# Proves that the libraries link into a fully static executable with threads.
smoke_check() {
    local dir=$PREFIX/smoke
    mkdir -p "$dir"
    cat >"$dir/smoke.cpp" <<'EOF'
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <graphviz/gvc.h>
#include <graphviz/types.h>
#include <cstdio>
#include <thread>

extern "C" gvplugin_library_t gvplugin_dot_layout_LTX_library;

// Two boxes and an edge: the built-in dot layout must rank the tail above the head.
static bool dotRanks()
{
    const lt_symlist_t builtins[] = {{"gvplugin_dot_layout_LTX_library", &gvplugin_dot_layout_LTX_library},
                                     {nullptr, nullptr}};
    GVC_t* gvc = gvContextPlugins(builtins, 0);
    Agraph_t* g = agopen(const_cast<char*>("g"), Agdirected, nullptr);
    Agnode_t* a = agnode(g, const_cast<char*>("a"), 1);
    Agnode_t* b = agnode(g, const_cast<char*>("b"), 1);
    agedge(g, a, b, nullptr, 1);
    const bool laidOut = gvLayout(gvc, g, "dot") == 0 && ND_coord(a).y > ND_coord(b).y;
    gvFreeLayout(gvc, g);
    agclose(g);
    gvFreeContext(gvc);
    return laidOut;
}

int main()
{
    sf::Font font;
    const char junk[] = "not a font";
    const bool fontLoaded = font.loadFromMemory(junk, sizeof junk); // FreeType must refuse it
    sf::Texture texture;
    int threadRan = 0;
    std::thread worker([&threadRan] { threadRan = 1; });
    worker.join();
    const bool dot = dotRanks();
    std::printf("smoke: font rejected=%d texture=%ux%u thread=%d dot=%d\n", !fontLoaded,
                texture.getSize().x, texture.getSize().y, threadRan, dot);
    return !fontLoaded && threadRan == 1 && dot ? 0 : 1;
}
EOF
    say "smoke check: linking smoke.exe statically"
    run_logged "$LOGS/smoke.log" "$CXX_MINGW" -std=c++17 -O1 -DSFML_STATIC -I"$PREFIX/include" \
        "$dir/smoke.cpp" -o "$dir/smoke.exe" -static -L"$PREFIX/lib" \
        -lsfml-graphics-s -lsfml-window-s -lsfml-system-s -lfreetype -lopengl32 -lwinmm -lgdi32 \
        -L"$PREFIX/lib/graphviz" "${GRAPHVIZ_LIBS[@]/#/-l}" "${GRAPHVIZ_LIBS[@]/#/-l}"
    if [[ ${SMOKE_WINE:-1} != 0 ]] && command -v wine >/dev/null; then
        say "smoke check: running smoke.exe under wine"
        local out
        out=$(WINEDEBUG=-all timeout 120 wine "$dir/smoke.exe" 2>"$LOGS/smoke-wine.log") ||
            die "smoke.exe failed under wine: $out (see $LOGS/smoke-wine.log)"
        printf '    %s\n' "$out"
    fi
}

main() {
    case ${1:-} in
        --force) FORCE=1 ;;
        "") ;;
        *) die "usage: $0 [--force]" ;;
    esac

    mkdir -p "$PREFIX"
    PREFIX=$(cd "$PREFIX" && pwd)
    if ((FORCE == 0)) && cache_is_current; then
        say "Windows dependencies are up to date in $PREFIX (--force rebuilds)"
        return
    fi
    # The prefix is emptied before a build: refuse a folder this script did not make.
    if [[ -n $(ls -A "$PREFIX") && ! -f $PREFIX/$MARKER ]]; then
        die "$PREFIX is not empty and was not made by this script; remove it or choose another QUILLHAVEN_WINDOWS_DEPS"
    fi

    local started=$SECONDS
    say "building static SFML $SFML_VERSION, FreeType and Graphviz for $TRIPLE into $PREFIX"
    install_packages

    find "$PREFIX" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
    touch "$PREFIX/$MARKER"
    WORK=$PREFIX/.work
    LOGS=$WORK/logs
    mkdir -p "$WORK/src" "$LOGS"

    fetch_sources
    local sfml_src freetype_src graphviz_src
    sfml_src=$(find "$WORK/src" -mindepth 1 -maxdepth 1 -type d -name "libsfml-*")
    freetype_src=$(find "$WORK/src" -mindepth 1 -maxdepth 1 -type d -name "freetype-*")
    graphviz_src=$(find "$WORK/src" -mindepth 1 -maxdepth 1 -type d -name "graphviz-*")
    [[ -n $sfml_src && -n $freetype_src && -n $graphviz_src ]] ||
        die "apt-get source did not unpack all three sources (see $LOGS/apt.log)"
    [[ $(basename "$sfml_src") == libsfml-$SFML_VERSION+* || $(basename "$sfml_src") == libsfml-$SFML_VERSION ]] ||
        die "Debian's SFML source is $(basename "$sfml_src"), expected $SFML_VERSION"
    local sfml_debian freetype_debian graphviz_debian
    sfml_debian=$(dsc_version "$WORK/src"/libsfml_*.dsc)
    freetype_debian=$(dsc_version "$WORK/src"/freetype_*.dsc)
    graphviz_debian=$(dsc_version "$WORK/src"/graphviz_*.dsc)
    say "sources: libsfml $sfml_debian, freetype $freetype_debian, graphviz $graphviz_debian"

    cmake_build freetype "$freetype_src" "${FREETYPE_OPTIONS[@]}"
    cmake_build sfml "$sfml_src" "${SFML_OPTIONS[@]}"
    patch_sfml_config
    patch_graphviz "$graphviz_src"
    build_graphviz "$graphviz_src"
    smoke_check

    local work_size
    work_size=$(du -sh "$WORK" | cut -f1)
    if [[ ${KEEP_WORK:-0} == 1 ]]; then
        say "kept sources and build trees in $WORK ($work_size)"
    else
        rm -rf "$WORK"
    fi
    {
        printf 'libsfml %s\nfreetype %s\ngraphviz %s\n' "$sfml_debian" "$freetype_debian" "$graphviz_debian"
        printf 'built %s in %ss\n' "$(date -u +%Y-%m-%dT%H:%M:%SZ)" "$((SECONDS - started))"
    } >"$PREFIX/versions.txt"
    stamp_text >"$PREFIX/stamp"
    say "done in $((SECONDS - started))s; cache $(du -sh "$PREFIX" | cut -f1), build trees were $work_size"
    say "SFMLConfig.cmake: $PREFIX/lib/cmake/SFML (use -DCMAKE_TOOLCHAIN_FILE=$TOOLCHAIN)"
}

main "$@"
