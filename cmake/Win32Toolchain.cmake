# 32-bit Windows (i686), cross-built with mingw-w64 (preset win32).
# Doubles in SSE2, so that a double is rounded to 53 bits at every operation
# as on x86-64, and only Extended (long double, the x87's 80-bit format)
# lives on the x87 unit. Windows keeps the stack 4-byte aligned where it
# calls a program back (thread starts, window procedures); SSE2 spills need
# 16, so the functions that need it realign it.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
include(${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake)
