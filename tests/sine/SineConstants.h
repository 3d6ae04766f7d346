#pragma once
// The sine's constants made afresh with MPFR, for the tests that compare them
// with the program's literals (test_sine_constants.cpp) and for
// sine_constants, which prints them as the program writes them.
#include <cstdint>
#include <vector>

// A real as (head + next) + rest: head + next its 64-bit rounding (head that
// rounded to a double), rest the remainder rounded to a double.
struct ConstantParts {
    double head;
    double next;
    double rest;
};

// sin(j/64) or cos(j/64).
ConstantParts SixtyFourth(bool cosine, int j);
// 1/n!.
ConstantParts InverseFactorial(int n);
ConstantParts TwoOverPi();
ConstantParts HalfPi();

// π/2 in four parts: each of the first three the rest rounded to 33
// significant bits, the fourth the rest rounded to a double.
std::vector<double> HalfPiParts();
// |π/2 - the sum of the parts|.
double HalfPiPartsShortfall();

// The first `count` words of 2/π's bits after the binary point, 32 a word,
// most significant first.
std::vector<std::uint32_t> TwoOverPiWords(int count);
