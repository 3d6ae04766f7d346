#include "BasisChains.h"

#include <cmath>
#include <limits>

#include "BasisChainKernel.h"
#include "CpuFeatures.h"

namespace {
using basis_chain_kernel::Covered;
using basis_chain_kernel::SplitHead;
using kernel_vectors::Broadcast;
using kernel_vectors::Mask;
using kernel_vectors::Vector;


// Products without a fused multiply-add: Dekker's exact product.
struct SplitProducts {
    // a * b - product, exactly (product = a * b rounded; a = aHead + aTail
    // split), for vectors or doubles.
    template <class T>
    static T ProductError(const T& a, const T& aHead, const T& aTail, const T& b, const T& product)
    {
        static_cast<void>(a);
        const T bHead = SplitHead(b);
        const T bTail = b - bHead;
        return (((aHead * bHead - product) + aHead * bTail) + aTail * bHead) + aTail * bTail;
    }
    // (a + al) * b - product, with the error of product = a * b rounded
    // exactly and one rounding for al * b and one for the sum.
    static Vector ProductLow(const Vector& a, const Vector& aHead, const Vector& aTail, const Vector& al,
                             const Vector& b, const Vector& product)
    {
        return ProductError(a, aHead, aTail, b, product) + al * b;
    }
    // The low part of p / D = (ph + pl) / D beside q1 = ph * r rounded,
    // with 1 / D = r + rl: the error of q1 exactly, then ph * rl and pl * r.
    static Vector QuotientLow(const Vector& ph, const Vector& pl, const Vector& q1, const ChainDenominator& d)
    {
        const Vector r = Broadcast(d.reciprocal);
        const Vector error = ProductError(r, Broadcast(d.reciprocalHead), Broadcast(d.reciprocalTail), ph, q1);
        return pl * r + (ph * d.reciprocalLow + error);
    }
    static bool AllLanes(const Mask& m)
    {
        static_assert(kernel_vectors::kWidth == 2, "the baseline's width");
        return (m[0] & m[1]) != 0;
    }
    static constexpr bool Usable() { return true; }
};

// Sets lane k of differences to the forms of x - point.
void SetChainDifference(ChainDifferences& differences, int k, double x, double point)
{
    // Knuth's two-sum: x - point = high + low exactly.
    const double high = x - point;
    const double moved = high - x;
    const double low = (x - (high - moved)) + (-point - moved);
    if (!Covered(high)) {
        differences.high[k] = kChainStepNotCovered;
        differences.low[k] = differences.highHead[k] = differences.highTail[k] = 0;
        return;
    }
    differences.high[k] = high;
    differences.low[k] = low;
    differences.highHead[k] = SplitHead(high);
    differences.highTail[k] = high - differences.highHead[k];
}
}  // namespace

ChainDenominator MakeChainDenominator(Extended denominator)
{
    ChainDenominator d;
    const double high = RoundToDouble(denominator);
    if (!Covered(high)) {
        d.reciprocal = kChainStepNotCovered;
        return d;
    }
    // denominator = high + low exactly: the rest has at most 11 bits.
    const double low = RoundToDouble(denominator - Extended(high));
    d.reciprocal = 1.0 / high;
    d.reciprocalHead = SplitHead(d.reciprocal);
    d.reciprocalTail = d.reciprocal - d.reciprocalHead;
    // 1 - reciprocal * high is a double (the reciprocal being the nearest
    // one), formed exactly: with product = reciprocal * high rounded and its
    // error exact (Dekker's), 1 - product is exact (product lies within an
    // ulp of 1) and so then is 1 - product - error. Not std::fma: where the
    // C runtime emulates it in software (mingw-w64's), it cost more than the
    // rest of preparing a polynomial of 51 points.
    const double product = d.reciprocal * high;
    const double error = SplitProducts::ProductError(d.reciprocal, d.reciprocalHead, d.reciprocalTail, high, product);
    const double rest = ((1.0 - product) - error) - d.reciprocal * low;
    d.reciprocalLow = rest * d.reciprocal;
    return d;
}

void SetChainDifferences(ChainDifferences* differences, int count, const double* x, const double* points)
{
    for (int j = 0; j < count; ++j)
        for (int k = 0; k < ChainLanes; ++k)
            SetChainDifference(differences[j], k, x[k], points[j]);
}

double ExactChainStep(double x, double point, double basis, const Extended& denominator)
{
    return RoundToDouble(((Extended(x) - point) * basis) / denominator);
}

double ExactSumStep(double ordinate, double basis, double sum)
{
    return RoundToDouble(Extended(ordinate) * basis + sum);
}

void RunBasisChainsBaseline(const ChainInput& input, double (*basis)[ChainLanes])
{
    static_cast<void>(basis_chain_kernel::Run<SplitProducts>(input, basis));
}

void RunBasisChainsInExtended(const ChainInput& input, double (*basis)[ChainLanes])
{
    const int n = input.count;
    // Factor j of every chain before factor j + 1 of any: the lanes' chains
    // are independent, so their divisions overlap.
    for (int j = 0; j < n; ++j) {
        static_assert(ChainLanes == 4, "as written out below");
        const double point = input.points[j];
        const Extended d0 = Extended(input.abscissae[0]) - point;
        const Extended d1 = Extended(input.abscissae[1]) - point;
        const Extended d2 = Extended(input.abscissae[2]) - point;
        const Extended d3 = Extended(input.abscissae[3]) - point;
        const Extended* denominators = input.exactDenominators + static_cast<std::ptrdiff_t>(j) * n;
        const auto factor = [&](int i) {
            const Extended denominator = denominators[i];
            double* b = basis[i];
            b[0] = RoundToDouble((d0 * b[0]) / denominator);
            b[1] = RoundToDouble((d1 * b[1]) / denominator);
            b[2] = RoundToDouble((d2 * b[2]) / denominator);
            b[3] = RoundToDouble((d3 * b[3]) / denominator);
        };
        for (int i = 0; i < n; ++i)
            if (i != j)
                factor(i);
    }
    if (input.sums == nullptr)
        return;
    double sum[ChainLanes] = {};
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < ChainLanes; ++k)
            sum[k] = ExactSumStep(input.ordinates[i], basis[i][k], sum[k]);
    for (int k = 0; k < ChainLanes; ++k)
        input.sums[k] = sum[k];
}

bool BasisChainsInDoubleDouble()
{
#if defined(EXTENDED_IN_SOFTWARE)
    return true;
#else
    // The x87 unit's division is quicker than the baseline build of the
    // double-double step.
    return UseAvx2FmaKernels();
#endif
}

void RunBasisChains(const ChainInput& input, double (*basis)[ChainLanes])
{
    if (!BasisChainsInDoubleDouble()) {
        RunBasisChainsInExtended(input, basis);
        return;
    }
#if defined(INTERPOLAZIONE_AVX2_KERNELS)
    if (UseAvx2FmaKernels()) {
        RunBasisChainsAvx2Fma(input, basis);
        return;
    }
#endif
#if defined(INTERPOLAZIONE_RELAXED_KERNELS)
    if (RunBasisChainsRelaxedFma(input, basis))
        return;
#endif
    RunBasisChainsBaseline(input, basis);
}
