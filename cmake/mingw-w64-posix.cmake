# Cross-compiles for 64-bit Windows with Debian's mingw-w64 toolchain.
#
#   cmake -S . -B build-windows/app \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-posix.cmake -DCMAKE_BUILD_TYPE=Release
#
# The -posix compilers are the ones whose libstdc++ has std::thread and std::mutex;
# the default (win32 threads) ones lack them.  Libraries are looked up only in the
# mingw-w64 sysroot and in the dependency cache that scripts/build-windows-deps.sh
# fills (static SFML and FreeType), never in the host's /usr.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUILLHAVEN_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUILLHAVEN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUILLHAVEN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUILLHAVEN_MINGW_TRIPLE}-windres)

# The dependency cache defaults to build-windows/deps under the source tree; pass
# -DQUILLHAVEN_WINDOWS_DEPS=... to use another one.  try_compile() projects read this
# file again without the caller's cache, so the location is handed on to them.
if(NOT QUILLHAVEN_WINDOWS_DEPS)
    get_filename_component(QUILLHAVEN_WINDOWS_DEPS
        "${CMAKE_CURRENT_LIST_DIR}/../build-windows/deps" ABSOLUTE)
endif()
set(QUILLHAVEN_WINDOWS_DEPS "${QUILLHAVEN_WINDOWS_DEPS}" CACHE PATH
    "Prefix holding the static mingw-w64 builds of SFML and FreeType")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILLHAVEN_WINDOWS_DEPS)

set(CMAKE_FIND_ROOT_PATH /usr/${QUILLHAVEN_MINGW_TRIPLE} "${QUILLHAVEN_WINDOWS_DEPS}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The cache holds static SFML only: find_package(SFML) must pick its static targets.
set(SFML_STATIC_LIBRARIES TRUE)
