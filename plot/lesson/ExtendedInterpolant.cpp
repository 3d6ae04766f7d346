/*
 * Evaluates a barycentric interpolant from weights and a factorial already formed in Float128. The
 * constructor rounds these to Extended and derives the error units from the node count; Evaluate
 * only reads them. Its results count only where their flag says usable.
 */
#include "ExtendedInterpolant.h"

#include <cmath>

namespace {
// The Extended nearest a binary float (within 2^-64 of it, relative), and
// whether it is a normal double's magnitude.
bool ToExtended(const Float128& value, Extended& out)
{
    const double head = static_cast<double>(value);
    if (!std::isnormal(head))
        return false;
    // The difference is exact in Float128, so adding it restores bits the 53-bit head dropped.
    out = Extended(head) + static_cast<double>(Float128(value - Float128(head)));
    return true;
}

Extended Magnitude(Extended v)
{
    return v < 0 ? -v : v;
}
}  // namespace

ExtendedInterpolant::ExtendedInterpolant(const Interpolant<Float128>& exact) : x_(exact.X()), y_(exact.Y())
{
    const double n = static_cast<double>(x_.size());
    for (const Float128& w : exact.Weights()) {
        Extended e = 0;
        // ToExtended stands left of && so it runs for every weight; a failed one is stored as 0,
        // keeping w_ aligned with x_.
        usable_ = ToExtended(w, e) && usable_;
        w_.push_back(e);
    }
    usable_ = ToExtended(exact.Factorial(), factorial_) && usable_;
    pUnits_ = (4 * n + 20) * 0x1p-64;
    lebesgueUnits_ = (5 * n + 20) * 0x1p-64;
    boundUnits_ = (2 * n + 12) * 0x1p-64;
}

ExtendedInterpolant::Values ExtendedInterpolant::Evaluate(double x) const
{
    Values v;
    if (!usable_)
        return v;
    // Nodes are answered first, since d would be 0 in the division below; p is then exact and its
    // radius stays 0.
    for (std::size_t i = 0; i < x_.size(); ++i)
        if (x == x_[i]) {
            v.usable = true;
            v.node = static_cast<int>(i);
            v.p = y_[i];
            v.lebesgue = 1;
            return v;
        }
    // With nodes 0 and 2, values 3 and 5, x = 1: omega = -1, sum = -1.5 - 2.5 = -4, so p = 4.
    Extended omega = 1;
    Extended sum = 0;
    Extended magnitudes = 0;
    Extended lebesgue = 0;
    for (std::size_t i = 0; i < x_.size(); ++i) {
        const Extended d = Extended(x) - x_[i];
        omega = omega * d;
        const Extended basis = w_[i] / d;
        const Extended term = Extended(y_[i]) * basis;
        sum = sum + term;
        magnitudes = magnitudes + Magnitude(term);
        lebesgue = lebesgue + Magnitude(basis);
    }
    const Extended size = Magnitude(omega);
    const Extended s = size * magnitudes;
    const Extended l = size * lebesgue;
    const Extended b = size / factorial_;
    // Beyond a normal double's range (where StoreDouble would raise or
    // lose precision) the exact path takes over.
    constexpr double kLargest = 0x1p1000;
    constexpr double kSmallest = 0x1p-1000;
    // s has no lower limit: it is 0 when every y is 0.
    if (!(s < kLargest && l < kLargest && b < kLargest && l > kSmallest && b > kSmallest))
        return v;
    v.usable = true;
    v.p = omega * sum;
    v.pRadius = StoreDouble(s) * pUnits_ * (1 + 0x1p-40);
    v.lebesgue = l;
    v.bound = b;
    return v;
}
