// Results known by hand, for each implementation of Extended: the ties at
// 64 bits in the arithmetic and at 53 bits (and below, for subnormals) in the
// store, the operands whose exponents differ by exactly 65, signed zeros.
#include <gtest/gtest.h>

#include "BitCast.h"
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include "Extended.h"
#include "FloatEnv.h"

namespace {
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

template <class E>
class Rounding : public testing::Test {
protected:
    void SetUp() override { SetFloatEnvironment(); }
    // significand * 2^exponent
    static E Bin(std::uint64_t significand, int exponent) { return E::FromBinary(significand, exponent); }
    static E Pow2(int exponent) { return E::FromBinary(1, exponent); }
    static bool NegativeZero(E e) { return e == E(0) && std::signbit(RoundToDouble(e)); }
    static bool PositiveZero(E e) { return e == E(0) && !std::signbit(RoundToDouble(e)); }
};

#if defined(X87_EXTENDED_AVAILABLE)
using Implementations = testing::Types<SoftExtended, X87Extended>;
#else
using Implementations = testing::Types<SoftExtended>;
#endif
TYPED_TEST_SUITE(Rounding, Implementations);

TYPED_TEST(Rounding, SumsTieToEvenAtSixtyFourBits)
{
    using E = TypeParam;
    const E one = 1;
    const E oneUp = this->Bin(kTop + 1, -63);  // 1 + 2^-63, the next one above 1
    EXPECT_EQ(one + this->Pow2(-64), one);
    EXPECT_EQ(oneUp + this->Pow2(-64), this->Bin(kTop + 2, -63));
    EXPECT_EQ(one + (this->Pow2(-64) + this->Pow2(-127)), oneUp);
    EXPECT_EQ(one - this->Pow2(-65), one);  // halfway to 1 - 2^-64: 1 is even
    // The exponents 65 apart and the difference just below that tie.
    EXPECT_EQ(one - this->Bin(kTop + 1, -128), this->Bin(~std::uint64_t{0}, -64));
    EXPECT_EQ(one - this->Bin(kTop + 1, -129), one);
    // 2^64 - 1 is odd: half a unit more carries into the next power of two.
    EXPECT_EQ(this->Bin(~std::uint64_t{0}, 0) + E(0.5), this->Pow2(64));
    EXPECT_EQ(this->Bin(~std::uint64_t{0} - 1, 0) + E(0.5), this->Bin(~std::uint64_t{0} - 1, 0));
}

TYPED_TEST(Rounding, ProductsAndQuotientsRoundToNearest)
{
    using E = TypeParam;
    const E factor = this->Bin((std::uint64_t{1} << 32) + 1, 0);
    EXPECT_EQ(factor * factor, this->Bin((std::uint64_t{1} << 63) + (std::uint64_t{1} << 32), 1));  // a tie, down
    const E largest = this->Bin(~std::uint64_t{0}, 0);
    EXPECT_EQ(largest * largest, this->Bin(~std::uint64_t{0} - 1, 64));
    EXPECT_EQ(E(1) / E(3), this->Bin(0xAAAAAAAAAAAAAAABu, -65));
    EXPECT_EQ(E(2) / E(3), this->Bin(0xAAAAAAAAAAAAAAABu, -64));
    EXPECT_EQ(E(1) / E(100), this->Bin(0xA3D70A3D70A3D70Au, -70));
    EXPECT_EQ(E(-7) / E(7), E(-1));
}

TYPED_TEST(Rounding, ZerosKeepTheirSigns)
{
    using E = TypeParam;
    const E x = 3.25;
    EXPECT_TRUE(this->PositiveZero(x - x));
    EXPECT_TRUE(this->PositiveZero(-x + x));
    EXPECT_TRUE(this->NegativeZero(E(-0.0) + E(-0.0)));
    EXPECT_TRUE(this->PositiveZero(E(-0.0) + E(0.0)));
    EXPECT_TRUE(this->NegativeZero(-x * E(0)));
    EXPECT_TRUE(this->NegativeZero(E(0) / -x));
    EXPECT_TRUE(this->NegativeZero(-E(0)));
    EXPECT_TRUE(E(-0.0) == E(0.0));
    EXPECT_FALSE(E(-0.0) < E(0.0));
}

// `E v;` means +0 on every build, even where the storage held something else
// (default-initialised in place over bytes that are not zero).
TYPED_TEST(Rounding, MadeWithoutAValueIsPositiveZero)
{
    using E = TypeParam;
    alignas(E) unsigned char storage[sizeof(E)];
    std::memset(storage, 0xA5, sizeof storage);
    const E* made = new (storage) E;
    EXPECT_TRUE(this->PositiveZero(*made));
    made->~E();
    E plain;
    EXPECT_TRUE(this->PositiveZero(plain));
}

TYPED_TEST(Rounding, InfinitiesAndNaNsRunThroughTheUncheckedOperations)
{
    using E = TypeParam;
    const E inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(IsInfinite(E(1) / E(0)));
    EXPECT_TRUE(IsNaN(E(0) / E(0)));
    EXPECT_TRUE(IsNaN(inf - inf));
    EXPECT_TRUE(IsNaN(inf * E(0)));
    EXPECT_EQ(E(5) / inf, E(0));
    EXPECT_TRUE(IsInfinite(inf * E(-2)) && inf * E(-2) < E(0));
    const E nan = IsNaN(inf - inf) ? inf - inf : E(0);
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan < E(1) || nan > E(1) || nan <= E(1) || nan >= E(1));
}

