#include "FloatEnv.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace {
// x87 control word: all exception traps masked (bits 0-5), 64-bit mantissa
// (precision control 11), round to nearest (rounding control 00).
constexpr std::uint16_t kControlWord = 0x037F;
constexpr Extended kTwoTo63 = 9223372036854775808.0L;
}  // namespace

void SetFloatEnvironment()
{
    std::fesetround(FE_TONEAREST);
    std::uint16_t cw = kControlWord;
    asm volatile("fldcw %0" : : "m"(cw));
}

std::uint16_t X87ControlWord()
{
    std::uint16_t cw = 0;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

double StoreDouble(Extended value)
{
    if (std::isnan(value))
        throw EInvalidOp();
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && !std::isinf(value))
        throw EOverflow();
    return stored;
}

Extended Divide(Extended a, Extended b)
{
    if (std::isnan(a) || std::isnan(b))
        throw EInvalidOp();
    if (b == 0.0L) {
        if (a == 0.0L)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    if (std::isinf(a) && std::isinf(b))
        throw EInvalidOp();
    return a / b;
}

std::int64_t RoundToInt64(Extended value)
{
    // nearbyintl follows the rounding mode, which is to nearest, ties to even.
    const Extended rounded = std::nearbyintl(value);
    if (!(std::fabs(rounded) < kTwoTo63))
        throw EInvalidOp();
    return static_cast<std::int64_t>(rounded);
}

Extended Sin(Extended x)
{
    if (!std::isfinite(x))
        throw EInvalidOp();
    return sinl(x);
}
