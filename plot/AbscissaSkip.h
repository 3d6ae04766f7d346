#pragma once
// Moving along the sweep's abscissae without visiting every one of them.
//
// The abscissae are x, NextAbscissa(x), NextAbscissa(NextAbscissa(x)), ...
// Inside one binade of doubles, away from its ends, the sum x + step lies in
// the same binade, so both roundings (to the 64-bit mantissa, then to the
// double's) happen on grids that are uniform there and that x itself lies on.
// The distance one step moves then depends only on the parity of x's last
// mantissa bit (through a tie to even), and from the first step on the
// distance covered by two steps is constant. The sequence can thus be
// jumped along by whole runs, exactly, and searched by bisection.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "Extended.h"

// The first abscissa from x on (x included) that is not before the bound, or
// for which `reached` holds; `reached` must be false up to some abscissa of
// the sequence and true from there on. The result is bit for bit the one that
// stepping with NextAbscissa(·, step) would arrive at. The step must be
// positive and below 1/64.
double AdvanceAbscissa(double x, Extended step, std::int32_t bound,
                       const std::function<bool(double)>& reached);

// Appends to `out` the abscissae from x on (x included) that are before `end`,
// at most `count` of them, and returns the one after the last appended (x
// where none is): bit for bit those of stepping with NextAbscissa(·, step),
// formed mostly without stepping. Same conditions on the step.
double AppendAbscissae(double x, Extended step, double end, std::size_t count, std::vector<double>& out);
