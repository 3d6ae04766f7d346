// The enclosure's kernel built for AVX2 against its baseline build, on the
// same numbers: the same bits in every lane, so that the pixels the
// enclosures decide are the same on every machine. The numbers are the
// sweep's kind and the ones where an instruction set could differ: zeros of
// either sign, subnormals, infinities and NaNs reaching the results, and
// products and sums that a fused multiply-add would round once.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

// This file's own copy of the baseline build (the kernel is local to each
// file that includes it), with the flags every file has.
#include "EnclosureKernel.h"

namespace {
#if defined(INTERPOLAZIONE_AVX2_KERNELS)
constexpr std::uint32_t kSeed = 20261230;
constexpr int kLanes = enclosure_kernel::kLanes;

struct Table {
    std::vector<double> abscissae;
    std::vector<double> weighted;
    EnclosureTerms terms;
};

double Pick(std::mt19937_64& random, const std::vector<double>& choices)
{
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

Table RandomTable(std::mt19937_64& random, int count)
{
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-60, 60);
    const std::vector<double> special = {0.0,     -0.0,     4.9e-324, -2.2e-308, 1e300,
                                         -1e300,  INFINITY, -INFINITY, NAN,       1.0};
    Table table;
    for (int k = 0; k < count; ++k) {
        table.abscissae.push_back(std::ldexp(unit(random), 3));
        table.weighted.push_back(std::ldexp(unit(random), exponent(random)));
    }
    // One table in three has a weight of a special kind.
    if (count > 0 && std::uniform_int_distribution<int>(0, 2)(random) == 0)
        table.weighted[std::uniform_int_distribution<int>(0, count - 1)(random)] = Pick(random, special);
    EnclosureTerms& t = table.terms;
    t.count = count;
    t.abscissae = table.abscissae.data();
    t.weighted = table.weighted.data();
    t.inverseScale = std::ldexp(1.0, -std::uniform_int_distribution<int>(-2, 6)(random));
    // Factors of the sizes the enclosure uses (tens of units of 2^-53), with
    // irregular bits, so that each product of the radius rounds.
    t.valueFactor = (103 + unit(random)) * 0x1p-53;
    t.termFactor = (54.5 + unit(random)) * 0x1p-53;
    t.partialFactor = (2 + unit(random)) * 0x1p-53;
    t.underflow = std::ldexp(1 + unit(random) / 2, -1060);
    t.radiusScale = Pick(random, {1.0, 1.0 / 3, 0.7});
    return table;
}

// Abscissae among the table's: the nodes themselves, their neighbours, and
// random ones within and beyond.
void RandomLanes(std::mt19937_64& random, const Table& table, double* x)
{
    std::uniform_real_distribution<double> range(-10.0, 10.0);
    for (int k = 0; k < kLanes; ++k) {
        const int kind = std::uniform_int_distribution<int>(0, 3)(random);
        if (kind == 0 || table.abscissae.empty()) {
            x[k] = range(random);
            continue;
        }
        const double node = Pick(random, table.abscissae);
        x[k] = kind == 1 ? node : kind == 2 ? std::nextafter(node, INFINITY) : node + std::ldexp(range(random), -30);
    }
}

TEST(EnclosureKernels, TheAvx2BuildGivesTheBaselineBits)
{
    if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma"))
        GTEST_SKIP() << "this processor has no AVX2 and FMA units";
    std::mt19937_64 random(kSeed);
    long long lanes = 0;
    long long finite = 0;
    for (int count : {0, 1, 2, 3, 7, 20, 51})
        for (int table = 0; table < 300; ++table) {
            const Table t = RandomTable(random, count);
            for (int call = 0; call < 20; ++call) {
                double x[kLanes];
                RandomLanes(random, t, x);
                double value[kLanes], radius[kLanes], wideValue[kLanes], wideRadius[kLanes];
                enclosure_kernel::Enclose(t.terms, x, value, radius);
                EncloseWithAvx2(t.terms, x, wideValue, wideRadius);
                for (int k = 0; k < kLanes; ++k) {
                    ++lanes;
                    finite += std::isfinite(radius[k]) && std::isfinite(value[k]);
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(wideValue[k]), std::bit_cast<std::uint64_t>(value[k]))
                        << count << " points, x = " << x[k] << ": value " << wideValue[k] << ", baseline "
                        << value[k];
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(wideRadius[k]), std::bit_cast<std::uint64_t>(radius[k]))
                        << count << " points, x = " << x[k] << ": radius " << wideRadius[k] << ", baseline "
                        << radius[k];
                }
            }
        }
    // Most lanes are ordinary numbers, not only the special ones.
    EXPECT_GT(finite, lanes / 2);
}
#else
TEST(EnclosureKernels, TheAvx2BuildGivesTheBaselineBits)
{
    GTEST_SKIP() << "no AVX2 build on this processor's architecture";
}
#endif
}  // namespace
