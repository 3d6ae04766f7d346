/*
 * Translates between the x87's 80-bit layout and SoftExtended by moving bit fields, so normal
 * values pass without rounding. Both directions read a finite value as significand x 2^(exponent -
 * 63). ToX87 builds the magnitude first and applies the sign last.
 */
#include "ExtendedConversion.h"

#if defined(X87_EXTENDED_AVAILABLE)
#include <cmath>
#include <cstring>

SoftExtended ToSoft(X87Extended value)
{
    using Kind = SoftExtended::Kind;
    // The 80-bit format: the significand with its explicit leading bit in
    // bytes 0-7, the sign and the exponent (biased by 16383) in bytes 8-9.
    const long double native = value.Native();
    unsigned char bytes[sizeof native];
    std::memcpy(bytes, &native, sizeof native);
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, 8);
    // For -1.0 the significand is 2^63 and top is 0xBFFF: negative, biased 16383, hence exponent
    // 0.
    const unsigned top = bytes[8] | (unsigned{bytes[9]} << 8);
    const bool negative = (top & 0x8000) != 0;
    const int biased = static_cast<int>(top & 0x7FFF);
    SoftExtended soft;
    // The shift drops the explicit leading bit and leaves the fraction: zero for an infinity,
    // non-zero for a NaN.
    if (biased == 0x7FFF)
        soft = SoftExtended::Make((significand << 1) == 0 ? Kind::Infinite : Kind::NaN, negative);
    else if (biased == 0)
        soft = SoftExtended::FromBinary(significand, 1 - 16383 - 63);  // zero or denormal
    else if ((significand >> 63) == 0)
        soft = SoftExtended::Make(Kind::NaN, negative);  // an unnormal: not a number to the x87
    else
        soft = SoftExtended::Make(Kind::Finite, negative, significand, biased - 16383);
    // FromBinary was given no sign, so a negative zero or denormal is negated here.
    return soft.negative() == negative ? soft : -soft;
}

X87Extended ToX87(SoftExtended value)
{
    long double native = 0;
    switch (value.kind()) {
    case SoftExtended::Kind::Zero:
        native = 0;
        break;
    case SoftExtended::Kind::Infinite:
        native = HUGE_VALL;
        break;
    case SoftExtended::Kind::NaN:
        native = NAN;
        break;
    case SoftExtended::Kind::Finite: {
        const std::int32_t biased = value.exponent() + 16383;
        if (biased <= 0 || biased >= 0x7FFF) {  // beyond the normal range: rounded
            // The 64-bit significand converts exactly, so only ldexp can round, to a denormal,
            // zero or infinity.
            native = std::ldexp(static_cast<long double>(value.significand()), value.exponent() - 63);
            break;
        }
        unsigned char bytes[sizeof native] = {};
        const std::uint64_t significand = value.significand();
        std::memcpy(bytes, &significand, 8);
        bytes[8] = static_cast<unsigned char>(biased & 0xFF);
        bytes[9] = static_cast<unsigned char>(biased >> 8);
        std::memcpy(&native, bytes, sizeof native);
        break;
    }
    }
    // Negating the finished value also keeps the sign of a zero.
    return X87Extended::Raw(value.negative() ? -native : native);
}
#endif
