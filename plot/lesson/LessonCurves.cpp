/*
 * Encloses four curves at every column when a table is loaded, settles their maxima to text in the
 * same constructor, and then answers queries from the stored results. Evaluation begins with the
 * Extended interpolant, and higher precisions are asked where an enclosure is too wide to give one
 * answer. The Float256 and Float512 interpolants and SecondAt's cells are filled on first use
 * through mutable members, so even const calls may write to the state and threads sharing one
 * object need a lock.
 */
#include "LessonCurves.h"

#include <cmath>
#include <stdexcept>

#include "IntervalMaximum.h"
#include "LessonCurvesState.h"

void CheckLessonTable(const std::vector<double>& x, const std::vector<double>& y)
{
    if (x.size() != y.size())
        throw std::invalid_argument("lesson table: abscissae and data differ in number");
    // Finiteness is tested before equality because a NaN compares unequal to everything and would
    // pass the pair test. Two equal abscissae would put a zero into the divisors of l_i; 0.0 and
    // -0.0 count as equal. An empty table passes.
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            throw std::invalid_argument("lesson table: a datum is not finite");
        for (std::size_t j = 0; j < i; ++j)
            if (x[i] == x[j])
                throw std::invalid_argument("lesson table: two equal abscissae");
    }
}

namespace {
// Runs the check inside State's initializer list, so a bad table throws before the first
// interpolant is built from it.
const std::vector<double>& Checked(const LessonTable& table)
{
    CheckLessonTable(table.X, table.Y);
    return table.X;
}

SettledMaximum MaximumOver(const LessonCurves::State& state, LessonCurve curve)
{
    // The columns must not be empty, since MaximumOf reads the first value. The steps here are the
    // stored enclosures, SecondAt's Float128 ones and then Float512; Float256 is not used.
    const auto index = static_cast<int>(curve);
    return SettledMaximumOf(
        state.columns.size(), {Rational(1)}, [&](std::size_t k) { return state.curves[index][k]; },
        [&](std::size_t k) { return state.SecondAt(k)[index]; },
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
    // Without this case the slack would put the ends on either side of 0, at -2^-480 and 2^-480,
    // and their texts could not agree.
    if (lebesgue.low == 1 && lebesgue.high == 1)
        return {0.0, ExactToStr(Rational(0))};
    const Float512 ten = log(Float512(10));
    const Float512 low = log(Float512(lebesgue.low)) / ten;
    const Float512 high = log(Float512(lebesgue.high)) / ten;
    // For a constant of 1000 the logarithm is 3 and the slack 2^-480 * 4 = 2^-478.
    const Float512 slack = Float512(0x1p-480) * (1 + abs(high));
    const Interval<Float512> digits{low - slack, high + slack};
    std::string text = SettledText(digits);
    if (text.empty())
        text = ExactToStr(ExactRational(Float512((digits.low + digits.high) / 2)));
    return {NearestDouble(ExactRational(Float512((low + high) / 2))), text};
}
}  // namespace

// The members are initialized in the order State declares them: fast is built from first and has
// to stay after it.
LessonCurves::State::State(const LessonTable& table, std::vector<double> columnAbscissae)
    : preset(table.Preset), columns(std::move(columnAbscissae)), first(Checked(table), table.Y), fast(first)
{
    for (auto& curve : curves)
        curve.resize(columns.size());
    if (first.Count() == 0)
        return;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const std::array<Interval<Float128>, 4> values = FastCurvesAt(columns[k]);
        for (int c = 0; c < 4; ++c)
            curves[c][k] = values[c];
    }
    if (columns.empty())
        return;
    // The whole enclosure is kept in a local because LostDigitsOf needs both ends, not the rounded
    // number.
    const SettledMaximum lebesgue = MaximumOver(*this, LessonCurve::Lebesgue);
    maxima[static_cast<int>(LessonCurve::Lebesgue)] = NumberOf(lebesgue);
    lostDigits = LostDigitsOf(lebesgue);
    if (preset)
        for (LessonCurve curve : {LessonCurve::Error, LessonCurve::Bound, LessonCurve::Floor})
            maxima[static_cast<int>(curve)] = NumberOf(MaximumOver(*this, curve));
}

