#pragma once
// Binary floating point of a fixed, high precision (Boost.Multiprecision's
// cpp_bin_float: + - * / rounded to nearest), and what the lesson's
// enclosures need of it. Header-only, with no library of its own, so every
// build has it.
#include <cstdint>
#include <string>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include "ExactRounding.h"
#include "Extended.h"

template <unsigned Bits>
using BinaryFloat = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<Bits, boost::multiprecision::digit_base_2>,
    boost::multiprecision::et_off>;

// The precisions the lesson works in: the first for every column, the others
// only where an enclosure of the first leaves a pixel or a digit open.
using Float128 = BinaryFloat<128>;
using Float256 = BinaryFloat<256>;
using Float512 = BinaryFloat<512>;

// The unit roundoff of a precision, 2^-Bits.
template <class F>
double UnitRoundoff()
{
    return std::ldexp(1.0, -static_cast<int>(std::numeric_limits<F>::digits));
}

// The exact value of a finite binary float.
template <class F>
Rational ExactRational(const F& value)
{
    if (value == 0)
        return Rational(0);
    int exponent = 0;
    const F fraction = frexp(value, &exponent);  // 0.5 <= |fraction| < 1
    constexpr int digits = std::numeric_limits<F>::digits;
    const boost::multiprecision::cpp_int significand(ldexp(fraction, digits));
    const int shift = exponent - digits;
    Rational result(significand);
    if (shift >= 0)
        result *= Rational(boost::multiprecision::cpp_int(1) << shift);
    else
        result /= Rational(boost::multiprecision::cpp_int(1) << -shift);
    return result;
}

// An Extended exactly: its nearest double and the (exact) rest.
template <class F>
F ExactFloat(Extended value)
{
    const double head = StoreDouble(value);
    const double tail = StoreDouble(value - head);
    return F(head) + F(tail);
}

// One enclosure: the true value lies in [low, high].
template <class F>
struct Interval {
    F low;
    F high;
    bool Exact() const { return low == high; }
};

// |a - b| for a in one enclosure and b in another, the differences' own
// roundings (two units of each end's size) included.
template <class F>
Interval<F> DistanceBetween(const Interval<F>& a, const Interval<F>& b)
{
    const F u2 = F(2 * UnitRoundoff<F>());
    F low = a.low - b.high;
    F high = a.high - b.low;
    low -= abs(low) * u2;
    high += abs(high) * u2;
    if (low >= 0)
        return {low, high};
    if (high <= 0)
        return {-high, -low};
    return {F(0), high > -low ? high : -low};
}

// The interval's 17 significant digits when both ends round to them, else
// the empty text.
template <class F>
std::string SettledText(const Interval<F>& interval)
{
    const std::string low = ExactToStr(ExactRational(interval.low));
    if (interval.Exact())
        return low;
    const std::string high = ExactToStr(ExactRational(interval.high));
    return low == high ? low : std::string();
}

// value * (1 - k u) and value * (1 + k u) for a value >= 0: the ends of a
// relative radius of k units of F's roundoff (the product's own rounding
// included by taking k one larger).
template <class F>
Interval<F> Widened(const F& value, double units)
{
    const F radius = value * F(units + 1) * F(UnitRoundoff<F>());
    return {value - radius, value + radius};
}
