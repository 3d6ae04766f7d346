#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#if !defined(_WIN32)
#include <locale.h>
#endif
#include <optional>
#include <ostream>
#include <string>

#include "Convert.h"

namespace {

struct FloatCase {
    double value;
    std::string text; // written with '.' as the separator
};

// The case as the test's name shows it (gtest would print the struct's
// bytes, the string's heap address among them): the value to 17 digits,
// enough to tell every double apart, and the text.
void PrintTo(const FloatCase& c, std::ostream* os)
{
    char value[32];
    std::snprintf(value, sizeof value, "%.17g", c.value);
    *os << value << ' ' << testing::PrintToString(c.text);
}

// Runs every case once per separator: the separator must be the only thing
// that changes.
class FloatToStrWrites : public testing::TestWithParam<std::tuple<char, FloatCase>> {
protected:
    void TearDown() override { DecimalSeparator = saved; }
    char saved = DecimalSeparator;
};

TEST_P(FloatToStrWrites, Text)
{
    const auto& [separator, c] = GetParam();
    std::string expected = c.text;
    for (char& ch : expected)
        if (ch == '.')
            ch = separator;
    DecimalSeparator = separator;
    EXPECT_EQ(FloatToStr(c.value), expected) << std::hexfloat << c.value;
}

constexpr double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, FloatToStrWrites, testing::Combine(
    testing::Values('.', ','),
    testing::Values(
        FloatCase{0.0, "0"},
        FloatCase{-0.0, "0"},
        FloatCase{1, "1"},
        FloatCase{51, "51"},
        FloatCase{100, "100"},
        FloatCase{-8.45, "-8.45"},
        FloatCase{7.25, "7.25"},
        FloatCase{0.1, "0.1"},
        FloatCase{1.0 / 3, "0.333333333333333"},
        FloatCase{2.0 / 3, "0.666666666666667"},
        FloatCase{1000.001, "1000.001"},
        // Small end of fixed notation: e = -3 is fixed, e = -4 is not.
        FloatCase{0.001, "0.001"},
        FloatCase{0.0005, "0.0005"},
        FloatCase{0.000999, "0.000999"},
        FloatCase{0.00005, "5E-5"},
        FloatCase{0.0000999, "9.99E-5"},
        FloatCase{-0.0005, "-0.0005"},
        FloatCase{-0.00005, "-5E-5"},
        FloatCase{1.5e-7, "1.5E-7"},
        // Large end: e = 15 is fixed, e = 16 is not.
        FloatCase{1e14, "100000000000000"},
        FloatCase{123456789012345, "123456789012345"},
        FloatCase{999999999999999, "999999999999999"},
        FloatCase{99999999999999.5, "99999999999999.5"},
        FloatCase{1e15, "1E15"},
        FloatCase{-1e15, "-1E15"},
        FloatCase{1234567890123456, "1.23456789012346E15"},
        FloatCase{123456789012345678.0, "1.23456789012346E17"},
        FloatCase{1e100, "1E100"},
        // Rounding to 15 digits carries into a new leading digit, and the
        // notation follows the rounded value.
        FloatCase{999999999999999.75, "1E15"},
        FloatCase{0.9999999999999999, "1"},
        FloatCase{9.999999999999999e-5, "0.0001"},
        FloatCase{-9.999999999999999e-5, "-0.0001"},
        FloatCase{DBL_MAX, "1.79769313486232E308"},
        FloatCase{-DBL_MAX, "-1.79769313486232E308"},
        FloatCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        FloatCase{DBL_MIN, "2.2250738585072E-308"},
        FloatCase{std::nan(""), "NAN"},
        FloatCase{inf, "INF"},
        FloatCase{-inf, "-INF"})));

// Qt sets the C locale from the environment, so a locale with a decimal
// comma must not leak into the text: only DecimalSeparator decides.
TEST(FloatToStrLocale, IgnoresTheCLocale)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "it_IT.UTF-8") == nullptr
        && std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const char saved = DecimalSeparator;
    DecimalSeparator = '.';
    const std::string text = FloatToStr(-8.45);
    DecimalSeparator = saved;
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(text, "-8.45");
}

#if !defined(_WIN32)  // Windows reads its regional options: test_decimal_separator_windows.cpp
// Sets LC_ALL for the lifetime of the object, restoring it afterwards.
class ScopedLcAll {
public:
    explicit ScopedLcAll(const char* value)
    {
        if (const char* old = std::getenv("LC_ALL"))
            saved = old;
        setenv("LC_ALL", value, 1);
    }
    ~ScopedLcAll()
    {
        if (saved)
            setenv("LC_ALL", saved->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    ScopedLcAll(const ScopedLcAll&) = delete;
    ScopedLcAll& operator=(const ScopedLcAll&) = delete;

private:
    std::optional<std::string> saved;
};

class InitDecimalSeparatorTest : public testing::Test {
protected:
    void TearDown() override { DecimalSeparator = saved; }
    char saved = DecimalSeparator;
};

TEST_F(InitDecimalSeparatorTest, CLocaleGivesFullStop)
{
    ScopedLcAll lcAll("C");
    DecimalSeparator = '#';
    InitDecimalSeparator();
    EXPECT_EQ(DecimalSeparator, '.');
}

TEST_F(InitDecimalSeparatorTest, UnknownLocaleFallsBackToFullStop)
{
    ScopedLcAll lcAll("xx_NOWHERE.UTF-8");
    DecimalSeparator = '#';
    InitDecimalSeparator();
    EXPECT_EQ(DecimalSeparator, '.');
}

TEST_F(InitDecimalSeparatorTest, ReadsTheUsersCommaWithoutChangingTheProcessLocale)
{
    locale_t probe = newlocale(LC_NUMERIC_MASK, "it_IT.UTF-8", static_cast<locale_t>(nullptr));
    if (probe == static_cast<locale_t>(nullptr))
        GTEST_SKIP() << "it_IT.UTF-8 is not installed";
    freelocale(probe);

    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ScopedLcAll lcAll("it_IT.UTF-8");
    InitDecimalSeparator();
    EXPECT_EQ(DecimalSeparator, ',');
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}
#endif

} // namespace
