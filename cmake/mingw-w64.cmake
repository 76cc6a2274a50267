# Toolchain for the Windows build: 64-bit Windows with Debian's mingw-w64 cross compilers, posix thread
# model (the C++ standard library's threads and mutexes need it).
#
#   cmake -S . -B /tmp/build-win --toolchain cmake/mingw-w64.cmake \
#         -DORVEN_WIN_RUBY_PREFIX=$HOME/.cache/orven/ruby-3.1-x64-mingw32
#
# ORVEN_WIN_RUBY_PREFIX names the Windows Ruby to build against (scripts/windows/build-ruby.sh installs
# one per version); cmake/windows/OrvenWindows.cmake turns it into an imported target.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(ORVEN_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVEN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVEN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVEN_MINGW_TRIPLET}-windres)
set(CMAKE_AR /usr/bin/${ORVEN_MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/${ORVEN_MINGW_TRIPLET}-ranlib CACHE FILEPATH "")
set(CMAKE_OBJDUMP /usr/bin/${ORVEN_MINGW_TRIPLET}-objdump CACHE FILEPATH "")

# Headers and libraries come from the cross sysroot only; build tools from the machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ORVEN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows programs built here (a test executable added with add_test) run under Wine; the environment
# of the prefix comes from scripts/windows/wine-env.sh.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

if(DEFINED ENV{ORVEN_CACHE_DIR})
  set(_orven_cache "$ENV{ORVEN_CACHE_DIR}")
else()
  set(_orven_cache "$ENV{HOME}/.cache/orven")
endif()
set(ORVEN_WIN_RUBY_PREFIX "${_orven_cache}/ruby-3.1-x64-mingw32"
    CACHE PATH "Install prefix of the x64-mingw32 Ruby that the Windows build links against")
unset(_orven_cache)
