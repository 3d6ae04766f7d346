#pragma once
// Exact sums and products of Extended values, and the arithmetic of
// unevaluated pairs hi + lo (about 128 significant bits) built on them.
//
// Everything here is made of Extended's correctly rounded + - * alone, so it
// gives the same bits wherever Extended is implemented. The exactness of
// TwoSum and TwoProduct rests on round to nearest and on no overflow, which
// holds for the moderate magnitudes they are used with.
#include "FloatEnv.h"

struct ExtendedPair {
    Extended hi;
    Extended lo;  // |lo| <= half an ulp of hi once normalised
};

// s + e == a + b exactly, s the rounded sum (Knuth).
inline ExtendedPair TwoSum(Extended a, Extended b)
{
    const Extended s = a + b;
    const Extended bb = s - a;
    const Extended e = (a - (s - bb)) + (b - bb);
    return {s, e};
}

// TwoSum when |a| >= |b| (or a is zero): three operations instead of six.
inline ExtendedPair FastTwoSum(Extended a, Extended b)
{
    const Extended s = a + b;
    return {s, b - (s - a)};
}

// a == hi + lo, each half with at most 32 significant bits (Veltkamp), so
// that the product of two halves is exact in a 64-bit significand.
inline ExtendedPair Split(Extended a)
{
    const Extended splitter = Extended(4294967297.0);  // 2^32 + 1
    const Extended c = splitter * a;
    const Extended hi = c - (c - a);
    return {hi, a - hi};
}

// p + e == a * b exactly, p the rounded product (Dekker).
inline ExtendedPair TwoProduct(Extended a, Extended b)
{
    const Extended p = a * b;
    const ExtendedPair as = Split(a);
    const ExtendedPair bs = Split(b);
    const Extended e = (((as.hi * bs.hi - p) + as.hi * bs.lo) + as.lo * bs.hi) + as.lo * bs.lo;
    return {p, e};
}

// p + e == a * a exactly.
inline ExtendedPair TwoSquare(Extended a)
{
    const Extended p = a * a;
    const ExtendedPair as = Split(a);
    const Extended e = ((as.hi * as.hi - p) + Extended(2) * (as.hi * as.lo)) + as.lo * as.lo;
    return {p, e};
}

// The pair operations below round once or twice in the low half: about
// 2^-125 relative, provided a sum does not cancel most of its operands.
inline ExtendedPair Add(ExtendedPair x, ExtendedPair y)
{
    const ExtendedPair s = TwoSum(x.hi, y.hi);
    return FastTwoSum(s.hi, s.lo + (x.lo + y.lo));
}

inline ExtendedPair Subtract(ExtendedPair x, ExtendedPair y)
{
    const ExtendedPair s = TwoSum(x.hi, Extended(0) - y.hi);
    return FastTwoSum(s.hi, s.lo + (x.lo - y.lo));
}

inline ExtendedPair Subtract(ExtendedPair x, Extended y)
{
    const ExtendedPair s = TwoSum(x.hi, Extended(0) - y);
    return FastTwoSum(s.hi, s.lo + x.lo);
}

inline ExtendedPair Multiply(ExtendedPair x, ExtendedPair y)
{
    const ExtendedPair p = TwoProduct(x.hi, y.hi);
    return FastTwoSum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

inline ExtendedPair Multiply(ExtendedPair x, Extended y)
{
    const ExtendedPair p = TwoProduct(x.hi, y);
    return FastTwoSum(p.hi, p.lo + x.lo * y);
}

inline ExtendedPair Square(ExtendedPair x)
{
    const ExtendedPair p = TwoSquare(x.hi);
    return FastTwoSum(p.hi, p.lo + Extended(2) * (x.hi * x.lo));
}

inline ExtendedPair Negate(ExtendedPair x)
{
    return {Extended(0) - x.hi, Extended(0) - x.lo};
}
