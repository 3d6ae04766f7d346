# What the two Windows cross builds share (Win64Toolchain.cmake and
# Win32Toolchain.cmake set MINGW_TRIPLE and include this): Debian's mingw-w64
# compilers in their POSIX threading flavour (std::thread), every program
# linked statically so that each .exe runs without a DLL beside it, and Wine
# to run what the build and the tests run (scripts/windows.sh run).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)  # GoogleTest, built from source, has C too
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthreads inside each program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

get_filename_component(mingw_source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${mingw_source_dir}/scripts/windows.sh" run)
