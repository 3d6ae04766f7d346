#include "PreparedLagrange.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Curves.h"

PreparedLagrange::PreparedLagrange(const PlotState& state) : count_(state.PointCount)
{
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
            chainDenominators_[i * n + j] = {-d.reciprocal, -d.reciprocalLow, -d.reciprocalUpper, -d.reciprocalLower};
        }
    }
    usable_ = true;

    // A factor (x - x_j) / (x_i - x_j) lies between min|x - x_j| / widest and
    // max|x - x_j| / closest; n - 1 of them between 2^-900 and 2^900 where
    // min|x - x_j| >= nearest_ and max|x - x_j| <= farthest_ (twice as
    // strict as that, for the roundings). Within 2^-100 to 2^100 of the
    // points besides, W_i * A (which is l_i(x) (x - x_i)) stays in a double's
    // normal range.
    if (n < 2)
        return;
    double widest = 0;
    double closest = std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j < n; ++j)
        for (std::size_t i = j + 1; i < n; ++i) {
            const double d = std::fabs(RoundToDouble(denominators_[j * n + i]));
            widest = std::max(widest, d);
            closest = std::min(closest, d);
        }
    weights_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        Extended product = 1;
        for (std::size_t j = 0; j < n; ++j)
            if (j != i)
                product = product * denominators_[j * n + i];
        weights_[i] = Extended(1) / product;
    }
    const double spread = std::exp2(900.0 / static_cast<double>(n - 1));
    nearest_ = std::max(2 * widest / spread, 0x1p-100);
    farthest_ = std::min(closest * spread / 2, 0x1p100);
    bracketable_ = nearest_ <= farthest_;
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
    constexpr double kLeftToLagrangeValue = std::numeric_limits<double>::quiet_NaN();
    if (!usable_) {
        for (int k = 0; k < Lanes; ++k)
            y[k] = kLeftToLagrangeValue;
        return;
    }
    double basis[PointCapacity][Lanes];
    StepChains(x, nullptr, basis);
    SumValues(basis, y);
}

void PreparedLagrange::CompleteValues(const double* x, BracketWork& work, double* y) const
{
    if (!usable_) {
        FiniteValues(x, y);
        return;
    }
    bool rest[PointCapacity];
    for (int i = 0; i < count_; ++i)
        rest[i] = !work.stepped[i];
    StepChains(x, rest, work.basis);
    SumValues(work.basis, y);
}

void PreparedLagrange::SumValues(const double (*basis)[Lanes], double* y) const
{
    constexpr double kLeftToLagrangeValue = std::numeric_limits<double>::quiet_NaN();
    const int n = count_;
    double sum[Lanes];
    for (int k = 0; k < Lanes; ++k)
        sum[k] = 0.0;
    for (int i = 0; i < n; ++i) {
        const Extended ordinate = ordinates_[i];
        for (int k = 0; k < Lanes; ++k)
            sum[k] = RoundToDouble(ordinate * basis[i][k] + sum[k]);
    }
    for (int k = 0; k < Lanes; ++k)
        y[k] = std::isfinite(sum[k]) ? sum[k] : kLeftToLagrangeValue;
}

void PreparedLagrange::StepChains(const double* x, const bool* stepped, double (*basis)[Lanes]) const
{
    const int n = count_;
    // The factors x - PointX[j] of every lane, once for all chains.
    ChainDifferences differences[PointCapacity];
    if (BasisChainsInDoubleDouble())
        SetChainDifferences(differences, n, x, abscissae_.data());
    for (int i = 0; i < n; ++i)
        if (stepped == nullptr || stepped[i])
            for (int k = 0; k < Lanes; ++k)
                basis[i][k] = 1.0;
    ChainInput input;
    input.count = n;
    input.denominators = chainDenominators_.data();
    input.exactDenominators = denominators_.data();
    input.differences = differences;
    input.abscissae = x;
    input.points = abscissae_.data();
    input.stepped = stepped;
    RunBasisChains(input, basis);
}

bool PreparedLagrange::BracketPays()
{
#if defined(EXTENDED_IN_SOFTWARE)
    return false;
#else
    return true;
#endif
}

void PreparedLagrange::Bracket(const double* x, double tolerance, double* lo, double* hi, BracketWork& work) const
{
    constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
    for (int k = 0; k < Lanes; ++k)
        lo[k] = hi[k] = kUnknown;
    for (int i = 0; i < PointCapacity; ++i)
        work.stepped[i] = false;
    if (!usable_ || !bracketable_)
        return;
    const int n = count_;
    constexpr double u = 0x1p-53;
    // A chain's value lies within a factor 1 +- tau of its estimate, and the
    // ends of that interval are formed within a factor 1 +- widen.
    const double tau = ((n - 1) * 1.01 + 4) * u;
    const double widen = tau + 3 * u;

    bool lane[Lanes];
    bool any = false;
    for (int k = 0; k < Lanes; ++k) {
        double nearest = std::numeric_limits<double>::infinity();
        double farthest = 0;
        for (int j = 0; j < n; ++j) {
            const double d = std::fabs(x[k] - abscissae_[j]);
            nearest = std::min(nearest, d);
            farthest = std::max(farthest, d);
        }
        lane[k] = nearest >= nearest_ && farthest <= farthest_;
        any = any || lane[k];
    }
    if (!any)
        return;

    // The estimates: l_i(x) = W_i * A / (x - x_i), with A the product of
    // every x - x_j, W_i * A in Extended and the division in double. (Lane
    // by lane inside, so that the lanes' operations overlap.)
    double estimate[PointCapacity][Lanes];
    Extended product[Lanes];
    for (int k = 0; k < Lanes; ++k)
        product[k] = 1;
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < Lanes; ++k)
            product[k] = product[k] * (Extended(x[k]) - abscissae_[j]);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < Lanes; ++k)
            estimate[i][k] = RoundToDouble(weights_[i] * product[k]);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < Lanes; ++k)
            estimate[i][k] /= x[k] - abscissae_[i];

    // The chains known too coarsely are stepped exactly.
    bool* stepped = work.stepped;
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < Lanes; ++k)
            if (lane[k] && 2 * widen * std::fabs(ordinates_[i] * estimate[i][k]) > tolerance)
                stepped[i] = true;
    }
    double (*basis)[Lanes] = work.basis;
    StepChains(x, stepped, basis);

    // The sum at both ends: each step is monotone in the chain's value (for
    // its ordinate's sign) and in the sum before. (Lane by lane inside, so
    // that the lanes' sums overlap.)
    double low[Lanes];
    double high[Lanes];
    for (int k = 0; k < Lanes; ++k)
        low[k] = high[k] = 0.0;
    for (int i = 0; i < n; ++i) {
        const Extended ordinate = ordinates_[i];
        const bool rising = ordinates_[i] >= 0;
        for (int k = 0; k < Lanes; ++k) {
            double a = basis[i][k];
            double b = a;
            if (!stepped[i]) {
                const double e = estimate[i][k];
                a = e * (e > 0 ? 1 - widen : 1 + widen);
                b = e * (e > 0 ? 1 + widen : 1 - widen);
            }
            low[k] = RoundToDouble(ordinate * (rising ? a : b) + low[k]);
            high[k] = RoundToDouble(ordinate * (rising ? b : a) + high[k]);
        }
    }
    for (int k = 0; k < Lanes; ++k)
        if (lane[k] && std::isfinite(low[k]) && std::isfinite(high[k])) {
            lo[k] = low[k];
            hi[k] = high[k];
        }
}
