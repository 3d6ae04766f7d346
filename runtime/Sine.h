#pragma once
// The sine of the program's preset function.
#include "FloatEnv.h"

// Sine of x in radians, for every finite double. Made of Extended's + - *
// and comparisons alone (and, beyond 2^32, integer arithmetic), so every
// implementation of Extended gives it bit for bit. Evaluated to some 75 bits
// and then made to store as the nearest double: tests/sine finds the stored
// double the nearest one on every argument it checks against MPFR. A
// non-finite x raises EInvalidOp.
Extended Sin(double x);
