#include "LagrangeEnclosure.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "CpuFeatures.h"
#include "Curves.h"
#include "EnclosureKernel.h"
#include "Extended.h"

// The proof takes every double operation as rounded once to double (no
// excess precision, as the x87 unit would give a 32-bit build).
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double");
static_assert(LagrangeEnclosure::Lanes == enclosure_kernel::kLanes);

// The constants below are those of docs/lagrange-bound.md, where each is
// derived; u is the unit roundoff of double.
namespace {
constexpr double kUnit = 0x1p-53;
// Slack on every first-order coefficient: it covers the second-order terms,
// the extended roundings (2^-64 each) and the rounding of the radius itself.
constexpr double kSlack = 1 + 0x1p-7;
// Differences of abscissae at scale c are kept above this, so that the
// weights' extended products stay far inside Extended's normal range.
constexpr double kSmallestDifference = 0x1p-300;
// The largest a stored basis factor of LagrangeValue, or a partial sum, may
// be bounded by for the range to be covered: far below a double's maximum.
constexpr double kLargestProduct = 0x1p1000;
}  // namespace

LagrangeEnclosure::LagrangeEnclosure(const PlotState& state, double lo, double hi)
    : count_(state.PointCount), avx2_(UseAvx2FmaKernels())
{
    if (count_ < 0 || count_ > PointCapacity || !std::isfinite(lo) || !std::isfinite(hi) || !(lo <= hi))
        return;
    const int n = count_;
    abscissae_.assign(state.PointX.begin(), state.PointX.begin() + n);
    std::vector<double> ordinates(static_cast<std::size_t>(n));
    try {
        for (int k = 0; k < n; ++k)
            ordinates[k] = state.PresetMode ? PresetValue(abscissae_[k]) : state.PointY[k];
    } catch (const Exception&) {
        return;  // LagrangeValue raises it again
    }
    for (int k = 0; k < n; ++k)
        if (!std::isfinite(abscissae_[k]) || !std::isfinite(ordinates[k]))
            return;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < i; ++j)
            if (abscissae_[i] == abscissae_[j])
                return;

    // R_j >= |x - x_j| (rounded) over the range, and the scale c, a power of
    // two at least every R_j: every scaled difference (x - x_j) / c is then
    // at most 1 in magnitude, and so is every partial product of them.
    std::vector<double> reach(static_cast<std::size_t>(n));
    double widest = 0;
    for (int j = 0; j < n; ++j) {
        reach[j] = std::max(std::fabs(lo - abscissae_[j]), std::fabs(hi - abscissae_[j]));
        widest = std::max(widest, reach[j]);
    }
    if (!std::isfinite(widest))
        return;
    int exponent = -900;
    if (widest > std::ldexp(1.0, exponent))
        std::frexp(widest, &exponent);
    if (exponent > 1000)
        return;
    inverseScale_ = std::ldexp(1.0, -exponent);

    // The weights at scale c, W_i = 1 / prod_{j != i} (x_i - x_j) / c, in
    // Extended and stored once; and M_i, a bound on every partial product of
    // the basis factors (x - x_j) / (x_i - x_j) over the range, which bounds
    // what LagrangeValue stores and how far an underflow in it can grow.
    weighted_.resize(static_cast<std::size_t>(n));
    double boundedSum = 0;  // sum_i |y_i| M_i
    try {
        for (int i = 0; i < n; ++i) {
            Extended product = 1.0;
            double partials = 1;
            for (int j = 0; j < n; ++j) {
                if (j == i)
                    continue;
                const double difference = abscissae_[i] - abscissae_[j];
                if (!(std::fabs(difference) * inverseScale_ >= kSmallestDifference))
                    return;
                product = (Extended(abscissae_[i]) - abscissae_[j]) * Extended(inverseScale_) * product;
                partials *= std::max(1.0, reach[j] / std::fabs(difference));
            }
            partials *= 1 + 0x1p-30;
            weighted_[i] = StoreDouble(Divide(Extended(1.0), product)) * ordinates[i];
            if (!std::isfinite(weighted_[i]) || !(partials <= kLargestProduct))
                return;
            boundedSum += std::fabs(ordinates[i]) * partials;
        }
    } catch (const Exception&) {
        return;  // a weight beyond a double's range
    }
    if (!(boundedSum <= kLargestProduct))
        return;

    const double points = n;
    valueFactor_ = (2 * points + 1) * kUnit * kSlack;
    termFactor_ = ((points - 1) * kSlack + 4.5) * kUnit;
    partialFactor_ = 2 * kUnit * kSlack;
    underflow_ = std::ldexp(points * 1.01 * boundedSum + 3 * points + 17, -1074);
    usable_ = true;
}

void LagrangeEnclosure::Enclose(const double* x, double* value, double* radius) const
{
    EnclosureTerms terms;
    terms.count = count_;
    terms.abscissae = abscissae_.data();
    terms.weighted = weighted_.data();
    terms.inverseScale = inverseScale_;
    terms.valueFactor = valueFactor_;
    terms.termFactor = termFactor_;
    terms.partialFactor = partialFactor_;
    terms.underflow = underflow_;
    terms.radiusScale = radiusScale_;
#if defined(INTERPOLAZIONE_AVX2_KERNELS)
    if (avx2_) {
        EncloseWithAvx2(terms, x, value, radius);
        return;
    }
#endif
    enclosure_kernel::Enclose(terms, x, value, radius);
}
