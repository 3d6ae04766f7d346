#pragma once
// The step of the basis chains in double-double, for the builds of it
// (BasisChains.cpp for the baseline instruction set, BasisChainsAvx2.cpp for
// AVX2 and FMA, BasisChainsRelaxed.cpp for WebAssembly's relaxed
// multiply-add). The builds differ only in their vectors' width and in how
// they form the exact error of a product (Products); every value they accept
// is proven to be the double LagrangeValue stores, so they agree bit for bit.
// The proof, with the names used here, is docs/basis-chain-step.md.
//
// Included by those files only, and local to each (an unnamed
// namespace): built for two instruction sets, the same function must not be
// merged by the linker; nothing here crosses a file.
#include <cstdint>
#include <cstring>
#include <limits>

#include "BasisChains.h"
#include "KernelVectors.h"


namespace {
namespace basis_chain_kernel {

using kernel_vectors::Broadcast;
using kernel_vectors::Magnitude;
using kernel_vectors::Mask;
using kernel_vectors::Vector;
constexpr int kWidth = kernel_vectors::kWidth;

// The magnitudes the proof covers. The differences and denominators lie
// within them, and every chain value at least as far from zero, so that
// nothing underflows in a step; a step that overflows ends in an infinity or
// a NaN, which the test refuses.
constexpr double kSmallest = 0x1p-400;
constexpr double kLargest = 0x1p400;
// The three Extended roundings of a step (difference, product, quotient)
// move its quotient by less than 1.50005 * 2^-63 of its size, the
// double-double errs by less than 2^-100; 1.5625 * 2^-63 leaves room for the
// roundings of the test itself.
constexpr double kWindow = 0x1.9p-63;

inline bool Covered(double value)
{
    const double m = value < 0 ? -value : value;
    return m >= kSmallest && m <= kLargest;
}

inline bool LargeEnough(double value) { return value >= kSmallest || value <= -kSmallest; }

// In a chain: its value is below kSmallest in magnitude and kept in
// Extended's steps from here on (inExtended in Run), refused by every step in
// double-double.
constexpr double kChainInExtended = std::numeric_limits<double>::quiet_NaN();

inline Vector Load(const double* p)
{
    Vector v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store(double* p, const Vector& v)
{
    std::memcpy(p, &v, sizeof v);
}

// Products: ProductLow, QuotientLow, AllLanes, and Usable, which may refuse
// to run the step at all (see the files that build it). False where it did.
template <class Products>
bool Run(const ChainInput& input, double (*basis)[ChainLanes])
{
    if (!Products::Usable())
        return false;
    constexpr int W = kWidth;
    constexpr int Parts = ChainLanes / W;
    static_assert(Parts * W == ChainLanes);

    const int n = input.count;
    // A step done in Extended can give a value below kSmallest in magnitude,
    // and its chain then stays in Extended: the value is kept here, and the
    // chain holds kChainInExtended.
    double inExtended[PointCapacity][ChainLanes];
    const Vector window = Broadcast(kWindow * input.windowScaleForTesting);

    for (int j = 0; j < n; ++j) {
        const ChainDifferences& d = input.differences[j];
        Vector dh[Parts], dl[Parts], dhHead[Parts], dhTail[Parts];
        for (int h = 0; h < Parts; ++h) {
            dh[h] = Load(d.high + h * W);
            dl[h] = Load(d.low + h * W);
            dhHead[h] = Load(d.highHead + h * W);
            dhTail[h] = Load(d.highTail + h * W);
        }
        const ChainDenominator* denominators = input.denominators + static_cast<std::ptrdiff_t>(j) * n;

        const auto step = [&](int i) {
            const ChainDenominator& den = denominators[i];
            const Vector rh = Broadcast(den.reciprocal);
            // Statement by statement over the parts, so that their
            // operations interleave and hide each other's latency.
            Vector before[Parts], ph[Parts], pl[Parts], q1[Parts], q2[Parts], s[Parts], e[Parts],
                size[Parts], w[Parts];
            Mask ok[Parts];
            for (int h = 0; h < Parts; ++h)
                before[h] = Load(basis[i] + h * W);
            // p = d * b = ph + pl
            for (int h = 0; h < Parts; ++h)
                ph[h] = dh[h] * before[h];
            for (int h = 0; h < Parts; ++h)
                pl[h] = Products::ProductLow(dh[h], dhHead[h], dhTail[h], dl[h], before[h], ph[h]);
            // q = p / D = q1 + q2, with the reciprocal of D in double-double
            for (int h = 0; h < Parts; ++h)
                q1[h] = ph[h] * rh;
            for (int h = 0; h < Parts; ++h)
                q2[h] = Products::QuotientLow(ph[h], pl[h], q1[h], den);
            for (int h = 0; h < Parts; ++h)
                s[h] = q1[h] + q2[h];
            for (int h = 0; h < Parts; ++h)
                e[h] = q2[h] - (s[h] - q1[h]);
            // Every value within the window of q1 + q2 rounds to s.
            for (int h = 0; h < Parts; ++h)
                size[h] = Magnitude(s[h]);
            for (int h = 0; h < Parts; ++h)
                w[h] = size[h] * window;
            for (int h = 0; h < Parts; ++h)
                ok[h] = (s[h] + (e[h] + w[h]) == s[h]) & (s[h] + (e[h] - w[h]) == s[h]) & (size[h] >= kSmallest);
            for (int h = 0; h < Parts; ++h)
                Store(basis[i] + h * W, s[h]);
            Mask proven = ok[0];
            for (int h = 1; h < Parts; ++h)
                proven &= ok[h];
            const bool all = Products::AllLanes(proven);
            if (all)
                return;
            // The lanes not proven are stepped in Extended, from the value before.
            const Extended& exactDenominator = input.exactDenominators[static_cast<std::ptrdiff_t>(j) * n + i];
            for (int h = 0; h < Parts; ++h)
                for (int k = 0; k < W; ++k) {
                    if (ok[h][k])
                        continue;
                    // A NaN before: kChainInExtended, the value is in inExtended.
                    const double b = before[h][k] == before[h][k] ? before[h][k] : inExtended[i][h * W + k];
                    const double value = ExactChainStep(input.abscissae[h * W + k], input.points[j], b, exactDenominator);
                    const bool large = LargeEnough(value);
                    basis[i][h * W + k] = large ? value : kChainInExtended;
                    inExtended[i][h * W + k] = value;
                }
        };
        for (int i = 0; i < n; ++i)
            if (i != j)
                step(i);
    }
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < ChainLanes; ++k)
            if (basis[i][k] != basis[i][k])  // kChainInExtended
                basis[i][k] = inExtended[i][k];
    return true;
}

}  // namespace basis_chain_kernel
}  // namespace

