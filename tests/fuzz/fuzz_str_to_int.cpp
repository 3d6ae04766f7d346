// StrToInt on any bytes: it must never crash, must accept exactly the integer
// texts and give their value, and must reject everything else with
// EConvertError naming the text. The expected answer comes from a second
// reading of the grammar below, written with whole-string searches and the C
// library's strtoll/strtoul instead of a digit-by-digit scan.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "Convert.h"
#include "Exceptions.h"

namespace {

const std::string kDecimalDigits = "0123456789";
const std::string kHexDigits = "0123456789abcdefABCDEF";

// Digits with their leading zeros removed ("0" stays "0").
std::string WithoutLeadingZeros(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

bool AllOf(const std::string& s, const std::string& alphabet)
{
    return !s.empty() && s.find_first_not_of(alphabet) == std::string::npos;
}

// The value the text stands for, or nothing when it is not an integer text:
//   blanks*  ( [+-]? decimal-digits+  |  ("$" | "x" | "0x") hex-digits+ )
// Decimal: within -2147483648..2147483647. Hexadecimal: at most 0xFFFFFFFF,
// read as the bit pattern of a 32-bit integer.
std::optional<std::int32_t> ExpectedValue(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::nullopt;
    const std::string body = text.substr(start);

    std::string hex;
    if (body.compare(0, 2, "0x") == 0)
        hex = body.substr(2);
    else if (body[0] == '$' || body[0] == 'x')
        hex = body.substr(1);
    else {
        const bool hasSign = body[0] == '+' || body[0] == '-';
        const std::string digits = body.substr(hasSign ? 1 : 0);
        if (!AllOf(digits, kDecimalDigits))
            return std::nullopt;
        const std::string significant = WithoutLeadingZeros(digits);
        if (significant.size() > 10) // beyond any 32-bit value
            return std::nullopt;
        long long value = std::strtoll(significant.c_str(), nullptr, 10);
        if (body[0] == '-')
            value = -value;
        if (value < INT32_MIN || value > INT32_MAX)
            return std::nullopt;
        return static_cast<std::int32_t>(value);
    }

    if (!AllOf(hex, kHexDigits))
        return std::nullopt;
    const std::string significant = WithoutLeadingZeros(hex);
    if (significant.size() > 8) // more than 32 bits
        return std::nullopt;
    const unsigned long pattern = std::strtoul(significant.c_str(), nullptr, 16);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
}

// The text with every byte outside printable ASCII as \xNN, so that the
// report shows exactly what was read.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        }
    }
    return out;
}

[[noreturn]] void Fail(const std::string& text, const std::string& what)
{
    std::fprintf(stderr, "StrToInt(\"%s\"): %s\n", Escaped(text).c_str(),
                 Escaped(what).c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = ExpectedValue(text);

    std::int32_t got = 0;
    try {
        got = StrToInt(text);
    } catch (const EConvertError& error) {
        if (expected)
            Fail(text, "rejected, expected " + std::to_string(*expected));
        if (error.Message() != "'" + text + "' is not a valid integer value")
            Fail(text, "wrong message: " + error.Message());
        return 0;
    }
    if (!expected)
        Fail(text, "accepted as " + std::to_string(got) + ", expected a rejection");
    if (got != *expected)
        Fail(text, "gave " + std::to_string(got) + ", expected " + std::to_string(*expected));
    return 0;
}
