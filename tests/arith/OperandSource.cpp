#include "OperandSource.h"

#include "BitCast.h"

namespace {
using Kind = SoftExtended::Kind;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
}  // namespace

Operands OperandSource::Next(Operation operation)
{
    Operands in;
    if (operation == Operation::FromDouble) {
        in.d = Double();
    } else if (operation == Operation::FromInt32) {
        in.i = Int32();
    } else {
        in.a = First(operation);
        if (IsBinary(operation))
            in.b = Second(in.a);
    }
    return in;
}

SoftExtended OperandSource::First(Operation operation)
{
    const bool negative = (Bits() & 1) != 0;
    if (Chance(2)) {
        static const Kind specials[] = {Kind::Zero, Kind::Infinite, Kind::NaN};
        return SoftExtended::Make(specials[Below(3)], negative);
    }
    // One after the other: the order of a call's arguments is the compiler's.
    const std::uint64_t significand = Significand();
    const std::int32_t exponent = Exponent(operation);
    return SoftExtended::Make(Kind::Finite, negative, significand, exponent);
}

SoftExtended OperandSource::Second(SoftExtended first)
{
    if (first.kind() != Kind::Finite || Chance(30))
        return First(Operation::Add);
    const bool negative = (Bits() & 1) != 0;
    const unsigned pick = static_cast<unsigned>(Below(100));
    if (pick < 10) {
        // The same magnitude or a few units of the last place from it, or
        // just below the power of two at or under it: cancellation.
        if (Chance(20))
            return SoftExtended::Make(Kind::Finite, negative, ~std::uint64_t{0} - Below(3), first.exponent() - 1);
        const std::uint64_t near = first.significand() + Below(5) - 2;
        return SoftExtended::Make(Kind::Finite, negative, (near & kTop) != 0 ? near : first.significand(),
                                  first.exponent());
    }
    static const std::int32_t edges[] = {63, 64, 65, 66, 127, 128, 129};
    std::int32_t distance = pick < 30 ? edges[Below(7)] : static_cast<std::int32_t>(Below(71));
    if (Chance(50))
        distance = -distance;
    return SoftExtended::Make(Kind::Finite, negative, Significand(), first.exponent() + distance);
}

std::uint64_t OperandSource::Significand()
{
    const unsigned pick = static_cast<unsigned>(Below(100));
    if (pick < 20)  // uniform
        return Bits() | kTop;
    if (pick < 40)  // a double's significand
        return (Bits() | kTop) & ~std::uint64_t{0x7FF};
    if (pick < 55) {  // runs of ones and zeros
        std::uint64_t s = 0;
        int position = 64;
        bool one = true;
        while (position > 0) {
            const int run = 1 + static_cast<int>(Below(static_cast<std::uint64_t>(position < 24 ? position : 24)));
            if (one)
                s |= (run == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << run) - 1)) << (position - run);
            position -= run;
            one = !one;
        }
        return s | kTop;
    }
    if (pick < 70)  // a power of two or its neighbours, from above and below
        return Chance(50) ? kTop + Below(256) : ~std::uint64_t{0} - Below(256);
    if (pick < 85) {  // a tie at a random position
        const int position = 1 + static_cast<int>(Below(63));
        const std::uint64_t low = (std::uint64_t{1} << position) - 1;
        return ((Bits() | kTop) & ~low) | (std::uint64_t{1} << (position - 1));
    }
    // a few bits set
    std::uint64_t s = kTop;
    for (int k = static_cast<int>(Below(4)); k > 0; --k)
        s |= std::uint64_t{1} << Below(64);
    return s;
}

std::int32_t OperandSource::Exponent(Operation operation)
{
    const auto within = [this](std::int32_t low, std::int32_t high) {
        return low + static_cast<std::int32_t>(Below(static_cast<std::uint64_t>(high - low + 1)));
    };
    if (operation == Operation::Store) {
        const unsigned pick = static_cast<unsigned>(Below(100));
        if (pick < 35)
            return within(-1090, -1010);  // subnormal doubles and their edge
        if (pick < 60)
            return within(1015, 1030);  // the largest doubles and beyond
    }
    if (operation == Operation::RoundToInt64 && Chance(70))
        return within(-3, 66);
    const unsigned pick = static_cast<unsigned>(Below(100));
    if (pick < 60)
        return within(-1100, 1100);
    if (pick < 90)
        return within(-70, 70);
    return within(-8000, 8000);  // so that products and quotients stay within the x87's range
}

double OperandSource::Double()
{
    const unsigned pick = static_cast<unsigned>(Below(100));
    std::uint64_t bits = Bits();  // every pattern: subnormals, infinities, NaNs
    if (pick < 20)  // subnormal
        bits &= 0x800FFFFFFFFFFFFFu;
    else if (pick < 40)  // the least and the largest normal binades
        bits = (bits & 0x800FFFFFFFFFFFFFu) | (Chance(50) ? 0x0010000000000000u : 0x7FE0000000000000u);
    return BitCast<double>(bits);
}

std::int32_t OperandSource::Int32()
{
    if (Chance(20)) {
        static const std::int32_t edges[] = {0, 1, -1, 2147483647, -2147483647 - 1};
        return edges[Below(5)];
    }
    const int width = 1 + static_cast<int>(Below(31));
    const auto magnitude = static_cast<std::int32_t>(Bits() & ((std::uint64_t{1} << width) - 1));
    return (Bits() & 1) != 0 ? -magnitude : magnitude;
}
