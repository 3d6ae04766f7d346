/*
 * Does exact arithmetic on numbers held as an integer mantissa times a power of two. Doubles enter
 * through DyadicOf, and sums align exponents by left shifts, so nothing is rounded. Normalized
 * then strips trailing zero bits, leaving an odd mantissa or zero, which products rely on.
 * Division leaves this form: Quotient hands an integer fraction to MakeExactNumber.
 */
#include "Dyadic.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

Dyadic Normalized(BigInt mantissa, long long exponent)
{
    // Zero has no lowest set bit for lsb to find, so it returns early with exponent 0.
    if (mantissa == 0)
        return {};
    // lsb and >> are the magnitude's; the sign is put back after.
    const bool negative = mantissa.sign() < 0;
    if (negative)
        mantissa.backend().negate();
    const auto zeros = static_cast<long long>(lsb(mantissa));
    // For example, 12 * 2^0 has two trailing zeros and becomes 3 * 2^2.
    mantissa >>= static_cast<unsigned>(zeros);
    if (negative)
        mantissa.backend().negate();
    return {std::move(mantissa), exponent + zeros};
}

// a + sign * b.
Dyadic Sum(const Dyadic& a, const Dyadic& b, bool subtract)
{
    if (b.Mantissa == 0)
        return a;
    if (a.Mantissa == 0)
        return subtract ? -b : b;
    // The operand of the larger exponent is shifted onto the other's.
    if (a.Exponent >= b.Exponent) {
        // 3 * 2^2 + 1 * 2^0 becomes 12 + 1 = 13 at exponent 0.
        BigInt m = a.Mantissa << static_cast<unsigned>(a.Exponent - b.Exponent);
        if (subtract)
            m -= b.Mantissa;
        else
            m += b.Mantissa;
        return Normalized(std::move(m), b.Exponent);
    }
    BigInt m = b.Mantissa << static_cast<unsigned>(b.Exponent - a.Exponent);
    if (subtract)
        m = a.Mantissa - m;
    else
        m += a.Mantissa;
    return Normalized(std::move(m), a.Exponent);
}

} // namespace

Dyadic DyadicOf(double value)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("not a finite number");
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    // The fraction's magnitude is in [0.5, 1), so scaling by 2^53 gives an integer that fits 64
    // bits. 1.5 is 0.75 * 2^1 and ends as 3 * 2^-1.
    return Normalized(BigInt(static_cast<std::int64_t>(std::ldexp(fraction, 53))), exponent - 53LL);
}

Rational ExactOf(double value)
{
    const Dyadic d = DyadicOf(value);
    const BigInt power = BigInt(1) << static_cast<unsigned>(d.Exponent < 0 ? -d.Exponent : d.Exponent);
    return d.Exponent >= 0 ? Rational(d.Mantissa * power) : Rational(d.Mantissa, power);
}

// A zero factor may leave a nonzero exponent on a zero mantissa; Sum tests mantissas first, so it
// never shifts by it.
Dyadic operator*(const Dyadic& a, const Dyadic& b)
{
    // Odd mantissas stay odd: nothing to strip.
    return {a.Mantissa * b.Mantissa, a.Exponent + b.Exponent};
}

Dyadic operator+(const Dyadic& a, const Dyadic& b) { return Sum(a, b, false); }
Dyadic operator-(const Dyadic& a, const Dyadic& b) { return Sum(a, b, true); }

Dyadic operator-(Dyadic a)
{
    a.Mantissa = -a.Mantissa;
    return a;
}

ExactNumber Quotient(const Dyadic& a, const Dyadic& b)
{
    BigInt numerator = a.Mantissa;
    BigInt denominator = b.Mantissa;
    // The shift goes to whichever side keeps both integers: (3 * 2^-1) / (1 * 2^2) has shift -3
    // and gives 3/8.
    const long long shift = a.Exponent - b.Exponent;
    if (shift >= 0)
        numerator <<= static_cast<unsigned>(shift);
    else
        denominator <<= static_cast<unsigned>(-shift);
    // MakeExactNumber needs a positive denominator, so the sign moves to the numerator.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    return MakeExactNumber(std::move(numerator), std::move(denominator));
}
