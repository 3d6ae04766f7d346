#pragma once
// Exact conversions between the two implementations of Extended, where both
// exist: for comparing them, and for the x87's own functions.
#include "SoftExtended.h"
#include "X87Extended.h"

#if defined(X87_EXTENDED_AVAILABLE)
SoftExtended ToSoft(X87Extended value);
// Beyond the x87's exponent range the nearest x87 value (an infinity or a
// denormal); within it exact.
X87Extended ToX87(SoftExtended value);

inline SoftExtended ToSoft(SoftExtended value) { return value; }
inline X87Extended ToX87(X87Extended value) { return value; }
#endif
