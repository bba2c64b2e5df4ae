# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers (the
# "posix" thread model, which std::thread and the Qt build need).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DKELVARON_WIN_PREFIX=DIR ...
# KELVARON_WIN_PREFIX is where scripts/windows.sh installed the libraries
# built for Windows (Qt in DIR/qt, the others in DIR).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_triple}-windres)

# Passed on to try_compile projects, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KELVARON_WIN_PREFIX)
if(NOT KELVARON_WIN_PREFIX AND DEFINED ENV{KELVARON_WIN_PREFIX})
  set(KELVARON_WIN_PREFIX $ENV{KELVARON_WIN_PREFIX})
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${_triple} ${KELVARON_WIN_PREFIX} ${KELVARON_WIN_PREFIX}/qt)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config looks only at the Windows libraries.
set(ENV{PKG_CONFIG_LIBDIR} "${KELVARON_WIN_PREFIX}/lib/pkgconfig:/usr/${_triple}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Programs built here run under Wine (tests, the build's own steps).
find_program(KELVARON_WINE NAMES wine wine64)
if(KELVARON_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KELVARON_WINE})
endif()
