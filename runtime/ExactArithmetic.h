#pragma once
// Exact sums and products in an extended format E, and the arithmetic of
// unevaluated pairs hi + lo (about 128 significant bits) built on them.
//
// Everything here is made of E's correctly rounded + - * alone (64-bit
// significand, round to nearest), so it gives the same bits for every
// implementation of that arithmetic; with E = double it is the double-double
// arithmetic of FastSine.cpp. The exactness of TwoSum and TwoProduct
// rests on round to nearest and on no overflow, which holds for the moderate
// magnitudes they are used with.

template <class E>
struct Pair {
    E hi;
    E lo;  // |lo| <= half an ulp of hi once normalised
};

// s + e == a + b exactly, s the rounded sum (Knuth).
template <class E>
Pair<E> TwoSum(E a, E b)
{
    const E s = a + b;
    const E bb = s - a;
    const E e = (a - (s - bb)) + (b - bb);
    return {s, e};
}

// TwoSum when |a| >= |b| (or a is zero): three operations instead of six.
template <class E>
Pair<E> FastTwoSum(E a, E b)
{
    const E s = a + b;
    return {s, b - (s - a)};
}

// Veltkamp's splitter of a format: 2^32 + 1 for a 64-bit significand, and
// 2^27 + 1 for a double's 53 bits (the double-double of FastSine.cpp).
template <class E>
E Splitter()
{
    return E(4294967297.0);
}
template <>
inline double Splitter<double>()
{
    return 134217729.0;
}

// a == hi + lo, each half with at most half the significand's bits
// (Veltkamp), so that the product of two halves is exact.
template <class E>
Pair<E> Split(E a)
{
    const E c = Splitter<E>() * a;
    const E hi = c - (c - a);
    return {hi, a - hi};
}

// p + e == a * b exactly, p the rounded product (Dekker).
template <class E>
Pair<E> TwoProduct(E a, E b)
{
    const E p = a * b;
    const Pair<E> as = Split(a);
    const Pair<E> bs = Split(b);
    const E e = (((as.hi * bs.hi - p) + as.hi * bs.lo) + as.lo * bs.hi) + as.lo * bs.lo;
    return {p, e};
}

// The pair operations below round once or twice in the low half: about
// 2^-125 relative, provided a sum does not cancel most of its operands.
// x + y when |y| <= |x|: the high halves' sum needs no TwoSum.
template <class E>
Pair<E> AddSmaller(Pair<E> x, Pair<E> y)
{
    const Pair<E> s = FastTwoSum(x.hi, y.hi);
    return FastTwoSum(s.hi, s.lo + (x.lo + y.lo));
}

template <class E>
Pair<E> AddSmaller(Pair<E> x, E y)
{
    const Pair<E> s = FastTwoSum(x.hi, y);
    return FastTwoSum(s.hi, s.lo + x.lo);
}

// x - y when |y| <= |x|.
template <class E>
Pair<E> SubtractSmaller(Pair<E> x, Pair<E> y)
{
    const Pair<E> s = FastTwoSum(x.hi, E(0) - y.hi);
    return FastTwoSum(s.hi, s.lo + (x.lo - y.lo));
}

template <class E>
Pair<E> SubtractSmaller(Pair<E> x, E y)
{
    const Pair<E> s = FastTwoSum(x.hi, E(0) - y);
    return FastTwoSum(s.hi, s.lo + x.lo);
}

template <class E>
Pair<E> Multiply(Pair<E> x, Pair<E> y)
{
    const Pair<E> p = TwoProduct(x.hi, y.hi);
    return FastTwoSum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

template <class E>
Pair<E> Multiply(Pair<E> x, E y)
{
    const Pair<E> p = TwoProduct(x.hi, y);
    return FastTwoSum(p.hi, p.lo + x.lo * y);
}

template <class E>
Pair<E> Negate(Pair<E> x)
{
    return {E(0) - x.hi, E(0) - x.lo};
}
