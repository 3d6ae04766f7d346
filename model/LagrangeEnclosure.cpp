#include "LagrangeEnclosure.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "Curves.h"
#include "FloatEnv.h"

// The proof takes every double operation as rounded once to double (no
// excess precision, as the x87 unit would give a 32-bit build).
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double");

// The constants below are those of docs/lagrange-bound.md, where each is
// derived; u is the unit roundoff of double.
namespace {
constexpr double kUnit = 0x1p-53;
// Slack on every first-order coefficient: it covers the second-order terms,
// the extended roundings (2^-64 each) and the rounding of the radius itself.
constexpr double kSlack = 1 + 0x1p-7;
// Below this |l(x)| at scale c a partial product may have left the normal
// range: no radius.
constexpr double kSmallestProduct = 0x1p-1000;
// Differences of abscissae at scale c are kept above this, so that the
// weights' extended products stay far inside Extended's normal range.
constexpr double kSmallestDifference = 0x1p-300;
// The largest a stored basis factor of LagrangeValue, or a partial sum, may
// be bounded by for the range to be covered: far below a double's maximum.
constexpr double kLargestProduct = 0x1p1000;
}  // namespace

LagrangeEnclosure::LagrangeEnclosure(const PlotState& state, double lo, double hi)
    : count_(state.PointCount)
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
    const int n = count_;
    // Lane k of each loop is one abscissa: the lanes are independent chains
    // that the compiler can take side by side.
    double scaled[PointCapacity][Lanes];
    double product[Lanes];
    for (int k = 0; k < Lanes; ++k)
        product[k] = 1;
    for (int j = 0; j < n; ++j) {
        const double node = abscissae_[j];
        for (int k = 0; k < Lanes; ++k) {
            scaled[j][k] = (x[k] - node) * inverseScale_;
            product[k] *= scaled[j][k];
        }
    }
    double sum[Lanes];
    double partials[Lanes];
    double magnitudes[Lanes];
    for (int k = 0; k < Lanes; ++k)
        sum[k] = partials[k] = magnitudes[k] = 0;
    for (int i = 0; i < n; ++i) {
        const double weighted = weighted_[i];
        for (int k = 0; k < Lanes; ++k) {
            const double term = weighted / scaled[i][k];
            sum[k] += term;
            partials[k] += std::fabs(sum[k]);
            magnitudes[k] += std::fabs(term);
        }
    }
    for (int k = 0; k < Lanes; ++k) {
        const double p = std::fabs(product[k]);
        value[k] = product[k] * sum[k];
        const double r = valueFactor_ * std::fabs(value[k]) +
                         p * (termFactor_ * magnitudes[k] + partialFactor_ * partials[k]) + underflow_;
        // At or extremely near a node nothing is proven (and l may be 0).
        radius[k] = p >= kSmallestProduct ? r * radiusScale_ : std::numeric_limits<double>::infinity();
    }
}
