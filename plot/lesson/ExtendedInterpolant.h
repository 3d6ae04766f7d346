#pragma once
// The interpolant evaluated in Extended (64-bit significand), first, for
// speed: the analysis of Interpolant.h with u = 2^-64, the weights rounded
// to Extended once more (one unit) and n! once (one unit):
//   |p~ - p| <= (4n+20) u S~,  the Lebesgue function within (5n+20) u,
//   |omega| / n! within (2n+12) u (relative),
// each radius formed in double and enlarged by 2^-40 of itself for its own
// rounding. Where a weight or a result leaves the range of a normal double,
// Usable() or Values::usable is false and the caller goes to Interpolant.
#include <vector>

#include "Extended.h"
#include "Interpolant.h"

class ExtendedInterpolant {
public:
    struct Values {
        bool usable = false;
        int node = -1;           // the index of the node x is, or -1
        Extended p = 0;          // p~(x)
        double pRadius = 0;      // |p~ - p| <= pRadius
        Extended lebesgue = 0;   // Lebesgue(x), within LebesgueUnits() of itself (relative)
        Extended bound = 0;      // |omega(x)| / n!, within BoundUnits() of itself (relative)
    };

    explicit ExtendedInterpolant(const Interpolant<Float128>& exact);

    bool Usable() const { return usable_; }
    Values Evaluate(double x) const;

    double LebesgueUnits() const { return lebesgueUnits_; }
    double BoundUnits() const { return boundUnits_; }

private:
    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<Extended> w_;
    Extended factorial_ = 1;
    double pUnits_ = 0;
    double lebesgueUnits_ = 0;
    double boundUnits_ = 0;
    bool usable_ = true;
};
