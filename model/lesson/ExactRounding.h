#pragma once
// Exact numbers rounded for display and for the program's arithmetic.
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

using BigInt = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// An exact value, Numerator / Denominator with Denominator > 0, and what is
// shown of it. The fraction is not necessarily in lowest terms: with many
// points its parts have tens of thousands of bits, and reducing them would
// cost more than everything else the lesson computes.
struct ExactNumber {
    BigInt Numerator = 0;
    BigInt Denominator = 1;
    double Rounded = 0.0; // the nearest double (NearestDouble)
    std::string Text;     // ExactToStr, with the separator of the time it was made

    int Sign() const { return Numerator.sign(); }
    // The value in lowest terms (a gcd of the two parts: slow for big ones).
    Rational Value() const { return Rational(Numerator, Denominator); }
};

// The exact value of a finite double; std::invalid_argument for inf and NaN.
Rational ExactOf(double value);

// numerator / denominator (denominator > 0) with its double and its text.
ExactNumber MakeExactNumber(BigInt numerator, BigInt denominator);
ExactNumber MakeExactNumber(const Rational& value);

// The double nearest to numerator / denominator (denominator > 0), ties to
// even; ±inf where it rounds beyond the largest double, ±0 (with the
// value's sign) below half the smallest subnormal.
double NearestDouble(const BigInt& numerator, const BigInt& denominator);
double NearestDouble(const Rational& value);

// The program's number format at 17 significant digits, the exact value
// correctly rounded (ties to even): FloatToStr's general format with two
// digits more. Trailing zeros dropped; fixed notation when the rounded value
// is 0.d1d2... x 10^e with -3 <= e <= 17, otherwise d.ddd followed by "E"
// and the decimal exponent ("1,5E-7", "-2E40": no "+", no leading zeros);
// DecimalSeparator between integer and fraction digits; "0" for zero; a
// leading "-" on negatives. Any magnitude, beyond a double's range too.
std::string ExactToStr(const BigInt& numerator, const BigInt& denominator);
std::string ExactToStr(const Rational& value);
