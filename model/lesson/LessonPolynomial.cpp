#include "LessonPolynomial.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "Curves.h"
#include "PolynomialText.h"

using boost::multiprecision::cpp_int;

namespace {

void CheckTable(const PointTable& table)
{
    if (table.X.size() != table.Y.size())
        throw std::invalid_argument("the table's abscissae and ordinates differ in number");
    if (table.X.size() > static_cast<std::size_t>(PointCapacity))
        throw std::invalid_argument("more points than the table holds");
    for (std::size_t i = 0; i < table.X.size(); ++i) {
        if (!std::isfinite(table.X[i]) || !std::isfinite(table.Y[i]))
            throw std::invalid_argument("a point of the table is not finite");
        for (std::size_t j = 0; j < i; ++j)
            if (table.X[j] == table.X[i])
                throw std::invalid_argument("two points of the table have the same abscissa");
    }
}

} // namespace

ExactNumber MakeExactNumber(Rational value)
{
    ExactNumber number;
    number.Rounded = NearestDouble(value);
    number.Text = ExactToStr(value);
    number.Value = std::move(value);
    return number;
}

PointTable CurrentTable(const PlotState& state)
{
    PointTable table;
    for (int k = 0; k < state.PointCount; ++k) {
        table.X.push_back(state.PointX[k]);
        table.Y.push_back(state.PresetMode ? PresetValue(state.PointX[k]) : state.PointY[k]);
    }
    return table;
}

LessonPolynomial::LessonPolynomial() = default;

LessonPolynomial::LessonPolynomial(PointTable table) : table_(std::move(table))
{
    CheckTable(table_);
    const int n = PointCount();
    std::vector<Rational> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        x[i] = ExactOf(table_.X[i]);
    std::vector<Rational> column(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        column[i] = ExactOf(table_.Y[i]);
    std::vector<Rational> newton;
    for (int k = 0; k < n; ++k) {
        if (k > 0)
            for (int i = 0; i + k < n; ++i)
                column[i] = (column[i + 1] - column[i]) / (x[i + k] - x[i]);
        newton.push_back(column[0]);
        for (int i = 0; i + k < n; ++i)
            differences_.push_back(MakeExactNumber(column[i]));
    }
    // From the Newton form by nested multiplication: q <- q * (x - x_k) + c_k.
    std::vector<Rational> power;
    for (int k = n - 1; k >= 0; --k) {
        power.insert(power.begin(), Rational(0));
        for (std::size_t j = 0; j + 1 < power.size(); ++j)
            power[j] -= x[k] * power[j + 1];
        power[0] += newton[k];
    }
    for (auto& c : power)
        power_.push_back(MakeExactNumber(std::move(c)));
}

const ExactNumber& LessonPolynomial::DividedDifference(int i, int k) const
{
    const int n = PointCount();
    if (k < 0 || k >= n || i < 0 || i >= n - k)
        throw std::out_of_range("no such divided difference");
    // Column k starts after the columns of orders 0..k-1, of n, n-1, ... entries.
    const int start = k * n - k * (k - 1) / 2;
    return differences_[static_cast<std::size_t>(start + i)];
}

const ExactNumber& LessonPolynomial::PowerCoefficient(int k) const
{
    if (k < 0 || k >= PointCount())
        throw std::out_of_range("no such coefficient");
    return power_[static_cast<std::size_t>(k)];
}

ExactNumber LessonPolynomial::Evaluate(double x) const
{
    if (!std::isfinite(x))
        throw std::invalid_argument("the abscissa is not finite");
    const Rational t = ExactOf(x);
    Rational sum = 0;
    for (int k = PointCount() - 1; k >= 0; --k)
        sum = sum * t + power_[static_cast<std::size_t>(k)].Value;
    return MakeExactNumber(std::move(sum));
}

ExactNumber LessonPolynomial::Basis(int i, double x) const
{
    if (i < 0 || i >= PointCount())
        throw std::out_of_range("no such point");
    if (!std::isfinite(x))
        throw std::invalid_argument("the abscissa is not finite");
    const Rational t = ExactOf(x);
    const Rational xi = ExactOf(table_.X[i]);
    Rational product = 1;
    for (int j = 0; j < PointCount(); ++j)
        if (j != i) {
            const Rational xj = ExactOf(table_.X[j]);
            product *= (t - xj) / (xi - xj);
        }
    return MakeExactNumber(std::move(product));
}

std::string LessonPolynomial::NewtonText() const
{
    std::vector<PolynomialTerm> terms;
    for (int k = 0; k < PointCount(); ++k) {
        PolynomialTerm term{&NewtonCoefficient(k), {}};
        for (int j = 0; j < k; ++j)
            term.Factors.push_back(NewtonFactorText(table_.X[j]));
        terms.push_back(std::move(term));
    }
    return "p(x) = " + JoinTerms(terms, "\u00b7");
}

std::string LessonPolynomial::PowerText() const
{
    return "p(x) = " + JoinTerms(PowerTerms(power_), "\u00b7");
}

std::string LessonPolynomial::CopyText() const
{
    return "p(x) = " + JoinTerms(PowerTerms(power_), "*");
}

std::string LessonPolynomial::CopyLatex() const
{
    return "p(x) = " + JoinLatexTerms(power_);
}
