#pragma once
// The rows of the lesson's two plots (docs/lesson-plots.md), settled from an
// enclosure of the value: a row is given only where every value within the
// enclosure has it. std::nullopt where that is not proven; RowNone (as a
// row) where the whole enclosure is off the plot.
#include <cmath>
#include <optional>

#include "HighPrecision.h"
#include "LessonPlots.h"

constexpr int RowNone = -1;

// The logarithmic plot, H rows for 10^Bottom..10^Top: c = (Top - log10 v) *
// H / (Top - Bottom); row 0 for c < 1, floor(c) up to H - 2, row H - 1 for
// H - 1 <= c <= H, nothing below (c > H: v < 10^Bottom, or v = 0).
inline int LogRowOf(double c, int height)
{
    if (c > height)
        return RowNone;
    if (c >= height - 1)
        return height - 1;
    if (c < 1)
        return 0;
    return static_cast<int>(std::floor(c));
}

// An enclosure in precision F; log10 by Boost's log, taken within
// 2^(24-p) (1 + |log10 v|).
template <class F>
std::optional<int> LogRow(const Interval<F>& v, DecadeRange range, int height)
{
    const double span = range.Top - range.Bottom;
    if (v.low == 1 && v.high == 1)  // (Top - 0) * H / span rounded once: its floor and comparisons are exact
        return LogRowOf(static_cast<double>(range.Top) * height / span, height);
    if (v.high <= 0)
        return RowNone;
    const F ten = log(F(10));
    const double slack = std::ldexp(1.0, 24 - static_cast<int>(std::numeric_limits<F>::digits));
    const auto coordinate = [&](const F& value, int side) {
        const F digits = log(value) / ten;
        const F c = (F(range.Top) - digits) * F(height) / F(span);
        const F margin = F(slack) * (F(height) / F(span) * (1 + abs(digits)) + abs(c));
        return static_cast<double>(side < 0 ? c - margin : c + margin);
    };
    const int top = LogRowOf(coordinate(v.high, -1), height);
    const int bottom = v.low <= 0 ? RowNone : LogRowOf(coordinate(v.low, +1), height);
    // A row, or nothing, from both ends: the same for everything between,
    // since the row falls as the value grows. The doubles' own rounding can
    // only move an end onto an integer, never across one.
    if (top == bottom)
        return top;
    return std::nullopt;
}

// The same in double first, for speed: log10 of the nearest double, taken
// within 2^-47 (1 + |log10 v|) (the value's rounding and the library's).
// std::nullopt also where a value is no normal double.
template <class F>
std::optional<int> LogRowFast(const Interval<F>& v, DecadeRange range, int height)
{
    if ((v.low == 1 && v.high == 1) || v.high <= 0)
        return LogRow(v, range, height);
    const double span = range.Top - range.Bottom;
    const double scale = height / span;
    bool usable = true;
    const auto coordinate = [&](const F& value, int side) {
        const double d = static_cast<double>(value);
        if (!std::isnormal(d) || !std::isfinite(d)) {
            usable = false;
            return 0.0;
        }
        const double digits = std::log10(d);
        const double c = (range.Top - digits) * scale;
        const double margin = 0x1p-47 * (scale * (1 + std::fabs(digits)) + std::fabs(c)) + 0x1p-60;
        return side < 0 ? c - margin : c + margin;
    };
    const int top = LogRowOf(coordinate(v.high, -1), height);
    const int bottom = v.low <= 0 ? RowNone : LogRowOf(coordinate(v.low, +1), height);
    if (usable && top == bottom)
        return top;
    return std::nullopt;
}

// The linear plot of a basis polynomial, H rows for -2..2: row floor(c),
// c = (2 - l) * H / 4, drawn for 0 <= c < H. Settled on q = l * H / 4
// against the boundaries H/2 - k, which F holds exactly, so that a value
// near 0 is placed by its sign.
template <class F>
std::optional<int> BasisRow(const Interval<F>& l, int height)
{
    const F half = F(height) / 2;
    const F quarter = F(height) / 4;
    F low = l.low * quarter;
    F high = l.high * quarter;
    if constexpr (std::numeric_limits<F>::is_exact) {
    } else if (!l.Exact()) {
        const F u2 = F(2 * UnitRoundoff<F>());
        low -= (low < 0 ? -low : low) * u2;
        high += (high < 0 ? -high : high) * u2;
    }
    if (low > half || high <= half - height)
        return RowNone;
    const double middle = std::floor(static_cast<double>(half - (low + high) / 2));
    for (double k = middle - 1; k <= middle + 1; ++k) {
        if (k < 0 || k >= height)
            continue;
        if (low > half - F(k) - 1 && high <= half - F(k))
            return static_cast<int>(k);
    }
    return std::nullopt;
}
