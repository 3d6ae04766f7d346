#pragma once
// Tables of points and abscissae for the basis chains' tests, shared by the
// native suite (tests/core/test_basis_chains.cpp) and the check of the
// browser's build (tests/web/kernels): the chains' input made from a table,
// the random tables, and the tables that catch a narrowed window.
#include <random>
#include <vector>

#include "BasisChains.h"
#include "Extended.h"

struct ChainTable {
    std::vector<double> points;
    double x[ChainLanes];
    // With ordinates (one a point), the chains' sum is formed too.
    std::vector<double> ordinates = {};
};

// The input the chains of a table are stepped from, with what it points to.
class ChainTableInput {
public:
    explicit ChainTableInput(const ChainTable& table, double windowScale = 1.0, double sumWindowScale = 1.0);
    ChainTableInput(const ChainTableInput&) = delete;
    ChainTableInput& operator=(const ChainTableInput&) = delete;

    const ChainInput& Input() const { return input_; }
    // The sum at each lane, once stepped, where the table has ordinates.
    const double* Sums() const { return sums_; }
    // basis[i][k] = 1 for every chain of the table: where a chain starts.
    void Start(double (*basis)[ChainLanes]) const;

private:
    std::vector<Extended> denominators_;
    std::vector<ChainDenominator> forms_;
    std::vector<ChainDifferences> differences_;
    double sums_[ChainLanes] = {};
    ChainInput input_;
};

double Uniform(std::mt19937_64& random, double lo, double hi);

// Table `round` of the random ones: every size, spread, clustered, of mixed
// magnitudes or on the sample grid, with abscissae on the points, beside
// them and far out.
ChainTable RandomChainTable(int round, std::mt19937_64& random);

// Tables whose steps need nearly the whole proven window: cut to 0.85 of
// itself, it takes a quotient there whose nearest double is not Extended's.
// Found among 3 * 10^8 random tables of three points of magnitudes 2^-12 to
// 2^-31 and abscissae of 1 to 16, where a step's difference, product and
// quotient all round in Extended; none of them needed more than 0.9 of it.
const std::vector<ChainTable>& WindowCutTables();

// Two points, one factor a chain, abscissae among them, and two ordinates,
// the second nearly cancelling the first in every other round: about one
// step and one sum in a thousand lie near a double's rounding boundary.
ChainTable TwoPointTable(int round, std::mt19937_64& random);

// Ordinates for a table of n points: sines, random, mixed magnitudes, with
// zeros, or huge enough that the sum overflows.
std::vector<double> RandomOrdinates(int round, int n, std::mt19937_64& random);

// A sum whose last term needs nearly the whole proven window: points 0 and
// 1, every abscissa 0.5, so that both chains are 0.5 and the terms exact;
// 1 + (2^-53 + 2^-64 - 2^-105) rounds in Extended to the midpoint 1 + 2^-53
// and then to 1, where the double nearest the sum is 1 + 2^-52. A window
// cut to 0.9 takes the latter.
ChainTable SumWindowTable();

// Bit for bit, or both NaN.
bool SameDouble(double a, double b);
