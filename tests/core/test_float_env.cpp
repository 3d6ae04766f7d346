/*
 * Pins down the arithmetic rules around Extended: how values are narrowed to a double or an
 * integer, and which results raise exceptions rather than pass through. StoreDouble raises on
 * overflow and NaN but lets underflow and an infinity by, while RoundToInt64 refuses an infinity
 * too.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "Extended.h"
#include "FloatEnv.h"
#include "SweepRange.h"

namespace {
const Extended kInfinity = Extended(std::numeric_limits<double>::infinity());
const Extended kNaN = Extended(std::numeric_limits<double>::quiet_NaN());
}  // namespace

#if defined(__x86_64__) || defined(__i386__)
TEST(FloatEnvironment, StartUpSetsNearestAndExtendedPrecision)
{
    SetFloatEnvironment();
    const std::uint16_t cw = X87ControlWord();
    EXPECT_EQ(cw & 0x0300, 0x0300) << "64-bit mantissa";
    EXPECT_EQ(cw & 0x0C00, 0x0000) << "round to nearest";
    EXPECT_EQ(cw & 0x003F, 0x003F) << "traps masked: faults are raised as exceptions";
}
#endif

TEST(StoreDouble, RoundsToNearestEven)
{
    // 1 + 2^-53 is halfway between 1 and the next double: ties go to even.
    EXPECT_EQ(StoreDouble(Extended(1.0) + std::ldexp(1.0, -53)), 1.0);
    // 3 * 2^-53 is halfway between 2^-52 and 2^-51, and here the even neighbour is the upper one,
    // so truncation would fail this line as rounding halves up would fail the one before.
    EXPECT_EQ(StoreDouble(Extended(1.0) + Extended(3) * std::ldexp(1.0, -53)), 1.0 + std::ldexp(1.0, -51));
}

TEST(StoreDouble, RaisesOverflowOnlyBeyondTheRangeOfADouble)
{
    EXPECT_EQ(StoreDouble(Extended(DBL_MAX)), DBL_MAX);
    EXPECT_THROW(StoreDouble(Extended(DBL_MAX) * 2), EOverflow);
    EXPECT_THROW(StoreDouble(-Extended(DBL_MAX) * 2), EOverflow);
    try {
        // The product, 1e400, has to stay finite in Extended: an infinity would pass through
        // StoreDouble without an exception.
        StoreDouble(Extended(1e200) * 1e200);
        FAIL();
    } catch (const EMathError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

TEST(StoreDouble, UnderflowAndDenormalsPassSilently)
{
    EXPECT_EQ(StoreDouble(Extended(1e-200) * 1e-200), 0.0);
    EXPECT_EQ(StoreDouble(Extended(DBL_TRUE_MIN)), DBL_TRUE_MIN);
    EXPECT_EQ(StoreDouble(kInfinity), std::numeric_limits<double>::infinity());
}

TEST(StoreDouble, NaNIsAnInvalidOperation)
{
    EXPECT_THROW(StoreDouble(kNaN), EInvalidOp);
}

TEST(Divide, FaultsCarryTheirMessages)
{
    struct Case {
        Extended a, b;
        const char* message;
    } cases[] = {
        {1, 0, "Floating point division by zero"},
        {-3, 0, "Floating point division by zero"},
        {0, 0, "Invalid floating point operation"},
        {kInfinity, kInfinity, "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        try {
            Divide(c.a, c.b);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << RoundToDouble(c.a) << " / " << RoundToDouble(c.b);
        } catch (const EMathError& e) {
            EXPECT_STREQ(e.what(), c.message) << RoundToDouble(c.a) << " / " << RoundToDouble(c.b);
        }
    }
    EXPECT_EQ(Divide(1, 4), Extended(0.25));
}

TEST(RoundToInt64, TiesToEvenAndInvalidAtTwoTo63)
{
    const Extended twoTo63 = Extended(9223372036854775808.0);
    // 0.49999999999999994 is the double just below 0.5: adding 0.5 in double precision and
    // truncating would give 1. 9223372036854774784 is 2^63 - 1024, the largest double below 2^63,
    // while 2^63 - 1 needs more bits than a double has.
    struct Case {
        Extended value;
        std::int64_t expected;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {183.5, 184},
        {184.5, 184}, {0.49999999999999994, 0}, {9223372036854774784.0, 9223372036854774784LL},
        {twoTo63 - 1, 9223372036854775807LL}, {-twoTo63 + 1, -9223372036854775807LL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToInt64(c.value), c.expected) << RoundToDouble(c.value);

    EXPECT_THROW(RoundToInt64(twoTo63), EInvalidOp);
    // Refused although an int64 can hold -2^63.
    EXPECT_THROW(RoundToInt64(-twoTo63), EInvalidOp);
    EXPECT_THROW(RoundToInt64(twoTo63 - 0.5), EInvalidOp);  // rounds up to 2^63
    EXPECT_THROW(RoundToInt64(kNaN), EInvalidOp);
    EXPECT_THROW(RoundToInt64(kInfinity), EInvalidOp);
}

// The sweep's step is 0.01 rounded once to the 64-bit significand.
TEST(AbscissaStep, IsOneHundredthInExtended)
{
    EXPECT_EQ(AbscissaStep, Divide(1, 100));
    EXPECT_EQ(StoreDouble(AbscissaStep), 0.01);
}
