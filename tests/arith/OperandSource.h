#pragma once
// Random operands in the spirit of Berkeley TestFloat: not uniform bits, but
// significands and exponents chosen to reach the cases where roundings go
// wrong: ties at every position, long runs of ones and zeros, neighbours of
// powers of two, few bits set, the low bits of a double's significand zero;
// second operands whose exponents lie within a significand's width of the
// first's, or exactly 63 to 66 or 127 to 129 away, or that nearly cancel it;
// exponents at the edges of a double's range for the store and near 2^63
// for the rounding; and now and then a zero, an infinity or a NaN.
#include <cstdint>

#include "Apply.h"
#include "Uint128.h"

class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : state_(seed) {}

    Operands Next(Operation operation);

private:
    SoftExtended First(Operation operation);
    SoftExtended Second(SoftExtended first);
    std::uint64_t Significand();
    std::int32_t Exponent(Operation operation);
    double Double();
    std::int32_t Int32();

    // SplitMix64: quick, and good enough to pick cases with.
    std::uint64_t Bits()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    std::uint64_t Below(std::uint64_t n)
    {
        return static_cast<std::uint64_t>((WideUnsigned{Bits()} * n) >> 64);
    }
    bool Chance(unsigned percent) { return Below(100) < percent; }

    std::uint64_t state_;
};
