#include "LessonCurves.h"

#include <cmath>
#include <stdexcept>

#include "IntervalMaximum.h"
#include "LessonCurvesState.h"

void CheckLessonTable(const std::vector<double>& x, const std::vector<double>& y)
{
    if (x.size() != y.size())
        throw std::invalid_argument("lesson table: abscissae and data differ in number");
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            throw std::invalid_argument("lesson table: a datum is not finite");
        for (std::size_t j = 0; j < i; ++j)
            if (x[i] == x[j])
                throw std::invalid_argument("lesson table: two equal abscissae");
    }
}

namespace {
const std::vector<double>& Checked(const LessonTable& table)
{
    CheckLessonTable(table.X, table.Y);
    return table.X;
}

SettledMaximum MaximumOver(const LessonCurves::State& state, LessonCurve curve)
{
    const auto index = static_cast<int>(curve);
    return SettledMaximumOf(
        state.columns.size(), {Rational(1)}, [&](std::size_t k) { return state.curves[index][k]; },
        [&](std::size_t k) { return state.CurvesAt<Float256>(state.columns[k])[index]; },
        [&](std::size_t k) { return state.CurvesAt<Float512>(state.columns[k])[index]; });
}

LessonNumber NumberOf(const SettledMaximum& maximum)
{
    return {NearestDouble((maximum.low + maximum.high) / 2), maximum.texts.front()};
}

// log10 of the Lebesgue constant: Boost's log in 512 bits (of the ends
// rounded to 512 bits), taken within 2^-480 (1 + |log10|) of it.
LessonNumber LostDigitsOf(const SettledMaximum& lebesgue)
{
    if (lebesgue.low == 1 && lebesgue.high == 1)
        return {0.0, ExactToStr(Rational(0))};
    const Float512 ten = log(Float512(10));
    const Float512 low = log(Float512(lebesgue.low)) / ten;
    const Float512 high = log(Float512(lebesgue.high)) / ten;
    const Float512 slack = Float512(0x1p-480) * (1 + abs(high));
    const Interval<Float512> digits{low - slack, high + slack};
    std::string text = SettledText(digits);
    if (text.empty())
        text = ExactToStr(ExactRational(Float512((digits.low + digits.high) / 2)));
    return {NearestDouble(ExactRational(Float512((low + high) / 2))), text};
}
}  // namespace

LessonCurves::State::State(const LessonTable& table, std::vector<double> columnAbscissae)
    : preset(table.Preset), columns(std::move(columnAbscissae)), first(Checked(table), table.Y)
{
    for (auto& curve : curves)
        curve.resize(columns.size());
    if (first.Count() == 0)
        return;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const std::array<Interval<Float128>, 4> values = CurvesAt<Float128>(columns[k]);
        for (int c = 0; c < 4; ++c)
            curves[c][k] = values[c];
    }
    if (columns.empty())
        return;
    const SettledMaximum lebesgue = MaximumOver(*this, LessonCurve::Lebesgue);
    maxima[static_cast<int>(LessonCurve::Lebesgue)] = NumberOf(lebesgue);
    lostDigits = LostDigitsOf(lebesgue);
    if (preset)
        for (LessonCurve curve : {LessonCurve::Error, LessonCurve::Bound, LessonCurve::Floor})
            maxima[static_cast<int>(curve)] = NumberOf(MaximumOver(*this, curve));
}

LessonCurves::LessonCurves(const LessonTable& table, std::vector<double> columns)
    : state_(std::make_unique<State>(table, std::move(columns)))
{
}

LessonCurves::~LessonCurves() = default;
LessonCurves::LessonCurves(LessonCurves&&) noexcept = default;
LessonCurves& LessonCurves::operator=(LessonCurves&&) noexcept = default;

bool LessonCurves::Preset() const { return state_->preset; }
int LessonCurves::PointCount() const { return state_->first.Count(); }
const std::vector<double>& LessonCurves::Columns() const { return state_->columns; }

std::optional<LessonNumber> LessonCurves::Maximum(LessonCurve curve) const
{
    return state_->maxima[static_cast<int>(curve)];
}

std::optional<LessonNumber> LessonCurves::LostDigits() const { return state_->lostDigits; }

namespace {
// The double both ends round to, if they do.
template <class F>
std::optional<double> SettledDouble(const Interval<F>& v)
{
    const double low = NearestDouble(ExactRational(v.low));
    if (low == NearestDouble(ExactRational(v.high)))
        return low;
    return std::nullopt;
}
}  // namespace

double LessonCurves::Value(LessonCurve curve, std::size_t k) const
{
    const auto index = static_cast<int>(curve);
    if (const std::optional<double> d = SettledDouble(state_->curves[index].at(k)))
        return *d;
    const double x = state_->columns[k];
    if (const std::optional<double> d = SettledDouble(state_->CurvesAt<Float256>(x)[index]))
        return *d;
    const Interval<Float512> v = state_->CurvesAt<Float512>(x)[index];
    return SettledDouble(v).value_or(NearestDouble(ExactRational(Float512((v.low + v.high) / 2))));
}
