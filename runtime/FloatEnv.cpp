#include "FloatEnv.h"

#include <cfenv>

namespace {
#if defined(__x86_64__) || defined(__i386__)
// x87 control word: all exception traps masked (bits 0-5), 64-bit mantissa
// (precision control 11), round to nearest (rounding control 00).
constexpr std::uint16_t kControlWord = 0x037F;
#endif
}  // namespace

void SetFloatEnvironment()
{
    std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
    std::uint16_t cw = kControlWord;
    asm volatile("fldcw %0" : : "m"(cw));
#endif
}

#if defined(__x86_64__) || defined(__i386__)
std::uint16_t X87ControlWord()
{
    std::uint16_t cw = 0;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}
#endif
