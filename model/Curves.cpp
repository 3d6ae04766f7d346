/*
 * Evaluates the sine and the Lagrange polynomial, whose ordinates come from PresetValue in preset
 * mode. Each step is computed in Extended, then stored to double.
 */
#include "Curves.h"

#include <array>

#include "Extended.h"
#include "Sine.h"

double PresetValue(double x)
{
    try {
        return StoreDouble(Sin(x));
    } catch (const EMathError&) {
        throw ETrigError(DomainErrorMessage);
    }
}

double LagrangeValue(const PlotState& state, double x)
{
    const int n = state.PointCount;
    // The whole ordinate table comes first, so that an error of the preset
    // function leaves before any summing.
    std::array<double, PointCapacity> y{};
    for (int k = 0; k < n; ++k)
        y[k] = state.PresetMode ? PresetValue(state.PointX[k]) : state.PointY[k];

    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        double basis = 1.0;
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            // The order matters: multiplying by basis before dividing, with one store per factor,
            // fixes the roundings that the basis chain kernel must reproduce bit for bit. Pairwise
            // different abscissae keep the divisor from being zero.
            const Extended numerator = (Extended(x) - state.PointX[j]) * basis;
            basis = StoreDouble(Divide(numerator, Extended(state.PointX[i]) - state.PointX[j]));
        }
        sum = StoreDouble(Extended(y[i]) * basis + sum);
    }
    return sum;
}

double EvaluateCurve(Curve curve, const PlotState& state, double x)
{
    return curve == Curve::Preset ? PresetValue(x) : LagrangeValue(state, x);
}
