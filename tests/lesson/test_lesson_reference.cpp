// Every number the lesson shows against the MPFR reference, on the table of
// point sets: the divided differences, the power coefficients, p and the
// basis polynomials at the nodes, between them and beyond them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Convert.h"
#include "LessonPointSets.h"
#include "LessonPolynomial.h"
#include "LessonReference.h"

namespace {

class LessonAgainstReference : public testing::TestWithParam<LessonCase> {
protected:
    void SetUp() override { DecimalSeparator = ','; }
    void TearDown() override { DecimalSeparator = saved; }
    char saved = DecimalSeparator;
};

void ExpectSame(const ExactNumber& shown, const ReferenceNumber& reference, const std::string& what)
{
    EXPECT_EQ(shown.Text, reference.Text) << what;
    EXPECT_EQ(shown.Rounded, reference.Rounded) << what;
    EXPECT_EQ(std::signbit(shown.Rounded), std::signbit(reference.Rounded)) << what;
}

// The abscissae the values are checked at: the nodes, a double between each
// two consecutive ones (by index), and some beyond the table.
std::vector<double> Abscissae(const PointTable& t)
{
    std::vector<double> at(t.X);
    for (std::size_t i = 0; i + 1 < t.X.size(); ++i)
        at.push_back(t.X[i] / 2 + t.X[i + 1] / 2);
    for (double far : {0.0, -20.0, 21.5, 1e6})
        at.push_back(far);
    return at;
}

TEST_P(LessonAgainstReference, EveryShownNumberIsTheExactValueCorrectlyRounded)
{
    const LessonPolynomial p = LessonPolynomial::Of(GetParam().State);
    const PointTable& t = p.Table();
    const LessonReference reference(t.X, t.Y);
    const int n = p.PointCount();
    for (int k = 0; k < n; ++k)
        for (int i = 0; i + k < n; ++i)
            ExpectSame(p.DividedDifference(i, k), reference.DividedDifference(i, k),
                       "f[x_" + std::to_string(i) + "..x_" + std::to_string(i + k) + "]");
    for (int m = 0; m < n; ++m)
        ExpectSame(p.PowerCoefficient(m), reference.PowerCoefficient(m), "x^" + std::to_string(m));
    const std::vector<double> at = Abscissae(t);
    for (double x : at)
        ExpectSame(p.Evaluate(x), reference.Value(x), "p(" + FloatToStr(x) + ")");
    // The first, a middle and the last basis polynomial.
    for (int i : {0, n / 2, n - 1})
        for (double x : at)
            ExpectSame(p.Basis(i, x), reference.Basis(i, x), "l_" + std::to_string(i) + "(" + FloatToStr(x) + ")");
}

INSTANTIATE_TEST_SUITE_P(PointSets, LessonAgainstReference, testing::ValuesIn(LessonCases()),
                         [](const testing::TestParamInfo<LessonCase>& info) {
                             std::string name;
                             for (char c : info.param.Name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
