#pragma once
// The sine of the program's preset function.
#include "FloatEnv.h"

// Sine of x in radians, for every finite double (SineAlgorithm.h): the same
// bits on every implementation of Extended, and stored as a double the
// nearest one on every argument tests/sine checks against MPFR. A
// non-finite x raises EInvalidOp.
Extended Sin(double x);
