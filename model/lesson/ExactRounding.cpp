#include "ExactRounding.h"

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Convert.h"


namespace {

// numerator / denominator (both positive) rounded to an integer, ties to even.
BigInt RoundedQuotient(const BigInt& numerator, const BigInt& denominator)
{
    BigInt quotient;
    BigInt remainder;
    boost::multiprecision::divide_qr(numerator, denominator, quotient, remainder);
    remainder <<= 1;
    const int half = remainder.compare(denominator);
    if (half > 0 || (half == 0 && bit_test(quotient, 0)))
        ++quotient;
    return quotient;
}

// n * 2^shift, for a shift of either sign on the numerator's or the
// denominator's side: the quotient numerator * 2^shift / denominator
// rounded to an integer, ties to even.
BigInt RoundedScaledQuotient(const BigInt& numerator, const BigInt& denominator, long long shift)
{
    if (shift >= 0)
        return RoundedQuotient(numerator << static_cast<unsigned>(shift), denominator);
    return RoundedQuotient(numerator, denominator << static_cast<unsigned>(-shift));
}

long long BitLength(const BigInt& positive)
{
    return static_cast<long long>(msb(positive)) + 1;
}

// floor(log2(a / b)) for positive a and b.
long long FloorLog2(const BigInt& a, const BigInt& b)
{
    // 2^(A-1) <= a < 2^A and 2^(B-1) <= b < 2^B put a/b in (2^(k-1), 2^(k+1)).
    const long long k = BitLength(a) - BitLength(b);
    const bool atLeast = k >= 0 ? a >= (b << static_cast<unsigned>(k))
                                : (a << static_cast<unsigned>(-k)) >= b;
    return atLeast ? k : k - 1;
}

const BigInt& PowerOfTen(unsigned exponent)
{
    // The powers the texts need are a few hundred at most; kept once made.
    static thread_local std::vector<BigInt> powers{BigInt(1)};
    while (powers.size() <= exponent)
        powers.push_back(powers.back() * 10);
    return powers[exponent];
}

// The general format of FloatToStr for the significant digits d1d2... of
// the value 0.d1d2... x 10^e.
std::string FormatDigits(bool negative, std::string digits, long long e)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const auto count = static_cast<long long>(digits.size());
    std::string out = negative ? "-" : "";
    if (e >= -3 && e <= 17) {
        if (e <= 0) {
            out += '0';
            out += DecimalSeparator;
            out.append(static_cast<std::size_t>(-e), '0');
            out += digits;
        } else if (count <= e) {
            out += digits;
            out.append(static_cast<std::size_t>(e - count), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(e));
            out += DecimalSeparator;
            out.append(digits, static_cast<std::size_t>(e));
        }
        return out;
    }
    out += digits[0];
    if (count > 1) {
        out += DecimalSeparator;
        out.append(digits, 1);
    }
    out += 'E';
    out += std::to_string(e - 1);
    return out;
}

} // namespace

Rational ExactOf(double value)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("not a finite number");
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent);
    BigInt numerator = static_cast<std::int64_t>(std::ldexp(mantissa, 53));
    exponent -= 53;
    BigInt denominator = 1;
    if (exponent >= 0)
        numerator <<= exponent;
    else
        denominator <<= -exponent;
    return Rational(numerator, denominator);
}

double NearestDouble(const BigInt& numerator, const BigInt& denominator)
{
    const int sign = numerator.sign();
    if (sign == 0)
        return 0.0;
    const BigInt a = abs(numerator);
    const BigInt& b = denominator;
    const long long e = FloorLog2(a, b);
    if (e > 1024)
        return sign * HUGE_VAL;
    if (e < -1076)
        return sign * 0.0;
    // The last bit kept: 53 significant bits, fewer among the subnormals.
    const long long lsb = std::max(e - 52, -1074LL);
    const BigInt m = RoundedScaledQuotient(a, b, -lsb);
    // m <= 2^53, exact in a double; ldexp rounds nothing and overflows to inf.
    return sign * std::ldexp(m.convert_to<double>(), static_cast<int>(lsb));
}

double NearestDouble(const Rational& value)
{
    return NearestDouble(numerator(value), denominator(value));
}

std::string ExactToStr(const BigInt& numerator, const BigInt& denominator)
{
    const int sign = numerator.sign();
    if (sign == 0)
        return "0";
    const BigInt a = abs(numerator);
    const BigInt& b = denominator;
    constexpr int Digits = 17;
    // A first guess of e with 10^(e-1) <= a/b < 10^e from the binary
    // exponent (log10 2 < 0.30103), then corrected.
    const long long e2 = FloorLog2(a, b);
    long long e = static_cast<long long>(std::floor(static_cast<double>(e2) * 0.30102999566398120)) + 1;
    BigInt digits;
    for (;;) {
        const long long scale = Digits - e; // digits = round(a/b * 10^scale)
        if (scale >= 0)
            digits = RoundedQuotient(a * PowerOfTen(static_cast<unsigned>(scale)), b);
        else
            digits = RoundedQuotient(a, b * PowerOfTen(static_cast<unsigned>(-scale)));
        // Too few digits: the guess was high. Too many: it was low, or the
        // rounding carried into a new digit (9.99...95 to 10), and the
        // value shown has the next exponent either way.
        if (digits < PowerOfTen(Digits - 1))
            --e;
        else if (digits >= PowerOfTen(Digits))
            ++e;
        else
            break;
    }
    return FormatDigits(sign < 0, digits.str(), e);
}

std::string ExactToStr(const Rational& value)
{
    return ExactToStr(numerator(value), denominator(value));
}

ExactNumber MakeExactNumber(BigInt numerator, BigInt denominator)
{
    ExactNumber number;
    number.Rounded = NearestDouble(numerator, denominator);
    number.Text = ExactToStr(numerator, denominator);
    number.Numerator = std::move(numerator);
    number.Denominator = std::move(denominator);
    return number;
}

ExactNumber MakeExactNumber(const Rational& value)
{
    return MakeExactNumber(numerator(value), denominator(value));
}
