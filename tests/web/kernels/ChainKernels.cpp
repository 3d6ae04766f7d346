// The chain step and the sum with the relaxed multiply-add, in the
// browser's engine itself, against the chains stepped and summed in
// Extended: the same doubles, bit for bit, on the native suite's random
// tables, on single steps near rounding boundaries and at the edges of the
// magnitudes the step covers; and a window cut to 0.85 of the proven one (a
// sum's to 0.9) is caught on the tables that need nearly all of it. Prints one "name<TAB>value" line per figure, then
// "done" (kernels.test.mjs reads them).
#include <cstdio>
#include <limits>
#include <random>

#include "BasisChains.h"
#include "ChainTables.h"

namespace {
struct Tally {
    long tables = 0;
    long refused = 0;     // the relaxed step did not run: its engine does not fuse
    long mismatches = 0;  // chain values unlike Extended's
};

void Compare(const ChainTable& t, Tally& tally, double windowScale = 1.0, double sumWindowScale = 1.0,
             bool reportFirst = true)
{
    double expected[PointCapacity][ChainLanes];
    double got[PointCapacity][ChainLanes];
    const ChainTableInput exact(t);
    exact.Start(expected);
    RunBasisChainsInExtended(exact.Input(), expected);
    ++tally.tables;
    const ChainTableInput relaxed(t, windowScale, sumWindowScale);
    relaxed.Start(got);
    if (!RunBasisChainsRelaxedFma(relaxed.Input(), got)) {
        ++tally.refused;
        return;
    }
    for (std::size_t i = 0; i < t.points.size(); ++i)
        for (int k = 0; k < ChainLanes; ++k)
            if (!SameDouble(expected[i][k], got[i][k]) && tally.mismatches++ == 0 && reportFirst)
                std::printf("first\tchain %zu lane %d at x = %a: %a where Extended stores %a\n", i, k, t.x[k],
                            got[i][k], expected[i][k]);
    if (t.ordinates.empty())
        return;
    for (int k = 0; k < ChainLanes; ++k)
        if (!SameDouble(exact.Sums()[k], relaxed.Sums()[k]) && tally.mismatches++ == 0 && reportFirst)
            std::printf("first\tthe sum at lane %d, x = %a: %a where Extended's is %a\n", k, t.x[k],
                        relaxed.Sums()[k], exact.Sums()[k]);
}

void RandomTables(Tally& tally)
{
    std::mt19937_64 random(20261230);
    for (int round = 0; round < 600; ++round) {
        ChainTable t = RandomChainTable(round, random);
        if (round % 2 == 1)
            t.ordinates = RandomOrdinates(round / 2, static_cast<int>(t.points.size()), random);
        Compare(t, tally);
    }
}

// Two points and two terms (ChainTables.h).
void SingleSteps(Tally& tally)
{
    std::mt19937_64 random(7);
    for (int round = 0; round < 50000; ++round)
        Compare(TwoPointTable(round, random), tally);
}

void Edges(Tally& tally)
{
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double max = std::numeric_limits<double>::max();
    const ChainTable tables[] = {
        {{0.0, 1.0, -1.0}, {0.0, -0.0, 1.0, -1.0}},
        {{0x1p-1000, 0x1.8p-1000, 0x1p-999}, {0x1p-1000, 0x1.4p-1000, 1.0, -1.0}},
        {{tiny, 2 * tiny, 3 * tiny}, {0.0, tiny, 5 * tiny, 1e-300}},
        {{-1.0, 0.0, 1.0, 2.0}, {1e300, -1e300, max, -max}},
        {{-1e300, 1e300, 0.0}, {1.0, 1e299, -1e308, 5e307}},
        {{0x1p-401, 0x1p-400, 0x1p400, 0x1p401}, {0x1p-402, 1.0, 0x1.0000000000001p400, 0x1p402}},
        {{0.0, 1e-200, 2e-200, 3e-200}, {1e200, -1e200, 1e100, 5e-201}},
    };
    for (const ChainTable& t : tables)
        Compare(t, tally);
}

long MismatchesWithTheWindowCut()
{
    Tally cut;
    for (const ChainTable& t : WindowCutTables())
        Compare(t, cut, 0.85, 1.0, false);
    return cut.mismatches;
}

long MismatchesWithTheSumWindowCut()
{
    Tally cut;
    Compare(SumWindowTable(), cut, 1.0, 0.9, false);
    return cut.mismatches;
}
}  // namespace

int main()
{
    Tally tally;
    RandomTables(tally);
    SingleSteps(tally);
    Edges(tally);
    Compare(SumWindowTable(), tally);
    std::printf("tables\t%ld\n", tally.tables);
    std::printf("refused\t%ld\n", tally.refused);
    std::printf("mismatches\t%ld\n", tally.mismatches);
    std::printf("cut\t%ld\n", MismatchesWithTheWindowCut());
    std::printf("sumcut\t%ld\n", MismatchesWithTheSumWindowCut());
    std::printf("done\n");
    return 0;
}
