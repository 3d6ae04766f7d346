#include "ExactRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The 17 significant digits of a / b (both positive), rounded to nearest
// with ties to even, and the e of 0.d1d2... x 10^e; floorLog2 is
// floor(log2(a / b)), for the first guess of e.
struct Decimal17 {
    BigInt Digits;
    long long Exponent = 0;
    bool operator==(const Decimal17&) const = default;
};

Decimal17 DecimalRoundedExactly(const BigInt& a, const BigInt& b, long long floorLog2)
{
    constexpr int Digits = 17;
    // log10 2 < 0.30103: the guess is at most one off, and corrected.
    long long e = static_cast<long long>(std::floor(static_cast<double>(floorLog2) * 0.30102999566398120)) + 1;
    for (;;) {
        const long long scale = Digits - e; // digits = round(a/b * 10^scale)
        BigInt digits = scale >= 0 ? RoundedQuotient(a * PowerOfTen(static_cast<unsigned>(scale)), b)
                                   : RoundedQuotient(a, b * PowerOfTen(static_cast<unsigned>(-scale)));
        // Too few digits: the guess was high. Too many: it was low, or the
        // rounding carried into a new digit (9.99...95 to 10), and the
        // value shown has the next exponent either way.
        if (digits < PowerOfTen(Digits - 1))
            --e;
        else if (digits >= PowerOfTen(Digits))
            ++e;
        else
            return {std::move(digits), e};
    }
}

// a / b = (Quotient + t) 2^-Scale with 0 <= t < 1, t > 0 exactly when
// Inexact, and Quotient of 128 or 129 bits: enough to round to a double,
// and nearly always to 17 decimal digits, with one division of a and b.
struct ScaledQuotient {
    BigInt Quotient;
    long long Scale = 0;
    bool Inexact = false;
};

ScaledQuotient ScaledQuotientOf(const BigInt& a, const BigInt& b)
{
    ScaledQuotient s;
    s.Scale = 128 - (BitLength(a) - BitLength(b));
    BigInt remainder;
    if (s.Scale >= 0)
        boost::multiprecision::divide_qr(a << static_cast<unsigned>(s.Scale), b, s.Quotient, remainder);
    else
        boost::multiprecision::divide_qr(a, b << static_cast<unsigned>(-s.Scale), s.Quotient, remainder);
    s.Inexact = remainder != 0;
    return s;
}

double BinaryRounded(const ScaledQuotient& s, int sign)
{
    const long long bits = BitLength(s.Quotient);
    const long long e = bits - 1 - s.Scale; // floor(log2(a / b))
    if (e > 1024)
        return sign * HUGE_VAL;
    // The last bit kept: 53 significant bits, fewer among the subnormals;
    // `drop` bits of the quotient below it (at least 74).
    const long long lsb = std::max(e - 52, -1074LL);
    const long long drop = lsb + s.Scale;
    if (drop > bits) // below half the smallest subnormal
        return sign * 0.0;
    BigInt kept = s.Quotient >> static_cast<unsigned>(drop);
    const BigInt rest = s.Quotient - (kept << static_cast<unsigned>(drop));
    const int half = rest.compare(BigInt(1) << static_cast<unsigned>(drop - 1));
    if (half > 0 || (half == 0 && (s.Inexact || bit_test(kept, 0))))
        ++kept;
    // kept <= 2^53, exact in a double; ldexp rounds nothing and overflows to inf.
    return sign * std::ldexp(kept.convert_to<double>(), static_cast<int>(lsb));
}

// The digits of q 2^-scale exactly.
Decimal17 DecimalRoundedOf(const BigInt& q, long long scale)
{
    const long long floorLog2 = BitLength(q) - 1 - scale;
    if (scale >= 0)
        return DecimalRoundedExactly(q, BigInt(1) << static_cast<unsigned>(scale), floorLog2);
    return DecimalRoundedExactly(q << static_cast<unsigned>(-scale), BigInt(1), floorLog2);
}

// Where both ends of the quotient's interval round to the same digits, so
// does everything between them; otherwise (a rounding boundary within
// 2^-128 of the value) the digits come from a and b themselves.
Decimal17 DecimalRounded(const ScaledQuotient& s, const BigInt& a, const BigInt& b)
{
    Decimal17 low = DecimalRoundedOf(s.Quotient, s.Scale);
    if (!s.Inexact || low == DecimalRoundedOf(s.Quotient + 1, s.Scale))
        return low;
    return DecimalRoundedExactly(a, b, FloorLog2(a, b));
}

} // namespace

double NearestDouble(const BigInt& numerator, const BigInt& denominator)
{
    const int sign = numerator.sign();
    if (sign == 0)
        return 0.0;
    return BinaryRounded(ScaledQuotientOf(abs(numerator), denominator), sign);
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
    const Decimal17 d = DecimalRounded(ScaledQuotientOf(a, denominator), a, denominator);
    return GeneralFormat(sign < 0, d.Digits.str(), d.Exponent, 17);
}

std::string ExactToStr(const Rational& value)
{
    return ExactToStr(numerator(value), denominator(value));
}

ExactNumber MakeExactNumber(BigInt numerator, BigInt denominator)
{
    ExactNumber number;
    const int sign = numerator.sign();
    if (sign == 0) {
        number.Text.push_back('0'); // (assigning "0" trips g++ 12's false -Wrestrict)
    } else {
        // One division of the two big numbers serves both roundings.
        const BigInt a = abs(numerator);
        const ScaledQuotient scaled = ScaledQuotientOf(a, denominator);
        number.Rounded = BinaryRounded(scaled, sign);
        const Decimal17 d = DecimalRounded(scaled, a, denominator);
        number.Text = GeneralFormat(sign < 0, d.Digits.str(), d.Exponent, 17);
    }
    number.Numerator = std::move(numerator);
    number.Denominator = std::move(denominator);
    return number;
}

ExactNumber MakeExactNumber(const Rational& value)
{
    return MakeExactNumber(numerator(value), denominator(value));
}
