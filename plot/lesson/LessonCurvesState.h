#pragma once
// What LessonCurves keeps: the interpolant in the first precision and, made
// when first asked for, in the higher ones, and every curve's enclosure at
// every column in the first precision.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Interpolant.h"
#include "Sine.h"
#include "LessonCurves.h"

struct LessonCurves::State {
    bool preset = false;
    std::vector<double> columns;
    Interpolant<Float128> first;
    mutable std::unique_ptr<Interpolant<Float256>> second;
    mutable std::unique_ptr<Interpolant<Float512>> third;
    std::array<std::vector<Interval<Float128>>, 4> curves;  // by LessonCurve, by column
    std::array<std::optional<LessonNumber>, 4> maxima;
    std::optional<LessonNumber> lostDigits;

    State(const LessonTable& table, std::vector<double> columnAbscissae);

    template <class F>
    const Interpolant<F>& In() const;

    // The curves' enclosures at an abscissa in precision F.
    template <class F>
    std::array<Interval<F>, 4> CurvesAt(double x) const;
};

template <>
inline const Interpolant<Float128>& LessonCurves::State::In<Float128>() const
{
    return first;
}

template <>
inline const Interpolant<Float256>& LessonCurves::State::In<Float256>() const
{
    if (!second)
        second = std::make_unique<Interpolant<Float256>>(first.X(), first.Y());
    return *second;
}

template <>
inline const Interpolant<Float512>& LessonCurves::State::In<Float512>() const
{
    if (!third)
        third = std::make_unique<Interpolant<Float512>>(first.X(), first.Y());
    return *third;
}

template <class F>
std::array<Interval<F>, 4> LessonCurves::State::CurvesAt(double x) const
{
    const typename Interpolant<F>::Values v = In<F>().Evaluate(x);
    std::array<Interval<F>, 4> result;
    result[static_cast<int>(LessonCurve::Lebesgue)] = v.lebesgue;
    result[static_cast<int>(LessonCurve::Bound)] = v.bound;
    const F u53 = F(0x1p-53);
    result[static_cast<int>(LessonCurve::Floor)] = {v.lebesgue.low * u53, v.lebesgue.high * u53};
    if (preset) {
        const Interval<F> sine = SineEnclosure<F>(x);
        // The differences' roundings: two units of each end's size.
        const F u2 = F(2 * UnitRoundoff<F>());
        F low = sine.low - v.p.high;
        F high = sine.high - v.p.low;
        low -= abs(low) * u2;
        high += abs(high) * u2;
        Interval<F> error;
        if (low >= 0)
            error = {low, high};
        else if (high <= 0)
            error = {-high, -low};
        else
            error = {F(0), high > -low ? high : -low};
        result[static_cast<int>(LessonCurve::Error)] = error;
    }
    return result;
}
