# Cross-building the 32-bit Windows DLL with mingw-w64 (i686-w64-mingw32).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(VESDOC_MINGW_PREFIX i686-w64-mingw32)
# The POSIX-threads variant: GoogleTest needs std::mutex, which the default (win32) variant
# lacks. The library itself uses no threads; the runtime is linked statically either way.
set(CMAKE_C_COMPILER ${VESDOC_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VESDOC_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VESDOC_MINGW_PREFIX}-windres)
# Named here: CMake cannot derive them from the compilers' "-posix" names.
set(CMAKE_STRIP ${VESDOC_MINGW_PREFIX}-strip)
set(CMAKE_DLLTOOL ${VESDOC_MINGW_PREFIX}-dlltool)

set(CMAKE_FIND_ROOT_PATH /usr/${VESDOC_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
