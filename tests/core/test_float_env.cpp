#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "FloatEnv.h"

TEST(FloatEnvironment, StartUpSetsNearestAndExtendedPrecision)
{
    SetFloatEnvironment();
    const std::uint16_t cw = X87ControlWord();
    EXPECT_EQ(cw & 0x0300, 0x0300) << "64-bit mantissa";
    EXPECT_EQ(cw & 0x0C00, 0x0000) << "round to nearest";
    EXPECT_EQ(cw & 0x003F, 0x003F) << "traps masked: faults are raised as exceptions";
}

TEST(StoreDouble, RoundsToNearestEven)
{
    // 1 + 2^-53 is halfway between 1 and the next double: ties go to even.
    EXPECT_EQ(StoreDouble(1.0L + std::ldexp(1.0L, -53)), 1.0);
    EXPECT_EQ(StoreDouble(1.0L + 3 * std::ldexp(1.0L, -53)), 1.0 + std::ldexp(1.0, -51));
}

TEST(StoreDouble, RaisesOverflowOnlyBeyondTheRangeOfADouble)
{
    EXPECT_EQ(StoreDouble(Extended(DBL_MAX)), DBL_MAX);
    EXPECT_THROW(StoreDouble(Extended(DBL_MAX) * 2), EOverflow);
    EXPECT_THROW(StoreDouble(-Extended(DBL_MAX) * 2), EOverflow);
    try {
        StoreDouble(1e400L);
        FAIL();
    } catch (const EMathError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

TEST(StoreDouble, UnderflowAndDenormalsPassSilently)
{
    EXPECT_EQ(StoreDouble(1e-400L), 0.0);
    EXPECT_EQ(StoreDouble(Extended(DBL_TRUE_MIN)), DBL_TRUE_MIN);
    EXPECT_EQ(StoreDouble(std::numeric_limits<Extended>::infinity()),
              std::numeric_limits<double>::infinity());
}

TEST(StoreDouble, NaNIsAnInvalidOperation)
{
    EXPECT_THROW(StoreDouble(std::numeric_limits<Extended>::quiet_NaN()), EInvalidOp);
}

TEST(Divide, FaultsCarryTheirMessages)
{
    const Extended inf = std::numeric_limits<Extended>::infinity();
    struct Case {
        Extended a, b;
        const char* message;
    } cases[] = {
        {1, 0, "Floating point division by zero"},
        {-3, 0, "Floating point division by zero"},
        {0, 0, "Invalid floating point operation"},
        {inf, inf, "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        try {
            Divide(c.a, c.b);
            ADD_FAILURE() << c.a << " / " << c.b;
        } catch (const EMathError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.a << " / " << c.b;
        }
    }
    EXPECT_EQ(Divide(1, 4), 0.25L);
}

TEST(RoundToInt64, TiesToEvenAndInvalidAtTwoTo63)
{
    struct Case {
        Extended value;
        std::int64_t expected;
    } cases[] = {
        {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {183.5L, 184},
        {184.5L, 184}, {0.49999999999999994L, 0}, {9223372036854774784.0L, 9223372036854774784LL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToInt64(c.value), c.expected) << static_cast<double>(c.value);

    EXPECT_THROW(RoundToInt64(9223372036854775808.0L), EInvalidOp);
    EXPECT_THROW(RoundToInt64(-9223372036854775808.0L), EInvalidOp);
    EXPECT_THROW(RoundToInt64(9223372036854775807.5L), EInvalidOp);  // rounds up to 2^63
    EXPECT_THROW(RoundToInt64(std::numeric_limits<Extended>::quiet_NaN()), EInvalidOp);
}

TEST(Sin, NonFiniteArgumentIsInvalid)
{
    EXPECT_THROW(Sin(std::numeric_limits<Extended>::infinity()), EInvalidOp);
    EXPECT_EQ(Sin(0), 0.0L);
}
