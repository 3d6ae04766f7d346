#include "Convert.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#if defined(_WIN32)
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif
#include <string_view>
#include <system_error>
#include <utility>
#include <version>

#include "Exceptions.h"

char DecimalSeparator = '.';

void InitDecimalSeparator()
{
    DecimalSeparator = '.';
#if defined(_WIN32)
    // The user's setting in Windows' regional options (LOCALE_USER_DEFAULT
    // honours its overrides), in UTF-16: one character of ASCII, or the full
    // stop as below.
    wchar_t radix[8] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, radix, 8);
    if (length == 2 && radix[0] > 0 && radix[0] < 0x80)
        DecimalSeparator = static_cast<char>(radix[0]);
#else
    // A private locale object, so the process locale (which Qt sets on its
    // own) is neither read through nor changed.
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr))
        return;
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    // A separator of several bytes (a multibyte character) cannot be held in
    // a char; the full stop is the sane stand-in.
    if (radix != nullptr && std::strlen(radix) == 1)
        DecimalSeparator = radix[0];
    freelocale(loc);
#endif
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

namespace {

[[noreturn]] void ThrowNotInteger(const std::string& text)
{
    throw EConvertError("'" + text + "' is not a valid integer value");
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The digits must be all of `digits` and at least one. The value is kept in
// a wide type and the scan stops as soon as it passes `limit`, so no
// arithmetic can overflow however many digits there are.
bool ParseDecimal(std::string_view digits, std::uint64_t limit, std::uint64_t& value)
{
    if (digits.empty())
        return false;
    value = 0;
    for (char c : digits) {
        if (!IsDecimalDigit(c))
            return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit)
            return false;
    }
    return true;
}

bool ParseHex(std::string_view digits, std::uint64_t& value)
{
    if (digits.empty())
        return false;
    value = 0;
    for (char c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0)
            return false;
        value = value * 16 + static_cast<std::uint64_t>(d);
        if (value > 0xFFFFFFFFu)
            return false;
    }
    return true;
}

} // namespace

std::int32_t StrToInt(const std::string& text)
{
    std::string_view rest(text);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);

    std::string_view hexDigits;
    bool hex = true;
    if (rest.starts_with('$') || rest.starts_with('x'))
        hexDigits = rest.substr(1);
    else if (rest.starts_with("0x"))
        hexDigits = rest.substr(2);
    else
        hex = false;

    std::uint64_t value = 0;
    if (hex) {
        if (!ParseHex(hexDigits, value))
            ThrowNotInteger(text);
        // Eight hexadecimal digits are a bit pattern: "$FFFFFFFF" is -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+'))
        rest.remove_prefix(1);
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (!ParseDecimal(rest, limit, value))
        ThrowNotInteger(text);
    const std::int64_t signedValue =
        negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(signedValue);
}

std::string IntToStr(std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0"; // also -0.0: no sign on zero

    // d.dddddddddddddde[+-]xx, correctly rounded to 15 significant digits.
    // to_chars is used because it ignores the C locale, which Qt changes.
    char buffer[32];
#if defined(__cpp_lib_to_chars)
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
#else
    // A standard library without to_chars for reals (the browser build's):
    // there nothing changes the C locale, and its printf rounds correctly
    // too, in the same format.
    const int written = std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string_view text(buffer, static_cast<std::size_t>(written));
#endif

    const std::size_t ePos = text.find('e');
    std::string digits;
    digits += text[0];
    digits.append(text.substr(2, ePos - 2));

    int exponent10 = 0; // of the form d.ddd x 10^exponent10
    const std::string_view expText = text.substr(ePos + 1);
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0),
                    expText.data() + expText.size(), exponent10);
    // The exponent is read after rounding, so 9.999999999999999e14, which
    // rounds to 1e15, is written in exponent notation.
    return GeneralFormat(value < 0, std::move(digits), exponent10 + 1, 15);
}

std::string GeneralFormat(bool negative, std::string digits, long long e, long long fixedUpTo)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = negative ? "-" : "";
    const auto count = static_cast<long long>(digits.size());
    if (e >= -3 && e <= fixedUpTo) {
        if (e > 0) {
            if (count <= e) {
                out += digits;
                out.append(static_cast<std::size_t>(e - count), '0');
            } else {
                out.append(digits, 0, static_cast<std::size_t>(e));
                out += DecimalSeparator;
                out.append(digits, static_cast<std::size_t>(e));
            }
        } else {
            out += '0';
            out += DecimalSeparator;
            out.append(static_cast<std::size_t>(-e), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (count > 1) {
            out += DecimalSeparator;
            out.append(digits, 1);
        }
        out += 'E';
        out += IntToStr(e - 1);
    }
    return out;
}
