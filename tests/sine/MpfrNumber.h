#pragma once
// An MPFR number of a given precision that clears itself.
#include <mpfr.h>

struct MpfrNumber {
    mpfr_t v;
    explicit MpfrNumber(mpfr_prec_t precision) { mpfr_init2(v, precision); }
    ~MpfrNumber() { mpfr_clear(v); }
    MpfrNumber(const MpfrNumber&) = delete;
    MpfrNumber& operator=(const MpfrNumber&) = delete;
};
