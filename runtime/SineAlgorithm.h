#pragma once
// The sine in an extended format E (64-bit significand, round to nearest):
// the argument reduced to about ±π/4, Taylor's series of the sine or the
// cosine with its leading terms in pairs, and the result made to store as
// the nearest double. Made of E's + - * and comparisons alone (and integers
// beyond 2^32), so every implementation of that arithmetic gives it bit for
// bit. Sine.h has the program's Sin, on Extended.
#include <cmath>
#include <cstddef>

#include "ArgumentReduction.h"

template <class E>
struct SineConstants {
    // 1/n! rounded to 64 bits, as the sum of two doubles.
    static E Inverse(double head, double tail) { return E(head) + E(tail); }

    // The leading coefficients as pairs (the rest after the 64-bit rounding
    // as a third double): their terms are too large for a single rounding.
    Pair<E> inverse3 = {Inverse(0x1.5555555555555p-3, 0x1.558p-57), E(-0x1.5555555555555p-68)};
    Pair<E> inverse4 = {Inverse(0x1.5555555555555p-5, 0x1.558p-59), E(-0x1.5555555555555p-70)};
    Pair<E> inverse5 = {Inverse(0x1.1111111111111p-7, 0x1.12p-63), E(-0x1.ddddddddddddep-72)};
    Pair<E> inverse6 = {Inverse(0x1.6c16c16c16c17p-10, -0x1.f5p-65), E(0x1.82d82d82d82d8p-75)};
    Pair<E> one = {E(1), E(0)};

    // 1/7!, 1/9!, ... 1/23! and 1/8!, 1/10!, ... 1/24!: Taylor's series,
    // whose remainder after these is below 2^-90 of the result for
    // |r| <= π/4 + 2^-30.
    E sineTail[9] = {
        Inverse(0x1.a01a01a01a01ap-13, 0x1.ap-73),   Inverse(0x1.71de3a556c734p-19, -0x1.c18p-73),
        Inverse(0x1.ae64567f544e4p-26, -0x1.c08p-80), Inverse(0x1.6124613a86d09p-33, 0x1.f28p-87),
        Inverse(0x1.ae7f3e733b81fp-41, 0x1.1ep-97),  Inverse(0x1.952c77030ad4ap-49, 0x1.ac8p-103),
        Inverse(0x1.2f49b46814157p-57, 0x1.26p-112), Inverse(0x1.71b8ef6dcf572p-66, -0x1.d08p-120),
        Inverse(0x1.761b41316381ap-75, -0x1.34p-130),
    };
    E cosineTail[9] = {
        Inverse(0x1.a01a01a01a01ap-16, 0x1.ap-76),   Inverse(0x1.27e4fb7789f5cp-22, 0x1.cb8p-76),
        Inverse(0x1.1eed8eff8d898p-29, -0x1.2bp-83), Inverse(0x1.93974a8c07c9dp-37, 0x1.06p-92),
        Inverse(0x1.ae7f3e733b81fp-45, 0x1.1ep-101), Inverse(0x1.6827863b97d97p-53, 0x1.efp-107),
        Inverse(0x1.e542ba4020225p-62, 0x1.e8p-120), Inverse(0x1.0ce396db7f853p-70, -0x1.ae8p-124),
        Inverse(0x1.f2cf01972f578p-80, -0x1.9bp-135),
    };
};

template <class E>
const SineConstants<E>& Series()
{
    static const SineConstants<E> constants;
    return constants;
}

// c0 - z·c1 + z²·c2 - ... in E alone: the small terms of a series, its even
// and odd terms in two chains that the processor can run side by side.
template <class E, std::size_t N>
E AlternatingTail(const E (&c)[N], E z)
{
    const E z2 = z * z;
    E even = c[(N - 1) / 2 * 2];
    for (std::size_t i = (N - 1) / 2 * 2; i >= 2; i -= 2)
        even = c[i - 2] + z2 * even;
    E odd = c[N / 2 * 2 - 1];
    for (std::size_t i = N / 2 * 2 - 1; i >= 3; i -= 2)
        odd = c[i - 2] + z2 * odd;
    return even - z * odd;
}

// sin r = r - r·(r²/3! - r⁴/5! + r⁶·tail), the leading terms as pairs and
// side by side rather than one after the other. For |r| <= π/4 + 2^-30 each
// term added or subtracted is smaller than what it is added to.
template <class E>
Pair<E> SineOfReduced(Pair<E> r)
{
    const SineConstants<E>& c = Series<E>();
    const Pair<E> r2 = Square(r);
    const Pair<E> r4 = Square(r2);
    // r⁶·tail is under 2% of r⁴/5!: its product needs no more than E.
    const E sixth = r4.hi * (r2.hi * AlternatingTail(c.sineTail, r2.hi));
    const Pair<E> w = AddSmaller(SubtractSmaller(Multiply(r2, c.inverse3), Multiply(r4, c.inverse5)), sixth);
    return SubtractSmaller(r, Multiply(r, w));
}

// cos r = 1 - r²/2 + r⁴·(1/4! - r²/6! + r⁴·tail).
template <class E>
Pair<E> CosineOfReduced(Pair<E> r)
{
    const SineConstants<E>& c = Series<E>();
    const Pair<E> r2 = Square(r);
    const Pair<E> r4 = Square(r2);
    const E eighth = r4.hi * AlternatingTail(c.cosineTail, r2.hi);
    const Pair<E> q = AddSmaller(SubtractSmaller(c.inverse4, Multiply(r2, c.inverse6)), eighth);
    const Pair<E> halfSquare = {E(0.5) * r2.hi, E(0.5) * r2.lo};
    return AddSmaller(SubtractSmaller(c.one, halfSquare), Multiply(r4, q));
}

// a rounded to 53 bits (Veltkamp's split at 11 bits): one of the two doubles
// around a, the nearer one when there is one.
template <class E>
E DoubleNear(E a)
{
    const E c = E(2049.0) * a;  // 2^11 + 1
    return c - (c - a);
}

// The value whose store to double is the double nearest hi + lo. That is hi
// itself unless hi lies exactly halfway between two doubles: then the store
// would round to even, and lo tells which neighbour is nearer.
template <class E>
E ForStoringAsDouble(Pair<E> v)
{
    const E near = DoubleNear(v.hi);
    const E offset = v.hi - near;  // exact
    if (v.lo == E(0) || offset == E(0))
        return v.hi;
    const E beyond = v.hi + offset;  // exact, and a double when hi is halfway
    if (DoubleNear(beyond) != beyond)
        return v.hi;
    const bool loPointsBeyond = (offset > E(0)) == (v.lo > E(0));
    return loPointsBeyond ? beyond : near;
}

// Below this sin x rounds to x itself, even in E.
inline constexpr double kSineIsArgumentBelow = 0x1p-32;

// sin x for a finite x.
template <class E>
E SineOf(double x)
{
    if (std::fabs(x) < kSineIsArgumentBelow)
        return E(x);
    const ReducedArgument<E> a = ReduceArgument<E>(x);
    Pair<E> v = (a.quadrant & 1) != 0 ? CosineOfReduced(a.r) : SineOfReduced(a.r);
    if ((a.quadrant & 2) != 0)
        v = Negate(v);
    return ForStoringAsDouble(v);
}
