/*
 * Builds the input that the chains are stepped from, and the tables that feed it. A table flows
 * one way: a generator fills points, abscissae and perhaps ordinates, and the constructor derives
 * the denominators and differences from them. Random tables take their kind from the round number
 * and their values from the caller's generator, which each call advances.
 */
#include "ChainTables.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// The input points into the table as well as into this object's own vectors, so the table must
// outlive it and its vectors must not be resized meanwhile.
ChainTableInput::ChainTableInput(const ChainTable& t, double windowScale, double sumWindowScale)
{
    const int n = static_cast<int>(t.points.size());
    denominators_.resize(n * n);
    forms_.resize(n * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Widening one operand first makes the subtraction run in Extended. Row j holds every
            // point less point j: points 0 and 1 give 0, 1, -1, 0, with zeros on the diagonal.
            denominators_[j * n + i] = Extended(t.points[i]) - t.points[j];
            forms_[j * n + i] = MakeChainDenominator(denominators_[j * n + i]);
        }
    differences_.resize(n);
    SetChainDifferences(differences_.data(), n, t.x, t.points.data());
    input_.count = n;
    input_.denominators = forms_.data();
    input_.exactDenominators = denominators_.data();
    input_.differences = differences_.data();
    input_.abscissae = t.x;
    input_.points = t.points.data();
    input_.windowScaleForTesting = windowScale;
    if (!t.ordinates.empty()) {
        input_.ordinates = t.ordinates.data();
        input_.sums = sums_;
        input_.sumWindowScaleForTesting = sumWindowScale;
    }
}

void ChainTableInput::Start(double (*basis)[ChainLanes]) const
{
    // A chain is a product, so it starts from 1; basis needs at least count rows, and rows past
    // that are left alone.
    for (int i = 0; i < input_.count; ++i)
        for (int k = 0; k < ChainLanes; ++k)
            basis[i][k] = 1.0;
}

double Uniform(std::mt19937_64& random, double lo, double hi)
{
    return std::uniform_real_distribution<double>(lo, hi)(random);
}

ChainTable RandomChainTable(int round, std::mt19937_64& random)
{
    ChainTable t;
    // Sizes run from 2 to PointCapacity and then repeat.
    const int n = 2 + round % (PointCapacity - 1);
    const int shape = round % 4;
    for (int k = 0; k < n; ++k) {
        double p = 0;
        switch (shape) {
        case 0: p = -30 + 60.0 * k / n + Uniform(random, 0, 0.01); break;  // spread
        case 1: p = Uniform(random, -1, 1) * 1e-3; break;                     // clustered
        case 2: p = std::ldexp(Uniform(random, 1, 2), static_cast<int>(random() % 80) - 40) *
                    ((random() & 1) ? 1 : -1);
            break;  // mixed magnitudes
        // Hundredths from -5 to 5, so two points may coincide.
        default: p = std::round(Uniform(random, -500, 500)) / 100; break;  // on the sample grid
        }
        t.points.push_back(p);
    }
    for (int k = 0; k < ChainLanes; ++k) {
        const int near = static_cast<int>(random() % n);
        // Adding the lane shifts the kinds, so neighbouring lanes of one table differ: round 1
        // starts with an abscissa beside a point.
        switch ((round + k) % 4) {
        case 0: t.x[k] = t.points[near]; break;  // on a node: a zero factor
        case 1: t.x[k] = t.points[near] + Uniform(random, -1e-9, 1e-9); break;
        case 2: t.x[k] = Uniform(random, -35, 35); break;
        default: t.x[k] = Uniform(random, -1, 1) * 1e6; break;
        }
    }
    return t;
}

const std::vector<ChainTable>& WindowCutTables()
{
    // Hexadecimal literals fix every bit, which these cases depend on.
    static const std::vector<ChainTable> tables = {
        {{-0x1.5ba30b4530902p-23, -0x1.4cee3e7506a72p-25, 0x1.e8769de208ebep-15},
         {-0x1.751a24dd86703p+0, -0x1.230d3622fa638p+3, -0x1.07b3e1563bd22p+3, -0x1.336b69b7b4dccp+3}},
        {{0x1.3ef8b9c12259fp-20, -0x1.764c022e9b161p-12, -0x1.f82c896707c98p-12},
         {-0x1.060e6c00388c2p+0, -0x1.7a4e3ef0cf754p+3, -0x1.7993a40897c36p+1, 0x1.8c85a645f7cbap+3}},
    };
    return tables;
}

ChainTable TwoPointTable(int round, std::mt19937_64& random)
{
    ChainTable t;
    t.points = {Uniform(random, -4, 4), Uniform(random, -4, 4)};
    for (double& x : t.x)
        x = Uniform(random, -4, 4);
    const double y = Uniform(random, -2, 2);
    t.ordinates = {y, round % 2 == 0 ? y * Uniform(random, 0.999, 1.001) : Uniform(random, -2, 2)};
    return t;
}

std::vector<double> RandomOrdinates(int round, int n, std::mt19937_64& random)
{
    std::vector<double> ordinates;
    for (int k = 0; k < n; ++k) {
        double y = 0;
        // Five kinds against the four shapes of RandomChainTable: the same round given to both
        // meets every pairing within 20 rounds.
        switch (round % 5) {
        case 0: y = std::sin(Uniform(random, -30, 30)); break;
        case 1: y = Uniform(random, -3, 3); break;
        case 2: y = std::ldexp(Uniform(random, -1, 1), static_cast<int>(random() % 200) - 100); break;
        case 3: y = random() % 3 == 0 ? 0.0 : Uniform(random, -1, 1); break;
        default: y = Uniform(random, -1, 1) * 1e300; break;  // sums that overflow
        }
        ordinates.push_back(y);
    }
    return ordinates;
}

ChainTable SumWindowTable()
{
    // Each ordinate is twice its term, since both chains are 0.5: 2.0 contributes 1.
    return {{0.0, 1.0}, {0.5, 0.5, 0.5, 0.5}, {2.0, 0x1p-52 + 0x1p-63 - 0x1p-104}};
}

// (memcpy rather than std::bit_cast, which the browser build's library lacks.)
bool SameDouble(double a, double b)
{
    // Comparing bits tells 0.0 from -0.0, which == would not.
    std::uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y || (std::isnan(a) && std::isnan(b));
}
