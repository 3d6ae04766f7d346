#include "LessonPrecision.h"

#include <cmath>

#include "AbscissaSkip.h"
#include "Curves.h"
#include "IntervalMaximum.h"
#include "ExtendedInterpolant.h"
#include "Interpolant.h"
#include "LessonPolynomial.h"
#include "Mapping.h"
#include "PreparedLagrange.h"
#include "SweepRange.h"

namespace {
// The sweep's samples on the surface's columns, as Sweep.cpp gathers them.
std::vector<double> SamplesOnColumns(const PlotState& state)
{
    std::vector<double> samples;
    const SweepRange range = SweepRangeFor(state.Zoom);
    const bool rising = state.Zoom > 0;
    const auto column = [&state](double x) { return RoundPixel(WorldToScreenX(state, x)); };
    const auto entered = [&](double x) {
        const std::int64_t c = column(x);
        return rising ? c >= 0 : c < state.BoxWidth;
    };
    const auto left = [&](double x) {
        const std::int64_t c = column(x);
        return rising ? c >= state.BoxWidth : c < 0;
    };
    double x = AdvanceAbscissa(range.start, AbscissaStep, range.bound, entered);
    const double end = AdvanceAbscissa(x, AbscissaStep, range.bound, left);
    while (x < end) {
        const std::size_t before = samples.size();
        x = AppendAbscissae(x, AbscissaStep, end, std::size_t{1} << 16, samples);
        if (samples.size() == before)
            break;
    }
    return samples;
}

// The program's value at a sample and whether the sweep draws it there: a
// finite value whose row is on the surface.
bool DrawnValue(const PlotState& state, double x, double fast, double& value)
{
    try {
        value = std::isnan(fast) ? LagrangeValue(state, x) : fast;
        const std::int64_t row = RoundPixel(WorldToScreenY(state, value));
        return row >= 0 && row < state.BoxHeight;
    } catch (const EOverflow&) {
        return false;
    } catch (const EInvalidOp&) {
        return false;
    }
}

// [low, high] around |program - p(x)| in double, from the Extended
// evaluation; false where that is not usable.
bool ScreenedDifference(const ExtendedInterpolant& fast, double x, double program, double& low, double& high)
{
    const ExtendedInterpolant::Values v = fast.Evaluate(x);
    if (!v.usable)
        return false;
    const Extended difference = Extended(program) - v.p;
    try {
        const double d = StoreDouble(difference < 0 ? -difference : difference);
        low = (d - v.pRadius) * (1 - 0x1p-50);
        high = (d + v.pRadius) * (1 + 0x1p-50);
    } catch (const EOverflow&) {
        return false;
    }
    if (!(low > 0))
        low = 0;
    return std::isfinite(high);
}

// |program - p(x)| enclosed in precision F.
template <class F>
Interval<F> DifferenceIn(const Interpolant<F>& exact, double x, double program)
{
    const Interval<F> p = exact.Evaluate(x).p;
    const F u2 = F(2 * UnitRoundoff<F>());
    F low = F(program) - p.high;
    F high = F(program) - p.low;
    low -= abs(low) * u2;
    high += abs(high) * u2;
    if (low >= 0)
        return {low, high};
    if (high <= 0)
        return {-high, -low};
    return {F(0), high > -low ? high : -low};
}
}  // namespace

std::optional<LessonPrecision> MeasurePrecision(const PlotState& state)
{
    const LessonTable table = LessonTableOf(state);
    if (table.X.empty())
        return std::nullopt;
    const std::vector<double> all = SamplesOnColumns(state);
    const PreparedLagrange prepared(state);
    std::vector<double> x;
    std::vector<double> program;
    constexpr std::size_t kLanes = PreparedLagrange::Lanes;
    for (std::size_t first = 0; first < all.size(); first += kLanes) {
        double abscissae[kLanes];
        double fast[kLanes];
        const std::size_t lanes = std::min(kLanes, all.size() - first);
        for (std::size_t k = 0; k < kLanes; ++k)
            abscissae[k] = all[first + std::min(k, lanes - 1)];
        prepared.FiniteValues(abscissae, fast);
        for (std::size_t k = 0; k < lanes; ++k) {
            double value = 0;
            if (DrawnValue(state, abscissae[k], fast[k], value)) {
                x.push_back(abscissae[k]);
                program.push_back(value);
            }
        }
    }
    if (x.empty())
        return std::nullopt;

    const Interpolant<Float128> first(table.X, table.Y);
    // The samples whose screened difference may be the largest.
    std::vector<std::size_t> kept;
    const ExtendedInterpolant fast(first);
    if (fast.Usable()) {
        std::vector<double> low(x.size());
        std::vector<double> high(x.size());
        double lowest = 0;
        bool usable = true;
        for (std::size_t k = 0; k < x.size() && usable; ++k) {
            usable = ScreenedDifference(fast, x[k], program[k], low[k], high[k]);
            lowest = std::max(lowest, low[k]);
        }
        if (usable)
            for (std::size_t k = 0; k < x.size(); ++k)
                if (high[k] >= lowest)
                    kept.push_back(k);
    }
    if (kept.empty())
        for (std::size_t k = 0; k < x.size(); ++k)
            kept.push_back(k);

    std::unique_ptr<Interpolant<Float256>> second;
    std::unique_ptr<Interpolant<Float512>> third;
    std::unique_ptr<LessonPolynomial> exact;
    const Rational zoom = state.Zoom < 0 ? Rational(-static_cast<long long>(state.Zoom)) : Rational(state.Zoom);
    const SettledMaximum maximum = SettledMaximumOf(
        kept.size(), {Rational(1), zoom},
        [&](std::size_t k) { return DifferenceIn(first, x[kept[k]], program[kept[k]]); },
        [&](std::size_t k) {
            if (!second)
                second = std::make_unique<Interpolant<Float256>>(table.X, table.Y);
            return DifferenceIn(*second, x[kept[k]], program[kept[k]]);
        },
        [&](std::size_t k) {
            if (!third)
                third = std::make_unique<Interpolant<Float512>>(table.X, table.Y);
            return DifferenceIn(*third, x[kept[k]], program[kept[k]]);
        },
        [&](std::size_t k) {
            // A difference of exactly 0 (a line through its points, a
            // single point) has no other proof.
            if (!exact)
                exact = std::make_unique<LessonPolynomial>(PointTable{table.X, table.Y});
            const Rational d = abs(ExactOf(program[kept[k]]) - exact->Evaluate(x[kept[k]]).Value());
            return Interval<Rational>{d, d};
        });
    const Rational middle = (maximum.low + maximum.high) / 2;
    return LessonPrecision{{NearestDouble(middle), maximum.texts[0]}, {NearestDouble(middle * zoom), maximum.texts[1]}};
}
