#pragma once
// The arithmetic of LagrangeEnclosure::Enclose per abscissa, for the two
// builds of it: LagrangeEnclosure.cpp for the baseline instruction set,
// LagrangeEnclosureAvx2.cpp for AVX2, whose vectors take four lanes'
// divisions in one instruction where the baseline's take two. Both perform
// the same operations of double in the same order on every lane, each rounded
// once (no fused multiply-add: the build keeps -ffp-contract=off), so they
// agree bit for bit, and docs/lagrange-bound.md is the proof of both.
//
// Included by those two files only, and local to each (an unnamed namespace):
// built for two instruction sets, the same function must not be merged by
// the linker; nothing here crosses a file.
#include <cstdint>
#include <cstring>

#include "KernelVectors.h"


// What Enclose needs of a usable enclosure, as plain numbers.
struct EnclosureTerms {
    int count = 0;
    const double* abscissae = nullptr;  // x_j
    const double* weighted = nullptr;   // W_j y_j at scale c
    double inverseScale = 1;            // 1 / c
    double valueFactor = 0;
    double termFactor = 0;
    double partialFactor = 0;
    double underflow = 0;
    double radiusScale = 1;
};

// The AVX2 build, where it exists (INTERPOLAZIONE_AVX2_KERNELS) and the
// processor has the unit (UseAvx2FmaKernels).
void EncloseWithAvx2(const EnclosureTerms& terms, const double* x, double* value, double* radius);


namespace {
namespace enclosure_kernel {

// Abscissae per call, in vectors as wide as the registers (KernelVectors.h).
constexpr int kLanes = 8;
using kernel_vectors::Broadcast;
using kernel_vectors::kWidth;
using kernel_vectors::Magnitude;
using kernel_vectors::Vector;
constexpr int kVectors = kLanes / kWidth;

// Below this |l(x)| at scale c a partial product may have left the normal
// range: no radius (docs/lagrange-bound.md).
constexpr double kSmallestProduct = 0x1p-1000;

// value[k], radius[k] for x[0..kLanes): the first barycentric form at scale
// c, l = prod_j a_j with a_j = (x - x_j) / c, and its radius.
inline void Enclose(const EnclosureTerms& t, const double* x, double* value, double* radius)
{
    const int n = t.count;
    const Vector inverseScale = Broadcast(t.inverseScale);
    Vector abscissa[kVectors];
    std::memcpy(abscissa, x, sizeof abscissa);
    Vector product[kVectors];
    Vector sum[kVectors] = {};
    Vector partials[kVectors] = {};
    Vector magnitudes[kVectors] = {};
    for (int v = 0; v < kVectors; ++v)
        product[v] = Broadcast(1);
    for (int i = 0; i < n; ++i) {
        const Vector node = Broadcast(t.abscissae[i]);
        const Vector weighted = Broadcast(t.weighted[i]);
        for (int v = 0; v < kVectors; ++v) {
            const Vector scaled = (abscissa[v] - node) * inverseScale;
            product[v] *= scaled;
            const Vector term = weighted / scaled;
            sum[v] += term;
            partials[v] += Magnitude(sum[v]);
            magnitudes[v] += Magnitude(term);
        }
    }
    Vector values[kVectors];
    Vector radii[kVectors];
    for (int v = 0; v < kVectors; ++v) {
        const Vector p = Magnitude(product[v]);
        values[v] = product[v] * sum[v];
        const Vector r = Broadcast(t.valueFactor) * Magnitude(values[v]) +
                         p * (Broadcast(t.termFactor) * magnitudes[v] + Broadcast(t.partialFactor) * partials[v]) +
                         Broadcast(t.underflow);
        // At or extremely near a node nothing is proven (and l may be 0).
        radii[v] = p >= Broadcast(kSmallestProduct) ? r * Broadcast(t.radiusScale) : Broadcast(__builtin_inf());
    }
    std::memcpy(value, values, sizeof values);
    std::memcpy(radius, radii, sizeof radii);
}

}  // namespace enclosure_kernel
}  // namespace

