#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "Extended.h"
#include "Sine.h"

namespace {

double StoredSine(double x)
{
    return StoreDouble(Sin(x));
}

TEST(Sine, NonFiniteArgumentsAreInvalid)
{
    for (double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(Sin(x), EInvalidOp) << x;
}

TEST(Sine, NearestDoubleOnEitherSideOfEachWayOfReducing)
{
    // The doubles nearest the true sines (from MPFR): below and above 2^-32
    // (where x itself is returned), around π/2 and π, at the sweep's
    // abscissae, on both sides of 2^32 (where the reduction changes from
    // parts of π/2 to the bits of 2/π), and at the largest double.
    const struct {
        double x, sine;
    } cases[] = {
        {0x1p-32, 0x1p-32},
        {-0x1.0000000000001p-32, -0x1.0000000000001p-32},
        {0x1p-1, 0x1.eaee8744b05fp-2},
        {0x1p+0, 0x1.aed548f090ceep-1},
        {0x1.921fb54442d18p+0, 1.0},
        {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53},
        {0x1.921fb54442d18p+2, -0x1.1a62633145c07p-52},
        {0x1.9p+6, -0x1.03425b78c4db8p-1},
        {-0x1.8feb851eb851fp+5, 0x1.168a1cf1c7ae3p-2},
        {0x1p+31, -0x1.f14f913e9af98p-1},
        {0x1.ffffffffffffep+31, -0x1.d912c9c60d6ecp-2},
        {0x1p+32, -0x1.d9130288cfb14p-2},
        {1e22, -0x1.b453ab76bf397p-1},
        {DBL_MAX, 0x1.452fc98b34e97p-8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredSine(c.x), c.sine) << std::hexfloat << c.x;
        EXPECT_EQ(StoredSine(-c.x), -c.sine) << std::hexfloat << -c.x;
    }
}

TEST(Sine, ZeroKeepsItsSignAndTinyArgumentsAreTheirOwnSine)
{
    EXPECT_EQ(StoredSine(0.0), 0.0);
    EXPECT_FALSE(std::signbit(StoredSine(0.0)));
    EXPECT_TRUE(std::signbit(StoredSine(-0.0)));
    for (double x : {DBL_TRUE_MIN, DBL_MIN, 1e-300, 1e-12})
        EXPECT_EQ(StoredSine(x), x) << x;
}

TEST(Sine, OddAndBoundedOverManyMagnitudes)
{
    for (double x = 1e-9; x < 1e300; x *= 1.37) {
        const double s = StoredSine(x);
        EXPECT_EQ(StoredSine(-x), -s) << x;
        EXPECT_LE(std::fabs(s), 1.0) << x;
    }
}

}  // namespace
