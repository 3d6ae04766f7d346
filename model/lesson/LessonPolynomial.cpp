#include "LessonPolynomial.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "Curves.h"
#include "PolynomialText.h"

namespace {

const Dyadic One{1, 0};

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

// Whether `longer` begins with all of `shorter`, bit for bit.
bool Extends(const PointTable& longer, const PointTable& shorter)
{
    if (longer.X.size() < shorter.X.size())
        return false;
    for (std::size_t i = 0; i < shorter.X.size(); ++i)
        if (std::signbit(longer.X[i]) != std::signbit(shorter.X[i]) || longer.X[i] != shorter.X[i] ||
            std::signbit(longer.Y[i]) != std::signbit(shorter.Y[i]) || longer.Y[i] != shorter.Y[i])
            return false;
    return true;
}

// Whether both have the same abscissae, bit for bit.
bool SameAbscissae(const PointTable& a, const PointTable& b)
{
    if (a.X.size() != b.X.size())
        return false;
    for (std::size_t i = 0; i < a.X.size(); ++i)
        if (std::signbit(a.X[i]) != std::signbit(b.X[i]) || a.X[i] != b.X[i])
            return false;
    return true;
}

} // namespace

PointTable CurrentTable(const PlotState& state)
{
    PointTable table;
    for (int k = 0; k < state.PointCount; ++k) {
        table.X.push_back(state.PointX[k]);
        table.Y.push_back(state.PresetMode ? PresetValue(state.PointX[k]) : state.PointY[k]);
    }
    return table;
}

ExactNumber BasisValue(const std::vector<double>& abscissae, int i, double x)
{
    if (i < 0 || static_cast<std::size_t>(i) >= abscissae.size())
        throw std::out_of_range("no such point");
    const Dyadic t = DyadicOf(x);
    const auto node = static_cast<std::size_t>(i);
    const Dyadic xi = DyadicOf(abscissae[node]);
    Dyadic numerator = One;
    Dyadic denominator = One;
    for (std::size_t j = 0; j < abscissae.size(); ++j)
        if (j != node) {
            const Dyadic xj = DyadicOf(abscissae[j]);
            numerator = numerator * (t - xj);
            denominator = denominator * (xi - xj);
        }
    return Quotient(numerator, denominator);
}

LessonPolynomial::LessonPolynomial() = default;

LessonPolynomial::LessonPolynomial(PointTable table)
{
    CheckTable(table);
    for (std::size_t i = 0; i < table.X.size(); ++i)
        Append(table.X[i], table.Y[i], false);
    MakePowerForm();
}

void LessonPolynomial::Follow(const PointTable& table)
{
    CheckTable(table);
    if (SameAbscissae(table, table_) && !Extends(table, table_)) {
        Refill(table.Y, static_cast<std::size_t>(-1));
        return;
    }
    if (!Extends(table, table_)) {
        *this = LessonPolynomial(table);
        return;
    }
    // One point: the power form updated in place. Several (nodes entered
    // while the lesson was not looking): the table's new diagonals, and the
    // power form made once from the Newton form, which costs less.
    const std::size_t known = table_.X.size();
    if (table.X.size() == known + 1) {
        Append(table.X.back(), table.Y.back(), true);
        MakePowerTexts();
    } else if (table.X.size() > known) {
        for (std::size_t i = known; i < table.X.size(); ++i)
            Append(table.X[i], table.Y[i], false);
        MakePowerForm();
    }
}

namespace {
bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// The rows of the differences a part works out, counted by the cubes of
// their lengths (what their big products cost, roughly): about 4 ms on the
// desktop.
constexpr std::size_t PartBudget = 400000;
} // namespace

bool LessonPolynomial::FollowInParts(const PointTable& table)
{
    CheckTable(table);
    if (SameAbscissae(table, table_) && !Extends(table, table_))
        return Refill(table.Y, PartBudget);
    Follow(table);
    return true;
}

void LessonPolynomial::SwapFilling(Filling& filling)
{
    std::swap(table_.Y, filling.Y);
    std::swap(numerators_, filling.numerators);
    std::swap(differences_, filling.differences);
    std::swap(powerDenominator_, filling.powerDenominator);
    std::swap(powerNumerators_, filling.powerNumerators);
    std::swap(power_, filling.power);
}

