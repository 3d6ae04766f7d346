/*
 * Checks text-to-integer conversion and its inverse at their limits. Two parameterised suites give
 * StrToInt one text per test: the first compares the 32-bit result, the second requires an
 * EConvertError whose message quotes the text. A plain test then checks IntToStr out to both ends
 * of the 64-bit range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "Convert.h"
#include "Exceptions.h"

namespace {

struct GoodInteger {
    std::string text;
    std::int32_t value;
};

// The case as the test's name shows it, not the struct's bytes.
void PrintTo(const GoodInteger& c, std::ostream* os)
{
    *os << testing::PrintToString(c.text) << ' ' << c.value;
}

class StrToIntAccepts : public testing::TestWithParam<GoodInteger> {};

TEST_P(StrToIntAccepts, Value)
{
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Hex digits give the 32-bit pattern, so $FFFFFFFF reads as -1 and 0x80000000 as INT32_MIN.
// Leading zeros do not count towards the width.
INSTANTIATE_TEST_SUITE_P(Cases, StrToIntAccepts, testing::Values(
    GoodInteger{"0", 0},
    GoodInteger{"7", 7},
    GoodInteger{"   42", 42},
    GoodInteger{"+5", 5},
    GoodInteger{"-5", -5},
    GoodInteger{"  -17", -17},
    GoodInteger{"-0", 0},
    GoodInteger{"000000000000000000000123", 123},
    GoodInteger{"2147483647", 2147483647},
    GoodInteger{"+2147483647", 2147483647},
    GoodInteger{"-2147483648", INT32_MIN},
    GoodInteger{"-0002147483648", INT32_MIN},
    GoodInteger{"$0", 0},
    GoodInteger{"$ff", 255},
    GoodInteger{"$Ff", 255},
    GoodInteger{"x1A", 26},
    GoodInteger{"0x10", 16},
    GoodInteger{"  0xabcDEF", 0xABCDEF},
    GoodInteger{"$7FFFFFFF", 2147483647},
    GoodInteger{"0x80000000", INT32_MIN},
    GoodInteger{"$FFFFFFFF", -1},
    GoodInteger{"$0000000000FFFFFFFF", -1}));

class StrToIntRejects : public testing::TestWithParam<std::string> {};

TEST_P(StrToIntRejects, WithMessageNamingTheText)
{
    const std::string& text = GetParam();
    try {
        StrToInt(text);
        // Without this, a text that converts without throwing would pass unnoticed.
        ADD_FAILURE() << '"' << text << "\" was accepted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
    }
}

// Spaces may lead but not follow, a sign rules out a hex prefix, and the x must be lower case.
// $100000000 needs 33 bits and is refused, not wrapped to 0.
INSTANTIATE_TEST_SUITE_P(Cases, StrToIntRejects, testing::Values(
    "", " ", "   ",
    "+", "-", "$", "x", "0x", "  0x",
    "-$1", "+$1", "-0x1", "+x1",
    "2147483648", "+2147483648", "-2147483649", "99999999999999999999999",
    "$100000000", "0x100000000", "$000FFFFFFFFF0",
    "12 ", "12x", "1.5", "1e3", "1,000",
    "- 1", "--1", "+-1",
    "\t1", "1\t", "0X10", "X10", "$g", "0xg", "00x10", "$ 1",
    // The message quotes the whole text, past an embedded NUL.
    std::string{'1', '\0', '2'}, std::string{'\0'}));

TEST(IntToStr, DecimalWithMinusSign)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(50), "50");
    EXPECT_EQ(IntToStr(-7), "-7");
    // Its magnitude does not fit in a signed 64-bit integer, so negating it before taking digits
    // would overflow.
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(IntToStr(INT64_MAX), "9223372036854775807");
}

} // namespace
