#include "ArgumentReduction.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// Below this the subtraction of k·π/2 in parts is used: k < 2^32 keeps every
// product k·Pi exact, as each part has at most 32 significant bits.
constexpr double kPartsLimit = 0x1p32;

// 2/π rounded to 64 bits, and π/2 in four parts: the first three of at most
// 32 significant bits, the fourth rounded to a double (π/2 less the four is
// about 2^-160).
const Extended kTwoOverPi = Extended(0x1.45f306dc9c883p-1) + Extended(-0x1.6bp-55);
const Extended kHalfPiPart1 = Extended(0x1.921fb544p+0);
const Extended kHalfPiPart2 = Extended(0x1.0b4611a6p-34);
const Extended kHalfPiPart3 = Extended(0x1.3198a2ep-69);
const Extended kHalfPiPart4 = Extended(0x1.b839a252049c1p-104);

// π/2 as a pair: rounded to 64 bits, and the rest rounded to a double.
const ExtendedPair kHalfPi = {Extended(0x1.921fb54442d18p+0) + Extended(0x1.1a8p-54),
                              Extended(-0x1.d9cceba3f91f2p-66)};

// The bits of 2/π after the binary point, 32 a word, most significant first:
// enough for the largest double (exponent 1023) and 8 words past it.
constexpr std::uint32_t kTwoOverPiBits[] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
    0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C,
    0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41,
    0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D,
    0x7527BAC7, 0xEBE5F17B, 0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08,
    0x56033046, 0xFC7B6BAB,
};
constexpr int kWindowWords = 8;

// Adding and subtracting 1.5·2^63 rounds an Extended below 2^62 in magnitude
// to the nearest integer, ties to even: the sum's last bit is the units.
const Extended kRoundingShift = Extended(0x1.8p63);

Extended Nearest(Extended v)
{
    return (v + kRoundingShift) - kRoundingShift;
}

// k mod 4 for an integral k below 2^62 in magnitude.
int Modulo4(Extended k)
{
    const Extended q = k - Extended(4) * Nearest(k * Extended(0.25));  // -2 to 2
    if (q == Extended(0))
        return 0;
    if (q == Extended(1))
        return 1;
    return q == Extended(-1) ? 3 : 2;
}

ReducedArgument ReduceByParts(double x)
{
    const Extended kf = Nearest(Extended(x) * kTwoOverPi);
    // x - k·P1 is exact: both are within a few units of each other, and the
    // difference needs fewer than 64 bits at the finer of their two ulps.
    const Extended a = Extended(x) - kf * kHalfPiPart1;
    ExtendedPair r = TwoSum(a, Extended(0) - kf * kHalfPiPart2);
    const ExtendedPair s = TwoSum(r.hi, Extended(0) - kf * kHalfPiPart3);
    r = TwoSum(s.hi, (r.lo + s.lo) - kf * kHalfPiPart4);
    return {Modulo4(kf), r};
}

// 64 bits of a little-endian number of 32-bit words, starting at bit `from`
// (which may be negative: bits below the number are zeros).
std::uint64_t Bits64(const std::uint32_t* words, int count, int from)
{
    std::uint64_t result = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const int at = from + bit;
        const int word = at >> 5;
        const bool set = at >= 0 && word < count && ((words[word] >> (at & 31)) & 1U);
        result = (result << 1) | static_cast<std::uint64_t>(set);
    }
    return result;
}

// value * 2^exponent as an Extended, exactly (value has 64 bits at most).
Extended Scaled(std::uint64_t value, int exponent)
{
    const Extended high = Extended(static_cast<double>(value >> 32)) * Extended(0x1p32);
    const Extended low = Extended(static_cast<double>(value & 0xFFFFFFFFU));
    return (high + low) * Extended(std::ldexp(1.0, exponent));
}

// Payne and Hanek's reduction for 2^32 <= |x|: x·2/π modulo 4 from the few
// words of 2/π that reach the units of x·2/π, in exact integer arithmetic.
ReducedArgument ReduceByBits(double x)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = static_cast<int>((bits >> 52) & 0x7FF) - 1075;  // |x| = mantissa·2^e
    // The words before `first` give multiples of 4 of x·2/π and are left out.
    const int first = e >= 2 ? (e - 2) / 32 : 0;

    std::uint32_t window[kWindowWords];  // little-endian
    for (int j = 0; j < kWindowWords; ++j)
        window[kWindowWords - 1 - j] = kTwoOverPiBits[first + j];

    // product = mantissa · window, whose lowest `point` bits are the fraction.
    constexpr int kProductWords = kWindowWords + 2;
    std::uint32_t product[kProductWords] = {};
    const std::uint64_t halves[2] = {mantissa & 0xFFFFFFFFU, mantissa >> 32};
    for (int i = 0; i < 2; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < kWindowWords; ++j) {
            const std::uint64_t t = halves[i] * window[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        product[i + kWindowWords] = static_cast<std::uint32_t>(carry);
    }
    const int point = 32 * (first + kWindowWords) - e;  // at least 222

    int quadrant = static_cast<int>(Bits64(product, kProductWords, point) & 3);
    // Three words of fraction, most significant first: f = fraction · 2^-192.
    std::uint64_t fraction[3] = {Bits64(product, kProductWords, point - 64),
                                 Bits64(product, kProductWords, point - 128),
                                 Bits64(product, kProductWords, point - 192)};
    // A fraction of a half or more belongs to the next quadrant: f - 1.
    const bool negative = (fraction[0] >> 63) != 0;
    if (negative) {
        quadrant = (quadrant + 1) & 3;
        std::uint64_t borrow = 1;  // two's complement: ~f + 1
        for (int i = 2; i >= 0; --i) {
            fraction[i] = ~fraction[i] + borrow;
            borrow = (borrow != 0 && fraction[i] == 0) ? 1 : 0;
        }
    }

    // The magnitude's leading 128 bits as a pair, times π/2.
    std::uint32_t magnitude[6];
    for (int i = 0; i < 3; ++i) {
        magnitude[2 * (2 - i)] = static_cast<std::uint32_t>(fraction[i]);
        magnitude[2 * (2 - i) + 1] = static_cast<std::uint32_t>(fraction[i] >> 32);
    }
    int length = 192;
    while (length > 0 && ((magnitude[(length - 1) >> 5] >> ((length - 1) & 31)) & 1U) == 0)
        --length;
    const ExtendedPair f = FastTwoSum(Scaled(Bits64(magnitude, 6, length - 64), length - 64 - 192),
                                      Scaled(Bits64(magnitude, 6, length - 128), length - 128 - 192));
    ExtendedPair r = Multiply(kHalfPi, f.hi);
    r = FastTwoSum(r.hi, r.lo + kHalfPi.hi * f.lo);
    if (negative)
        r = Negate(r);
    if (x < 0) {
        quadrant = (4 - quadrant) & 3;
        r = Negate(r);
    }
    return {quadrant, r};
}

}  // namespace

ReducedArgument ReduceArgument(double x)
{
    if (std::fabs(x) < kPartsLimit)
        return ReduceByParts(x);
    return ReduceByBits(x);
}
