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
// A term of the sum, st(E(E(y * b) + s)): the two Extended roundings move it
// by at most 2^-64 (1 + 2^-40) of |y * b| + |s + y * b|, the double-double
// by far less; 0x1.1p-64 of the computed |ph| + |sum| leaves room for the
// roundings of the window and of the test.
constexpr double kSumWindow = 0x1.1p-64;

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

// 2^27 + 1: splits a double into two halves whose products are exact.
constexpr double kSplitter = 134217729.0;

// The head of a's split into two halves of at most 26 bits (the tail is a
// minus it), for a double or a vector.
template <class T>
inline T SplitHead(const T& a)
{
    const T c = a * kSplitter;
    return c - (c - a);
}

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

// a + b - sum exactly, sum = a + b rounded (Knuth's two-sum).
inline Vector TwoSumError(const Vector& a, const Vector& b, const Vector& sum)
{
    const Vector bv = sum - a;
    return (a - (sum - bv)) + (b - bv);
}

// The sum of the chains, as LagrangeValue forms it: in double-double where
// that is proven to store the double Extended's two roundings and the store
// give, else that lane's term in Extended (docs/basis-chain-step.md). Only
// from Run, within the same function.
template <class Products>
inline __attribute__((always_inline)) void Sum(const ChainInput& input, const double (*basis)[ChainLanes])
{
    constexpr int W = kWidth;
    constexpr int Parts = ChainLanes / W;
    const Vector window = Broadcast(kSumWindow * input.sumWindowScaleForTesting);
    const Vector zero = Broadcast(0.0);
    Vector sum[Parts];
    for (int h = 0; h < Parts; ++h)
        sum[h] = zero;
    for (int i = 0; i < input.count; ++i) {
        const double ordinate = input.ordinates[i];
        const Vector y = Broadcast(ordinate);
        const Vector yHead = Broadcast(SplitHead(ordinate));
        const Vector yTail = y - yHead;
        const Mask yZero = y == zero;
        Vector b[Parts], ph[Parts], pe[Parts], sg[Parts], tau[Parts], t[Parts], r[Parts], e[Parts], w[Parts];
        Mask ok[Parts];
        for (int h = 0; h < Parts; ++h)
            b[h] = Load(basis[i] + h * W);
        // y * b = ph + pe exactly
        for (int h = 0; h < Parts; ++h)
            ph[h] = y * b[h];
        for (int h = 0; h < Parts; ++h)
            pe[h] = Products::ProductError(y, yHead, yTail, b[h], ph[h]);
        // ph + sum = sg + tau exactly
        for (int h = 0; h < Parts; ++h)
            sg[h] = ph[h] + sum[h];
        for (int h = 0; h < Parts; ++h)
            tau[h] = TwoSumError(ph[h], sum[h], sg[h]);
        for (int h = 0; h < Parts; ++h)
            t[h] = tau[h] + pe[h];
        // sg + t = r + e exactly (a two-sum again: t may outweigh sg)
        for (int h = 0; h < Parts; ++h)
            r[h] = sg[h] + t[h];
        for (int h = 0; h < Parts; ++h)
            e[h] = TwoSumError(sg[h], t[h], r[h]);
        for (int h = 0; h < Parts; ++h)
            w[h] = (Magnitude(ph[h]) + Magnitude(sg[h])) * window;
        // Every value within the window of r + e rounds to r; the product
        // exact (not below the covered magnitudes, unless y or b is 0) and
        // the result not tiny.
        for (int h = 0; h < Parts; ++h)
            ok[h] = (r[h] + (e[h] + w[h]) == r[h]) & (r[h] + (e[h] - w[h]) == r[h]) &
                    (Magnitude(r[h]) >= kSmallest) & ((Magnitude(ph[h]) >= kSmallest) | yZero | (b[h] == zero));
        Mask proven = ok[0];
        for (int h = 1; h < Parts; ++h)
            proven &= ok[h];
        if (Products::AllLanes(proven)) {
            for (int h = 0; h < Parts; ++h)
                sum[h] = r[h];
            continue;
        }
        for (int h = 0; h < Parts; ++h)
            for (int k = 0; k < W; ++k)
                r[h][k] = ok[h][k] ? r[h][k] : ExactSumStep(ordinate, b[h][k], sum[h][k]);
        for (int h = 0; h < Parts; ++h)
            sum[h] = r[h];
    }
    for (int h = 0; h < Parts; ++h)
        Store(input.sums + h * W, sum[h]);
}

// Products: ProductLow, QuotientLow, ProductError, AllLanes, and Usable, which may refuse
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
    if (input.sums != nullptr)
        Sum<Products>(input, basis);
    return true;
}

}  // namespace basis_chain_kernel
}  // namespace

