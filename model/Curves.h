#pragma once
// The two functions of x the program plots.
#include "Exceptions.h"
#include "PlotState.h"

// The program's domain error: any maths error inside the preset function.
class ETrigError : public EMathError {
public:
    using EMathError::EMathError;
};

inline constexpr const char* DomainErrorMessage = "Valori estranei al Dominio";

// The preset function, sin x. Raises ETrigError on a maths error.
double PresetValue(double x);

// The Lagrange polynomial through the entered points at x: through the preset
// function's values at the entered abscissae in preset mode, through the
// entered points otherwise. Raises what PresetValue raises and EOverflow when
// a basis value or the sum leaves the range of a double.
double LagrangeValue(const PlotState& state, double x);

// Which curve a sweep plots.
enum class Curve { Preset, Lagrange };

double EvaluateCurve(Curve curve, const PlotState& state, double x);
