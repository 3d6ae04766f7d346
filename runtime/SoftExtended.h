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
#include "Uint128.h"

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


// The exact result of an operation is formed as a 128-bit integer times a
// power of two, with every bit that lies beyond the 128 folded into its
// lowest bit (the sticky bit); that is enough to round it once, correctly,
// to the 64-bit significand.
namespace soft_extended {
using Kind = SoftExtended::Kind;
using Wide = WideUnsigned;  // 128 bits: the compiler's own where it has them (Uint128.h)

inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

inline int LeadingZeros(Wide v)
{
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
}

// v >> n, with a 1 in the lowest bit if any bit shifted out was set.
inline Wide ShiftRightSticky(Wide v, int n)
{
    if (n == 0)
        return v;
    if (n >= 128)
        return v != 0 ? 1 : 0;
    const Wide lost = v & ((Wide{1} << n) - 1);
    return (v >> n) | (lost != 0 ? 1 : 0);
}

// The value m * 2^exponent (m != 0, any bits beyond m already in its sticky
// bit), rounded to nearest, ties to even.
inline SoftExtended Round(bool negative, std::int32_t exponent, Wide m)
{
    const int shift = LeadingZeros(m);
    m <<= shift;
    auto significand = static_cast<std::uint64_t>(m >> 64);
    const auto rest = static_cast<std::uint64_t>(m);
    std::int32_t e = exponent - shift + 127;
    if (rest > kHalf || (rest == kHalf && (significand & 1) != 0)) {
        if (++significand == 0) {  // carried out: the next power of two
            significand = kHalf;
            ++e;
        }
    }
    return SoftExtended::Make(Kind::Finite, negative, significand, e);
}

inline SoftExtended NaN()
{
    return SoftExtended::Make(Kind::NaN, false);
}

// |a| against |b|, neither a NaN: -1, 0 or 1.
inline int CompareMagnitude(SoftExtended a, SoftExtended b)
{
    if (a.kind() != b.kind())
        return a.kind() < b.kind() ? -1 : 1;
    if (a.kind() != Kind::Finite)
        return 0;
    if (a.exponent() != b.exponent())
        return a.exponent() < b.exponent() ? -1 : 1;
    if (a.significand() != b.significand())
        return a.significand() < b.significand() ? -1 : 1;
    return 0;
}

// The integer nearest to significand / 2^shift (1 <= shift <= 64), ties to even.
inline std::uint64_t RoundShifted(std::uint64_t significand, int shift)
{
    const std::uint64_t whole = shift == 64 ? 0 : significand >> shift;
    const std::uint64_t rest = shift == 64 ? significand : significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
}

// A sum with a zero, an infinity or a NaN in it.
inline SoftExtended AddSpecial(SoftExtended a, SoftExtended b)
{
    if (a.kind() == Kind::NaN || b.kind() == Kind::NaN)
        return NaN();
    if (a.kind() == Kind::Infinite || b.kind() == Kind::Infinite) {
        if (a.kind() == Kind::Infinite && b.kind() == Kind::Infinite && a.negative() != b.negative())
            return NaN();
        return a.kind() == Kind::Infinite ? a : b;
    }
    if (b.kind() == Kind::Zero) {
        if (a.kind() == Kind::Zero)  // -0 only from -0 + -0
            return SoftExtended::Make(Kind::Zero, a.negative() && b.negative());
        return a;
    }
    return b;  // a is a zero, b is not
}

inline SoftExtended Add(SoftExtended a, SoftExtended b)
{
    if (a.kind() != Kind::Finite || b.kind() != Kind::Finite) [[unlikely]]
        return AddSpecial(a, b);
    if (CompareMagnitude(a, b) < 0) {
        const SoftExtended larger = b;
        b = a;
        a = larger;
    }
    // The larger one's top bit at 126 leaves room for the carry of a sum.
    const Wide high = Wide{a.significand()} << 63;
    const Wide low = ShiftRightSticky(Wide{b.significand()} << 63, a.exponent() - b.exponent());
    if (a.negative() == b.negative())
        return Round(a.negative(), a.exponent() - 126, high + low);
    if (high == low)
        return SoftExtended();  // an exact zero is +0
    return Round(a.negative(), a.exponent() - 126, high - low);
}

// A product with a zero, an infinity or a NaN in it.
inline SoftExtended MultiplySpecial(SoftExtended a, SoftExtended b)
{
    const bool negative = a.negative() != b.negative();
    if (a.kind() == Kind::NaN || b.kind() == Kind::NaN)
        return NaN();
    if (a.kind() == Kind::Infinite || b.kind() == Kind::Infinite) {
        if (a.kind() == Kind::Zero || b.kind() == Kind::Zero)
            return NaN();
        return SoftExtended::Make(Kind::Infinite, negative);
    }
    return SoftExtended::Make(Kind::Zero, negative);
}

inline SoftExtended Multiply(SoftExtended a, SoftExtended b)
{
    if (a.kind() != Kind::Finite || b.kind() != Kind::Finite) [[unlikely]]
        return MultiplySpecial(a, b);
    const Wide product = Wide{a.significand()} * b.significand();
    return Round(a.negative() != b.negative(), a.exponent() + b.exponent() - 126, product);
}

// A quotient with a zero, an infinity or a NaN in it.
inline SoftExtended QuotientSpecial(SoftExtended a, SoftExtended b)
{
    const bool negative = a.negative() != b.negative();
    if (a.kind() == Kind::NaN || b.kind() == Kind::NaN)
        return NaN();
    if (a.kind() == Kind::Infinite)
        return b.kind() == Kind::Infinite ? NaN() : SoftExtended::Make(Kind::Infinite, negative);
    if (b.kind() == Kind::Infinite)
        return SoftExtended::Make(Kind::Zero, negative);
    if (b.kind() == Kind::Zero)
        return a.kind() == Kind::Zero ? NaN() : SoftExtended::Make(Kind::Infinite, negative);
    return SoftExtended::Make(Kind::Zero, negative);
}

inline SoftExtended Quotient(SoftExtended a, SoftExtended b)
{
    if (a.kind() != Kind::Finite || b.kind() != Kind::Finite) [[unlikely]]
        return QuotientSpecial(a, b);
    const bool negative = a.negative() != b.negative();
    // The dividend placed so that the quotient has exactly 64 bits (one
    // hardware division where there is one), then one more quotient bit
    // and the sticky bit from the remainder.
    const std::uint64_t divisor = b.significand();
    const int placement = a.significand() >= divisor ? 63 : 64;
    const Wide dividend = Wide{a.significand()} << placement;
    const auto quotient = static_cast<std::uint64_t>(dividend / divisor);
    Wide remainder = dividend - Wide{quotient} * divisor;  // one division, not two
    remainder <<= 1;
    const bool nextBit = remainder >= divisor;
    if (nextBit)
        remainder -= divisor;
    const Wide m = (Wide{quotient} << 2) | (nextBit ? 2 : 0) | (remainder != 0 ? 1 : 0);
    return Round(negative, a.exponent() - b.exponent() - placement - 2, m);
}

inline int Compare(SoftExtended a, SoftExtended b)
{
    if (a.kind() == Kind::NaN || b.kind() == Kind::NaN)
        return 2;
    if (a.kind() == Kind::Zero && b.kind() == Kind::Zero)
        return 0;
    // Zeros aside, the signs decide first.
    const bool aNegative = a.negative() && a.kind() != Kind::Zero;
    const bool bNegative = b.negative() && b.kind() != Kind::Zero;
    if (aNegative != bNegative)
        return aNegative ? -1 : 1;
    const int magnitude = CompareMagnitude(a, b);
    return aNegative ? -magnitude : magnitude;
}

inline double ToDouble(SoftExtended a)
{
    const std::uint64_t sign = a.negative() ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t kInfinity = std::uint64_t{0x7FF} << 52;
    switch (a.kind()) {
    case Kind::Zero:
        return BitCast<double>(sign);
    case Kind::Infinite:
        return BitCast<double>(sign | kInfinity);
    case Kind::NaN:
        return BitCast<double>(kInfinity | (std::uint64_t{1} << 51));
    case Kind::Finite:
        break;
    }
    if (a.exponent() >= 1024)
        return BitCast<double>(sign | kInfinity);
    // The double's spacing at this magnitude, 2^unit: 53 significant bits
    // for normal values, a fixed 2^-1074 below them.
    const std::int32_t unit = a.exponent() >= -1022 ? a.exponent() - 52 : -1074;
    const std::int32_t shift = unit - (a.exponent() - 63);  // 11 for normal values
    if (shift > 64)
        return BitCast<double>(sign);  // below half the least subnormal
    const std::uint64_t units = RoundShifted(a.significand(), shift);
    // units * 2^unit, with units in [2^52, 2^53] for normal values (2^53 after
    // a carry, which the addition carries into the exponent field) and below
    // 2^52 for subnormal ones (exponent field 0).
    const std::uint64_t bits = (static_cast<std::uint64_t>(unit + 1074) << 52) + units;
    if (bits >= kInfinity)
        return BitCast<double>(sign | kInfinity);
    return BitCast<double>(sign | bits);
}

inline SoftExtended ToIntegral(SoftExtended a)
{
    if (a.kind() != Kind::Finite || a.exponent() >= 63)
        return a;
    if (a.exponent() < -1)  // below one half
        return SoftExtended::Make(Kind::Zero, a.negative());
    const std::uint64_t whole = RoundShifted(a.significand(), 63 - a.exponent());
    const SoftExtended rounded = SoftExtended::FromBinary(whole, 0);
    return a.negative() ? -rounded : rounded;
}

inline std::int64_t ToInt64(SoftExtended a)
{
    if (a.kind() != Kind::Finite)
        return 0;
    const std::uint64_t magnitude = a.significand() >> (63 - a.exponent());
    return a.negative() ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude) : static_cast<std::int64_t>(magnitude);
}
}  // namespace soft_extended

