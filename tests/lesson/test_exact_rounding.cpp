// Exact numbers rounded for display (17 significant digits in the program's
// format) and to the nearest double: ties, the digit that carries into a new
// one, the bounds of fixed notation, magnitudes beyond a double's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "Convert.h"
#include "ExactRounding.h"

namespace {

// A decimal literal as an exact rational: "-0.25e3" is -250.
Rational Decimal(const std::string& text)
{
    // Gathers the digits without the point and keeps the power of ten apart, so nothing passes
    // through a double. For "-0.25e3" the digits are 025 and the exponent is -2 + 3 = 1, which
    // gives 25 * 10, negated at the end.
    std::string digits;
    long long exponent = 0;
    bool negative = false;
    bool fraction = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-')
            negative = true;
        else if (c == '.')
            fraction = true;
        else if (c == 'e') {
            // Added, not assigned, because the digits after the point have already lowered the
            // exponent. The rest of the text belongs to the exponent, so the loop ends here.
            exponent += std::stoll(text.substr(i + 1));
            break;
        } else {
            digits += c;
            if (fraction)
                --exponent;
        }
    }
    // Without leading zeros, which cpp_int would read as octal.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // One digit is always left to read: for "0" the search finds no other digit, and the minimum
    // then erases nothing.
    Rational value{BigInt(digits)};
    // The power is taken of the exponent's magnitude, since pow accepts only an unsigned one; the
    // next line multiplies or divides by it according to the sign.
    const BigInt scale = boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(std::llabs(exponent)));
    value = exponent >= 0 ? value * Rational(scale) : value / Rational(scale);
    return negative ? -value : value;
}

struct TextCase {
    std::string value; // a decimal literal, exact
    std::string text;  // with '.' as the separator
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.value << " -> " << c.text; }

// DecimalSeparator is a global that the test body overwrites. The fixture saves it on
// construction, before the body runs, and TearDown puts it back even when an expectation fails.
class ExactToStrWrites : public testing::TestWithParam<std::tuple<char, TextCase>> {
protected:
    void TearDown() override { DecimalSeparator = saved; }
    char saved = DecimalSeparator;
};

TEST_P(ExactToStrWrites, TheExactValueCorrectlyRoundedToSeventeenDigits)
{
    // The table is written once with '.', and the expected text is translated to the separator
    // under test, so "0.5" becomes "0,5" for the comma.
    const auto& [separator, c] = GetParam();
    DecimalSeparator = separator;
    std::string expected = c.text;
    for (char& ch : expected)
        if (ch == '.')
            ch = separator;
    EXPECT_EQ(ExactToStr(Decimal(c.value)), expected);
    // The sign is only a sign.
    if (c.text != "0") {
        // Zero is left out because a rational has no negative zero: its negation still reads "0",
        // not "-0".
        EXPECT_EQ(ExactToStr(-Decimal(c.value)), "-" + expected);
    }
}

// The notation depends on the exponent after rounding. In 0.0000999999999999999995 the 18th digit
// is a tie that carries through all the nines to 0.1 x 10^-3, which is still fixed notation, while
// the slightly smaller value below it stays at 17 nines and takes an exponent.
const TextCase textCases[] = {
    {"0", "0"},
    {"1", "1"},
    {"0.5", "0.5"},
    {"0.1000000000000000055511151231257827021181583404541015625", "0.10000000000000001"}, // the double 0.1
    {"0.3333333333333333148296162562473909929394721984863281250", "0.33333333333333331"}, // the double 1/3
    // Ties at the 18th digit go to the even 17th.
    {"0.999999999999999995", "1"},
    {"0.999999999999999985", "0.99999999999999998"},
    {"0.9999999999999999949999", "0.99999999999999999"},
    {"123456789012345675", "1.2345678901234568E17"},
    {"123456789012345665", "1.2345678901234566E17"},
    {"1.00000000000000005", "1"},
    {"1.000000000000000050000000001", "1.0000000000000001"},
    {"1.00000000000000015", "1.0000000000000002"},
    // Fixed notation for 0.d x 10^e with -3 <= e <= 17, as the rounded value has it.
    {"99999999999999999", "99999999999999999"},
    {"99999999999999999.4", "99999999999999999"},
    {"99999999999999999.5", "1E17"},
    {"1e17", "1E17"},
    {"12345678901234567e-17", "0.12345678901234567"},
    {"0.001", "0.001"},
    {"0.0001", "0.0001"},
    {"0.00012345678901234567", "0.00012345678901234567"},
    {"0.0000999999999999999995", "0.0001"},
    {"0.00009999999999999999949", "9.9999999999999999E-5"},
    {"0.00001", "1E-5"},
    {"1.5e-7", "1.5E-7"},
    // Beyond a double's range, both ways.
    {"2e40", "2E40"},
    {"3.3333333333333333333e399", "3.3333333333333333E399"},
    {"1e-400", "1E-400"},
    {"4.9406564584124654417656879286822137236505980e-324", "4.9406564584124654E-324"},
};

// Every text case runs twice, once with each separator.
INSTANTIATE_TEST_SUITE_P(Cases, ExactToStrWrites,
                         testing::Combine(testing::Values('.', ','), testing::ValuesIn(textCases)));

