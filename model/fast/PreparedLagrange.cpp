#include "PreparedLagrange.h"

#include <cmath>
#include <limits>

#include "Curves.h"

namespace {
// A lane's value that LagrangeValue itself must give: it raises there, or
// its value is not finite.
constexpr double kLeftToLagrangeValue = std::numeric_limits<double>::quiet_NaN();
}  // namespace

PreparedLagrange::PreparedLagrange(const PlotState& state)
{
    Prepare(state);
}

void PreparedLagrange::Prepare(const PlotState& state)
{
    count_ = state.PointCount;
    usable_ = false;
    if (count_ < 0 || count_ > PointCapacity)
        return;
    const auto n = static_cast<std::size_t>(count_);
    abscissae_.assign(state.PointX.begin(), state.PointX.begin() + count_);
    ordinates_.resize(n);
    try {
        for (std::size_t k = 0; k < n; ++k)
            ordinates_[k] = state.PresetMode ? PresetValue(abscissae_[k]) : state.PointY[k];
    } catch (const Exception&) {
        return;  // LagrangeValue raises it again at the first abscissa evaluated
    }
    for (std::size_t k = 0; k < n; ++k)
        if (!std::isfinite(abscissae_[k]) || !std::isfinite(ordinates_[k]))
            return;
    denominators_.resize(n * n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            const Extended denominator = Extended(abscissae_[i]) - abscissae_[j];
            if (i != j && denominator == Extended(0))
                return;
            denominators_[j * n + i] = denominator;
        }
    // x_j - x_i is exactly -(x_i - x_j) in every rounding to nearest, and so
    // is each of its forms: half of them are the other half negated.
    chainDenominators_.resize(n * n);
    for (std::size_t j = 0; j < n; ++j) {
        chainDenominators_[j * n + j] = MakeChainDenominator(Extended(0));  // never stepped
        for (std::size_t i = j + 1; i < n; ++i) {
            const ChainDenominator d = MakeChainDenominator(denominators_[j * n + i]);
            chainDenominators_[j * n + i] = d;
            chainDenominators_[i * n + j] = {-d.reciprocal, -d.reciprocalLow, -d.reciprocalHead, -d.reciprocalTail};
        }
    }
    usable_ = true;
}

long long PreparedLagrange::StepsPerValue() const
{
    return static_cast<long long>(count_) * count_;
}

// With finite abscissae and ordinates and non-zero denominators, LagrangeValue
// can only raise where a stored value leaves the range of a double. Here that
// value becomes an infinity instead, and an infinity or NaN in a basis chain
// or in the sum stays in it to the end; so a finite result means that
// LagrangeValue raises nothing and computes exactly this.
void PreparedLagrange::FiniteValues(const double* x, double* y) const
{
    if (!usable_) {
        for (int k = 0; k < Lanes; ++k)
            y[k] = kLeftToLagrangeValue;
        return;
    }
    double sum[Lanes];
    SumChains(x, sum);
    for (int k = 0; k < Lanes; ++k)
        y[k] = std::isfinite(sum[k]) ? sum[k] : kLeftToLagrangeValue;
}

void PreparedLagrange::SumChains(const double* x, double* sum) const
{
    double basis[PointCapacity][Lanes];
    const int n = count_;
    // The factors x - PointX[j] of every lane, once for all chains.
    ChainDifferences differences[PointCapacity];
    if (BasisChainsInDoubleDouble())
        SetChainDifferences(differences, n, x, abscissae_.data());
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < Lanes; ++k)
            basis[i][k] = 1.0;
    ChainInput input;
    input.count = n;
    input.denominators = chainDenominators_.data();
    input.exactDenominators = denominators_.data();
    input.differences = differences;
    input.abscissae = x;
    input.points = abscissae_.data();
    input.ordinates = ordinates_.data();
    input.sums = sum;
    RunBasisChains(input, basis);
}
