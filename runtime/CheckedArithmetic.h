#pragma once
// The operations of Extended that can fault, written once for every
// implementation of it. The processor's own fault traps stay masked (a trap
// would arrive as a signal in the middle of the window system); the faults
// that matter are detected here instead and raised as exceptions:
//   invalid operation  EInvalidOp  "Invalid floating point operation"
//   division by zero   EZeroDivide "Floating point division by zero"
//   overflow           EOverflow   "Floating point overflow"
// Underflow, denormal operands and inexact results pass silently.
#include <cmath>
#include <concepts>
#include <cstdint>

#include "Exceptions.h"

// An implementation of Extended: the arithmetic operators and comparisons,
// and these primitives, found by argument-dependent lookup.
template <class E>
concept ExtendedArithmetic = requires(E e) {
    { IsNaN(e) } -> std::same_as<bool>;
    { IsInfinite(e) } -> std::same_as<bool>;
    { RoundToDouble(e) } -> std::same_as<double>;
    { RoundToIntegral(e) } -> std::same_as<E>;
    { ExactInt64(e) } -> std::same_as<std::int64_t>;
    { e / e } -> std::same_as<E>;
};

// Rounds to double (nearest, ties to even), as storing a value does. A finite
// value beyond the range of a double raises EOverflow; a NaN raises
// EInvalidOp. Infinities and underflow to subnormals or zero pass silently.
template <ExtendedArithmetic E>
double StoreDouble(E value)
{
    if (IsNaN(value))
        throw EInvalidOp();
    const double stored = RoundToDouble(value);
    if (std::isinf(stored) && !IsInfinite(value))
        throw EOverflow();
    return stored;
}

// a / b: 0/0, inf/inf and NaN operands raise EInvalidOp, a non-zero value
// over zero raises EZeroDivide.
template <ExtendedArithmetic E>
E Divide(E a, E b)
{
    if (IsNaN(a) || IsNaN(b))
        throw EInvalidOp();
    if (b == E(0)) {
        if (a == E(0))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    if (IsInfinite(a) && IsInfinite(b))
        throw EInvalidOp();
    return a / b;
}

// Nearest 64-bit integer, ties to even. A result of magnitude 2^63 or more,
// or a NaN, raises EInvalidOp.
template <ExtendedArithmetic E>
std::int64_t RoundToInt64(E value)
{
    const E twoTo63 = E::FromBinary(1, 63);
    const E rounded = RoundToIntegral(value);
    if (!(rounded < twoTo63 && rounded > -twoTo63))
        throw EInvalidOp();
    return ExactInt64(rounded);
}
