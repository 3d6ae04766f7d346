#pragma once
// The basis chains of LagrangeValue for several abscissae at once, in double
// arithmetic wherever that is proven to store the same double.
//
// A chain step of LagrangeValue stores
//     b' = st(((x - x_j) * b) / (x_i - x_j))
// with the difference, the product and the quotient rounded to Extended and
// the result to double. Here the quotient is first formed in double-double
// (about 100 bits): the Extended roundings move it by less than 1.6 * 2^-63
// of its size, so wherever no rounding boundary of a double lies that close,
// the stored double is the double-double's nearest double, and it is taken.
// The few steps near a boundary (about one in 300), and those whose
// magnitudes leave the range the proof covers, are done in Extended. The
// proof is docs/basis-chain-step.md.
#include "Extended.h"
#include "PlotState.h"

#include <limits>

// How many abscissae run side by side.
constexpr int ChainLanes = 4;

// In a denominator's reciprocal or a difference's high part: a magnitude the
// double-double step's proof does not cover, so that every step with it
// goes to Extended. (A constant, not a call: nothing of it is emitted into
// the AVX2 objects, which must define nothing other objects could share.)
constexpr double kChainStepNotCovered = std::numeric_limits<double>::quiet_NaN();

// A denominator D = x_i - x_j (in Extended) in the forms the step uses: its
// reciprocal as a double-double, good to about 2^-103.
struct ChainDenominator {
    double reciprocal = 0;      // the nearest double to 1 / high; kChainStepNotCovered beyond the proof
    double reciprocalLow = 0;   // 1 / D - reciprocal, nearly
    double reciprocalHead = 0;  // reciprocal split into two halves of at most 26 bits, head + tail exactly
    double reciprocalTail = 0;
};

// x - x_j for each lane, exactly, as the nearest double and the rest; high
// split into two halves of at most 26 bits. (Extended rounds the difference; the step's
// proof allows for that rounding.)
struct ChainDifferences {
    double high[ChainLanes];  // kChainStepNotCovered beyond the proof
    double low[ChainLanes];
    double highHead[ChainLanes];
    double highTail[ChainLanes];
};

struct ChainInput {
    int count = 0;                                  // points, 0..PointCapacity
    const ChainDenominator* denominators = nullptr;  // [j * count + i]
    const Extended* exactDenominators = nullptr;     // [j * count + i]
    const ChainDifferences* differences = nullptr;   // [j]; only for the double-double step
    const double* abscissae = nullptr;               // x, [lane]
    const double* points = nullptr;                  // x_j, [j]
    // The proven window around a quotient (BasisChainKernel.h) is scaled by
    // this; 1 but in the tests that show a narrower window gives other values.
    double windowScaleForTesting = 1.0;
    // Where sums is not null, the sum of LagrangeValue over the chains is
    // formed too: sums[k] = st(E(E(ordinates[i] * basis[i][k]) + sum)), i
    // increasing, from 0 (so 0 where there are no points, and ordinates may
    // then be null). Unchecked as the chains are.
    const double* ordinates = nullptr;  // [i]
    double* sums = nullptr;             // [lane]
    // The same for the proven window around a sum.
    double sumWindowScaleForTesting = 1.0;
};

ChainDenominator MakeChainDenominator(Extended denominator);
// differences[j] = the forms of x[k] - points[j] for every lane k, j < count.
void SetChainDifferences(ChainDifferences* differences, int count, const double* x, const double* points);

// Whether RunBasisChains steps in double-double (else only the Extended
// forms of the input are read, and the others need not be made).
bool BasisChainsInDoubleDouble();

// basis[i][k] = the product chain of LagrangeValue for basis i at lane k,
// from the values basis[i][k] holds (1 at the start), factors taken in increasing
// j as LagrangeValue takes them. Unchecked like the rest of FiniteValues: a
// value beyond a double's range becomes an infinity.
void RunBasisChains(const ChainInput& input, double (*basis)[ChainLanes]);

// The same, by each way; RunBasisChains picks the quickest the machine has:
// the double-double step built for AVX2 and FMA, or else the x87 unit's own
// steps where Extended is the x87 unit, or else, in WebAssembly, the step
// with the relaxed multiply-add where the engine fuses it, or else the
// double-double step's baseline build.
void RunBasisChainsBaseline(const ChainInput& input, double (*basis)[ChainLanes]);
void RunBasisChainsAvx2Fma(const ChainInput& input, double (*basis)[ChainLanes]);
void RunBasisChainsInExtended(const ChainInput& input, double (*basis)[ChainLanes]);
// In WebAssembly: the double-double step with the relaxed multiply-add,
// where the engine fuses it; false, having done nothing, where it does not.
bool RunBasisChainsRelaxedFma(const ChainInput& input, double (*basis)[ChainLanes]);

// One step in Extended, as LagrangeValue does it (the fallback of the above).
double ExactChainStep(double x, double point, double basis, const Extended& denominator);
// One term of the sum in Extended, as LagrangeValue adds it.
double ExactSumStep(double ordinate, double basis, double sum);
