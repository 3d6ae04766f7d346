// <cstdint> first: MPFR declares its intmax_t functions only after it.
#include <cstdint>
// clang-format off
#include <mpfr.h>
// clang-format on

#include <cmath>

#include "Apply.h"

namespace {
// An MPFR number of Extended's precision, released with its scope.
class Number {
public:
    // With 64 bits of precision MPFR rounds at the same bit as Extended, so one rounded operation
    // here is directly comparable.
    Number() { mpfr_init2(value_, 64); }
    ~Number() { mpfr_clear(value_); }
    // A copy would share the same limbs, and both destructors would free them.
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

void WidenExponentRange()
{
    // Per thread where MPFR keeps it so; Extended's own results never come
    // near these limits.
    thread_local bool done = false;
    // The flag is per thread as well, so each thread that gets here widens the range once, before
    // its first number is made.
    if (!done) {
        mpfr_set_emin(mpfr_get_emin_min());
        mpfr_set_emax(mpfr_get_emax_max());
        done = true;
    }
}

// The significand is taken as an integer whose top bit has weight 2^exponent, hence the 63
// subtracted: 1.0 is 2^63 with exponent 0, set as 2^63 * 2^-63.
void Set(mpfr_ptr out, SoftExtended v)
{
    const int sign = v.negative() ? -1 : 1;
    switch (v.kind()) {
    case SoftExtended::Kind::Zero: mpfr_set_zero(out, sign); return;
    case SoftExtended::Kind::Infinite: mpfr_set_inf(out, sign); return;
    case SoftExtended::Kind::NaN: mpfr_set_nan(out); return;
    case SoftExtended::Kind::Finite: break;
    }
    mpfr_set_uj_2exp(out, v.significand(), v.exponent() - 63, MPFR_RNDN);  // exact in 64 bits
    // The setter takes an unsigned integer, so the sign is put on afterwards; negating is exact.
    if (v.negative())
        mpfr_neg(out, out, MPFR_RNDN);
}

// The inverse of Set. A NaN's sign is dropped, while zeros and infinities keep theirs, so -0 and
// +0 stay different results.
Outcome ValueOf(mpfr_ptr v)
{
    using Kind = SoftExtended::Kind;
    const bool negative = mpfr_signbit(v) != 0;
    if (mpfr_nan_p(v))
        return ExtendedOutcome(SoftExtended::Make(Kind::NaN, false));
    if (mpfr_inf_p(v))
        return ExtendedOutcome(SoftExtended::Make(Kind::Infinite, negative));
    if (mpfr_zero_p(v))
        return ExtendedOutcome(SoftExtended::Make(Kind::Zero, negative));
    // v = m * 2^e with 1/2 <= |m| < 1: the 64-bit significand is |v| * 2^(64 - e).
    const long e = mpfr_get_exp(v);
    Number scaled;
    mpfr_abs(scaled.get(), v, MPFR_RNDN);
    // Scaling by a power of two is exact and leaves an integer from 2^63 up to 2^64 - 1, so the
    // conversion below rounds nothing. For 1.5, MPFR holds 0.75 * 2^1: e is 1, the significand
    // 0xC000000000000000 and the exponent stored 0.
    mpfr_mul_2si(scaled.get(), scaled.get(), 64 - e, MPFR_RNDN);
    const auto significand = static_cast<std::uint64_t>(mpfr_get_uj(scaled.get(), MPFR_RNDN));
    return ExtendedOutcome(SoftExtended::Make(Kind::Finite, negative, significand, static_cast<std::int32_t>(e - 1)));
}
}  // namespace

// Each arithmetic case rounds once, into r, and ValueOf encodes it. The two conversions from
// double and int32 read only in.d or in.i.
Outcome ApplyMpfr(Operation operation, const Operands& in)
{
    WidenExponentRange();
    Number a, b, r;
    Set(a.get(), in.a);
    Set(b.get(), in.b);
    switch (operation) {
    case Operation::Add:
        mpfr_add(r.get(), a.get(), b.get(), MPFR_RNDN);
        return ValueOf(r.get());
    case Operation::Subtract:
        mpfr_sub(r.get(), a.get(), b.get(), MPFR_RNDN);
        return ValueOf(r.get());
    case Operation::Multiply:
        mpfr_mul(r.get(), a.get(), b.get(), MPFR_RNDN);
        return ValueOf(r.get());
    case Operation::Divide:
        mpfr_div(r.get(), a.get(), b.get(), MPFR_RNDN);
        return ValueOf(r.get());
    case Operation::CheckedDivide:
        if (mpfr_nan_p(a.get()) || mpfr_nan_p(b.get()))
            return FaultOutcome(Fault::InvalidOp);
        // Tested before the infinities: 0/0 is an invalid operation, but any other non-NaN value
        // over zero, infinity included, is a zero divide.
        if (mpfr_zero_p(b.get()))
            return FaultOutcome(mpfr_zero_p(a.get()) ? Fault::InvalidOp : Fault::ZeroDivide);
        if (mpfr_inf_p(a.get()) && mpfr_inf_p(b.get()))
            return FaultOutcome(Fault::InvalidOp);
        mpfr_div(r.get(), a.get(), b.get(), MPFR_RNDN);
        return ValueOf(r.get());
    case Operation::Store: {
        if (mpfr_nan_p(a.get()))
            return FaultOutcome(Fault::InvalidOp);
        const double stored = mpfr_get_d(a.get(), MPFR_RNDN);
        // An infinity made from a finite operand is an overflow; an infinite operand is stored as
        // it is.
        if (std::isinf(stored) && !mpfr_inf_p(a.get()))
            return FaultOutcome(Fault::Overflow);
        return DoubleOutcome(stored);
    }
    case Operation::RoundToInt64: {
        if (mpfr_nan_p(a.get()) || mpfr_inf_p(a.get()))
            return FaultOutcome(Fault::InvalidOp);
        mpfr_rint(r.get(), a.get(), MPFR_RNDN);  // ties to even
        Number magnitude;
        mpfr_abs(magnitude.get(), r.get(), MPFR_RNDN);
        // Checked after rounding, since rounding can reach the limit: 2^63 - 0.5 is a tie that
        // goes to the even 2^63 and is refused. The test is on the magnitude, so -2^63 is refused
        // too.
        if (mpfr_cmp_ui_2exp(magnitude.get(), 1, 63) >= 0)
            return FaultOutcome(Fault::InvalidOp);
        // Passing through int64 keeps the two's complement pattern: -1 becomes sixty-four ones.
        return ScalarOutcome(static_cast<std::uint64_t>(static_cast<std::int64_t>(mpfr_get_sj(r.get(), MPFR_RNDN))));
    }
    case Operation::Compare: {
        mpfr_ptr x = a.get();
        mpfr_ptr y = b.get();
        // One bit for each operator, in the layout ComparisonBits must share. Less gives 11, equal
        // 38, greater 56; with a NaN only "not equal" holds, giving 8.
        return ScalarOutcome((mpfr_less_p(x, y) ? 1u : 0u) | (mpfr_lessequal_p(x, y) ? 2u : 0u) |
                             (mpfr_equal_p(x, y) ? 4u : 0u) | (!mpfr_equal_p(x, y) ? 8u : 0u) |
                             (mpfr_greater_p(x, y) ? 16u : 0u) | (mpfr_greaterequal_p(x, y) ? 32u : 0u));
    }
    case Operation::FromDouble:
        // Exact, as a double's 53 bits fit in 64.
        mpfr_set_d(r.get(), in.d, MPFR_RNDN);
        return ValueOf(r.get());
    case Operation::FromInt32:
        mpfr_set_si(r.get(), in.i, MPFR_RNDN);
        return ValueOf(r.get());
    }
    return {};
}
