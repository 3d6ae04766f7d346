// The decimal separator on Windows: the one of the user's regional options,
// as GetLocaleInfoW reads it, set here through SetLocaleInfoW (as the
// control panel sets it) and put back afterwards.
#if defined(_WIN32)
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "Convert.h"

namespace {

class UserDecimalSeparator : public testing::Test {
protected:
    void SetUp() override
    {
        wchar_t buffer[8] = {};
        ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 8), 0);
        original = buffer;
    }
    void TearDown() override
    {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original.c_str());
        DecimalSeparator = saved;
    }
    static void Set(const wchar_t* separator)
    {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
    }

    std::wstring original;
    char saved = DecimalSeparator;
};

TEST_F(UserDecimalSeparator, IsReadFromTheRegionalOptions)
{
    struct Case {
        const wchar_t* setting;
        char expected;
    };
    // One ASCII character is taken as it is; anything a char cannot hold
    // (two characters, an Arabic decimal separator) gives the full stop.
    for (const Case& c : {Case{L",", ','}, Case{L".", '.'}, Case{L"'", '\''}, Case{L",,", '.'},
                          Case{L"\x066B", '.'}}) {
        Set(c.setting);
        DecimalSeparator = '#';
        InitDecimalSeparator();
        EXPECT_EQ(DecimalSeparator, c.expected) << "setting of " << c.setting[0] + 0 << " and "
                                                << std::wstring(c.setting).size() << " characters";
        EXPECT_EQ(FloatToStr(-8.45), std::string("-8") + c.expected + "45");
    }
}

}  // namespace
#endif
