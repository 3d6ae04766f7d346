// A digest of what SoftExtended gives on the random operands of each
// operation (and, where there is one, of what the x87 unit gives): for
// checking the software path on another processor or in WebAssembly,
// where neither the x87 unit nor MPFR may be at hand, against this one.
//   outcome_digest [--operations N] [--seed S]
// prints one line per operation: its name, then one digest per
// implementation; equal digests, equal outcomes (up to a 64-bit hash).
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Apply.h"
#include "Extended.h"
#include "FloatEnv.h"
#include "OperandSource.h"

namespace {
// FNV-1a over the outcome's fields.
class Digest {
public:
    void Add(const Outcome& o)
    {
        Mix(static_cast<std::uint64_t>(o.fault));
        Mix(static_cast<std::uint64_t>(o.kind));
        Mix(o.negative ? 1 : 0);
        Mix(o.significand);
        Mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(o.exponent)));
        Mix(o.scalar);
    }
    std::uint64_t Value() const { return hash_; }

private:
    void Mix(std::uint64_t v)
    {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= (v >> (8 * byte)) & 0xFF;
            hash_ *= 0x100000001B3u;
        }
    }
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};
}  // namespace

int main(int argc, char** argv)
{
    long long operations = 1000000;
    std::uint64_t seed = 1;
    for (int a = 1; a + 1 < argc; a += 2) {
        const std::string flag = argv[a];
        if (flag == "--operations")
            operations = static_cast<long long>(std::strtod(argv[a + 1], nullptr));
        else if (flag == "--seed")
            seed = std::strtoull(argv[a + 1], nullptr, 10);
        else {
            std::fprintf(stderr, "unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    SetFloatEnvironment();
    for (Operation operation : kOperations) {
        OperandSource source(seed * 1000003 + static_cast<std::uint64_t>(operation));
        Digest soft;
#if defined(X87_EXTENDED_AVAILABLE)
        Digest x87;
#endif
        for (long long k = 0; k < operations; ++k) {
            const Operands in = source.Next(operation);
            soft.Add(Apply<SoftExtended>(operation, in));
#if defined(X87_EXTENDED_AVAILABLE)
            x87.Add(Apply<X87Extended>(operation, in));
#endif
        }
        std::printf("%-15s software %016" PRIx64, NameOf(operation), soft.Value());
#if defined(X87_EXTENDED_AVAILABLE)
        std::printf("  x87 %016" PRIx64, x87.Value());
#endif
        std::printf("\n");
    }
    return 0;
}
