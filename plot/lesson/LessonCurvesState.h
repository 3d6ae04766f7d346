#pragma once
// What LessonCurves keeps: the interpolant in the first precision and, made
// when first asked for, in the higher ones, and every curve's enclosure at
// every column in the first precision.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "ExtendedInterpolant.h"
#include "Interpolant.h"
#include "Sine.h"
#include "LessonCurves.h"

struct LessonCurves::State {
    bool preset = false;
    std::vector<double> columns;
    Interpolant<Float128> first;
    ExtendedInterpolant fast;
    mutable std::unique_ptr<Interpolant<Float256>> second;
    mutable std::unique_ptr<Interpolant<Float512>> third;
    // By LessonCurve, by column: the enclosures of the Extended evaluation
    // (Interpolant<Float128>'s where it is not usable), held exactly.
    std::array<std::vector<Interval<Float128>>, 4> curves;
    std::array<std::optional<LessonNumber>, 4> maxima;
    std::optional<LessonNumber> lostDigits;

    State(const LessonTable& table, std::vector<double> columnAbscissae);

    template <class F>
    const Interpolant<F>& In() const;

    // The curves' enclosures at an abscissa in precision F.
    template <class F>
    std::array<Interval<F>, 4> CurvesAt(double x) const;
    // The same from the Extended evaluation, or in Float128 where that is
    // not usable.
    std::array<Interval<Float128>, 4> FastCurvesAt(double x) const;
    // CurvesAt<Float128> at column k, made once: the maxima and the rows
    // both ask for it.
    const std::array<Interval<Float128>, 4>& SecondAt(std::size_t k) const;
    mutable std::vector<std::unique_ptr<std::array<Interval<Float128>, 4>>> seconds;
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
    if (preset)
        result[static_cast<int>(LessonCurve::Error)] = DistanceBetween(SineEnclosure<F>(x), v.p);
    return result;
}
