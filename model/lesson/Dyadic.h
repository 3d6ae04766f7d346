#pragma once
// Dyadic rationals, m * 2^e: what every double is, closed under +, - and *.
// The lesson's arithmetic is done in them, so that no fraction is ever
// reduced by a gcd (with many points the numbers have tens of thousands of
// bits, and their gcds would cost more than everything else).
#include "ExactRounding.h"

struct Dyadic {
    BigInt Mantissa = 0;
    long long Exponent = 0;
};

// The exact value of a finite double; std::invalid_argument for inf and NaN.
Dyadic DyadicOf(double value);

// Exact sums and products. Results keep no trailing zero bits in their
// mantissa, so that their size is that of the value.
Dyadic operator*(const Dyadic& a, const Dyadic& b);
Dyadic operator+(const Dyadic& a, const Dyadic& b);
Dyadic operator-(const Dyadic& a, const Dyadic& b);
Dyadic operator-(Dyadic a);

// a / b exactly, b nonzero, with its double and its text.
ExactNumber Quotient(const Dyadic& a, const Dyadic& b);
