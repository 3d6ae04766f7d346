#pragma once
// A fast value of the interpolating polynomial in double, with a radius that
// the value LagrangeValue computes is proven to lie within.
//
// LagrangeValue costs n(n-1) extended divisions a sample. A pixel needs only
// its row, and for most samples the first barycentric form
//     p(x) = l(x) * sum_i W_i y_i / (x - x_i),   l(x) = prod_j (x - x_i)
// evaluated in double (O(n), no extended arithmetic) with a rigorous bound
// already settles it. The bound covers both the rounding of this evaluation
// and the rounding of LagrangeValue itself (every basis factor and partial
// sum stored to double, divisions in Extended), and it holds only for
// abscissae in the range the enclosure was made for; the derivation is in
// docs/lagrange-bound.md.
#include <vector>

#include "PlotState.h"

class LagrangeEnclosure {
public:
    // How many abscissae Enclose takes at once.
    static constexpr int Lanes = 8;  // as EnclosureKernel.h takes them

    // For abscissae x with lo <= x <= hi. Raises nothing: where the table or
    // the range is one the bound does not cover (an error of the preset
    // function, a non-finite entry, a repeated abscissa, a range so wide or
    // points so close that a stored basis factor of LagrangeValue could leave
    // a double's range), Usable() is false.
    LagrangeEnclosure(const PlotState& state, double lo, double hi);

    bool Usable() const { return usable_; }

    // For the Lanes abscissae x[0..Lanes), all within the range: value[k] and
    // radius[k] such that LagrangeValue(state, x[k]), which raises nothing
    // there, lies in [value[k] - radius[k], value[k] + radius[k]] (as real
    // numbers). A radius that is not finite (NaN or infinite) proves nothing:
    // that abscissa needs LagrangeValue. Only for a usable enclosure.
    void Enclose(const double* x, double* value, double* radius) const;

    // Scales every radius, for checking that the tests catch a bound that is
    // too small. 1 is the proven bound.
    void ScaleRadiusForTesting(double factor) { radiusScale_ = factor; }

private:
    int count_ = 0;
    bool usable_ = false;
    bool avx2_ = false;  // the kernel built for AVX2 (EnclosureKernel.h)
    std::vector<double> abscissae_;
    std::vector<double> weighted_;  // W_i * y_i, the weights taken at scale c
    double inverseScale_ = 1;       // 1 / c, a power of two
    double valueFactor_ = 0;        // times |value|
    double termFactor_ = 0;         // times |l| * sum |term_i|
    double partialFactor_ = 0;      // times |l| * sum |partial sum_k|
    double underflow_ = 0;          // added, for results below a double's normal range
    double radiusScale_ = 1;
};
