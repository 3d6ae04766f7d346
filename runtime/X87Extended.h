#pragma once
// Extended on the x87 unit: the processor's 80-bit format (64-bit
// significand), with the control word that SetFloatEnvironment sets (round
// to nearest, ties to even, full precision). Every operation is the one
// instruction the compiler emits for long double.
//
// Available where long double is the x87 format (X87_EXTENDED_AVAILABLE).
#include <cmath>
#include <cstdint>

#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64
#define X87_EXTENDED_AVAILABLE 1

class X87Extended {
public:
    X87Extended() = default;
    constexpr X87Extended(double value) : value_(value) {}
    constexpr X87Extended(std::int32_t value) : value_(value) {}

    // significand * 2^exponent, exact.
    static constexpr X87Extended FromBinary(std::uint64_t significand, int exponent)
    {
        long double value = static_cast<long double>(significand);
        for (; exponent > 0; --exponent)
            value *= 2;
        for (; exponent < 0; ++exponent)
            value /= 2;
        return Raw(value);
    }

    // The hardware's own value, for comparing with other implementations.
    constexpr long double Native() const { return value_; }
    static constexpr X87Extended Raw(long double value)
    {
        X87Extended e;
        e.value_ = value;
        return e;
    }

    friend constexpr X87Extended operator-(X87Extended a) { return Raw(-a.value_); }
    friend constexpr X87Extended operator+(X87Extended a, X87Extended b) { return Raw(a.value_ + b.value_); }
    friend constexpr X87Extended operator-(X87Extended a, X87Extended b) { return Raw(a.value_ - b.value_); }
    friend constexpr X87Extended operator*(X87Extended a, X87Extended b) { return Raw(a.value_ * b.value_); }
    // Unchecked: x/0 is an infinity, 0/0 a NaN (Divide is the checked one).
    friend constexpr X87Extended operator/(X87Extended a, X87Extended b) { return Raw(a.value_ / b.value_); }

    friend constexpr bool operator==(X87Extended a, X87Extended b) { return a.value_ == b.value_; }
    friend constexpr bool operator<(X87Extended a, X87Extended b) { return a.value_ < b.value_; }
    friend constexpr bool operator<=(X87Extended a, X87Extended b) { return a.value_ <= b.value_; }
    friend constexpr bool operator>(X87Extended a, X87Extended b) { return a.value_ > b.value_; }
    friend constexpr bool operator>=(X87Extended a, X87Extended b) { return a.value_ >= b.value_; }

    friend bool IsNaN(X87Extended a) { return std::isnan(a.value_); }
    friend bool IsInfinite(X87Extended a) { return std::isinf(a.value_); }
    // Nearest double, ties to even; beyond a double's range an infinity.
    friend double RoundToDouble(X87Extended a) { return static_cast<double>(a.value_); }
    // Nearest integer, ties to even: the unit's own rounding, in the mode
    // SetFloatEnvironment sets. (nearbyintl gives the same, but mingw-w64's
    // loads the control word twice and clears the flags around that one
    // instruction, which made it a tenth of a sweep at high zoom; the inexact
    // flag it spares is never read here.)
    friend X87Extended RoundToIntegral(X87Extended a)
    {
        long double value = a.value_;
        asm("frndint" : "+t"(value));
        return Raw(value);
    }
    // An integral value of magnitude below 2^63, as that integer.
    friend std::int64_t ExactInt64(X87Extended a) { return static_cast<std::int64_t>(a.value_); }

private:
    long double value_ = 0;  // +0 when made without a value, as SoftExtended is
};
#endif