bool LessonPolynomial::Refill(const std::vector<double>& ordinates, std::size_t budget)
{
    if (replaced_ && SameBits(replaced_->Y, ordinates)) {
        SwapFilling(*replaced_);
        return true;
    }
    // Built aside, so that nothing is changed until it is done.
    if (!refilling_ || !SameBits(refilling_->Y, ordinates))
        refilling_ = Filling{ordinates, {}, {}, One, {}, {}, 0};
    const std::size_t n = ordinates.size();
    std::vector<std::vector<Dyadic>>& numerators = refilling_->numerators;
    std::vector<std::vector<ExactNumber>>& differences = refilling_->differences;
    std::size_t spent = 0;
    for (std::size_t j = numerators.size(); j < n; ++j) {
        if (spent >= budget)
            return false;
        spent += (j + 1) * (j + 1) * (j + 1);
        std::vector<Dyadic> row(j + 1);
        row[j] = DyadicOf(ordinates[j]);
        for (std::size_t i = j; i-- > 0;)
            row[i] = row[i + 1] * fromRows_[j][i] - numerators[j - 1][i] * towardsNews_[j][i];
        std::vector<ExactNumber> rowDifferences;
        rowDifferences.reserve(j + 1);
        for (std::size_t i = 0; i <= j; ++i)
            rowDifferences.push_back(Quotient(row[i], denominators_[j][i]));
        numerators.push_back(std::move(row));
        differences.push_back(std::move(rowDifferences));
    }
    // The power form, nested from the last coefficient a few at a time,
    // then its texts.
    Filling& f = *refilling_;
    const std::size_t nestingCost = n * n * n / 8;
    for (; f.nested < n; ++f.nested) {
        if (spent >= budget)
            return false;
        spent += nestingCost;
        NestPowerForm(n - 1 - f.nested, numerators, f.powerNumerators, f.powerDenominator);
    }
    if (f.power.size() != f.powerNumerators.size()) {
        if (spent >= budget)
            return false;
        for (const Dyadic& q : f.powerNumerators)
            f.power.push_back(Quotient(q, f.powerDenominator));
    }
    Filling done = std::move(f);
    refilling_.reset();
    SwapFilling(done);
    replaced_ = std::move(done);
    return true;
}

void LessonPolynomial::MakePowerForm()
{
    powerNumerators_.clear();
    powerDenominator_ = One;
    for (std::size_t k = abscissae_.size(); k-- > 0;)
        NestPowerForm(k, numerators_, powerNumerators_, powerDenominator_);
    MakePowerTexts();
}

void LessonPolynomial::NestPowerForm(std::size_t k, const std::vector<std::vector<Dyadic>>& numerators,
                                     std::vector<Dyadic>& powerNumerators, Dyadic& powerDenominator) const
{
    // From the Newton form, nested from its last coefficient: with
    // G_k = W[0..n-1] / W[0..k] (the product of the later ratios),
    //   T_{n-1} = N[0..n-1],  T_k = N[0..k] G_k + (x - x_k) T_{k+1},
    // and T_0 = W[0..n-1] p. Here (x - x_k) times T, and the term added.
    std::vector<Dyadic> shifted(powerNumerators.size() + 1);
    for (std::size_t m = 0; m < powerNumerators.size(); ++m) {
        shifted[m + 1] = shifted[m + 1] + powerNumerators[m];
        shifted[m] = shifted[m] - abscissae_[k] * powerNumerators[m];
    }
    shifted[0] = shifted[0] + numerators[k][0] * powerDenominator;
    powerNumerators = std::move(shifted);
    powerDenominator = powerDenominator * ratios_[k];
}

void LessonPolynomial::MakePowerTexts()
{
    power_.clear();
    for (const Dyadic& q : powerNumerators_)
        power_.push_back(Quotient(q, powerDenominator_));
}

