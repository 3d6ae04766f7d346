#pragma once
// Extended in software: a binary floating-point format with a 64-bit
// significand (explicit leading bit, as on the x87) and a 32-bit exponent,
// every result rounded to nearest, ties to even, as IEEE 754 defines it.
//
// The exponent range is far wider than the x87's, so nothing the program
// computes from doubles ever overflows or underflows in this format; within
// the x87's range the results are the x87's, bit for bit. Zeros are signed;
// infinities and NaNs follow the IEEE rules (a NaN carries no payload), so
// that the unchecked operations can let them run through a computation as the
// hardware does.
#include <cstdint>

#include "BitCast.h"

class SoftExtended {
public:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };

    constexpr SoftExtended() = default;
    constexpr SoftExtended(double value);
    constexpr SoftExtended(std::int32_t value);

    // significand * 2^exponent, exact.
    static constexpr SoftExtended FromBinary(std::uint64_t significand, int exponent);

    constexpr Kind kind() const { return kind_; }
    constexpr bool negative() const { return negative_; }
    // For a finite value: significand * 2^(exponent - 63), significand >= 2^63.
    constexpr std::uint64_t significand() const { return significand_; }
    constexpr std::int32_t exponent() const { return exponent_; }

    static constexpr SoftExtended Make(Kind kind, bool negative, std::uint64_t significand = 0,
                                       std::int32_t exponent = 0)
    {
        SoftExtended e;
        e.kind_ = kind;
        e.negative_ = negative;
        e.significand_ = significand;
        e.exponent_ = exponent;
        return e;
    }

    friend constexpr SoftExtended operator-(SoftExtended a)
    {
        a.negative_ = !a.negative_;
        return a;
    }
    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + -b; }
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    // Unchecked: x/0 is an infinity, 0/0 a NaN (Divide is the checked one).
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);

    // -1, 0 or 1 as a < b, a == b, a > b; 2 when either is a NaN.
    friend int Compare(SoftExtended a, SoftExtended b);
    friend bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == 0; }
    friend bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == -1; }
    friend bool operator<=(SoftExtended a, SoftExtended b)
    {
        const int c = Compare(a, b);
        return c == -1 || c == 0;
    }
    friend bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b) == 1; }
    friend bool operator>=(SoftExtended a, SoftExtended b)
    {
        const int c = Compare(a, b);
        return c == 1 || c == 0;
    }

    friend bool IsNaN(SoftExtended a) { return a.kind_ == Kind::NaN; }
    friend bool IsInfinite(SoftExtended a) { return a.kind_ == Kind::Infinite; }
    // Nearest double, ties to even, subnormals included; beyond a double's
    // range an infinity.
    friend double RoundToDouble(SoftExtended a);
    // Nearest integer, ties to even.
    friend SoftExtended RoundToIntegral(SoftExtended a);
    // An integral value of magnitude below 2^63, as that integer.
    friend std::int64_t ExactInt64(SoftExtended a);

private:
    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = 0;
    Kind kind_ = Kind::Zero;
    bool negative_ = false;
};

constexpr SoftExtended SoftExtended::FromBinary(std::uint64_t significand, int exponent)
{
    if (significand == 0)
        return SoftExtended();
    const int shift = std::countl_zero(significand);
    return Make(Kind::Finite, false, significand << shift, exponent + 63 - shift);
}

constexpr SoftExtended::SoftExtended(double value)
{
    const auto bits = BitCast<std::uint64_t>(value);
    negative_ = (bits >> 63) != 0;
    const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        kind_ = fraction != 0 ? Kind::NaN : Kind::Infinite;
    } else if (biased != 0) {
        kind_ = Kind::Finite;
        significand_ = (fraction | (std::uint64_t{1} << 52)) << 11;
        exponent_ = biased - 1023;
    } else if (fraction != 0) {  // subnormal: fraction * 2^-1074
        *this = FromBinary(fraction, -1074);
        negative_ = (bits >> 63) != 0;
    }
}

constexpr SoftExtended::SoftExtended(std::int32_t value)
{
    const std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(std::int64_t{value})
                                              : static_cast<std::uint64_t>(value);
    *this = FromBinary(magnitude, 0);
    negative_ = value < 0;
}
