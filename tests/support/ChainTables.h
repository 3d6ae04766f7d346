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
};

// The input the chains of a table are stepped from, with what it points to.
class ChainTableInput {
public:
    explicit ChainTableInput(const ChainTable& table, double windowScale = 1.0);
    ChainTableInput(const ChainTableInput&) = delete;
    ChainTableInput& operator=(const ChainTableInput&) = delete;

    const ChainInput& Input() const { return input_; }
    // basis[i][k] = 1 for every chain of the table: where a chain starts.
    void Start(double (*basis)[ChainLanes]) const;

private:
    std::vector<Extended> denominators_;
    std::vector<ChainDenominator> forms_;
    std::vector<ChainDifferences> differences_;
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

// Bit for bit, or both NaN.
bool SameDouble(double a, double b);
