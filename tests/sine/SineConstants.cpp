/*
 * Computes each constant at 2048 bits with MPFR and only then cuts it down to machine types.
 * Sines, cosines, inverse factorials, 2/π and π/2 go through Parts, which yields a 64-bit rounding
 * held as two doubles and a remainder. π/2 is also peeled into four successive doubles, and 2/π
 * into 32-bit words. The functions can be called in any order.
 */
#include "SineConstants.h"

#include "MpfrNumber.h"

namespace {

constexpr mpfr_prec_t kPrecision = 2048;  // beyond 38 words of 2/π and any rest here


// v rounded to `bits` significant bits, as a double (bits <= 53) or exactly
// as the two doubles of its 64-bit rounding.
double Rounded(const MpfrNumber& v, mpfr_prec_t bits)
{
    MpfrNumber r(bits);
    mpfr_set(r.v, v.v, MPFR_RNDN);
    return mpfr_get_d(r.v, MPFR_RNDN);
}

ConstantParts Parts(const MpfrNumber& value)
{
    MpfrNumber sixtyFour(64);
    mpfr_set(sixtyFour.v, value.v, MPFR_RNDN);
    ConstantParts p{};
    p.head = mpfr_get_d(sixtyFour.v, MPFR_RNDN);
    MpfrNumber rest(kPrecision);
    mpfr_sub_d(rest.v, sixtyFour.v, p.head, MPFR_RNDN);  // exact: 11 bits at most
    p.next = mpfr_get_d(rest.v, MPFR_RNDN);
    // Subtracts the 64-bit rounding, not head alone, so rest holds only what head + next misses;
    // it can be negative.
    mpfr_sub(rest.v, value.v, sixtyFour.v, MPFR_RNDN);
    p.rest = mpfr_get_d(rest.v, MPFR_RNDN);
    return p;
}

void SetHalfPi(MpfrNumber& v)
{
    mpfr_const_pi(v.v, MPFR_RNDN);
    mpfr_div_2ui(v.v, v.v, 1, MPFR_RNDN);
}

}  // namespace

ConstantParts SixtyFourth(bool cosine, int j)
{
    MpfrNumber a(kPrecision);
    mpfr_set_si(a.v, j, MPFR_RNDN);
    mpfr_div_2ui(a.v, a.v, 6, MPFR_RNDN);
    MpfrNumber v(kPrecision);
    if (cosine)
        mpfr_cos(v.v, a.v, MPFR_RNDN);
    else
        mpfr_sin(v.v, a.v, MPFR_RNDN);
    return Parts(v);
}

ConstantParts InverseFactorial(int n)
{
    MpfrNumber v(kPrecision);
    mpfr_fac_ui(v.v, static_cast<unsigned long>(n), MPFR_RNDN);
    mpfr_ui_div(v.v, 1, v.v, MPFR_RNDN);
    return Parts(v);
}

ConstantParts TwoOverPi()
{
    MpfrNumber v(kPrecision);
    mpfr_const_pi(v.v, MPFR_RNDN);
    mpfr_ui_div(v.v, 2, v.v, MPFR_RNDN);
    return Parts(v);
}

ConstantParts HalfPi()
{
    MpfrNumber v(kPrecision);
    SetHalfPi(v);
    return Parts(v);
}

std::vector<double> HalfPiParts()
{
    MpfrNumber rest(kPrecision);
    SetHalfPi(rest);
    std::vector<double> parts;
    // Each part rounds what the earlier ones left, so a later part can be negative. A 33-bit part
    // leaves the last 20 of a double's 53 bits zero.
    for (mpfr_prec_t bits : {33, 33, 33, 53}) {
        parts.push_back(Rounded(rest, bits));
        mpfr_sub_d(rest.v, rest.v, parts.back(), MPFR_RNDN);
    }
    return parts;
}

double HalfPiPartsShortfall()
{
    MpfrNumber rest(kPrecision);
    SetHalfPi(rest);
    for (double part : HalfPiParts())
        mpfr_sub_d(rest.v, rest.v, part, MPFR_RNDN);
    // With the sign gone, rounding up cannot understate the distance.
    mpfr_abs(rest.v, rest.v, MPFR_RNDN);
    return mpfr_get_d(rest.v, MPFR_RNDU);
}

std::vector<std::uint32_t> TwoOverPiWords(int count)
{
    MpfrNumber v(kPrecision);
    mpfr_const_pi(v.v, MPFR_RNDZ);
    mpfr_ui_div(v.v, 2, v.v, MPFR_RNDZ);
    std::vector<std::uint32_t> words;
    for (int i = 0; i < count; ++i) {
        mpfr_mul_2ui(v.v, v.v, 32, MPFR_RNDN);  // exact
        // The integer part is the next word, below 2^32 because v was below 1: first 0.6366... ·
        // 2^32 gives 0xA2F9836E. Rounding to nearest could overshoot and leave a negative
        // fraction.
        const unsigned long word = mpfr_get_ui(v.v, MPFR_RNDZ);
        words.push_back(static_cast<std::uint32_t>(word));
        mpfr_sub_ui(v.v, v.v, word, MPFR_RNDN);  // exact: the fraction stays
    }
    return words;
}