TYPED_TEST(Rounding, StoreRoundsToTheDoubleAndItsSubnormals)
{
    using E = TypeParam;
    const E dblMax = DBL_MAX;
    struct Case {
        E value;
        double expected;
    } cases[] = {
        {E(1) + this->Pow2(-53), 1.0},
        {E(1) + this->Pow2(-53) + this->Pow2(-63), 1.0 + 0x1p-52},
        {E(1) + E(3) * this->Pow2(-53), 1.0 + 0x1p-51},
        {dblMax, DBL_MAX},
        {dblMax + this->Pow2(970) - this->Pow2(960), DBL_MAX},  // just below the tie
        {this->Pow2(-1022), DBL_MIN},
        {this->Pow2(-1074), DBL_TRUE_MIN},
        {this->Pow2(-1075), 0.0},                                 // a tie: 0 is even
        {this->Pow2(-1075) + this->Pow2(-1138), DBL_TRUE_MIN},    // just above it
        {E(3) * this->Pow2(-1075), 2 * DBL_TRUE_MIN},             // a tie: 2 units are even
        {this->Pow2(-1022) - this->Pow2(-1075), DBL_MIN},         // a tie with the largest subnormal
        {this->Pow2(-1022) - this->Pow2(-1074), DBL_MIN - DBL_TRUE_MIN},
        {this->Pow2(-1076), 0.0},
        {-this->Pow2(-1075), -0.0},
        {E(1e-200) * E(1e-200), 0.0},
        {E(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BitCast<std::uint64_t>(StoreDouble(c.value)), BitCast<std::uint64_t>(c.expected))
            << c.expected;
    EXPECT_THROW(StoreDouble(dblMax + this->Pow2(970)), EOverflow);  // a tie, to even: 2^1024
    EXPECT_THROW(StoreDouble(this->Pow2(1024)), EOverflow);
    EXPECT_THROW(StoreDouble(-this->Pow2(1024)), EOverflow);
    EXPECT_THROW(StoreDouble(E(0) / E(0)), EInvalidOp);
}

TYPED_TEST(Rounding, DivideRaisesWhereTheHardwareWould)
{
    using E = TypeParam;
    const E inf = std::numeric_limits<double>::infinity();
    const E nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(Divide(E(1), E(-0.0)), EZeroDivide);
    EXPECT_THROW(Divide(inf, E(0)), EZeroDivide);
    EXPECT_THROW(Divide(E(0), E(0)), EInvalidOp);
    EXPECT_THROW(Divide(inf, -inf), EInvalidOp);
    EXPECT_THROW(Divide(nan, E(1)), EInvalidOp);
    EXPECT_THROW(Divide(E(1), nan), EInvalidOp);
    EXPECT_EQ(Divide(E(1), inf), E(0));
    EXPECT_TRUE(IsInfinite(Divide(inf, E(2))));
}
}  // namespace
