#pragma once
// Exact rationals rounded for display and for the program's arithmetic.
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

using Rational = boost::multiprecision::cpp_rational;

// The exact value of a finite double; std::invalid_argument for inf and NaN.
Rational ExactOf(double value);

// The double nearest to value, ties to even; ±inf where it rounds beyond the
// largest double, ±0 (with value's sign) below half the smallest subnormal.
double NearestDouble(const Rational& value);

// The program's number format at 17 significant digits, the exact value
// correctly rounded (ties to even): FloatToStr's general format with two
// digits more. Trailing zeros dropped; fixed notation when the rounded value
// is 0.d1d2... x 10^e with -3 <= e <= 17, otherwise d.ddd followed by "E"
// and the decimal exponent ("1,5E-7", "-2E40": no "+", no leading zeros);
// DecimalSeparator between integer and fraction digits; "0" for zero; a
// leading "-" on negatives. Any magnitude, beyond a double's range too.
std::string ExactToStr(const Rational& value);
