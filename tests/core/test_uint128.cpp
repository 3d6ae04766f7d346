/*
 * Holds Uint128 arithmetic to exact answers in three ways that share their operands. EdgeValues
 * builds a fixed grid and Bits yields a repeatable pseudo-random stream; the tests feed both to a
 * checking helper, one pair at a time. ExpectDivisionIdentity needs nothing but Uint128 itself, so
 * it runs on every build, while ExpectSameAsNative is compiled only where the compiler defines
 * __SIZEOF_INT128__. Both helpers use ASSERT macros, which leave the helper but not the calling
 * loop, so later operands are still tried after a failure.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Uint128.h"

// The portable 128-bit integer that the software Extended uses where the
// compiler has none (32-bit x86). Checked everywhere against hand-worked
// results and against its own identities (quotient times divisor plus
// remainder), and on 64-bit builds against the compiler's unsigned __int128
// over edge values and random operands.
namespace {

constexpr std::uint64_t kMax = ~std::uint64_t{0};

// Sixteen halves sit around the 32-bit and 64-bit carry boundaries; pairing each with each gives
// 256 values, hence 65536 operand pairs in the double loops below.
std::vector<Uint128> EdgeValues()
{
    std::vector<Uint128> values;
    const std::uint64_t halves[] = {0, 1, 2, 3, 0xFFFFFFFFu, 0x100000000u, 0x100000001u,
                                    std::uint64_t{1} << 63, (std::uint64_t{1} << 63) - 1,
                                    (std::uint64_t{1} << 63) + 1, kMax - 1, kMax, 0x8000000080000000u,
                                    0xFFFFFFFF00000000u, 0x00000000FFFFFFFEu, 0x123456789ABCDEF0u};
    for (std::uint64_t high : halves)
        for (std::uint64_t low : halves)
            values.push_back(Uint128::FromHalves(high, low));
    return values;
}

// SplitMix64, with now and then a run of ones or zeros at one end.
class Bits {
public:
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        // The low three bits pick the shape, so about two draws in eight get a run; the top six
        // bits give its shift, 0 to 63, which stays defined for a 64-bit value.
        switch (z & 7) {
        case 0: return z >> (z >> 58);
        case 1: return z | (kMax << (z >> 58));
        default: return z;
        }
    }

private:
    // A fixed seed makes each Bits object repeat the same sequence, so a failing operand comes up
    // again on the next run.
    std::uint64_t state_ = 20240611;
};

// The divisor must not be zero. The remainder bound is needed beside the identity, since a
// quotient one too small with a remainder b too large would also add up to a.
void ExpectDivisionIdentity(Uint128 a, Uint128 b)
{
    const Uint128::Division d = Uint128::DivideWithRemainder(a, b);
    ASSERT_LT(d.remainder, b) << std::hex << a.high() << ':' << a.low() << " / " << b.high() << ':' << b.low();
    ASSERT_EQ(d.quotient * b + d.remainder, a)
        << std::hex << a.high() << ':' << a.low() << " / " << b.high() << ':' << b.low();
}

TEST(Uint128, HandWorkedResults)
{
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1
    EXPECT_EQ(Uint128::Product(kMax, kMax), Uint128::FromHalves(kMax - 1, 1));
    EXPECT_EQ(Uint128::Product(0xFFFFFFFFu, 0xFFFFFFFFu), Uint128(0xFFFFFFFE00000001u));
    EXPECT_EQ(Uint128::Product(std::uint64_t{1} << 63, 2), Uint128::FromHalves(1, 0));
    EXPECT_EQ(Uint128::FromHalves(0, kMax) + Uint128(1), Uint128::FromHalves(1, 0));
    EXPECT_EQ(Uint128::FromHalves(1, 0) - Uint128(1), Uint128(kMax));
    EXPECT_EQ(Uint128(0) - Uint128(1), Uint128::FromHalves(kMax, kMax));
    EXPECT_EQ(Uint128(1) << 127, Uint128::FromHalves(std::uint64_t{1} << 63, 0));
    EXPECT_EQ(Uint128::FromHalves(std::uint64_t{1} << 63, 0) >> 127, Uint128(1));
    // Bits cross the halves here: 0x12 moves up to 0x120 and the top digit of the low half
    // supplies the 3.
    EXPECT_EQ(Uint128::FromHalves(0x12, 0x3400000000000000u) >> 60, Uint128(0x123));
    // 2^127 = (2^63 + 1)(2^64 - 2) + 2: the quotient digits' estimates need their correction.
    const Uint128::Division d = Uint128::DivideWithRemainder(Uint128(1) << 127, (std::uint64_t{1} << 63) + 1);
    EXPECT_EQ(d.quotient, Uint128(kMax - 1));
    EXPECT_EQ(d.remainder, Uint128(2));
    EXPECT_EQ(Uint128::FromHalves(kMax - 1, 1) / Uint128(kMax), Uint128(kMax));
    EXPECT_EQ(Uint128::FromHalves(kMax, kMax) / Uint128(3), Uint128::FromHalves(0x5555555555555555u, 0x5555555555555555u));
    EXPECT_EQ(Uint128::FromHalves(kMax, kMax) % Uint128::FromHalves(1, 0), Uint128(kMax));
    EXPECT_EQ(Uint128::FromHalves(kMax, kMax) / Uint128::FromHalves(1, 0), Uint128(kMax));
}

TEST(Uint128, DivisionIdentityOverEdgeAndRandomOperands)
{
    const std::vector<Uint128> edges = EdgeValues();
    for (Uint128 a : edges)
        for (Uint128 b : edges)
            if (b != Uint128(0))
                ExpectDivisionIdentity(a, b);
    Bits bits;
    for (int i = 0; i < 200000; ++i) {
        const Uint128 a = Uint128::FromHalves(bits.Next(), bits.Next());
        // Setting the lowest bit keeps the divisor from being zero.
        const std::uint64_t narrow = bits.Next() | 1;
        ExpectDivisionIdentity(a, narrow);
        ExpectDivisionIdentity(a, Uint128::FromHalves(bits.Next() >> (i % 64), bits.Next()) | Uint128(1));
        // The software Extended's own case: a quotient of 64 bits by a normalised divisor.
        const std::uint64_t divisor = bits.Next() | (std::uint64_t{1} << 63);
        // Reducing the high half below the divisor keeps the dividend under divisor * 2^64, so the
        // quotient fits in 64 bits.
        const Uint128 dividend = Uint128::FromHalves(bits.Next() % divisor, bits.Next());
        ExpectDivisionIdentity(dividend, divisor);
        ASSERT_EQ((dividend / divisor).high(), 0u);
    }
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Native;

// The high half is widened before the shift, because shifting a 64-bit value by 64 is undefined.
Native ToNative(Uint128 v) { return (Native{v.high()} << 64) | v.low(); }

// The shift must lie in 0..127, as the built-in type leaves larger counts undefined.
void ExpectSameAsNative(Uint128 a, Uint128 b, int shift)
{
    const Native na = ToNative(a), nb = ToNative(b);
    ASSERT_EQ(ToNative(a + b), na + nb);
    ASSERT_EQ(ToNative(a - b), na - nb);
    ASSERT_EQ(ToNative(a * b), na * nb);
    ASSERT_EQ(ToNative(Uint128::Product(a.low(), b.low())), Native{a.low()} * b.low());
    ASSERT_EQ(ToNative(a | b), na | nb);
    ASSERT_EQ(ToNative(a & b), na & nb);
    ASSERT_EQ(ToNative(a << shift), na << shift);
    ASSERT_EQ(ToNative(a >> shift), na >> shift);
    ASSERT_EQ(a < b, na < nb);
    ASSERT_EQ(a == b, na == nb);
    if (nb != 0) {
        ASSERT_EQ(ToNative(a / b), na / nb);
        ASSERT_EQ(ToNative(a % b), na % nb);
    }
}

TEST(Uint128, SameAsTheCompilersOwn)
{
    const std::vector<Uint128> edges = EdgeValues();
    // Each a meets 256 values of b, so it is shifted by every count from 0 to 127 twice.
    int shift = 0;
    for (Uint128 a : edges)
        for (Uint128 b : edges)
            ExpectSameAsNative(a, b, shift++ % 128);
    Bits bits;
    for (int i = 0; i < 200000; ++i) {
        const Uint128 a = Uint128::FromHalves(bits.Next() >> (i % 61), bits.Next());
        ExpectSameAsNative(a, Uint128::FromHalves(bits.Next() >> (i % 64), bits.Next()), i % 128);
        ExpectSameAsNative(a, bits.Next() >> (i % 64), (i * 7) % 128);
    }
}
#endif

}  // namespace