// The operations, inline: a basis step of the sweep is a handful of them.
inline SoftExtended operator+(SoftExtended a, SoftExtended b) { return soft_extended::Add(a, b); }
inline SoftExtended operator-(SoftExtended a, SoftExtended b) { return soft_extended::Add(a, -b); }
inline SoftExtended operator*(SoftExtended a, SoftExtended b) { return soft_extended::Multiply(a, b); }
// Unchecked: x/0 is an infinity, 0/0 a NaN (Divide is the checked one).
inline SoftExtended operator/(SoftExtended a, SoftExtended b) { return soft_extended::Quotient(a, b); }

// -1, 0 or 1 as a < b, a == b, a > b; 2 when either is a NaN.
inline int Compare(SoftExtended a, SoftExtended b) { return soft_extended::Compare(a, b); }
inline bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == 0; }
inline bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == -1; }
inline bool operator<=(SoftExtended a, SoftExtended b)
{
    const int c = Compare(a, b);
    return c == -1 || c == 0;
}
inline bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b) == 1; }
inline bool operator>=(SoftExtended a, SoftExtended b)
{
    const int c = Compare(a, b);
    return c == 1 || c == 0;
}

inline bool IsNaN(SoftExtended a) { return a.kind() == SoftExtended::Kind::NaN; }
inline bool IsInfinite(SoftExtended a) { return a.kind() == SoftExtended::Kind::Infinite; }
// Nearest double, ties to even, subnormals included; beyond a double's
// range an infinity.
inline double RoundToDouble(SoftExtended a) { return soft_extended::ToDouble(a); }
// Nearest integer, ties to even.
inline SoftExtended RoundToIntegral(SoftExtended a) { return soft_extended::ToIntegral(a); }
// An integral value of magnitude below 2^63, as that integer.
inline std::int64_t ExactInt64(SoftExtended a) { return soft_extended::ToInt64(a); }
