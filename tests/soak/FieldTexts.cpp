/*
 * Draws texts for the zoom and colour fields from the caller's generator. Each of the two public
 * functions rolls once out of a hundred to choose a kind of text: a number from some range, a text
 * meant to be refused, or none. Numbers go through IntegerText, which varies the way they are
 * written but not their value. The same generator state gives the same texts, so adding, dropping
 * or reordering a draw changes all that follow.
 */
#include "FieldTexts.h"

#include <array>
#include <cstdint>
#include <limits>

using namespace std::string_literals;

namespace {

// Both ends of the distribution count, hence n - 1; n must be at least 1.
int Below(SoakRandom& random, int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

bool Chance(SoakRandom& random, double p)
{
    return std::bernoulli_distribution(p)(random);
}

// The reference points into items, so with a temporary array the element must be used or copied
// within the same statement.
template <class T, std::size_t N>
const T& OneOf(SoakRandom& random, const std::array<T, N>& items)
{
    return items[static_cast<std::size_t>(Below(random, static_cast<int>(N)))];
}

std::string Hex(std::uint32_t value, bool upper)
{
    // Picked as a pointer: g++ 12 with -fsanitize=undefined miscompiles
    // (upper ? capital : lower)[value % 16] on two arrays to index 0.
    const char* const hexDigits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    // Digits come out lowest first and go in at the front: 26 gives "A", then "1A". Testing at the
    // end lets 0 give "0".
    do {
        digits.insert(digits.begin(), hexDigits[value % 16]);
        value /= 16;
    } while (value != 0);
    return digits;
}

// The value written in one of the forms StrToInt reads: leading blanks, then
// a sign and decimal digits (leading zeros allowed), or "$", "x" or "0x" and
// the 32-bit pattern in hexadecimal.
std::string IntegerText(SoakRandom& random, std::int32_t value)
{
    std::string text(Chance(random, 0.1) ? static_cast<std::size_t>(1 + Below(random, 3)) : 0, ' ');
    if (Chance(random, 0.15)) {
        text += OneOf(random, std::array<const char*, 4>{"$", "x", "0x", "$"});
        if (Chance(random, 0.2))
            text += "00";
        // A negative value needs no sign here, as the cast makes it its 32-bit pattern: -1 is
        // written FFFFFFFF.
        return text + Hex(static_cast<std::uint32_t>(value), Chance(random, 0.5));
    }
    if (value >= 0 && Chance(random, 0.1))
        text += '+';
    if (value < 0)
        text += '-';
    if (Chance(random, 0.05))
        text += '0';
    // Widened before negating, because 2147483648, the magnitude of the smallest value, does not
    // fit in 32 bits.
    const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    return text + std::to_string(magnitude);
}

// Texts StrToInt must refuse, one for each way of missing.
const std::array<std::string, 44> NearMisses = {
    "2147483648", "-2147483649", "4294967296", "99999999999999999999", "$100000000", "0x1FFFFFFFF",
    "x123456789", "12 ", "1 2", " - 5", "abc", "12a", "a12", "0x", "$", "x", "+", "-", " ", "   ",
    "+-1", "--1", "-$1", "+0x1", "-0x10", "$-5", "1.5", "1,5", "1e3", "0b101", "0o17", "$G",
    "١٢",       // Arabic-Indic digits
    "１２",     // full-width digits
    "ⅻ", "ü", "€5", "5€", "日本", "😀", "\t5"s, "5\n"s, "1\0" "2"s, "\xff\xfe"s,  // the last: no UTF-8
};

// A short run of characters StrToInt gives meaning to, and some it does not.
std::string Jumble(SoakRandom& random)
{
    static const std::array<const char*, 22> pieces = {
        "0", "1", "7", "9", "-", "+", " ", "$", "x", "0x", "f", "F", "g", "é", "٣", "𝟗", ".", ",", "e",
        "Z", "\x7f", "'"};
    std::string text;
    for (int n = 1 + Below(random, 7); n > 0; --n)
        text += OneOf(random, pieces);
    return text;
}

// A jumble may still be a valid integer, such as "7", so callers cannot count on the text being
// refused.
std::string Refused(SoakRandom& random)
{
    return Chance(random, 0.6) ? OneOf(random, NearMisses) : Jumble(random);
}

}  // namespace

std::string RandomZoomText(SoakRandom& random)
{
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    const int roll = Below(random, 100);
    if (roll < 55)
        return IntegerText(random, 1 + Below(random, 30));
    if (roll < 65)
        return IntegerText(random, 31 + Below(random, 90));
    if (roll < 71)
        return IntegerText(random, OneOf(random, std::array<std::int32_t, 7>{0, 0, -1, -7, -40, -100000, Min}));
    // Values on both sides of where five times the zoom leaves 32 bits: 429496729 gives
    // 2147483645, which fits, and 429496730 gives 2147483650, which does not.
    if (roll < 75)
        return IntegerText(random, OneOf(random, std::array<std::int32_t, 10>{
                                                     1000, 50000, 1000000, 429496729, 429496730, 858993459,
                                                     858993460, Max, -429496730, -858993460}));
    if (roll < 90)
        return Refused(random);
    return "";
}

std::string RandomColourText(SoakRandom& random)
{
    const int roll = Below(random, 100);
    if (roll < 60)
        return IntegerText(random, Below(random, 256));
    // Either 256 to 100255 or -1 to -1000; the final - 1 keeps 0 out.
    if (roll < 70)
        return IntegerText(random, Chance(random, 0.5) ? 256 + Below(random, 100000) : -Below(random, 1000) - 1);
    if (roll < 74)
        return IntegerText(random, OneOf(random, std::array<std::int32_t, 3>{
                                                     std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max(), -1}));
    if (roll < 90)
        return Refused(random);
    return "";
}

bool HasControlCharacter(const std::string& text)
{
    // Without the cast, bytes of UTF-8 letters would be negative where char is signed, and so
    // count as control characters.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return true;
    return false;
}
