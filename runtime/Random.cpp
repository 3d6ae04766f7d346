#include "Random.h"

#include <chrono>
#include <random>

namespace {

// The one generator of the program. Its output sequence for a given state is
// fixed by the language standard, and so is std::seed_seq, so a seed gives
// the same numbers with any standard library. The runtime is used from the
// interface thread only, hence no lock.
std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}

std::uint32_t Low32(std::uint64_t v) { return static_cast<std::uint32_t>(v); }
std::uint32_t High32(std::uint64_t v) { return static_cast<std::uint32_t>(v >> 32); }

} // namespace

void RandSeed(std::uint64_t seed)
{
    // Through seed_seq so that all 64 bits count (mt19937::seed(value) would
    // keep only the low 32).
    std::seed_seq sequence{Low32(seed), High32(seed)};
    Generator().seed(sequence);
}

void Randomize()
{
    // The clock alone may read the same twice in quick succession (or step
    // backwards); the call counter makes every seeding distinct anyway.
    static std::uint64_t calls = 0;
    ++calls;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    std::seed_seq sequence{Low32(nanoseconds), High32(nanoseconds), Low32(calls), High32(calls)};
    Generator().seed(sequence);
}

std::int32_t Random(std::int32_t range)
{
    if (range <= 0)
        return 0;
    // Rejection sampling on the raw 32-bit output: the draws at the top that
    // would make some remainders more frequent than others are discarded.
    // (std::uniform_int_distribution is not used: its algorithm differs
    // between standard libraries.)
    const auto n = static_cast<std::uint64_t>(range);
    constexpr std::uint64_t span = std::uint64_t{1} << 32;
    const std::uint64_t accepted = span - span % n;
    std::uint64_t draw = 0;
    do {
        draw = static_cast<std::uint64_t>(Generator()()) & 0xFFFFFFFFu;
    } while (draw >= accepted);
    return static_cast<std::int32_t>(draw % n);
}
