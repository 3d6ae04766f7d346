#include "AbscissaSkip.h"

#include <cmath>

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

struct Binade {
    int exponent;  // |x| lies in [2^(exponent-1), 2^exponent)
    double last;   // the largest abscissa whose step stays inside
};

bool UniformBinadeOf(double x, Binade& binade)
{
    const double magnitude = std::fabs(x);
    if (!(magnitude >= kLeastUniform && magnitude < kMostUniform))
        return false;
    std::frexp(x, &binade.exponent);
    const double low = std::ldexp(1.0, binade.exponent - 1);
    const double high = std::ldexp(1.0, binade.exponent);
    binade.last = x > 0 ? high - kEdgeMargin : -(low + kEdgeMargin);
    return x <= binade.last;
}
}  // namespace

double AdvanceAbscissa(double x, Extended step, std::int32_t bound,
                       const std::function<bool(double)>& reached)
{
    const auto stop = [&](double v) { return !BeforeBound(v, bound) || reached(v); };
    for (;;) {
        if (stop(x))
            return x;
        Binade binade;
        if (!UniformBinadeOf(x, binade)) {
            x = NextAbscissa(x, step);
            continue;
        }
        const double x1 = NextAbscissa(x, step);
        const double x2 = NextAbscissa(x1, step);
        if (!(x2 <= binade.last)) {
            x = x1;  // too near the binade's end for a run
            continue;
        }
        const double x3 = NextAbscissa(x2, step);

        // Abscissae in units of the binade's spacing: exact integers below 2^53.
        const int shift = 53 - binade.exponent;
        const auto units = [shift](double v) { return static_cast<std::int64_t>(std::ldexp(v, shift)); };
        const auto value = [shift](std::int64_t q) { return std::ldexp(static_cast<double>(q), -shift); };
        const std::int64_t q1 = units(x1);
        const std::int64_t q2 = units(x2);
        const std::int64_t twoSteps = units(x3) - q1;
        if (twoSteps <= 0) {
            x = x1;
            continue;
        }
        // The k-th abscissa after x (k >= 1), exact as long as the ones before
        // it lie up to binade.last: from x1 on, the parity of the last
        // mantissa bit repeats every two steps, and so do the steps.
        const auto at = [&](std::int64_t k) {
            return value(((k - 1) & 1 ? q2 : q1) + ((k - 1) >> 1) * twoSteps);
        };
        // Bisect for the last abscissa inside; the binade spans fewer than
        // 2^53 units, so `outside` is past it.
        std::int64_t inside = 2;
        std::int64_t outside = 2 * ((std::int64_t{1} << 53) / twoSteps + 2);
        while (outside - inside > 1) {
            const std::int64_t middle = inside + (outside - inside) / 2;
            (at(middle) <= binade.last ? inside : outside) = middle;
        }
        // The step from the last one inside is still exact.
        const std::int64_t end = inside + 1;
        if (stop(at(end))) {
            std::int64_t before = 0;  // x itself, known not to stop
            std::int64_t after = end;
            while (after - before > 1) {
                const std::int64_t middle = before + (after - before) / 2;
                (stop(at(middle)) ? after : before) = middle;
            }
            return at(after);
        }
        x = at(end);
    }
}
