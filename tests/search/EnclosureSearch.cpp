// Searches for point tables and abscissae where the value LagrangeValue
// returns lies farthest from the enclosure's fast value, measured in radii:
// the cases that show whether the tests would notice a radius smaller than
// the proven one. Seeded random starts of a few kinds of table, each climbed
// one coordinate at a time by moves of 2^k units in the last place, kept
// while the ratio does not drop; with one KIND and mode given, every other
// climb starts from the best case so far, kicked by a few moves (an iterated
// local search).
//
//   enclosure_search SEED SECONDS [points|preset] [KIND] [ZOOM]
//
// prints every new largest ratio with its case as hex-float literals, and
// stops at once, with the case, if the exact value is ever outside the
// radius. With a ZOOM the abscissa is one the sweep visits on the surface at
// that zoom, the range the surface's, and the search stops at a case where a
// halved radius would settle the sample's row wrongly (in points mode after
// scaling the ordinates by a power of two, which scales value, radius and
// exact value alike). KIND (default: all, in turn) is one of
//   0  two close points seen from afar (huge basis values, a small sum)
//   1  three close points seen from afar
//   2  2 to 8 points anywhere, the abscissa anywhere among them
//   3  9 to 51 points anywhere
//   4  4 to 8 close points seen from afar
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "Curves.h"
#include "Exceptions.h"
#include "LagrangeEnclosure.h"
#include "Mapping.h"
#include "PlainSweep.h"
#include "PlotState.h"
#include "RowFilter.h"
#include "SweepRange.h"

