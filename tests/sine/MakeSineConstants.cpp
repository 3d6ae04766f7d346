// Prints the sine's constants as runtime/SineAlgorithm.h and
// runtime/ArgumentReduction.cpp write them, made afresh with MPFR:
//   build/release/tests/sine/sine_constants
// test_sine_constants.cpp compares every one with the program's.
#include <cstdio>

#include "SineAlgorithm.h"
#include "SineConstants.h"

namespace {

// Row j holds the parts for j/64, so row 32 is sin 0.5 or cos 0.5. The %a format writes each
// double exactly in hexadecimal, so a printed literal reads back as the same value.
void PrintTable(const char* name, bool cosine)
{
    std::printf("inline constexpr TableEntry %s[] = {\n", name);
    for (int j = 0; j < kTableEntries; ++j) {
        const ConstantParts p = SixtyFourth(cosine, j);
        std::printf("    {%a, %a, %a},\n", p.head, p.next, p.rest);
    }
    std::printf("};\n");
}

// Leaves out p.rest: head + next is already the 64-bit rounding, and their sum keeps it only in a
// type with 64 significant bits.
void PrintHeadAndNext(const char* name, const ConstantParts& p)
{
    std::printf("%s = E(%a) + E(%a)\n", name, p.head, p.next);
}

}  // namespace

int main()
{
    std::printf("// SineAlgorithm.h: sin(j/64) and cos(j/64), j = 0 to %d\n", kTableEntries - 1);
    PrintTable("kSinesOfSixtyFourths", false);
    PrintTable("kCosinesOfSixtyFourths", true);

    std::printf("\n// ArgumentReduction.cpp: 2/π after the binary point\n");
    std::printf("const std::uint32_t kTwoOverPiBits[kTwoOverPiWords] = {");
    const auto words = TwoOverPiWords(kTwoOverPiWords);
    // Words 0, 6, 12 and so on start a new line; eight digits keep a word's leading zeros.
    for (std::size_t i = 0; i < words.size(); ++i)
        std::printf("%s0x%08X,", i % 6 == 0 ? "\n    " : " ", words[i]);
    std::printf("\n};\n");

    std::printf("\n// The series' and the reduction's constants\n");
    for (int n = 3; n <= 9; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "inverse%d", n);
        PrintHeadAndNext(name, InverseFactorial(n));
    }
    PrintHeadAndNext("twoOverPi", TwoOverPi());
    const auto parts = HalfPiParts();
    for (std::size_t i = 0; i < parts.size(); ++i)
        std::printf("halfPi%zu = E(%a)\n", i + 1, parts[i]);
    // The same π/2 split another way: its 64-bit rounding as a sum, then the remainder beyond it.
    const ConstantParts halfPi = HalfPi();
    std::printf("halfPi = {E(%a) + E(%a), E(%a)}\n", halfPi.head, halfPi.next, halfPi.rest);
    return 0;
}
