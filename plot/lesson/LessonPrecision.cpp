#include "LessonPrecision.h"

#include <cmath>

#include "AbscissaSkip.h"
#include "Curves.h"
#include "IntervalMaximum.h"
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

// The interpolant in Extended, to sort out the samples that may hold the
// largest difference: as Interpolant.h's analysis with u = 2^-64 and the
// weights rounded to Extended once more, |p~ - p| <= (4n+20) 2^-64 S~.
class ExtendedScreen {
public:
    explicit ExtendedScreen(const Interpolant<Float128>& exact) : x_(exact.X()), y_(exact.Y())
    {
        for (const Float128& w : exact.Weights()) {
            const double head = static_cast<double>(w);
            const double tail = static_cast<double>(Float128(w - Float128(head)));
            if (!std::isnormal(head) || !std::isfinite(head))
                usable_ = false;
            w_.push_back(Extended(head) + tail);
        }
        units_ = (4.0 * static_cast<double>(x_.size()) + 20) * 0x1p-64;
    }

    bool Usable() const { return usable_; }

    // [low, high] around |program - p(x)|, in double.
    void Difference(double x, double program, double& low, double& high) const
    {
        Extended omega = 1;
        Extended sum = 0;
        Extended magnitudes = 0;
        for (std::size_t i = 0; i < x_.size(); ++i) {
            if (x == x_[i]) {
                low = high = std::fabs(program - y_[i]);
                // The difference of two doubles rounded once: widen it by its rounding.
                low *= 1 - 0x1p-52;
                high *= 1 + 0x1p-52;
                return;
            }
            const Extended d = Extended(x) - x_[i];
            omega = omega * d;
            const Extended term = Extended(y_[i]) * (w_[i] / d);
            sum = sum + term;
            magnitudes = magnitudes + (term < 0 ? -term : term);
        }
        const Extended size = omega < 0 ? -omega : omega;
        const Extended difference = Extended(program) - omega * sum;
        double radius = 0;
        double d = 0;
        try {
            radius = StoreDouble(size * magnitudes) * units_ * (1 + 0x1p-40);
            d = StoreDouble(difference < 0 ? -difference : difference);
        } catch (const EOverflow&) {
            usable_ = false;  // beyond a double: every sample goes to the exact pass
            return;
        }
        low = (d - radius) * (1 - 0x1p-50);
        high = (d + radius) * (1 + 0x1p-50);
        if (!(low > 0))
            low = 0;
        if (!std::isfinite(high))
            usable_ = false;
    }

private:
    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<Extended> w_;
    double units_ = 0;
    mutable bool usable_ = true;
};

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
    const ExtendedScreen screen(first);
    if (screen.Usable()) {
        std::vector<double> low(x.size());
        std::vector<double> high(x.size());
        double lowest = 0;
        for (std::size_t k = 0; k < x.size(); ++k) {
            screen.Difference(x[k], program[k], low[k], high[k]);
            lowest = std::max(lowest, low[k]);
        }
        if (screen.Usable())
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
