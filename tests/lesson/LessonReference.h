#pragma once
// The lesson's numbers computed again with MPFR, by other formulas than the
// program's: each divided difference as the sum of y_m / prod (x_m - x_l),
// each power coefficient as the sum of the basis polynomials' coefficients
// weighted by the ordinates, each value of p as the sum of y_i l_i(x). Every
// sum is enclosed between its terms rounded down and rounded up, at a
// precision doubled until all of the enclosure rounds to the same double and
// the same 17-digit text, or until it is closer to zero than any nonzero
// value of its denominators can be (so the value is zero).
#include <string>
#include <vector>

struct ReferenceNumber {
    std::string Text; // 17 significant digits, in the program's format with DecimalSeparator
    double Rounded;
};

class LessonReference {
public:
    LessonReference(std::vector<double> x, std::vector<double> y);

    // f[x_i..x_{i+k}].
    ReferenceNumber DividedDifference(int i, int k) const;
    // The coefficient of x^m.
    ReferenceNumber PowerCoefficient(int m) const;
    ReferenceNumber Value(double t) const;
    ReferenceNumber Basis(int i, double t) const;

private:
    std::vector<double> x_;
    std::vector<double> y_;
};
