# Cross build for 64-bit ARM Linux with Debian's aarch64-linux-gnu toolchain
# (g++-aarch64-linux-gnu), against the Debian 12 arm64 sysroot that
# scripts/arm64-sysroot.sh unpacks into build/arm64-sysroot/root. Qt's own
# tools (moc, uic, rcc) are the machine's, of the same Qt version. The
# programs built here run under qemu-user through `scripts/arm64.sh run`:
# the tests, and by hand.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Debian's names for it: the package architecture and the library folder.
set(INTERPOLAZIONE_DEBIAN_ARCH arm64)
set(INTERPOLAZIONE_MULTIARCH aarch64-linux-gnu)

get_filename_component(arm64_source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(CMAKE_SYSROOT "${arm64_source_dir}/build/arm64-sysroot/root")
if(NOT EXISTS "${CMAKE_SYSROOT}/usr/include/aarch64-linux-gnu/qt6")
  message(FATAL_ERROR "No arm64 sysroot in ${CMAKE_SYSROOT}: scripts/arm64.sh build makes it")
endif()

# Headers, libraries and CMake packages from the sysroot only; programs that
# run during the build from the machine, Qt's tools among them.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR "${arm64_source_dir}/scripts/arm64.sh" run)
