/*
 * Puts the result of an operation into one common form, so that results from different
 * implementations can be compared and printed. Each maker starts from a default Outcome and fills
 * only the fields its sort of result needs: kind, sign, significand and exponent for an Extended,
 * the scalar for doubles, integers and comparison bits, or the fault. NaNs are reduced to a single
 * form on the way in. Describe turns the outcome into text for reports.
 */
#include "Outcome.h"

#include "BitCast.h"
#include <cinttypes>
#include <cmath>
#include <cstdio>

const char* NameOf(Operation operation)
{
    switch (operation) {
    case Operation::Add: return "add";
    case Operation::Subtract: return "subtract";
    case Operation::Multiply: return "multiply";
    case Operation::Divide: return "divide";
    case Operation::CheckedDivide: return "checked divide";
    case Operation::Store: return "store";
    case Operation::RoundToInt64: return "round to int64";
    case Operation::Compare: return "compare";
    case Operation::FromDouble: return "from double";
    case Operation::FromInt32: return "from int32";
    }
    return "?";
}

// OperandSource draws a second operand only where this is true; elsewhere b keeps its default.
bool IsBinary(Operation operation)
{
    switch (operation) {
    case Operation::Add:
    case Operation::Subtract:
    case Operation::Multiply:
    case Operation::Divide:
    case Operation::CheckedDivide:
    case Operation::Compare:
        return true;
    default:
        return false;
    }
}

Outcome ExtendedOutcome(SoftExtended value)
{
    Outcome o;
    o.kind = value.kind();
    // Leaves before the sign is copied, so two NaNs never differ by it.
    if (o.kind == SoftExtended::Kind::NaN)
        return o;
    o.negative = value.negative();
    if (o.kind == SoftExtended::Kind::Finite) {
        o.significand = value.significand();
        o.exponent = value.exponent();
    }
    return o;
}

Outcome DoubleOutcome(double value)
{
    Outcome o;
    // Every NaN gets the same pattern; other doubles keep their exact bits, so -0 and +0 differ.
    o.scalar = std::isnan(value) ? 0x7FF8000000000000u : BitCast<std::uint64_t>(value);
    return o;
}

Outcome ScalarOutcome(std::uint64_t value)
{
    Outcome o;
    o.scalar = value;
    return o;
}

Outcome FaultOutcome(Fault fault)
{
    Outcome o;
    o.fault = fault;
    return o;
}

std::string Describe(SoftExtended value)
{
    const char* sign = value.negative() ? "-" : "";
    char text[64];
    switch (value.kind()) {
    case SoftExtended::Kind::Zero:
        return std::string(sign) + "0";
    case SoftExtended::Kind::Infinite:
        return std::string(sign) + "inf";
    case SoftExtended::Kind::NaN:
        return "nan";
    case SoftExtended::Kind::Finite:
        break;
    }
    // The significand is printed as an integer, so 63 comes off the exponent: 1.0 reads
    // 0x8000000000000000p-63.
    std::snprintf(text, sizeof text, "%s0x%016" PRIx64 "p%+d", sign, value.significand(),
                  static_cast<int>(value.exponent()) - 63);
    return text;
}

std::string Describe(const Outcome& o)
{
    // Indexed by the fault's numeric value, so the order must follow the enumerators of Fault.
    static const char* const faults[] = {"", "EInvalidOp", "EZeroDivide", "EOverflow"};
    if (o.fault != Fault::None)
        return faults[static_cast<int>(o.fault)];
    char text[96];
    std::snprintf(text, sizeof text, "scalar 0x%016" PRIx64, o.scalar);
    // An Outcome does not record which part was set, so both are printed.
    return Describe(SoftExtended::Make(o.kind, o.negative, o.significand, o.exponent)) + ", " + text;
}
