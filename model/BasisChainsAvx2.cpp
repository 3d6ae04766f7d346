// The chain step built for AVX2 and FMA: the exact error of a product and
// the residual of a quotient each in one fused multiply-add.
#include <immintrin.h>

#include "BasisChainKernel.h"

namespace {
using Vector = basis_chain_kernel::Lanes<4>::Vector;
using Mask = basis_chain_kernel::Lanes<4>::Mask;

struct FusedProducts {
    static constexpr int Width = 4;
    // (a + al) * b - product: the error of product = a * b rounded, exactly,
    // plus al * b, in one rounding.
    static Vector ProductLow(const Vector& a, const Vector&, const Vector&, const Vector& al, const Vector& b,
                             const Vector& product)
    {
        return _mm256_fmadd_pd(al, b, _mm256_fmsub_pd(a, b, product));
    }
    // p - q * d rounded once.
    static Vector Residual(const Vector& p, const Vector& q, double d, double, double)
    {
        return _mm256_fnmadd_pd(q, _mm256_set1_pd(d), p);
    }
    // p - q * d rounded once.
    static Vector MinusProduct(const Vector& p, const Vector& q, double d)
    {
        return _mm256_fnmadd_pd(q, _mm256_set1_pd(d), p);
    }
    static bool AllLanes(const Mask& m) { return _mm256_movemask_pd(reinterpret_cast<__m256d>(m)) == 0xF; }
};
}  // namespace

void RunBasisChainsAvx2Fma(const ChainInput& input, double (*basis)[ChainLanes])
{
    basis_chain_kernel::Run<FusedProducts>(input, basis);
}
