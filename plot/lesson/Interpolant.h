#pragma once
// The exact interpolant of a table of doubles, evaluated in a binary float F
// of high precision with a proven enclosure, in the first barycentric form:
//   p(x) = omega(x) * sum_i y_i w_i / (x - x_i),
//   w_i = 1 / prod_{j != i} (x_i - x_j),      omega(x) = prod_j (x - x_j).
// With u = 2^-precision and every operation rounded to nearest, w_i is within
// 2n u of itself (relative), omega within 2n, each term y_i w_i / (x - x_i)
// within 2n+2, and the sum's n-1 additions cost (n-1) u times the sum of the
// terms' magnitudes: |p~ - p| <= (3n+6) u (1 + small) S, with
// S = |omega| sum |y_i w_i / (x - x_i)| = sum |y_i l_i(x)|. The enclosures below
// take 4n+16 units, which covers the second-order terms and S~'s own error.
// The Lebesgue function |omega| sum |w_i / (x - x_i)| is within (4n+6) u
// (relative; taken as 5n+16), the bound |omega| / n! within 2n+2 (taken as
// 2n+8).
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "HighPrecision.h"

template <class F>
class Interpolant {
public:
    struct Values {
        Interval<F> p;         // p(x)
        Interval<F> lebesgue;  // sum |l_i(x)|
        Interval<F> bound;     // |omega(x)| / n!
        int node = -1;         // the index of the node x is, or -1
    };

    Interpolant(const std::vector<double>& x, const std::vector<double>& y) : x_(x), y_(y)
    {
        const std::size_t n = x.size();
        for (std::size_t i = 0; i < n; ++i) {
            fx_.push_back(F(x[i]));
            fy_.push_back(F(y[i]));
        }
        w_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            F product = 1;
            for (std::size_t j = 0; j < n; ++j)
                if (j != i)
                    product *= fx_[i] - fx_[j];
            w_[i] = F(1) / product;
        }
        factorial_ = 1;
        for (std::size_t k = 2; k <= n; ++k)
            factorial_ *= F(static_cast<double>(k));
    }

    int Count() const { return static_cast<int>(x_.size()); }

    Values Evaluate(double x) const
    {
        const std::size_t n = x_.size();
        Values v;
        for (std::size_t i = 0; i < n; ++i)
            if (x == x_[i]) {
                v.node = static_cast<int>(i);
                v.p = {F(y_[i]), F(y_[i])};
                v.lebesgue = {F(1), F(1)};
                v.bound = {F(0), F(0)};
                return v;
            }
        F omega = 1;
        F sum = 0;
        F magnitudes = 0;
        F lebesgue = 0;
        const F at(x);
        for (std::size_t i = 0; i < n; ++i) {
            const F d = at - fx_[i];
            omega *= d;
            const F basis = w_[i] / d;  // l_i(x) / omega(x)
            const F term = fy_[i] * basis;
            sum += term;
            magnitudes += abs(term);
            lebesgue += abs(basis);
        }
        const F size = abs(omega);
        const double units = 4.0 * static_cast<double>(n) + 16;
        const F radius = size * magnitudes * F(units * UnitRoundoff<F>());
        const F p = omega * sum;
        v.p = {p - radius, p + radius};
        v.lebesgue = Widened(size * lebesgue, 5.0 * static_cast<double>(n) + 16);
        // sum |l_i| >= |sum l_i| = 1, and with one or two nodes it is 1
        // exactly between them.
        if (v.lebesgue.low < 1)
            v.lebesgue.low = 1;
        if (n == 1 || (n == 2 && (x - x_[0] > 0) != (x - x_[1] > 0)))
            v.lebesgue = {F(1), F(1)};
        v.bound = Widened(size / factorial_, 2.0 * static_cast<double>(n) + 8);
        return v;
    }

    // l_i(x) = w_i prod_{j != i} (x - x_j): within 2n+1 units, taken as 2n+8.
    Interval<F> Basis(int i, double x) const
    {
        const auto k = static_cast<std::size_t>(i);
        if (x == x_[k])
            return {F(1), F(1)};
        F product = w_[k];
        const F at(x);
        for (std::size_t j = 0; j < x_.size(); ++j) {
            if (j == k)
                continue;
            if (x == x_[j])
                return {F(0), F(0)};
            product *= at - fx_[j];
        }
        const Interval<F> magnitude = Widened(F(abs(product)), 2.0 * static_cast<double>(x_.size()) + 8);
        if (product >= 0)
            return magnitude;
        return {-magnitude.high, -magnitude.low};
    }

    const std::vector<double>& X() const { return x_; }
    const std::vector<double>& Y() const { return y_; }
    const std::vector<F>& Weights() const { return w_; }
    const F& Factorial() const { return factorial_; }

private:
    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<F> fx_;
    std::vector<F> fy_;
    std::vector<F> w_;
    F factorial_;
};

// The table's checks: sizes, finite data, different abscissae.
void CheckLessonTable(const std::vector<double>& x, const std::vector<double>& y);
