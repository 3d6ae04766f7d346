#pragma once
// The interpolating polynomial prepared for evaluation at many abscissae.
//
// Everything of LagrangeValue that does not depend on x is formed once: the
// ordinate table (the preset ordinates included) and the denominators
// PointX[i] - PointX[j], held in Extended. The arithmetic per abscissa is the
// same, operation for operation, so the values are bit for bit the same;
// several abscissae are evaluated side by side, and their basis chains are
// stepped in double-double wherever that is proven to store the same double
// (BasisChains.h).
#include <vector>

#include "BasisChains.h"
#include "Extended.h"
#include "PlotState.h"

class PreparedLagrange {
public:
    // How many abscissae FiniteValues takes at once.
    static constexpr int Lanes = ChainLanes;

    // Raises nothing of the table: an error of the preset function, like any
    // other unusual table (a non-finite entry, a repeated abscissa), only
    // sends every abscissa to LagrangeValue itself.
    explicit PreparedLagrange(const PlotState& state);
    // Nothing prepared: every abscissa goes to LagrangeValue until Prepare.
    PreparedLagrange() = default;

    // Prepared afresh for this state, in the memory already held where it
    // is large enough (a sweep's tables are some hundred kilobytes, which a
    // heap may hand back to the system and fault in again).
    void Prepare(const PlotState& state);

    // y[k] = LagrangeValue(state, x[k]) for the Lanes abscissae x[0..Lanes)
    // wherever that returns a finite value; NaN where it returns anything
    // else or raises, so that LagrangeValue must be asked for that abscissa.
    void FiniteValues(const double* x, double* y) const;

    // Basis steps per abscissa, for weighing the work of a sweep.
    long long StepsPerValue() const;

private:
    // sum[k] = LagrangeValue's sum of the basis chains at x[k], unchecked.
    void SumChains(const double* x, double* sum) const;

    int count_ = 0;
    bool usable_ = false;  // false: FiniteValues answers NaN throughout
    std::vector<double> abscissae_;
    std::vector<double> ordinates_;
    std::vector<Extended> denominators_;  // [j * count_ + i] = PointX[i] - PointX[j]
    std::vector<ChainDenominator> chainDenominators_;  // the same, in the chain step's forms
};
