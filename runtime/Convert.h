#pragma once
// Text conversions of the runtime: integers to and from text, reals to text.
#include <cstdint>
#include <string>

// The decimal separator FloatToStr writes. Read from the user's locale
// (LC_NUMERIC; on Windows its regional options) by InitDecimalSeparator at
// start-up; tests may set it.
extern char DecimalSeparator;
void InitDecimalSeparator();

// Leading spaces (' ' only), then either an optional sign and decimal digits
// within the 32-bit signed range, or (without a sign) "$", "x" or "0x" and
// hexadecimal digits whose value fits in 32 bits, taken as a 32-bit pattern.
// Nothing may follow the digits. Anything else raises EConvertError
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

std::string IntToStr(std::int64_t value);

// The value of a hexadecimal digit (either case), or -1 for any other character.
int HexDigitValue(char c);

// General format, 15 significant digits: trailing zeros dropped, fixed
// notation for decimal exponents -3..15 (value = 0.d1d2... x 10^e), otherwise
// exponent notation such as "5E-5"; DecimalSeparator between the digits.
// Independent of the C locale. Non-finite values give "NAN", "INF", "-INF".
std::string FloatToStr(double value);

// The general format's layout, for a value 0.d1d2... x 10^e with the
// significant digits `digits` (no leading zero): trailing zeros dropped,
// fixed notation for -3 <= e <= fixedUpTo, otherwise exponent notation.
// FloatToStr's with fixedUpTo 15; the lesson's 17-digit texts use 17.
std::string GeneralFormat(bool negative, std::string digits, long long e, long long fixedUpTo);
