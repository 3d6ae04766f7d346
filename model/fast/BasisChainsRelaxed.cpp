// The chain step in WebAssembly with the relaxed multiply-add
// (f64x2.relaxed_madd): the exact error of a product and the residual of a
// quotient each in one multiply-add, as the AVX2 build forms them, where the
// engine fuses it. An engine may instead round the product before the sum;
// then the error is lost and the step's proof does not hold, so every run
// first asks the instruction itself, on a product whose error it knows, and
// leaves the chains to the baseline build unless the answer is exact.
//
// The compiler of this build knows the instruction by its earlier number in
// the proposal; the build renumbers it in the finished module
// (cmake/RelaxedSimdOpcodes.py), which also checks that every one of them
// lies in the one function below, with its own question.
#include "BasisChainKernel.h"

namespace {
using kernel_vectors::Mask;
using kernel_vectors::Vector;
static_assert(kernel_vectors::kWidth == 2, "WebAssembly's 128-bit vectors");

inline Vector MultiplyAdd(const Vector& a, const Vector& b, const Vector& c)
{
    return __builtin_wasm_fma_f64x2(a, b, c);
}

// a and b of the question, read from memory so that no compiler folds it:
// a * b = 1 - 2^-30 - 2^-59 rounds to 1 - 2^-30, which is 2^-59 too large.
volatile double probeA = 1 + 0x1p-30;
volatile double probeB = 1 - 0x1p-29;

struct RelaxedProducts {
    static Vector ProductLow(const Vector& a, const Vector&, const Vector&, const Vector& al, const Vector& b,
                             const Vector& product)
    {
        return MultiplyAdd(al, b, MultiplyAdd(a, b, -product));
    }
    static Vector QuotientLow(const Vector& ph, const Vector& pl, const Vector& q1, const ChainDenominator& d)
    {
        const Vector r = kernel_vectors::Broadcast(d.reciprocal);
        const Vector error = MultiplyAdd(ph, r, -q1);
        return MultiplyAdd(pl, r, MultiplyAdd(ph, kernel_vectors::Broadcast(d.reciprocalLow), error));
    }
    static Vector ProductError(const Vector& a, const Vector&, const Vector&, const Vector& b, const Vector& product)
    {
        return MultiplyAdd(a, b, -product);
    }
    static bool AllLanes(const Mask& m) { return __builtin_wasm_all_true_i64x2(m); }
    // Fused in both lanes: the product's error comes out exactly.
    static bool Usable()
    {
        const Vector a = kernel_vectors::Broadcast(probeA);
        const Vector b = kernel_vectors::Broadcast(probeB);
        const Vector error = MultiplyAdd(a, b, -(a * b));
        return error[0] == -0x1p-59 && error[1] == -0x1p-59;
    }
};
}  // namespace

bool RunBasisChainsRelaxedFma(const ChainInput& input, double (*basis)[ChainLanes])
{
    return basis_chain_kernel::Run<RelaxedProducts>(input, basis);
}
