// The lesson's polynomial, exactly: the divided differences' recurrence, the
// interpolation conditions, the basis, the power form against the Newton
// form, following the table as it changes, refusals, and the texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Convert.h"
#include "Curves.h"
#include "LessonPointSets.h"
#include "LessonPolynomial.h"

namespace {

class LessonExactly : public testing::TestWithParam<LessonCase> {};

std::string CaseName(const testing::TestParamInfo<LessonCase>& info)
{
    std::string name;
    for (char c : info.param.Name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// a == r, without reducing a.
bool Equals(const ExactNumber& a, const Rational& r)
{
    return a.Numerator * denominator(r) == numerator(r) * a.Denominator;
}

TEST_P(LessonExactly, DividedDifferencesSatisfyTheirRecurrence)
{
    const LessonPolynomial p = LessonPolynomial::Of(GetParam().State);
    const int n = p.PointCount();
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(Equals(p.DividedDifference(i, 0), ExactOf(p.Table().Y[i]))) << i;
    // f[i..j] (x_j - x_i) = f[i+1..j] - f[i..j-1], cross-multiplied.
    for (int k = 1; k < n; ++k)
        for (int i = 0; i + k < n; ++i) {
            const ExactNumber& f = p.DividedDifference(i, k);
            const ExactNumber& right = p.DividedDifference(i + 1, k - 1);
            const ExactNumber& left = p.DividedDifference(i, k - 1);
            const Rational gap = ExactOf(p.Table().X[i + k]) - ExactOf(p.Table().X[i]);
            EXPECT_EQ(f.Numerator * numerator(gap) * right.Denominator * left.Denominator,
                      (right.Numerator * left.Denominator - left.Numerator * right.Denominator) * f.Denominator *
                          denominator(gap))
                << "f[x_" << i << "..x_" << i + k << "]";
        }
}

TEST_P(LessonExactly, PassesThroughEveryPointAndItsBasisIsOneAtItsNodeOnly)
{
    const LessonPolynomial p = LessonPolynomial::Of(GetParam().State);
    const PointTable& t = p.Table();
    const int n = p.PointCount();
    for (int j = 0; j < n; ++j) {
        const ExactNumber at = p.Evaluate(t.X[j]);
        EXPECT_TRUE(Equals(at, ExactOf(t.Y[j]))) << "p(x_" << j << ") = " << at.Text;
        EXPECT_EQ(at.Rounded, t.Y[j]);
    }
    // Every basis polynomial at every node: n^2 products, so not for every
    // case's 51.
    const int step = n > 21 ? 7 : 1;
    for (int i = 0; i < n; i += step)
        for (int j = 0; j < n; ++j)
            EXPECT_TRUE(Equals(p.Basis(i, t.X[j]), Rational(i == j ? 1 : 0))) << "l_" << i << "(x_" << j << ")";
}

TEST_P(LessonExactly, PowerFormIsTheNewtonForm)
{
    const LessonPolynomial p = LessonPolynomial::Of(GetParam().State);
    const int n = p.PointCount();
    if (n > 21)
        GTEST_SKIP() << "reduced fractions of 51 points take minutes; the MPFR reference covers them";
    // Nested multiplication of the Newton form, in reduced rationals.
    std::vector<Rational> power;
    for (int k = n - 1; k >= 0; --k) {
        const Rational xk = ExactOf(p.Table().X[k]);
        power.insert(power.begin(), Rational(0));
        for (std::size_t m = 0; m + 1 < power.size(); ++m)
            power[m] -= xk * power[m + 1];
        power[0] += p.NewtonCoefficient(k).Value();
    }
    for (int m = 0; m < n; ++m)
        EXPECT_TRUE(Equals(p.PowerCoefficient(m), power[m])) << "x^" << m;
    // And p anywhere from the power form is the sum of y_i l_i.
    for (double x : {-0.7, 0.0, 3.1, 1e3}) {
        Rational sum = 0;
        for (int i = 0; i < n; ++i)
            sum += ExactOf(p.Table().Y[i]) * p.Basis(i, x).Value();
        EXPECT_TRUE(Equals(p.Evaluate(x), sum)) << "p(" << x << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(PointSets, LessonExactly, testing::ValuesIn(LessonCases()), CaseName);

// Everything the lesson holds, compared number by number.
void ExpectSamePolynomial(const LessonPolynomial& a, const LessonPolynomial& b)
{
    ASSERT_EQ(a.PointCount(), b.PointCount());
    const int n = a.PointCount();
    for (int k = 0; k < n; ++k)
        for (int i = 0; i + k < n; ++i) {
            EXPECT_EQ(a.DividedDifference(i, k).Text, b.DividedDifference(i, k).Text);
            EXPECT_TRUE(Equals(a.DividedDifference(i, k), b.DividedDifference(i, k).Value()));
        }
    for (int m = 0; m < n; ++m)
        EXPECT_TRUE(Equals(a.PowerCoefficient(m), b.PowerCoefficient(m).Value()));
    EXPECT_EQ(a.NewtonText(), b.NewtonText());
    EXPECT_EQ(a.PowerText(), b.PowerText());
    EXPECT_EQ(a.Evaluate(0.3).Text, b.Evaluate(0.3).Text);
}

PointTable Prefix(const PointTable& t, std::size_t count)
{
    return {std::vector<double>(t.X.begin(), t.X.begin() + static_cast<long>(count)),
            std::vector<double>(t.Y.begin(), t.Y.begin() + static_cast<long>(count))};
}

TEST(LessonFollows, PointByPointAsAFreshTable)
{
    const PointTable all = CurrentTable(ChebyshevState(12, false));
    LessonPolynomial followed;
    for (std::size_t count = 1; count <= all.X.size(); ++count) {
        followed.Follow(Prefix(all, count));
        ExpectSamePolynomial(followed, LessonPolynomial(Prefix(all, count)));
    }
}

TEST(LessonFollows, AnyOtherChangeAsAFreshTable)
{
    PlotState state = SpreadState(9, false);
    LessonPolynomial followed = LessonPolynomial::Of(state);
    // The mode toggled: the same abscissae, other ordinates.
    state.PresetMode = true;
    followed.Follow(CurrentTable(state));
    ExpectSamePolynomial(followed, LessonPolynomial::Of(state));
    // Fewer points, several points more at once, none.
    const PointTable all = CurrentTable(state);
    for (std::size_t count : {5u, 8u, 0u, 9u}) {
        followed.Follow(Prefix(all, count));
        ExpectSamePolynomial(followed, LessonPolynomial(Prefix(all, count)));
    }
    // The same abscissae with one ordinate changed.
    PointTable changed = all;
    changed.Y[4] = -changed.Y[4];
    followed.Follow(changed);
    ExpectSamePolynomial(followed, LessonPolynomial(changed));
}

// Every text the lesson shows of both, the same (each the exact value
// correctly rounded: cheaper than ExpectSamePolynomial at 51 points).
void ExpectSameTexts(const LessonPolynomial& a, const LessonPolynomial& b)
{
    ASSERT_EQ(a.PointCount(), b.PointCount());
    const int n = a.PointCount();
    for (int k = 0; k < n; ++k)
        for (int i = 0; i + k < n; ++i)
            ASSERT_EQ(a.DividedDifference(i, k).Text, b.DividedDifference(i, k).Text) << i << ", " << k;
    EXPECT_EQ(a.NewtonText(), b.NewtonText());
    EXPECT_EQ(a.CopyLatex(), b.CopyLatex());
    EXPECT_EQ(a.Evaluate(0.3).Text, b.Evaluate(0.3).Text);
}

// The mode toggled at 51 points, in parts: the old polynomial until the last
// part, then the new one as a fresh table has it; toggled back, and again,
// at once; other data half-way through begin anew.
TEST(LessonFollows, TheToggleInPartsAsAFreshTable)
{
    PlotState state = ChebyshevState(PointCapacity, false);
    const PointTable clicked = CurrentTable(state);
    state.PresetMode = true;
    const PointTable sine = CurrentTable(state);
    const LessonPolynomial clickedFresh(clicked);
    const LessonPolynomial sineFresh(sine);

    LessonPolynomial followed(clicked);
    int parts = 1;
    while (!followed.FollowInParts(sine)) {
        ++parts;
        ASSERT_EQ(followed.PowerText(), clickedFresh.PowerText());
    }
    EXPECT_GT(parts, 2);
    ExpectSameTexts(followed, sineFresh);
    for (const LessonPolynomial* fresh : {&clickedFresh, &sineFresh}) {
        EXPECT_TRUE(followed.FollowInParts(fresh->Table()));  // the data kept: at once
        ExpectSameTexts(followed, *fresh);
    }

    // Half-way to other data, yet other data.
    PointTable changed = clicked;
    changed.Y[7] = -changed.Y[7];
    ASSERT_FALSE(followed.FollowInParts(changed));
    changed.Y[9] = -changed.Y[9];
    while (!followed.FollowInParts(changed)) {
    }
    ExpectSameTexts(followed, LessonPolynomial(changed));
    // A point fewer: at once.
    EXPECT_TRUE(followed.FollowInParts(Prefix(sine, 50)));
    ExpectSameTexts(followed, LessonPolynomial(Prefix(sine, 50)));
}

TEST(LessonRefuses, TablesWithoutAPolynomialAndKeepsWhatItHad)
{
    const double inf = std::numeric_limits<double>::infinity();
    const PointTable refused[] = {
        {{1, 2}, {3}},                 // sizes differ
        {{1, 2, 1}, {0, 0, 0}},        // an abscissa twice
        {{0.0, -0.0}, {1, 2}},         // zero twice, whatever its sign
        {{1, inf}, {0, 0}},            // not finite
        {{1, 2}, {std::nan(""), 0}},   // not finite
        {std::vector<double>(52, 0.0), std::vector<double>(52, 0.0)}, // more than the table holds
    };
    LessonPolynomial kept(PointTable{{1, 2}, {5, 7}});
    for (const PointTable& t : refused) {
        EXPECT_THROW(LessonPolynomial{t}, std::invalid_argument);
        EXPECT_THROW(kept.Follow(t), std::invalid_argument);
        EXPECT_EQ(kept.PointCount(), 2);
        EXPECT_EQ(kept.PowerText(), "p(x) = 3 + 2\u00b7x");
    }
    // A point entered with an abscissa already there.
    PointTable extended{{1, 2, 2}, {5, 7, 0}};
    EXPECT_THROW(kept.Follow(extended), std::invalid_argument);
    EXPECT_EQ(kept.PointCount(), 2);
    EXPECT_THROW(kept.DividedDifference(0, 2), std::out_of_range);
    EXPECT_THROW(kept.DividedDifference(2, 0), std::out_of_range);
    EXPECT_THROW(kept.DividedDifference(-1, 1), std::out_of_range);
    EXPECT_THROW(kept.PowerCoefficient(2), std::out_of_range);
    EXPECT_THROW(kept.Basis(2, 0.5), std::out_of_range);
    EXPECT_THROW(kept.Evaluate(inf), std::invalid_argument);
    EXPECT_THROW(kept.Basis(0, std::nan("")), std::invalid_argument);
}

TEST(LessonTable, IsTheCurvesOwnData)
{
    PlotState state = SpreadState(7, true);
    const PointTable preset = CurrentTable(state);
    state.PresetMode = false;
    const PointTable points = CurrentTable(state);
    ASSERT_EQ(preset.X.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(preset.X[k], state.PointX[k]);
        EXPECT_EQ(points.X[k], state.PointX[k]);
        EXPECT_EQ(preset.Y[k], PresetValue(state.PointX[k]));
        EXPECT_EQ(points.Y[k], state.PointY[k]);
    }
    // Slots beyond PointCount are not the table's.
    ClearPoints(state);
    EXPECT_TRUE(CurrentTable(state).X.empty());
}

class LessonTexts : public testing::Test {
protected:
    void SetUp() override { DecimalSeparator = ','; }
    void TearDown() override { DecimalSeparator = saved; }
    char saved = DecimalSeparator;
};

TEST_F(LessonTexts, NewtonAndPowerFormsInTheProgramsFormat)
{
    const LessonPolynomial p(PointTable{{-1, 0.5, 2}, {1, 0.1, -3}});
    EXPECT_EQ(p.NewtonText(), "p(x) = 1 - 0,6\u00b7(x + 1) - 0,48888888888888889\u00b7(x + 1)\u00b7(x - 0,5)");
    EXPECT_EQ(p.PowerText(), "p(x) = 0,64444444444444445 - 0,84444444444444444\u00b7x - 0,48888888888888889\u00b7x^2");
    EXPECT_EQ(p.CopyText(), "p(x) = 0,64444444444444445 - 0,84444444444444444*x - 0,48888888888888889*x^2");
    EXPECT_EQ(p.CopyLatex(), "p(x) = 0{,}64444444444444445 - 0{,}84444444444444444 x - 0{,}48888888888888889 x^{2}");
}

TEST_F(LessonTexts, ZeroTermsLeftOutAndExponentsInLatex)
{
    // p(x) = 0.25 x^2 - 2^-30 x^3: zero coefficients in both forms.
    std::vector<double> x{0, 1, -1, 2};
    std::vector<double> y;
    for (double v : x)
        y.push_back(0.25 * v * v - 0x1p-30 * v * v * v);
    const LessonPolynomial p(PointTable{x, y});
    EXPECT_EQ(p.PowerText(), "p(x) = 0,25\u00b7x^2 - 9,3132257461547852E-10\u00b7x^3");
    EXPECT_EQ(p.CopyLatex(), "p(x) = 0{,}25 x^{2} - 9{,}3132257461547852 \\cdot 10^{-10} x^{3}");
    EXPECT_EQ(p.NewtonText(), "p(x) = 0,24999999906867743\u00b7x + 0,25\u00b7x\u00b7(x - 1) - "
                              "9,3132257461547852E-10\u00b7x\u00b7(x - 1)\u00b7(x + 1)");
    const LessonPolynomial zero(PointTable{{1, 2, 3}, {0, 0, 0}});
    EXPECT_EQ(zero.NewtonText(), "p(x) = 0");
    EXPECT_EQ(zero.CopyLatex(), "p(x) = 0");
    const LessonPolynomial none;
    EXPECT_EQ(none.PointCount(), 0);
    EXPECT_EQ(none.Degree(), -1);
    EXPECT_EQ(none.PowerText(), "p(x) = 0");
    EXPECT_EQ(none.CopyText(), "p(x) = 0");
    EXPECT_EQ(none.Evaluate(3).Text, "0");
}

} // namespace
