// Every constant of the sine made afresh with MPFR (SineConstants.cpp) and
// compared with the program's own, word for word.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "ArgumentReduction.h"
#include "BitCast.h"
#include "FloatEnv.h"
#include "SineAlgorithm.h"
#include "SineConstants.h"

namespace {

// Compares doubles by their bit patterns, which tells +0 from -0 and lets a NaN match itself; ==
// would do neither.
std::uint64_t Bits(double v)
{
    return BitCast<std::uint64_t>(v);
}

void ExpectSameParts(const TableEntry& ours, const ConstantParts& made, const char* what, int j)
{
    EXPECT_EQ(Bits(ours.head), Bits(made.head)) << what << " " << j << ": head";
    EXPECT_EQ(Bits(ours.next), Bits(made.next)) << what << " " << j << ": next";
    EXPECT_EQ(Bits(ours.rest), Bits(made.rest)) << what << " " << j << ": rest";
}

// Sums the first two parts in Extended and leaves out p.rest, which is compared on its own for π/2
// below.
Extended HeadAndNext(const ConstantParts& p)
{
    return Extended(p.head) + Extended(p.next);
}

TEST(SineConstants, TheTablesOfSixtyFourths)
{
    // Ties each array's length to kTableEntries, so the loop neither misses an entry nor reads
    // past the end.
    static_assert(sizeof kSinesOfSixtyFourths / sizeof kSinesOfSixtyFourths[0] == kTableEntries);
    static_assert(sizeof kCosinesOfSixtyFourths / sizeof kCosinesOfSixtyFourths[0] == kTableEntries);
    for (int j = 0; j < kTableEntries; ++j) {
        ExpectSameParts(kSinesOfSixtyFourths[j], SixtyFourth(false, j), "sin", j);
        ExpectSameParts(kCosinesOfSixtyFourths[j], SixtyFourth(true, j), "cos", j);
    }
}

TEST(SineConstants, TheWordsOfTwoOverPi)
{
    const std::vector<std::uint32_t> made = TwoOverPiWords(kTwoOverPiWords);
    for (int i = 0; i < kTwoOverPiWords; ++i)
        EXPECT_EQ(kTwoOverPiBits[i], made[static_cast<std::size_t>(i)]) << std::hex << "word " << std::dec << i;
}

TEST(SineConstants, TheSeriesAndTheReduction)
{
    const SineConstants<Extended>& s = SineTables<Extended>();
    // Starts at 1/3!, so 1/n! stands at index n - 3: n = 9 reads inverses[6], the last of the
    // seven.
    const Extended inverses[] = {s.inverse3, s.inverse4, s.inverse5, s.inverse6, s.inverse7, s.inverse8, s.inverse9};
    for (int n = 3; n <= 9; ++n)
        EXPECT_TRUE(inverses[n - 3] == HeadAndNext(InverseFactorial(n))) << "1/" << n << "!";

    const ReductionConstants<Extended>& r = Reduction<Extended>();
    EXPECT_TRUE(r.twoOverPi == HeadAndNext(TwoOverPi()));
    const std::vector<double> parts = HalfPiParts();
    const Extended ours[] = {r.halfPi1, r.halfPi2, r.halfPi3, r.halfPi4};
    // The bound is parts.size(), so HalfPiParts has to give one part for each of the four in ours.
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_TRUE(ours[i] == Extended(parts[i])) << "part " << i + 1 << " of π/2";
    // What the reduction's error bound takes (docs/fast-sine.md).
    EXPECT_LT(HalfPiPartsShortfall(), 0x1p-159);
    // π/2 is also kept as a pair: hi takes the first two parts together, lo the third.
    const ConstantParts halfPi = HalfPi();
    EXPECT_TRUE(r.halfPi.hi == HeadAndNext(halfPi));
    EXPECT_TRUE(r.halfPi.lo == Extended(halfPi.rest));
}

}  // namespace