TEST(ExactToStr, ThirdsOfAnyMagnitude)
{
    DecimalSeparator = '.';
    EXPECT_EQ(ExactToStr(Rational(1, 3)), "0.33333333333333333");
    EXPECT_EQ(ExactToStr(Rational(2, 3)), "0.66666666666666667");
    EXPECT_EQ(ExactToStr(Rational(-200, 3)), "-66.666666666666667");
    // 10^5000 is far beyond the largest double, about 1.8 x 10^308, so these texts can only come
    // out right if the digits are worked out from the integers.
    const Rational big{boost::multiprecision::pow(BigInt(10), 5000)};
    EXPECT_EQ(ExactToStr(big / 3), "3.3333333333333333E4999");
    EXPECT_EQ(ExactToStr(Rational(2, 3) / big), "6.6666666666666667E-5001");
    // Unreduced fractions give the same text as reduced ones.
    EXPECT_EQ(ExactToStr(BigInt(-14), BigInt(42)), "-0.33333333333333333");
}

struct DoubleCase {
    std::string name;
    Rational value;
    double nearest;
};

void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.name; }

class NearestDoubleOf : public testing::TestWithParam<DoubleCase> {};

// Both the value and its negation are rounded, since rounding to nearest with ties to even is
// symmetric about zero.
TEST_P(NearestDoubleOf, RoundsToNearestTiesToEven)
{
    const DoubleCase& c = GetParam();
    const double got = NearestDouble(c.value);
    EXPECT_EQ(got, c.nearest);
    // 0.0 and -0.0 compare equal, so the sign needs an expectation of its own.
    EXPECT_EQ(std::signbit(got), std::signbit(c.nearest));
    const double negated = NearestDouble(-c.value);
    EXPECT_EQ(negated, -c.nearest);
    // A negative value too small for a double rounds to -0.0 and keeps its sign bit: -2^-1075 is
    // such a case. Only an exact zero, which has no sign to lose, must give +0.0 here.
    EXPECT_EQ(std::signbit(negated), c.value != 0 && !std::signbit(c.nearest));
}

// Shifting an integer keeps the power exact where a double could not hold it: TwoTo(-1075) is 1
// over 2^1075, half the smallest subnormal.
Rational TwoTo(int e)
{
    const BigInt p = BigInt(1) << std::abs(e);
    return e >= 0 ? Rational(p) : Rational(BigInt(1), p);
}

const double maxDouble = std::numeric_limits<double>::max();
const double minSubnormal = std::numeric_limits<double>::denorm_min();

// The largest double is 2^1024 - 2^971, so half its ulp is 2^970. Its last significand bit is odd,
// so the tie goes up to 2^1024, which is infinity, and taking 1 away brings the result back to the
// largest double. Near 1 the ulp is 2^-52, so 1 + 3 2^-53 lies halfway between 1 + 2^-52, which is
// odd, and 1 + 2^-51, which is even.
const DoubleCase doubleCases[] = {
    {"zero", Rational(0), 0.0},
    {"one third", Rational(1, 3), 1.0 / 3},
    {"one tenth", Rational(1, 10), 0.1},
    {"1 + 2^-53, a tie, to the even 1", 1 + TwoTo(-53), 1.0},
    {"1 + 3 2^-53, a tie, to the even 1 + 2^-51", 1 + 3 * TwoTo(-53), 1 + 0x1p-51},
    {"just above the tie 1 + 2^-53", 1 + TwoTo(-53) + TwoTo(-200), 1 + 0x1p-52},
    {"the largest double", Rational(BigInt(maxDouble)), maxDouble},
    {"half an ulp above the largest, a tie, to infinity", Rational(BigInt(maxDouble)) + TwoTo(970),
     std::numeric_limits<double>::infinity()},
    {"just below that tie", Rational(BigInt(maxDouble)) + TwoTo(970) - 1, maxDouble},
    {"10^400", Rational(boost::multiprecision::pow(BigInt(10), 400)), std::numeric_limits<double>::infinity()},
    {"the smallest subnormal", TwoTo(-1074), minSubnormal},
    {"half of it, a tie, to the even zero", TwoTo(-1075), 0.0},
    {"just above half of it", TwoTo(-1075) + TwoTo(-1200), minSubnormal},
    {"three halves of it, a tie, to the even 2^-1073", 3 * TwoTo(-1075), 0x1p-1073},
    {"a subnormal's third", Rational(BigInt(1), BigInt(3)) * TwoTo(-1030), 0x1p-1030 / 3},
    {"the smallest normal", TwoTo(-1022), DBL_MIN},
    {"10^-400", Rational(BigInt(1), boost::multiprecision::pow(BigInt(10), 400)), 0.0},
};

INSTANTIATE_TEST_SUITE_P(Cases, NearestDoubleOf, testing::ValuesIn(doubleCases));

TEST(ExactOf, EveryFiniteDoubleExactlyAndNothingElse)
{
    // The samples take in both ends of the range and a subnormal, 1e-310.
    for (double d : {0.1, -3.75, maxDouble, minSubnormal, DBL_MIN, 1e-310})
        EXPECT_EQ(NearestDouble(ExactOf(d)), d);
    // The round trip above would also accept a fraction merely close to the double, so this one is
    // compared exactly. The denominator is 2^55.
    EXPECT_EQ(ExactOf(0.1), Rational(BigInt(3602879701896397), BigInt(36028797018963968)));
    // Infinities and NaNs equal no fraction, so they must be refused with an exception.
    EXPECT_THROW(ExactOf(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(ExactOf(std::nan("")), std::invalid_argument);
}

} // namespace
