#pragma once
// Reduction of a sine's argument to the interval around zero where the
// series converge fast: x = k·π/2 + r with |r| at most a little over π/4.
#include "ExactArithmetic.h"

struct ReducedArgument {
    int quadrant;    // k mod 4, in 0..3
    ExtendedPair r;  // x - k·π/2, normalised, about 2^-120 of |r| accurate
};

// x finite. Below 2^32 (every abscissa the program plots or is given) the
// reduction subtracts k·π/2 in four parts, each product exact; beyond, it
// multiplies by as many bits of 2/π as the exponent of x needs, in integers.
ReducedArgument ReduceArgument(double x);