namespace {
struct Case {
    bool preset = false;
    int count = 0;
    double x[PointCapacity] = {};
    double y[PointCapacity] = {};
    double at = 0;  // the abscissa
    int sample = 0; // its index among the sweep's, with a zoom
};

// The samples the sweep evaluates at a zoom: those on the surface's columns.
struct SweepSamples {
    std::int32_t zoom = 0;  // 0: any abscissa, the range [at, at]
    std::vector<double> x;
};

SweepSamples SamplesAt(std::int32_t zoom)
{
    SweepSamples s;
    s.zoom = zoom;
    PlotState state;
    InitPlotState(state, 369, 345);
    state.Zoom = zoom;
    const SweepRange range = SweepRangeFor(zoom);
    for (double x = range.start; BeforeBound(x, range.bound); x = NextAbscissa(x))
        if (IsSurfaceColumn(state, ColumnAt(state, x)))
            s.x.push_back(x);
    return s;
}

SweepSamples sweep;

struct Outcome {
    double ratio = -1;  // |exact - value| / radius; -1 where nothing is proven
    double exact = 0;
    double value = 0;
    double radius = 0;
};

PlotState StateOf(const Case& c)
{
    PlotState state;
    InitPlotState(state, 369, 345);
    if (sweep.zoom != 0)
        state.Zoom = sweep.zoom;
    state.PresetMode = c.preset;
    state.PointCount = c.count;
    for (int k = 0; k < c.count; ++k) {
        state.PointX[k] = c.x[k];
        state.PointY[k] = c.y[k];
    }
    return state;
}

Outcome Evaluate(const Case& c)
{
    Outcome out;
    for (int i = 0; i < c.count; ++i) {
        if (!std::isfinite(c.x[i]) || !std::isfinite(c.y[i]))
            return out;
        for (int j = 0; j < i; ++j)
            if (c.x[i] == c.x[j])
                return out;
    }
    const PlotState state = StateOf(c);
    const LagrangeEnclosure enclosure = sweep.zoom == 0 ? LagrangeEnclosure(state, c.at, c.at)
                                                        : LagrangeEnclosure(state, sweep.x.front(), sweep.x.back());
    if (!enclosure.Usable())
        return out;
    double lanes[LagrangeEnclosure::Lanes];
    double value[LagrangeEnclosure::Lanes];
    double radius[LagrangeEnclosure::Lanes];
    std::fill(lanes, lanes + LagrangeEnclosure::Lanes, c.at);
    enclosure.Enclose(lanes, value, radius);
    try {
        out.exact = LagrangeValue(state, c.at);
    } catch (const Exception&) {
        return out;
    }
    out.value = value[0];
    out.radius = radius[0];
    if (!std::isfinite(radius[0]) || !(radius[0] > 0))
        return out;
    const long double off = std::fabs(static_cast<long double>(out.exact) - value[0]);
    out.ratio = static_cast<double>(off / radius[0]);
    return out;
}

void Print(const char* what, const Case& c, const Outcome& o)
{
    std::printf("%s ratio %.6f mode %s count %d zoom %d\n  at %a\n  x", what, o.ratio,
                c.preset ? "preset" : "points", c.count, sweep.zoom, c.at);
    for (int k = 0; k < c.count; ++k)
        std::printf(" %a", c.x[k]);
    if (!c.preset) {
        std::printf("\n  y");
        for (int k = 0; k < c.count; ++k)
            std::printf(" %a", c.y[k]);
    }
    std::printf("\n  exact %a value %a radius %a\n", o.exact, o.value, o.radius);
    std::fflush(stdout);
}

// A move of 2^k units in the last place, k mostly small.
double Nudge(double v, std::mt19937_64& random)
{
    std::uniform_int_distribution<int> power(0, 40);
    const int k = std::min(power(random), power(random));
    const double ulp = std::nextafter(std::fabs(v), std::numeric_limits<double>::infinity()) - std::fabs(v);
    const double step = std::ldexp(ulp, k) * (random() & 1 ? 1 : -1);
    const double moved = v + step;
    return v == 0 ? std::ldexp(step, -k) : moved;
}

Case Start(int kind, bool preset, std::mt19937_64& random)
{
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_real_distribution<double> power(0, 1);
    Case c;
    c.preset = preset;
    const auto farFrom = [&](double centre) {
        return centre + unit(random) * std::ldexp(1.0, static_cast<int>(power(random) * 8));
    };
    if (kind == 0 || kind == 1 || kind == 4) {
        std::uniform_int_distribution<int> counts(4, 8);
        c.count = kind == 4 ? counts(random) : kind + 2;
        const double centre = unit(random) * 4;
        const double gap = std::ldexp(1.0, -static_cast<int>(3 + power(random) * 30));
        const double ordinate = unit(random) * 4;
        for (int k = 0; k < c.count; ++k) {
            c.x[k] = centre + k * gap * (1 + 0.3 * unit(random));
            c.y[k] = ordinate + unit(random) * gap * 8;
        }
        c.at = farFrom(centre);
        if (sweep.zoom != 0) {
            std::uniform_int_distribution<int> samples(0, static_cast<int>(sweep.x.size()) - 1);
            c.sample = samples(random);
            c.at = sweep.x[c.sample];
            for (int k = 0; k < c.count; ++k)
                c.x[k] += c.at - std::ldexp(1.0, static_cast<int>(power(random) * 4)) - centre;
        }
    } else {
        std::uniform_int_distribution<int> counts(kind == 2 ? 2 : 9, kind == 2 ? 8 : PointCapacity);
        c.count = counts(random);
        const double width = std::ldexp(1.0, static_cast<int>(power(random) * 10) - 3);
        for (int k = 0; k < c.count; ++k) {
            c.x[k] = unit(random) * width;
            c.y[k] = unit(random) * 4;
        }
        c.at = unit(random) * width * 1.2;
    }
    return c;
}

Case Mutate(const Case& c, std::mt19937_64& random)
{
    Case m = c;
    const int coordinates = c.preset ? c.count + 1 : 2 * c.count + 1;
    std::uniform_int_distribution<int> which(0, coordinates - 1);
    const int k = which(random);
    if (k == 0 && sweep.zoom != 0) {
        std::uniform_int_distribution<int> power(0, 10);
        const int step = (1 << std::min(power(random), power(random))) * (random() & 1 ? 1 : -1);
        m.sample = std::clamp(m.sample + step, 0, static_cast<int>(sweep.x.size()) - 1);
        m.at = sweep.x[m.sample];
    } else if (k == 0)
        m.at = Nudge(m.at, random);
    else if (k <= c.count)
        m.x[k - 1] = Nudge(m.x[k - 1], random);
    else
        m.y[k - 1 - c.count] = Nudge(m.y[k - 1 - c.count], random);
    return m;
}
// With a zoom: the case, its ordinates scaled by a power of two in points
// mode, where the radius halved settles the sample in a row (of the surface)
// that the exact value does not have, and its row with the radius as proven,
// which must not be wrong.
bool Misdrawn(Case& c, Outcome& o)
{
    if (!c.preset && o.ratio > 0.5) {
        int exponent = 0;
        std::frexp(o.radius * sweep.zoom, &exponent);
        for (int k = 0; k < c.count; ++k)
            c.y[k] = std::ldexp(c.y[k], -exponent);
        o = Evaluate(c);
    }
    if (!(o.ratio > 0.5))
        return false;
    const PlotState state = StateOf(c);
    const RowFilter rows(state);
    std::int64_t exactRow = -1;
    try {
        exactRow = RoundPixel(WorldToScreenY(state, o.exact));
    } catch (const Exception&) {
        // off the plot: no pixel
    }
    const RowFilter::Decision proven = rows.Decide(o.value, o.radius);
    if (proven.verdict == RowFilter::Verdict::Row && proven.row != exactRow) {
        Print("VIOLATION: a wrong row with the proven radius", c, o);
        std::exit(1);
    }
    const RowFilter::Decision halved = rows.Decide(o.value, o.radius / 2);
    return halved.verdict == RowFilter::Verdict::Row && halved.row != exactRow;
}

// What the climb maximises: the ratio, and with a zoom also a radius and a
// value that make a pixel's row at that zoom (preset mode, whose ordinates
// cannot be scaled) and a value on the surface.
double Score(const Case& c, const Outcome& o)
{
    if (sweep.zoom == 0 || o.ratio < 0)
        return o.ratio;
    const double radius = std::fabs(o.radius * sweep.zoom);
    double value = std::fabs(o.value * sweep.zoom);
    double score = o.ratio;
    if (c.preset)
        score -= 0.3 * std::max(0.0, std::fabs(std::log2(radius / 0.75)) - 0.5);
    else
        value = value / radius;  // once the radius is scaled to about a pixel
    return score - 0.2 * std::max(0.0, std::log2(value / 150));
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SEED SECONDS [points|preset] [KIND]\n", argv[0]);
        return 2;
    }
    std::mt19937_64 random(std::strtoull(argv[1], nullptr, 10));
    const double seconds = std::strtod(argv[2], nullptr);
    const bool bothModes = argc < 4;
    const bool presetOnly = argc >= 4 && std::strcmp(argv[3], "preset") == 0;
    const int onlyKind = argc >= 5 ? std::atoi(argv[4]) : -1;
    if (argc >= 6)
        sweep = SamplesAt(std::atoi(argv[5]));
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double best = 0;
    Case bestCase;
    long long evaluations = 0;
    for (long long round = 0; elapsed() < seconds; ++round) {
        const int kind = onlyKind >= 0 ? onlyKind : static_cast<int>(round % 5);
        const bool preset = bothModes ? (round / 5) % 2 == 1 : presetOnly;
        Case current = Start(kind, preset, random);
        if (best > 0 && round % 2 == 1 && onlyKind >= 0 && !bothModes) {
            current = bestCase;
            for (int kick = 0; kick < 3; ++kick)
                current = Mutate(current, random);
        }
        Outcome now = Evaluate(current);
        double score = Score(current, now);
        if (now.ratio < 0)
            continue;
        // Climb until no better case turns up for a while.
        const int patience = 4000 + 200 * current.count;
        // (A climb creeping up by tiny steps, or into the slow subnormal
        // range, ends with the time.)
        for (long long idle = 0, step = 1; idle < patience && (step % 4096 != 0 || elapsed() < seconds);
             ++idle, ++step) {
            const Case next = Mutate(current, random);
            const Outcome o = Evaluate(next);
            ++evaluations;
            if (o.ratio > 1) {
                Print("VIOLATION", next, o);
                return 1;
            }
            if (sweep.zoom != 0) {
                Case shown = next;
                Outcome scaled = o;
                if (Misdrawn(shown, scaled)) {
                    Print("misdrawn with the radius halved", shown, scaled);
                    return 0;
                }
            }
            const double nextScore = Score(next, o);
            if (nextScore >= score) {
                if (nextScore > score)
                    idle = 0;
                current = next;
                now = o;
                score = nextScore;
            }
        }
        if (now.ratio > best) {
            best = now.ratio;
            bestCase = current;
            Print("best", current, now);
        }
    }
    std::printf("largest ratio %.6f after %lld evaluations in %.0f s\n", best, evaluations, elapsed());
    return 0;
}
