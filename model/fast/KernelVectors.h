#pragma once
// Vectors of double for the evaluation kernels, as wide as the registers of
// the instruction set the including file is built for: four lanes with AVX,
// two in the baseline (SSE2, NEON, WebAssembly's SIMD or its scalar
// lowering). Wider vectors than the registers would be split by the compiler,
// with their halves kept in memory.
//
// Included only by the kernels' headers, inside their unnamed namespaces'
// files: each build of a kernel has its own copy, never merged by the linker.
#include <cstdint>

namespace {
namespace kernel_vectors {

#if defined(__AVX__)
constexpr int kWidth = 4;
#else
constexpr int kWidth = 2;
#endif
using Vector = double __attribute__((vector_size(kWidth * sizeof(double))));
// A lane's comparison gives all bits set or none.
using Mask = std::int64_t __attribute__((vector_size(kWidth * sizeof(double))));

// Every lane v, bit for bit (a zero keeps its sign).
inline Vector Broadcast(double v)
{
    Vector broadcast;
    for (int k = 0; k < kWidth; ++k)
        broadcast[k] = v;
    return broadcast;
}

inline Vector Magnitude(const Vector& v)
{
    return reinterpret_cast<Vector>(reinterpret_cast<Mask>(v) & INT64_MAX);
}

}  // namespace kernel_vectors
}  // namespace
