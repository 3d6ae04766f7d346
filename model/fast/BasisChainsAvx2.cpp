// The chain step built for AVX2 and FMA: the exact error of a product and
// the residual of a quotient each in one fused multiply-add.
#include <immintrin.h>

#include "BasisChainKernel.h"

namespace {
using kernel_vectors::Mask;
using kernel_vectors::Vector;
static_assert(kernel_vectors::kWidth == 4, "built with AVX");

struct FusedProducts {
    // (a + al) * b - product: the error of product = a * b rounded, exactly,
    // plus al * b, in one rounding.
    static Vector ProductLow(const Vector& a, const Vector&, const Vector&, const Vector& al, const Vector& b,
                             const Vector& product)
    {
        return _mm256_fmadd_pd(al, b, _mm256_fmsub_pd(a, b, product));
    }
    // The low part of p / D = (ph + pl) / D beside q1 = ph * r rounded,
    // with 1 / D = r + rl: the error of q1 exactly, then ph * rl and pl * r,
    // each in one rounding.
    static Vector QuotientLow(const Vector& ph, const Vector& pl, const Vector& q1, const ChainDenominator& d)
    {
        const Vector r = _mm256_set1_pd(d.reciprocal);
        const Vector error = _mm256_fmsub_pd(ph, r, q1);
        return _mm256_fmadd_pd(pl, r, _mm256_fmadd_pd(ph, _mm256_set1_pd(d.reciprocalLow), error));
    }
    // a * b - product exactly, product = a * b rounded.
    static Vector ProductError(const Vector& a, const Vector&, const Vector&, const Vector& b, const Vector& product)
    {
        return _mm256_fmsub_pd(a, b, product);
    }
    static bool AllLanes(const Mask& m) { return _mm256_movemask_pd(reinterpret_cast<__m256d>(m)) == 0xF; }
    static constexpr bool Usable() { return true; }
};
}  // namespace

void RunBasisChainsAvx2Fma(const ChainInput& input, double (*basis)[ChainLanes])
{
    static_cast<void>(basis_chain_kernel::Run<FusedProducts>(input, basis));
}
