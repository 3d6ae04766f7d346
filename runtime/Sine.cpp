/*
 * Refuses NaN and infinities, then evaluates the shared algorithm in Extended.
 */
#include "Sine.h"

#include <cmath>

#include "SineAlgorithm.h"

Extended Sin(double x)
{
    if (!std::isfinite(x))
        throw EInvalidOp();
    return SineOf<Extended>(x);
}
