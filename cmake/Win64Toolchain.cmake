# 64-bit Windows (x86-64), cross-built with mingw-w64 (preset win64).
# long double is the x87's 80-bit format there, as on Linux: X87Extended.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake)
