#pragma once
// The runtime's pseudo-random numbers: one generator for the whole program.
#include <cstdint>

// Reseeds the generator from the time of day, at a resolution fine enough that
// two calls in quick succession give different seeds.
void Randomize();

// Seeds the generator with a known value (for tests and replays). All 64 bits
// count, and a seed gives the same numbers with any standard library.
void RandSeed(std::uint64_t seed);

// A uniformly drawn integer from 0 to range - 1; 0 when range <= 0.
std::int32_t Random(std::int32_t range);
