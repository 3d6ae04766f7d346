#pragma once
// What one operation of Extended gives, in a form that two implementations
// (or an implementation and a reference) can be compared in, bit for bit:
// the fault it raised, or its value. NaNs compare equal whatever their
// payload and sign (the program only ever asks whether a value is one).
#include <cstdint>
#include <string>

#include "SoftExtended.h"

enum class Operation {
    Add,
    Subtract,
    Multiply,
    Divide,         // unchecked: infinities and NaNs
    CheckedDivide,  // with the faults
    Store,          // to double, with the faults
    RoundToInt64,   // with the fault
    Compare,        // all six comparison operators
    FromDouble,
    FromInt32,
};
inline constexpr Operation kOperations[] = {
    Operation::Add,   Operation::Subtract,     Operation::Multiply, Operation::Divide,     Operation::CheckedDivide,
    Operation::Store, Operation::RoundToInt64, Operation::Compare,  Operation::FromDouble, Operation::FromInt32,
};
const char* NameOf(Operation operation);
bool IsBinary(Operation operation);

enum class Fault { None, InvalidOp, ZeroDivide, Overflow };

struct Outcome {
    Fault fault = Fault::None;
    // An Extended result (canonical NaN: kind NaN and nothing else set).
    SoftExtended::Kind kind = SoftExtended::Kind::Zero;
    bool negative = false;
    std::uint64_t significand = 0;
    std::int32_t exponent = 0;
    // A double's bits (canonical NaN), an int64, or the comparisons' bits.
    std::uint64_t scalar = 0;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome ExtendedOutcome(SoftExtended value);
Outcome DoubleOutcome(double value);
Outcome ScalarOutcome(std::uint64_t value);
Outcome FaultOutcome(Fault fault);

// The comparisons a < b, a <= b, a == b, a != b, a > b, a >= b as six bits.
template <class E>
std::uint64_t ComparisonBits(E a, E b)
{
    return (a < b ? 1u : 0u) | (a <= b ? 2u : 0u) | (a == b ? 4u : 0u) | (a != b ? 8u : 0u) | (a > b ? 16u : 0u) |
           (a >= b ? 32u : 0u);
}

// Hexadecimal, exact: "-0x1.8000000000000000p+3", "inf", "nan".
std::string Describe(SoftExtended value);
std::string Describe(const Outcome& outcome);
