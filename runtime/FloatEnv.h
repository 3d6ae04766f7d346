#pragma once
// The floating-point environment of the program and the checked operations
// that every computation goes through.
//
// Expressions are evaluated in Extended (the x87 80-bit format, 64-bit
// mantissa) and rounded to double when they are stored. Storing is where a
// value can leave the range of a double, so StoreDouble is the one place that
// turns that into EOverflow. The processor's own fault traps stay masked (a
// trap would arrive as a signal in the middle of the window system); the
// faults that matter are detected explicitly here instead and raised as
// exceptions.
#include <cstdint>

#include "Exceptions.h"

using Extended = long double;
static_assert(sizeof(Extended) >= 10 && __LDBL_MANT_DIG__ == 64,
              "Extended must be the x87 80-bit format");

// Round to nearest (ties to even), 64-bit mantissa, for both the x87 unit and
// SSE. Called at start-up, before anything is computed.
void SetFloatEnvironment();

// The x87 control word as it is now (for checking the environment).
std::uint16_t X87ControlWord();

// Rounds an Extended to double (nearest, ties to even). A finite value beyond
// the range of a double raises EOverflow; a NaN raises EInvalidOp. Infinities
// and underflow to denormals or zero pass silently.
double StoreDouble(Extended value);

// a / b in Extended: 0/0, inf/inf and NaN operands raise EInvalidOp, a
// non-zero value over zero raises EZeroDivide.
Extended Divide(Extended a, Extended b);

// Nearest 64-bit integer, ties to even. A result of magnitude 2^63 or more,
// or a NaN, raises EInvalidOp.
std::int64_t RoundToInt64(Extended value);

// Sine in radians, evaluated in Extended. A non-finite argument raises
// EInvalidOp.
Extended Sin(Extended x);
