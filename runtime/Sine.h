#pragma once
// The sine of the program's preset function.
#include "FloatEnv.h"

// Sine of x in radians. Made of Extended's + - * and comparisons alone, so
// every implementation of Extended gives it bit for bit. The result, stored
// as a double, is the correctly rounded sine but about once in ten million
// arguments, and then a neighbour of it. A non-finite x raises EInvalidOp.
Extended Sin(double x);
