#pragma once
// The floating-point environment of the program and the functions of the
// runtime that compute in Extended (Extended.h: its type and its checked
// store, division and rounding).
#include <cstdint>

#include "Extended.h"

// Round to nearest (ties to even), and on the x87 unit a 64-bit mantissa.
// Called at start-up, before anything is computed.
void SetFloatEnvironment();

#if defined(__x86_64__) || defined(__i386__)
// The x87 control word as it is now (for checking the environment).
std::uint16_t X87ControlWord();
#endif
