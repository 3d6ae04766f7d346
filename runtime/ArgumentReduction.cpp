#include "ArgumentReduction.h"

#include <cassert>

#include "BitCast.h"

// Enough for the largest double (exponent 1023) and 8 words past it.
const std::uint32_t kTwoOverPiBits[kTwoOverPiWords] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
    0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C,
    0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41,
    0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D,
    0x7527BAC7, 0xEBE5F17B, 0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08,
    0x56033046, 0xFC7B6BAB,
};

namespace {

constexpr int kWindowWords = 8;
// The largest finite double is mantissa·2^971: its window must end within the words.
constexpr int kLargestExponent = 2046 - 1075;
static_assert((kLargestExponent - 2) / 32 + kWindowWords <= kTwoOverPiWords, "2/π has too few words");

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

}  // namespace

QuadrantAndFraction MultiplyByTwoOverPi(double x)
{
    const std::uint64_t bits = BitCast<std::uint64_t>(x);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = static_cast<int>((bits >> 52) & 0x7FF) - 1075;  // |x| = mantissa·2^e
    // The words before `first` give multiples of 4 of |x|·2/π and are left out.
    const int first = e >= 2 ? (e - 2) / 32 : 0;

    assert(first >= 0 && first + kWindowWords <= kTwoOverPiWords);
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
    bool negative = (fraction[0] >> 63) != 0;
    if (negative) {
        quadrant = (quadrant + 1) & 3;
        std::uint64_t carry = 1;  // two's complement: ~f + 1
        for (int i = 2; i >= 0; --i) {
            fraction[i] = ~fraction[i] + carry;
            carry = (carry != 0 && fraction[i] == 0) ? 1 : 0;
        }
    }
    // -x·2/π = -4n - quadrant - f.
    if (x < 0) {
        quadrant = (4 - quadrant) & 3;
        negative = !negative;
    }

    // The magnitude's leading 128 bits.
    std::uint32_t magnitude[6];
    for (int i = 0; i < 3; ++i) {
        magnitude[2 * (2 - i)] = static_cast<std::uint32_t>(fraction[i]);
        magnitude[2 * (2 - i) + 1] = static_cast<std::uint32_t>(fraction[i] >> 32);
    }
    int length = 192;
    while (length > 0 && ((magnitude[(length - 1) >> 5] >> ((length - 1) & 31)) & 1U) == 0)
        --length;
    return {quadrant, negative, Bits64(magnitude, 6, length - 64), Bits64(magnitude, 6, length - 128),
            length - 128 - 192};
}
