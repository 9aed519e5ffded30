# Cross build for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64-posix):
#
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake
#
# The posix thread variant of the compiler, because its C++ library has std::thread and
# std::mutex (GoogleTest uses them). Every program is linked statically: quorbel.exe is one file
# that needs no DLL beyond those of Windows itself, and so is every test program. Programs of
# the build run under Wine, in a Wine prefix of the build's own (see cmake/unter-wine).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_ziel x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_ziel}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_ziel}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_ziel}-windres)

# Libraries and headers only from the cross compiler's root; tools from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_ziel})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ run time, libgcc and the thread library go into the program instead of beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/unter-wine ${CMAKE_BINARY_DIR}/wine)
