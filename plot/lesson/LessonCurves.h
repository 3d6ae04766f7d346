#pragma once
// The error and the Lebesgue function of the interpolating polynomial across
// the main plot's visible columns, and their maxima (docs/lesson-plots.md).
//
// p is the exact interpolant of the table's doubles. With the sine's data:
//   e(x) = |sin x - p(x)|        the error, sin the true sine,
//   b(x) = |omega(x)| / n!       the bound, omega(x) = prod (x - x_i),
//   f(x) = 2^-53 * Lebesgue(x)   the floor the rounding of the samples sets,
// and in both modes Lebesgue(x) = sum |l_i(x)|. Each is held at every column
// as an enclosure tight enough to settle its pixel and its 17 digits.
#include <memory>
#include <optional>
#include <vector>

#include "LessonTable.h"

enum class LessonCurve { Error, Bound, Floor, Lebesgue };

class LessonCurves {
public:
    // Raises std::invalid_argument when X and Y differ in size, a datum is
    // not finite or two abscissae are equal. Any number of points (none
    // too: then nothing is drawn and no maximum exists).
    LessonCurves(const LessonTable& table, std::vector<double> columns);
    ~LessonCurves();
    LessonCurves(LessonCurves&&) noexcept;
    LessonCurves& operator=(LessonCurves&&) noexcept;

    bool Preset() const;
    int PointCount() const;
    const std::vector<double>& Columns() const;

    // The largest value of the curve over the columns; absent with no
    // points or no columns, and for the three error curves outside preset
    // mode.
    std::optional<LessonNumber> Maximum(LessonCurve curve) const;

    // log10 of the largest Lebesgue value over the columns (the digits the
    // rounding of the data may cost): "cifre perse". Absent as Maximum is.
    std::optional<LessonNumber> LostDigits() const;

    // The curve's value at column k as the double nearest it (0 where it is
    // exactly 0; +inf beyond a double's range).
    double Value(LessonCurve curve, std::size_t k) const;

    struct State;
    const State& Internal() const { return *state_; }

private:
    std::unique_ptr<State> state_;
};
