#pragma once
// Reduction of a sine's argument to the interval around zero where the
// series converge fast: x = k·π/2 + r with |r| at most a little over π/4,
// in an extended format E (ExactArithmetic.h).
#include <cmath>
#include <cstdint>

#include "ExactArithmetic.h"
#include "Magnitude.h"

template <class E>
struct ReducedArgument {
    int quadrant;  // k mod 4, in 0..3
    Pair<E> r;     // x - k·π/2, normalised, about 2^-120 of |r| accurate
};

// Up to this double below π/4 x is its own reduced argument.
inline constexpr double kQuarterPiBelow = 0x1.921fb54442d18p-1;

// Below this the subtraction of k·π/2 in parts is used: k < 2^32 keeps every
// product k·Pi exact, as each part has at most 32 significant bits.
inline constexpr double kReductionByPartsLimit = 0x1p32;

// x·2/π for 2^32 <= |x| (Payne and Hanek), from the few words of 2/π that
// reach its units, in exact integer arithmetic: x·2/π = 4n + quadrant + f,
// with -1/2 <= f < 1/2 and |f| = (high·2^64 + low)·2^exponent truncated to
// its leading 128 bits.
struct QuadrantAndFraction {
    int quadrant;
    bool negative;  // f < 0
    std::uint64_t high;
    std::uint64_t low;
    int exponent;
};
QuadrantAndFraction MultiplyByTwoOverPi(double x);

// The bits of 2/π after the binary point, 32 a word, most significant first
// (tests/sine/SineConstants.cpp makes them with MPFR).
inline constexpr int kTwoOverPiWords = 38;
extern const std::uint32_t kTwoOverPiBits[kTwoOverPiWords];

template <class E>
inline constexpr double RoundingShift = 0x1.8p63;
template <>
inline constexpr double RoundingShift<double> = 0x1.8p52;

// In an extended format E, or in double for FastSine.cpp: the same steps,
// and for |x| < 2^20 every product with k exact in both.
template <class E>
struct ReductionConstants {
    // 2/π rounded to 64 bits, and π/2 in four parts: the first three of at
    // most 32 significant bits, the fourth rounded to a double (π/2 less the
    // four is about 2^-160).
    E twoOverPi = E(0x1.45f306dc9c883p-1) + E(-0x1.6bp-55);
    E halfPi1 = E(0x1.921fb544p+0);
    E halfPi2 = E(0x1.0b4611a6p-34);
    E halfPi3 = E(0x1.3198a2ep-69);
    E halfPi4 = E(0x1.b839a252049c1p-104);
    // π/2 as a pair: rounded to 64 bits, and the rest rounded to a double.
    Pair<E> halfPi = {E(0x1.921fb54442d18p+0) + E(0x1.1a8p-54), E(-0x1.d9cceba3f91f2p-66)};
    // Adding and subtracting 1.5·2^63 rounds a value below 2^62 in magnitude
    // to the nearest integer, ties to even: the sum's last bit is the units
    // (1.5·2^52 and 2^51 for a double).
    E roundingShift = E(RoundingShift<E>);
};

template <class E>
const ReductionConstants<E>& Reduction()
{
    static const ReductionConstants<E> constants;
    return constants;
}

template <class E>
E NearestIntegral(E v)
{
    return (v + Reduction<E>().roundingShift) - Reduction<E>().roundingShift;
}

// k mod 4 for an integral k below 2^62 in magnitude (2^51 in a double).
template <class E>
int Modulo4(E k)
{
    const E q = k - E(4) * NearestIntegral(k * E(0.25));  // -2 to 2
    if (q == E(0))
        return 0;
    if (q == E(1))
        return 1;
    return q == E(-1) ? 3 : 2;
}

template <class E>
ReducedArgument<E> ReduceByParts(double x)
{
    const ReductionConstants<E>& c = Reduction<E>();
    const E k = NearestIntegral(E(x) * c.twoOverPi);
    // x - k·P1 is exact: both are within a few units of each other, and the
    // difference needs fewer than 64 bits at the finer of their two ulps.
    const E a = E(x) - k * c.halfPi1;
    Pair<E> r = TwoSum(a, E(0) - k * c.halfPi2);
    const Pair<E> s = TwoSum(r.hi, E(0) - k * c.halfPi3);
    r = TwoSum(s.hi, (r.lo + s.lo) - k * c.halfPi4);
    return {Modulo4(k), r};
}

// value * 2^exponent, exactly (value has 64 bits at most).
template <class E>
E Scaled(std::uint64_t value, int exponent)
{
    const E high = E(static_cast<double>(value >> 32)) * E(0x1p32);
    const E low = E(static_cast<double>(value & 0xFFFFFFFFU));
    return (high + low) * E(std::ldexp(1.0, exponent));
}

template <class E>
ReducedArgument<E> ReduceByBits(double x)
{
    const QuadrantAndFraction q = MultiplyByTwoOverPi(x);
    const Pair<E> f = FastTwoSum(Scaled<E>(q.high, q.exponent + 64), Scaled<E>(q.low, q.exponent));
    const Pair<E>& halfPi = Reduction<E>().halfPi;
    Pair<E> r = Multiply(halfPi, f.hi);
    r = FastTwoSum(r.hi, r.lo + halfPi.hi * f.lo);
    return {q.quadrant, q.negative ? Negate(r) : r};
}

// x finite. Below 2^32 (every abscissa the program plots or is given) the
// reduction subtracts k·π/2 in four parts, each product exact; beyond, it
// multiplies by as many bits of 2/π as the exponent of x needs, in integers.
template <class E>
ReducedArgument<E> ReduceArgument(double x)
{
    if (MagnitudeOf(x) <= kQuarterPiBelow)
        return {0, {E(x), E(0)}};
    if (MagnitudeOf(x) < kReductionByPartsLimit)
        return ReduceByParts<E>(x);
    return ReduceByBits<E>(x);
}
