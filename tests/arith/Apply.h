#pragma once
// One operation on given operands, carried out by an implementation of
// Extended (SoftExtended, or X87Extended where there is one) or by MPFR.
#include <cstdint>
#include <type_traits>

#include "CheckedArithmetic.h"
#include "ExtendedConversion.h"
#include "Outcome.h"

struct Operands {
    SoftExtended a, b;  // for the arithmetic, the comparisons, the store and the rounding
    double d = 0;       // for FromDouble
    std::int32_t i = 0; // for FromInt32
};

template <class E>
E FromSoft(SoftExtended value)
{
#if defined(X87_EXTENDED_AVAILABLE)
    if constexpr (std::is_same_v<E, X87Extended>)
        return ToX87(value);
    else
#endif
        return value;
}

template <class E>
Outcome Apply(Operation operation, const Operands& in)
{
    const auto value = [](E e) {
#if defined(X87_EXTENDED_AVAILABLE)
        return ExtendedOutcome(ToSoft(e));
#else
        return ExtendedOutcome(e);
#endif
    };
    const E a = FromSoft<E>(in.a);
    const E b = FromSoft<E>(in.b);
    try {
        switch (operation) {
        case Operation::Add: return value(a + b);
        case Operation::Subtract: return value(a - b);
        case Operation::Multiply: return value(a * b);
        case Operation::Divide: return value(a / b);
        case Operation::CheckedDivide: return value(Divide(a, b));
        case Operation::Store: return DoubleOutcome(StoreDouble(a));
        case Operation::RoundToInt64: return ScalarOutcome(static_cast<std::uint64_t>(RoundToInt64(a)));
        case Operation::Compare: return ScalarOutcome(ComparisonBits(a, b));
        case Operation::FromDouble: return value(E(in.d));
        case Operation::FromInt32: return value(E(in.i));
        }
    } catch (const EInvalidOp&) {
        return FaultOutcome(Fault::InvalidOp);
    } catch (const EZeroDivide&) {
        return FaultOutcome(Fault::ZeroDivide);
    } catch (const EOverflow&) {
        return FaultOutcome(Fault::Overflow);
    }
    return {};
}

// The same with MPFR at 64-bit precision, round to nearest even, over an
// exponent range wider than either implementation's; the faults follow the
// IEEE rules, written out here again.
Outcome ApplyMpfr(Operation operation, const Operands& in);
