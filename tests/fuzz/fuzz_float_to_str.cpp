// FloatToStr on any double and either separator. Input: one byte whose low
// bit picks '.' or ',', then the eight bytes of the double.
//
// For a finite value the text must be the value rounded to 15 significant
// digits, in the general format: "0" for zero; a '-' for negatives; no
// trailing zeros in the fraction and no separator without digits after it;
// with the value written as 0.d1d2... x 10^e, fixed notation exactly when
// -3 <= e <= 15, otherwise "d[.ddd]E<e-1>" with no '+' and no leading zeros.
// The rounding to compare with is the C library's "%.14e" (the fuzzer runs in
// the C locale), independent of the to_chars the program uses.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Convert.h"

namespace {

const std::string kDigits = "0123456789";

bool AllDigits(const std::string& s)
{
    return !s.empty() && s.find_first_not_of(kDigits) == std::string::npos;
}

std::string WithoutTrailingZeros(std::string digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return digits;
}

// The value rounded to 15 significant digits: its digits without trailing
// zeros, its decimal exponent e (value = 0.d1d2... x 10^e) and, parsed back,
// the nearest double.
struct Rounded {
    std::string digits;
    int e = 0;
    double value = 0;
};

Rounded RoundTo15(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string text = buffer; // d.dddddddddddddde[+-]xx
    const std::size_t ePos = text.find('e');
    Rounded r;
    r.digits = WithoutTrailingZeros(text.substr(0, 1) + text.substr(2, ePos - 2));
    r.e = std::atoi(text.c_str() + ePos + 1) + 1;
    r.value = std::strtod(buffer, nullptr);
    if (value < 0)
        r.value = -r.value;
    return r;
}

// What the text says, taken apart by the format's rules; `problem` is set
// when the text breaks one of them.
struct Reading {
    std::string digits; // significant digits, no leading or trailing zeros
    int e = 0;
    bool exponentNotation = false;
    std::string problem;
};

// `text` has had its sign removed and its separator replaced by '.'.
Reading Read(const std::string& text)
{
    Reading r;
    const std::size_t ePos = text.find('E');
    r.exponentNotation = ePos != std::string::npos;
    const std::string number = text.substr(0, ePos);
    const std::size_t dot = number.find('.');
    const std::string whole = number.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : number.substr(dot + 1);

    if (!AllDigits(whole))
        r.problem = "digits expected before the separator";
    else if (dot != std::string::npos && !AllDigits(fraction))
        r.problem = "digits expected after the separator";
    else if (!fraction.empty() && fraction.back() == '0')
        r.problem = "trailing zero in the fraction";

    if (r.exponentNotation) {
        const std::string exponent = text.substr(ePos + 1);
        const std::string magnitude = exponent.substr(exponent.starts_with('-') ? 1 : 0);
        if (!AllDigits(magnitude) || magnitude[0] == '0')
            r.problem = "exponent must be -?[1-9][0-9]*: '" + exponent + "'";
        else if (whole.size() != 1 || whole == "0")
            r.problem = "exponent notation needs one non-zero leading digit";
        else if (magnitude.size() > 4)
            r.problem = "exponent too long";
        else
            r.e = std::atoi(exponent.c_str()) + 1;
        r.digits = whole + fraction;
    } else if (whole == "0") {
        const std::size_t firstNonZero = fraction.find_first_not_of('0');
        if (firstNonZero == std::string::npos)
            r.problem = "non-zero value written as zero";
        else {
            r.e = -static_cast<int>(firstNonZero);
            r.digits = fraction.substr(firstNonZero);
        }
    } else {
        if (whole[0] == '0')
            r.problem = "leading zero";
        r.e = static_cast<int>(whole.size());
        r.digits = WithoutTrailingZeros(whole + fraction);
    }
    return r;
}

[[noreturn]] void Fail(double value, char separator, const std::string& text,
                       const std::string& what)
{
    std::fprintf(stderr, "FloatToStr(%a = %.17g) with '%c' gave \"%s\": %s\n", value, value,
                 separator, text.c_str(), what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 + sizeof(double))
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    double value = 0;
    std::memcpy(&value, data + 1, sizeof value);

    DecimalSeparator = separator;
    const std::string text = FloatToStr(value);

    if (std::isnan(value)) {
        if (text != "NAN")
            Fail(value, separator, text, "expected NAN");
        return 0;
    }
    if (std::isinf(value)) {
        if (text != (value < 0 ? "-INF" : "INF"))
            Fail(value, separator, text, "expected INF or -INF");
        return 0;
    }
    if (value == 0) {
        if (text != "0")
            Fail(value, separator, text, "expected 0");
        return 0;
    }

    if (text.find_first_not_of(kDigits + "-E" + separator) != std::string::npos)
        Fail(value, separator, text, "unexpected character");
    if (text.starts_with('-') != (value < 0))
        Fail(value, separator, text, "sign does not match the value");

    std::string unsignedText = text.substr(value < 0 ? 1 : 0);
    for (char& c : unsignedText)
        if (c == separator)
            c = '.';

    const Rounded expected = RoundTo15(value);
    const Reading reading = Read(unsignedText);
    if (!reading.problem.empty())
        Fail(value, separator, text, reading.problem);
    const bool exponentExpected = expected.e < -3 || expected.e > 15;
    if (reading.exponentNotation != exponentExpected)
        Fail(value, separator, text,
             "notation does not fit the decimal exponent " + std::to_string(expected.e));
    if (reading.digits.size() > 15)
        Fail(value, separator, text, "more than 15 significant digits");
    if (reading.digits != expected.digits || reading.e != expected.e)
        Fail(value, separator, text,
             "expected digits " + expected.digits + " x 10^" + std::to_string(expected.e));

    std::string readBack = text;
    for (char& c : readBack)
        if (c == separator)
            c = '.';
    if (std::strtod(readBack.c_str(), nullptr) != expected.value)
        Fail(value, separator, text, "does not read back as the value rounded to 15 digits");
    return 0;
}
