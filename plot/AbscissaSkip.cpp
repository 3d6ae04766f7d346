#include "AbscissaSkip.h"

#include <cmath>
#include <cstdint>

#include "BitCast.h"
#include "Magnitude.h"
#include "SweepRange.h"

namespace {
// Farther than one step from a binade's upper end (or, for negative x, from
// its end nearer zero) the sum x + step stays in x's binade.
constexpr double kEdgeMargin = 1.0 / 32;
// Below 1 the binades get narrower than a few steps, and up to 2^40 the
// margin above is exact and a step moves x; the sweep's abscissae lie within
// 2^31 of zero. Outside that range the abscissae are stepped one by one.
constexpr double kLeastUniform = 1.0;
constexpr double kMostUniform = 1099511627776.0;  // 2^40

// 2^exponent for a normal double's exponent (-1022..1023), built from its
// bits: std::ldexp is a slow call in some C runtimes (mingw-w64's), and these
// run for every skip.
constexpr double PowerOfTwo(int exponent)
{
    return BitCast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52);
}

struct Binade {
    int exponent;  // |x| lies in [2^(exponent-1), 2^exponent)
    double last;   // the largest abscissa whose step stays inside
};

bool UniformBinadeOf(double x, Binade& binade)
{
    const double magnitude = MagnitudeOf(x);
    if (!(magnitude >= kLeastUniform && magnitude < kMostUniform))
        return false;
    std::frexp(x, &binade.exponent);
    const double low = PowerOfTwo(binade.exponent - 1);
    const double high = PowerOfTwo(binade.exponent);
    binade.last = x > 0 ? high - kEdgeMargin : -(low + kEdgeMargin);
    return x <= binade.last;
}

// A run of abscissae after x that can be formed without stepping: the k-th
// after x, for 1 <= k <= last, is At(k), exactly.
struct Run {
    std::int64_t q1;        // the first after x, in units of the binade's spacing
    std::int64_t q2;        // the second
    std::int64_t twoSteps;  // the distance two steps cover, from the first on
    double unit;            // the spacing, 2^-shift
    std::int64_t last;

    // The k-th abscissa after x (k >= 1): from x1 on, the parity of the last
    // mantissa bit repeats every two steps, and so do the steps.
    double At(std::int64_t k) const
    {
        return static_cast<double>(((k - 1) & 1 ? q2 : q1) + ((k - 1) >> 1) * twoSteps) * unit;
    }
};

// The run after x, where x lies far enough inside a uniform binade for one;
// false where x is to be stepped from one abscissa at a time.
bool RunAfter(double x, Extended step, Run& run)
{
    Binade binade;
    if (!UniformBinadeOf(x, binade))
        return false;
    const double x1 = NextAbscissa(x, step);
    const double x2 = NextAbscissa(x1, step);
    if (!(x2 <= binade.last))
        return false;  // too near the binade's end for a run
    const double x3 = NextAbscissa(x2, step);

    // Abscissae in units of the binade's spacing: exact integers below 2^53.
    const int shift = 53 - binade.exponent;
    // v * 2^shift is exact: shift is 13..53 and v below 2^40.
    const double scale = PowerOfTwo(shift);
    const auto units = [scale](double v) { return static_cast<std::int64_t>(v * scale); };
    run.q1 = units(x1);
    run.q2 = units(x2);
    run.twoSteps = units(x3) - run.q1;
    run.unit = PowerOfTwo(-shift);
    if (run.twoSteps <= 0)
        return false;
    // Bisect for the last abscissa inside, exact as long as the ones before
    // it lie up to binade.last; the binade spans fewer than 2^53 units, so
    // `outside` is past it.
    std::int64_t inside = 2;
    std::int64_t outside = 2 * ((std::int64_t{1} << 53) / run.twoSteps + 2);
    while (outside - inside > 1) {
        const std::int64_t middle = inside + (outside - inside) / 2;
        (run.At(middle) <= binade.last ? inside : outside) = middle;
    }
    // The step from the last one inside is still exact.
    run.last = inside + 1;
    return true;
}
}  // namespace

double AdvanceAbscissa(double x, Extended step, std::int32_t bound,
                       const std::function<bool(double)>& reached)
{
    const auto stop = [&](double v) { return !BeforeBound(v, bound) || reached(v); };
    for (;;) {
        if (stop(x))
            return x;
        Run run;
        if (!RunAfter(x, step, run)) {
            x = NextAbscissa(x, step);
            continue;
        }
        if (stop(run.At(run.last))) {
            std::int64_t before = 0;  // x itself, known not to stop
            std::int64_t after = run.last;
            while (after - before > 1) {
                const std::int64_t middle = before + (after - before) / 2;
                (stop(run.At(middle)) ? after : before) = middle;
            }
            return run.At(after);
        }
        x = run.At(run.last);
    }
}

double AppendAbscissae(double x, Extended step, double end, std::size_t count, std::vector<double>& out)
{
    while (count > 0 && x < end) {
        out.push_back(x);
        --count;
        Run run;
        if (!RunAfter(x, step, run)) {
            x = NextAbscissa(x, step);
            continue;
        }
        std::int64_t k = 1;
        for (; k < run.last && count > 0; ++k, --count) {
            const double next = run.At(k);
            if (!(next < end))
                return next;
            out.push_back(next);
        }
        x = run.At(k);
    }
    return x;
}
