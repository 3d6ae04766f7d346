#include "Sine.h"

#include <cmath>

#include "ArgumentReduction.h"

namespace {

// Below this sin x rounds to x itself, even in Extended.
constexpr double kTiny = 0x1p-32;

// 1/n! rounded to 64 bits, as the sum of two doubles.
Extended Factorial(double head, double tail)
{
    return Extended(head) + Extended(tail);
}

// The leading coefficients as pairs (the rest after the 64-bit rounding as a
// third double): their terms are too large for a single rounding.
const ExtendedPair kInverse3 = {Factorial(0x1.5555555555555p-3, 0x1.558p-57), Extended(-0x1.5555555555555p-68)};
const ExtendedPair kInverse4 = {Factorial(0x1.5555555555555p-5, 0x1.558p-59), Extended(-0x1.5555555555555p-70)};
const ExtendedPair kInverse5 = {Factorial(0x1.1111111111111p-7, 0x1.12p-63), Extended(-0x1.ddddddddddddep-72)};
const ExtendedPair kInverse6 = {Factorial(0x1.6c16c16c16c17p-10, -0x1.f5p-65), Extended(0x1.82d82d82d82d8p-75)};
const ExtendedPair kHalf = {Extended(0.5), Extended(0)};
const ExtendedPair kOne = {Extended(1), Extended(0)};

// 1/7!, 1/9!, ... 1/23! and 1/8!, 1/10!, ... 1/24!: Taylor's series, whose
// remainder after these is below 2^-90 of the result for |r| <= π/4 + 2^-30.
const Extended kSineTail[] = {
    Factorial(0x1.a01a01a01a01ap-13, 0x1.ap-73),  Factorial(0x1.71de3a556c734p-19, -0x1.c18p-73),
    Factorial(0x1.ae64567f544e4p-26, -0x1.c08p-80), Factorial(0x1.6124613a86d09p-33, 0x1.f28p-87),
    Factorial(0x1.ae7f3e733b81fp-41, 0x1.1ep-97), Factorial(0x1.952c77030ad4ap-49, 0x1.ac8p-103),
    Factorial(0x1.2f49b46814157p-57, 0x1.26p-112), Factorial(0x1.71b8ef6dcf572p-66, -0x1.d08p-120),
    Factorial(0x1.761b41316381ap-75, -0x1.34p-130),
};
const Extended kCosineTail[] = {
    Factorial(0x1.a01a01a01a01ap-16, 0x1.ap-76),  Factorial(0x1.27e4fb7789f5cp-22, 0x1.cb8p-76),
    Factorial(0x1.1eed8eff8d898p-29, -0x1.2bp-83), Factorial(0x1.93974a8c07c9dp-37, 0x1.06p-92),
    Factorial(0x1.ae7f3e733b81fp-45, 0x1.1ep-101), Factorial(0x1.6827863b97d97p-53, 0x1.efp-107),
    Factorial(0x1.e542ba4020225p-62, 0x1.e8p-120), Factorial(0x1.0ce396db7f853p-70, -0x1.ae8p-124),
    Factorial(0x1.f2cf01972f578p-80, -0x1.9bp-135),
};

// c0 - z·(c1 - z·(c2 - ...)) in Extended: the small terms of the series.
template <std::size_t N>
Extended AlternatingTail(const Extended (&c)[N], Extended z)
{
    Extended sum = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;)
        sum = c[i] - z * sum;
    return sum;
}

// sin r = r·(1 - r²·(1/3! - r²·(1/5! - r²·tail))), the leading terms as pairs.
ExtendedPair SineOfReduced(ExtendedPair r)
{
    const ExtendedPair r2 = Square(r);
    // r²·tail is under 2% of 1/5!: its product needs no more than Extended.
    ExtendedPair p = Subtract(kInverse5, r2.hi * AlternatingTail(kSineTail, r2.hi));
    p = Subtract(kInverse3, Multiply(r2, p));
    p = Subtract(kOne, Multiply(r2, p));
    return Multiply(r, p);
}

// cos r = 1 - r²·(1/2 - r²·(1/4! - r²·(1/6! - r²·tail))).
ExtendedPair CosineOfReduced(ExtendedPair r)
{
    const ExtendedPair r2 = Square(r);
    ExtendedPair p = Subtract(kInverse6, r2.hi * AlternatingTail(kCosineTail, r2.hi));
    p = Subtract(kInverse4, Multiply(r2, p));
    p = Subtract(kHalf, Multiply(r2, p));
    return Subtract(kOne, Multiply(r2, p));
}

// a rounded to 53 bits (Veltkamp's split at 11 bits): one of the two doubles
// around a, the nearer one when there is one.
Extended DoubleNear(Extended a)
{
    const Extended c = Extended(2049.0) * a;  // 2^11 + 1
    return c - (c - a);
}

// The Extended whose store to double is the double nearest hi + lo. That is
// hi itself unless hi lies exactly halfway between two doubles: then the
// store would round to even, and lo tells which neighbour is nearer.
Extended ForStoringAsDouble(ExtendedPair v)
{
    const Extended near = DoubleNear(v.hi);
    const Extended offset = v.hi - near;  // exact
    if (v.lo == Extended(0) || offset == Extended(0))
        return v.hi;
    const Extended beyond = v.hi + offset;  // exact, and a double when hi is halfway
    if (DoubleNear(beyond) != beyond)
        return v.hi;
    const bool loPointsBeyond = (offset > Extended(0)) == (v.lo > Extended(0));
    return loPointsBeyond ? beyond : near;
}

}  // namespace

Extended Sin(double x)
{
    if (!std::isfinite(x))
        throw EInvalidOp();
    if (std::fabs(x) < kTiny)
        return Extended(x);
    const ReducedArgument a = ReduceArgument(x);
    ExtendedPair v = (a.quadrant & 1) != 0 ? CosineOfReduced(a.r) : SineOfReduced(a.r);
    if ((a.quadrant & 2) != 0)
        v = Negate(v);
    return ForStoringAsDouble(v);
}
