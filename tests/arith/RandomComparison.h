#pragma once
// SoftExtended against a reference on random operands of one operation.
#include <cstdint>
#include <string>
#include <vector>

#include "Apply.h"
#include "Outcome.h"

enum class Reference { X87, Mpfr };
bool ReferenceAvailable(Reference reference);
const char* NameOf(Reference reference);
// What the reference makes of the operation on these operands.
Outcome ApplyReference(Reference reference, Operation operation, const Operands& in);

struct ComparisonReport {
    long long operations = 0;
    long long mismatches = 0;
    std::vector<std::string> examples;  // the first few mismatches
};

ComparisonReport CompareRandomly(Operation operation, Reference reference, std::uint64_t seed, long long count);

// The same on `threads` threads, each with its own seed derived from `seed`.
ComparisonReport CompareRandomlyInParallel(Operation operation, Reference reference, std::uint64_t seed,
                                           long long count, unsigned threads);
