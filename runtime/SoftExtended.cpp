#include "SoftExtended.h"

// The exact result of an operation is formed as a 128-bit integer times a
// power of two, with every bit that lies beyond the 128 folded into its
// lowest bit (the sticky bit); that is enough to round it once, correctly,
// to the 64-bit significand.
namespace {
using Kind = SoftExtended::Kind;
__extension__ typedef unsigned __int128 Wide;  // g++ and clang on 64-bit targets and wasm32

constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

int LeadingZeros(Wide v)
{
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
}

// v >> n, with a 1 in the lowest bit if any bit shifted out was set.
Wide ShiftRightSticky(Wide v, int n)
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
SoftExtended Round(bool negative, std::int32_t exponent, Wide m)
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

SoftExtended NaN()
{
    return SoftExtended::Make(Kind::NaN, false);
}

// |a| against |b|, neither a NaN: -1, 0 or 1.
int CompareMagnitude(SoftExtended a, SoftExtended b)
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
std::uint64_t RoundShifted(std::uint64_t significand, int shift)
{
    const std::uint64_t whole = shift == 64 ? 0 : significand >> shift;
    const std::uint64_t rest = shift == 64 ? significand : significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
}
}  // namespace

SoftExtended operator+(SoftExtended a, SoftExtended b)
{
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
        return NaN();
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Infinite && b.kind_ == Kind::Infinite && a.negative_ != b.negative_)
            return NaN();
        return a.kind_ == Kind::Infinite ? a : b;
    }
    if (b.kind_ == Kind::Zero) {
        if (a.kind_ == Kind::Zero)  // -0 only from -0 + -0
            return SoftExtended::Make(Kind::Zero, a.negative_ && b.negative_);
        return a;
    }
    if (a.kind_ == Kind::Zero)
        return b;

    if (CompareMagnitude(a, b) < 0) {
        const SoftExtended larger = b;
        b = a;
        a = larger;
    }
    // The larger one's top bit at 126 leaves room for the carry of a sum.
    const Wide high = Wide{a.significand_} << 63;
    const Wide low = ShiftRightSticky(Wide{b.significand_} << 63, a.exponent_ - b.exponent_);
    if (a.negative_ == b.negative_)
        return Round(a.negative_, a.exponent_ - 126, high + low);
    if (high == low)
        return SoftExtended();  // an exact zero is +0
    return Round(a.negative_, a.exponent_ - 126, high - low);
}

SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
        return NaN();
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero)
            return NaN();
        return SoftExtended::Make(Kind::Infinite, negative);
    }
    if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero)
        return SoftExtended::Make(Kind::Zero, negative);
    const Wide product = Wide{a.significand_} * b.significand_;
    return Round(negative, a.exponent_ + b.exponent_ - 126, product);
}

SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
        return NaN();
    if (a.kind_ == Kind::Infinite)
        return b.kind_ == Kind::Infinite ? NaN() : SoftExtended::Make(Kind::Infinite, negative);
    if (b.kind_ == Kind::Infinite)
        return SoftExtended::Make(Kind::Zero, negative);
    if (b.kind_ == Kind::Zero)
        return a.kind_ == Kind::Zero ? NaN() : SoftExtended::Make(Kind::Infinite, negative);
    if (a.kind_ == Kind::Zero)
        return SoftExtended::Make(Kind::Zero, negative);

    // The dividend placed so that the quotient has exactly 64 bits (one
    // hardware division where there is one), then one more quotient bit
    // and the sticky bit from the remainder.
    const std::uint64_t divisor = b.significand_;
    const int placement = a.significand_ >= divisor ? 63 : 64;
    const Wide dividend = Wide{a.significand_} << placement;
    const auto quotient = static_cast<std::uint64_t>(dividend / divisor);
    Wide remainder = dividend % divisor;
    remainder <<= 1;
    const bool nextBit = remainder >= divisor;
    if (nextBit)
        remainder -= divisor;
    const Wide m = (Wide{quotient} << 2) | (nextBit ? 2 : 0) | (remainder != 0 ? 1 : 0);
    return Round(negative, a.exponent_ - b.exponent_ - placement - 2, m);
}

int Compare(SoftExtended a, SoftExtended b)
{
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
        return 2;
    if (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero)
        return 0;
    // Zeros aside, the signs decide first.
    const bool aNegative = a.negative_ && a.kind_ != Kind::Zero;
    const bool bNegative = b.negative_ && b.kind_ != Kind::Zero;
    if (aNegative != bNegative)
        return aNegative ? -1 : 1;
    const int magnitude = CompareMagnitude(a, b);
    return aNegative ? -magnitude : magnitude;
}

double RoundToDouble(SoftExtended a)
{
    const std::uint64_t sign = a.negative_ ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t kInfinity = std::uint64_t{0x7FF} << 52;
    switch (a.kind_) {
    case Kind::Zero:
        return BitCast<double>(sign);
    case Kind::Infinite:
        return BitCast<double>(sign | kInfinity);
    case Kind::NaN:
        return BitCast<double>(kInfinity | (std::uint64_t{1} << 51));
    case Kind::Finite:
        break;
    }
    if (a.exponent_ >= 1024)
        return BitCast<double>(sign | kInfinity);
    // The double's spacing at this magnitude, 2^unit: 53 significant bits
    // for normal values, a fixed 2^-1074 below them.
    const std::int32_t unit = a.exponent_ >= -1022 ? a.exponent_ - 52 : -1074;
    const std::int32_t shift = unit - (a.exponent_ - 63);  // 11 for normal values
    if (shift > 64)
        return BitCast<double>(sign);  // below half the least subnormal
    const std::uint64_t units = RoundShifted(a.significand_, shift);
    // units * 2^unit, with units in [2^52, 2^53] for normal values (2^53 after
    // a carry, which the addition carries into the exponent field) and below
    // 2^52 for subnormal ones (exponent field 0).
    const std::uint64_t bits = (static_cast<std::uint64_t>(unit + 1074) << 52) + units;
    if (bits >= kInfinity)
        return BitCast<double>(sign | kInfinity);
    return BitCast<double>(sign | bits);
}

SoftExtended RoundToIntegral(SoftExtended a)
{
    if (a.kind_ != Kind::Finite || a.exponent_ >= 63)
        return a;
    if (a.exponent_ < -1)  // below one half
        return SoftExtended::Make(Kind::Zero, a.negative_);
    const std::uint64_t whole = RoundShifted(a.significand_, 63 - a.exponent_);
    SoftExtended rounded = SoftExtended::FromBinary(whole, 0);
    rounded.negative_ = a.negative_;
    return rounded;
}

std::int64_t ExactInt64(SoftExtended a)
{
    if (a.kind_ != Kind::Finite)
        return 0;
    const std::uint64_t magnitude = a.significand_ >> (63 - a.exponent_);
    return a.negative_ ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude) : static_cast<std::int64_t>(magnitude);
}
