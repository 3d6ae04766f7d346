#include "LessonPrecision.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "AbscissaSkip.h"
#include "Curves.h"
#include "IntervalMaximum.h"
#include "ExtendedInterpolant.h"
#include "Interpolant.h"
#include "LagrangeEnclosure.h"
#include "LessonPolynomial.h"
#include "Mapping.h"
#include "PreparedLagrange.h"
#include "SurfaceRun.h"
#include "SweepRange.h"

namespace {
// The sweep's samples on the surface's columns, as Sweep.cpp gathers them.
std::vector<double> SamplesOnColumns(const PlotState& state)
{
    std::vector<double> samples;
    const SurfaceRun run = SurfaceRunOf(state);
    double x = run.first;
    const double end = run.end;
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
    return DistanceBetween(Interval<F>{F(program), F(program)}, exact.Evaluate(x).p);
}

// The row of a value as the sweep places it, or nothing where that raises.
std::optional<std::int64_t> RowOf(const PlotState& state, double y)
{
    try {
        return RoundPixel(WorldToScreenY(state, y));
    } catch (const EOverflow&) {
        return std::nullopt;
    } catch (const EInvalidOp&) {
        return std::nullopt;
    }
}

// The samples that may hold the largest difference, with the program's
// values there (x, program) and which of them survive the screen (kept).
//
// The sweep's enclosure of a sample (LagrangeEnclosure) is the sum of
// proven bounds on |LagrangeValue - p| and on its own value's distance from
// p (docs/lagrange-bound.md): its radius bounds the difference too. So the
// samples are taken in falling order of that radius, each evaluated as the
// sweep's exact pass does and screened in Extended, until the radius left
// is below the best proven lower end: no sample after it can hold the
// largest difference. A sample whose enclosure settles that it is off the
// plot is left out; one it does not settle, or without a finite radius, is
// taken first.
void Gather(const PlotState& state, const std::vector<double>& all, const ExtendedInterpolant& fast,
            std::vector<double>& x, std::vector<double>& program, std::vector<std::size_t>& kept)
{
    struct Candidate {
        double bound;
        double x;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(all.size());
    constexpr double kUnknown = std::numeric_limits<double>::infinity();
    const LagrangeEnclosure enclosure(state, all.front(), all.back());
    constexpr std::size_t kEnclosed = LagrangeEnclosure::Lanes;
    for (std::size_t first = 0; first < all.size(); first += kEnclosed) {
        const std::size_t lanes = std::min(kEnclosed, all.size() - first);
        double abscissae[kEnclosed];
        double value[kEnclosed];
        double radius[kEnclosed];
        for (std::size_t k = 0; k < kEnclosed; ++k)
            abscissae[k] = all[first + std::min(k, lanes - 1)];
        if (enclosure.Usable())
            enclosure.Enclose(abscissae, value, radius);
        for (std::size_t k = 0; k < lanes; ++k) {
            if (!enclosure.Usable() || !std::isfinite(radius[k])) {
                candidates.push_back({kUnknown, abscissae[k]});
                continue;
            }
            const double inf = std::numeric_limits<double>::infinity();
            const std::optional<std::int64_t> bottom = RowOf(state, std::nextafter(value[k] - radius[k], -inf));
            const std::optional<std::int64_t> top = RowOf(state, std::nextafter(value[k] + radius[k], inf));
            const auto on = [&](std::int64_t row) { return row >= 0 && row < state.BoxHeight; };
            if (bottom && top && on(*bottom) && on(*top))
                candidates.push_back({radius[k], abscissae[k]});
            else if (bottom && top && ((*bottom < 0 && *top < 0) || (*bottom >= state.BoxHeight && *top >= state.BoxHeight)))
                continue;  // off the plot
            else
                candidates.push_back({kUnknown, abscissae[k]});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.bound > b.bound; });

    const PreparedLagrange prepared(state);
    constexpr std::size_t kLanes = PreparedLagrange::Lanes;
    std::vector<double> high;
    double lowest = 0;
    for (std::size_t first = 0; first < candidates.size(); first += kLanes) {
        if (fast.Usable() && candidates[first].bound < lowest)
            break;
        const std::size_t lanes = std::min(kLanes, candidates.size() - first);
        double abscissae[kLanes];
        double values[kLanes];
        for (std::size_t k = 0; k < kLanes; ++k)
            abscissae[k] = candidates[first + std::min(k, lanes - 1)].x;
        prepared.FiniteValues(abscissae, values);
        for (std::size_t k = 0; k < lanes; ++k) {
            double value = 0;
            if (!DrawnValue(state, abscissae[k], values[k], value))
                continue;
            double low = 0;
            double up = kUnknown;
            if (fast.Usable() && !ScreenedDifference(fast, abscissae[k], value, low, up)) {
                low = 0;
                up = kUnknown;
            }
            lowest = std::max(lowest, low);
            x.push_back(abscissae[k]);
            program.push_back(value);
            high.push_back(up);
        }
    }
    for (std::size_t k = 0; k < x.size(); ++k)
        if (high[k] >= lowest)
            kept.push_back(k);
}
}  // namespace

std::optional<LessonPrecision> MeasurePrecision(const PlotState& state)
{
    const LessonTable table = LessonTableOf(state);
    if (table.X.empty())
        return std::nullopt;
    const std::vector<double> all = SamplesOnColumns(state);
    if (all.empty())
        return std::nullopt;
    const Interpolant<Float128> first(table.X, table.Y);
    const ExtendedInterpolant fast(first);
    std::vector<double> x;
    std::vector<double> program;
    std::vector<std::size_t> kept;
    Gather(state, all, fast, x, program, kept);
    if (kept.empty())
        return std::nullopt;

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