std::array<Interval<Float128>, 4> LessonCurves::State::FastCurvesAt(double x) const
{
    const ExtendedInterpolant::Values v = fast.Evaluate(x);
    if (!v.usable)
        return CurvesAt<Float128>(x);
    std::array<Interval<Float128>, 4> result;
    // The radius is relative, value times units, and the factor 1 + 2^-40 covers the rounding of
    // the product in double. The value must not be negative, or the ends would change places.
    const auto widened = [](Extended value, double units) {
        const Float128 exact = ExactFloat<Float128>(value);
        const Float128 radius = exact * Float128(units * (1 + 0x1p-40));
        return Interval<Float128>{exact - radius, exact + radius};
    };
    // These are the exact values at a node, where one basis polynomial is 1, the others are 0 and
    // omega vanishes.
    Interval<Float128> lebesgue{Float128(1), Float128(1)};
    Interval<Float128> bound{Float128(0), Float128(0)};
    Interval<Float128> p{ExactFloat<Float128>(v.p), ExactFloat<Float128>(v.p)};
    if (v.node < 0) {
        lebesgue = widened(v.lebesgue, fast.LebesgueUnits());
        // The basis polynomials add up to 1, so the sum of their absolute values cannot be less:
        // raising the low end loses nothing.
        if (lebesgue.low < 1)
            lebesgue.low = 1;
        // With one point, or strictly between two, the function is exactly 1. For nodes 0 and 2
        // and x = 1 the signs differ and 1/2 + 1/2 = 1. LostDigitsOf relies on this exact 1 to
        // answer 0.
        if (first.Count() == 1 || (first.Count() == 2 && (x - first.X()[0] > 0) != (x - first.X()[1] > 0)))
            lebesgue = {Float128(1), Float128(1)};
        bound = widened(v.bound, fast.BoundUnits());
        const Float128 radius(v.pRadius);
        p = {p.low - radius, p.high + radius};
    }
    result[static_cast<int>(LessonCurve::Lebesgue)] = lebesgue;
    result[static_cast<int>(LessonCurve::Bound)] = bound;
    // Multiplying by a power of two changes just the exponent, so the floor's ends need no
    // widening.
    const Float128 u53 = Float128(0x1p-53);
    result[static_cast<int>(LessonCurve::Floor)] = {lebesgue.low * u53, lebesgue.high * u53};
    if (preset)
        result[static_cast<int>(LessonCurve::Error)] = DistanceBetween(SineEnclosure<Float128>(x), p);
    return result;
}

const std::array<Interval<Float128>, 4>& LessonCurves::State::SecondAt(std::size_t k) const
{
    // The vector is sized once and each cell is allocated apart, so a returned reference stays
    // good while later columns are filled.
    if (seconds.empty())
        seconds.resize(columns.size());
    if (!seconds[k])
        seconds[k] = std::make_unique<std::array<Interval<Float128>, 4>>(CurvesAt<Float128>(columns[k]));
    return *seconds[k];
}

LessonCurves::LessonCurves(const LessonTable& table, std::vector<double> columns)
    : state_(std::make_unique<State>(table, std::move(columns)))
{
}

// Defined here, where State is complete: unique_ptr cannot delete it from the header alone. A
// moved-from object holds no state and may just be destroyed or assigned to.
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
    // Rounding keeps order, so when both ends give the same double every value between them gives
    // it too.
    const double low = NearestDouble(ExactRational(v.low));
    if (low == NearestDouble(ExactRational(v.high)))
        return low;
    return std::nullopt;
}
}  // namespace

double LessonCurves::Value(LessonCurve curve, std::size_t k) const
{
    const auto index = static_cast<int>(curve);
    // The checked at() throws std::out_of_range for a bad k before the unchecked columns[k] below
    // is reached.
    if (const std::optional<double> d = SettledDouble(state_->curves[index].at(k)))
        return *d;
    const double x = state_->columns[k];
    if (const std::optional<double> d = SettledDouble(state_->CurvesAt<Float256>(x)[index]))
        return *d;
    const Interval<Float512> v = state_->CurvesAt<Float512>(x)[index];
    return SettledDouble(v).value_or(NearestDouble(ExactRational(Float512((v.low + v.high) / 2))));
}
