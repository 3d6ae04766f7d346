/*
 * Decides on the first call whether the AVX2 and FMA kernels run and keeps that answer, so later
 * changes to the environment have no effect.
 */
#include "CpuFeatures.h"

#include <cstdlib>
#include <cstring>

namespace {
bool Detect()
{
    const char* baseline = std::getenv("INTERPOLAZIONE_BASELINE_KERNELS");
    if (baseline != nullptr && std::strcmp(baseline, "1") == 0)
        return false;
#if defined(INTERPOLAZIONE_AVX2_KERNELS)
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}
}  // namespace

bool UseAvx2FmaKernels()
{
    static const bool use = Detect();
    return use;
}
