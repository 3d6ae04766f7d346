#pragma once
// Extended: the precision in which every expression of the program is
// evaluated before it is stored as a double. A 64-bit significand, round to
// nearest with ties to even, an exponent range at least the x87's.
//
// Two implementations give the same results bit for bit: the x87 unit where
// long double is its 80-bit format, and SoftExtended everywhere else (and
// wherever INTERPOLAZIONE_SOFT_EXTENDED asks for it, so that both can be
// built and compared on one machine).
//
// The type converts implicitly from double and from 32-bit integers, both
// exactly, so that mixed expressions read as they would with a built-in type.
#include "CheckedArithmetic.h"
#include "SoftExtended.h"
#include "X87Extended.h"

#if defined(X87_EXTENDED_AVAILABLE) && !defined(INTERPOLAZIONE_SOFT_EXTENDED)
using Extended = X87Extended;
#else
#define EXTENDED_IN_SOFTWARE 1
using Extended = SoftExtended;
#endif

// The program's own: doubles and integers convert to Extended on the way in.
inline double StoreDouble(Extended value) { return StoreDouble<Extended>(value); }
inline Extended Divide(Extended a, Extended b) { return Divide<Extended>(a, b); }
inline std::int64_t RoundToInt64(Extended value) { return RoundToInt64<Extended>(value); }