void LessonPolynomial::Append(double x, double y, bool updatePower)
{
    // With W[i..j] the product of (x_b - x_a) over i <= a < b <= j, the
    // numerators N[i..j] = f[x_i..x_j] * W[i..j] satisfy a recurrence without
    // division:
    //   N[i..j] = N[i+1..j] * prod_{m=i+1}^{j-1} (x_m - x_i)
    //           - N[i..j-1] * prod_{m=i+1}^{j-1} (x_j - x_m),
    // and W[i..j] = W[i+1..j] * prod_{m=i+1}^{j} (x_m - x_i).
    // Other abscissae: no other data's work is of use any more.
    replaced_.reset();
    refilling_.reset();
    const auto j = table_.X.size();
    const Dyadic xj = DyadicOf(x);
    std::vector<Dyadic> gap(j); // x_j - x_i
    for (std::size_t i = 0; i < j; ++i)
        gap[i] = xj - abscissae_[i];

    std::vector<Dyadic> numerators(j + 1);
    std::vector<Dyadic> denominators(j + 1);
    numerators[j] = DyadicOf(y);
    denominators[j] = One;
    Dyadic towardsNew = One; // prod_{m=i+1}^{j-1} (x_j - x_m)
    std::vector<Dyadic> fromRows(j);
    std::vector<Dyadic> towardsNews(j);
    for (std::size_t i = j; i-- > 0;) {
        if (i + 1 < j)
            towardsNew = towardsNew * gap[i + 1];
        const Dyadic& fromRow = rowProducts_[i]; // prod_{m=i+1}^{j-1} (x_m - x_i)
        fromRows[i] = fromRow;
        towardsNews[i] = towardsNew;
        numerators[i] = numerators[i + 1] * fromRow - numerators_[j - 1][i] * towardsNew;
        denominators[i] = denominators[i + 1] * fromRow * gap[i];
    }
    for (std::size_t i = 0; i < j; ++i)
        rowProducts_[i] = rowProducts_[i] * gap[i];
    rowProducts_.push_back(One);

    std::vector<ExactNumber> differences;
    differences.reserve(j + 1);
    for (std::size_t i = 0; i <= j; ++i)
        differences.push_back(Quotient(numerators[i], denominators[i]));

    const Dyadic ratio = j == 0 ? One : towardsNew * gap[0]; // W[0..j] / W[0..j-1]
    if (updatePower) {
        // With D = W[0..j-1], the denominator of the Newton coefficients so
        // far, and Q = D p: the new point multiplies D by the ratio and adds
        // N[0..j] (x - x_0)...(x - x_{j-1}) to Q.
        powerDenominator_ = powerDenominator_ * ratio;
        for (Dyadic& q : powerNumerators_)
            q = q * ratio;
        powerNumerators_.emplace_back();
        for (std::size_t m = 0; m <= j; ++m)
            powerNumerators_[m] = powerNumerators_[m] + numerators[0] * nodePolynomial_[m];
    }
    // The node polynomial times (x - x_j).
    std::vector<Dyadic> nodes(j + 2);
    nodes[0] = -(xj * nodePolynomial_[0]);
    for (std::size_t m = 1; m <= j; ++m)
        nodes[m] = nodePolynomial_[m - 1] - xj * nodePolynomial_[m];
    nodes[j + 1] = nodePolynomial_[j];
    nodePolynomial_ = std::move(nodes);

    abscissae_.push_back(xj);
    ratios_.push_back(ratio);
    fromRows_.push_back(std::move(fromRows));
    towardsNews_.push_back(std::move(towardsNews));
    numerators_.push_back(std::move(numerators));
    denominators_.push_back(std::move(denominators));
    differences_.push_back(std::move(differences));
    table_.X.push_back(x);
    table_.Y.push_back(y);
}

const ExactNumber& LessonPolynomial::DividedDifference(int i, int k) const
{
    const int n = PointCount();
    if (k < 0 || k >= n || i < 0 || i >= n - k)
        throw std::out_of_range("no such divided difference");
    return differences_[static_cast<std::size_t>(i + k)][static_cast<std::size_t>(i)];
}

const ExactNumber& LessonPolynomial::PowerCoefficient(int k) const
{
    if (k < 0 || k >= PointCount())
        throw std::out_of_range("no such coefficient");
    return power_[static_cast<std::size_t>(k)];
}

ExactNumber LessonPolynomial::Evaluate(double x) const
{
    const Dyadic t = DyadicOf(x);
    Dyadic sum;
    for (std::size_t m = powerNumerators_.size(); m-- > 0;)
        sum = sum * t + powerNumerators_[m];
    return Quotient(sum, powerDenominator_);
}

ExactNumber LessonPolynomial::Basis(int i, double x) const
{
    return BasisValue(table_.X, i, x);
}

std::string LessonPolynomial::NewtonText() const
{
    std::vector<PolynomialTerm> terms;
    std::vector<std::string> factors;
    for (int k = 0; k < PointCount(); ++k) {
        terms.push_back({&NewtonCoefficient(k), factors});
        factors.push_back(NewtonFactorText(table_.X[static_cast<std::size_t>(k)]));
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
