# CMake toolchain file for the Windows build: the mingw-w64 cross compilers (POSIX threads) and
# the libraries tools/windows/toolchain.sh built (static wxMSW, libpng, libjpeg, expat,
# GoogleTest). STOWLET_WINDOWS_TOOLCHAIN (a cache variable or the environment) names that folder.
# Programs run under Wine through tools/windows/wine-run.sh, so CTest runs the Windows tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT STOWLET_WINDOWS_TOOLCHAIN)
  set(STOWLET_WINDOWS_TOOLCHAIN "$ENV{STOWLET_WINDOWS_TOOLCHAIN}")
endif()
if(NOT IS_DIRECTORY "${STOWLET_WINDOWS_TOOLCHAIN}")
  message(FATAL_ERROR "STOWLET_WINDOWS_TOOLCHAIN must name the folder tools/windows/toolchain.sh "
    "built (it is '${STOWLET_WINDOWS_TOOLCHAIN}')")
endif()
set(STOWLET_WINDOWS_TOOLCHAIN "${STOWLET_WINDOWS_TOOLCHAIN}" CACHE PATH "Windows libraries")
# The checks CMake compiles see the same folder.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STOWLET_WINDOWS_TOOLCHAIN)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${STOWLET_WINDOWS_TOOLCHAIN})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# FindwxWidgets asks the toolkit's own configuration script of the cross build.
set(wxWidgets_CONFIG_EXECUTABLE ${STOWLET_WINDOWS_TOOLCHAIN}/bin/wx-config)
# Static libraries, as the toolkit is: a DLL would carry a toolkit of its own beside the program's.
set(BUILD_SHARED_LIBS OFF CACHE BOOL "Build shared libraries")
# Programs carry their C++ runtime, so Wine needs no DLL of the compilers.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
