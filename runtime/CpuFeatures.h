#pragma once
// Which of the machine's vector units the evaluation kernels may use.
//
// The program is built for the baseline instruction set of its processor; a
// kernel that pays off with wider vectors is built a second time for the
// AVX2 and FMA units of x86 (64-bit and 32-bit; cmake:
// interpolazione_avx2_sources) and chosen at run
// time. Both builds of a kernel give the same bits: they differ in speed only.
//
// INTERPOLAZIONE_BASELINE_KERNELS=1 in the environment keeps to the baseline
// kernels, so that the tests run both on a machine that has the units.
bool UseAvx2FmaKernels();
