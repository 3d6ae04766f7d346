#pragma once
// WideUnsigned: an unsigned 128-bit integer for the software Extended's
// exact intermediate results. The compiler's own `unsigned __int128` wherever
// it has one (64-bit targets and wasm32), so those builds compile to exactly
// what they did before; on 32-bit x86 (the Windows i686 build), which has
// none, the portable Uint128 below, with the same operators.
//
// Uint128 computes the 64 x 64 -> 128 product from 32-bit halves and divides
// 128 by 64 bits with two 32-bit quotient digits (Knuth's algorithm D, as
// Hacker's Delight writes it for a normalised divisor), as software
// floating-point libraries do on 32-bit machines.
#include <bit>
#include <cstdint>

class Uint128 {
public:
    constexpr Uint128() = default;
    constexpr Uint128(std::uint64_t low) : low_(low) {}
    static constexpr Uint128 FromHalves(std::uint64_t high, std::uint64_t low)
    {
        Uint128 v;
        v.high_ = high;
        v.low_ = low;
        return v;
    }

    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }
    constexpr explicit operator std::uint64_t() const { return low_; }

    friend constexpr bool operator==(Uint128 a, Uint128 b) { return a.high_ == b.high_ && a.low_ == b.low_; }
    friend constexpr bool operator<(Uint128 a, Uint128 b)
    {
        return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
    }
    friend constexpr bool operator>(Uint128 a, Uint128 b) { return b < a; }
    friend constexpr bool operator<=(Uint128 a, Uint128 b) { return !(b < a); }
    friend constexpr bool operator>=(Uint128 a, Uint128 b) { return !(a < b); }

    friend constexpr Uint128 operator|(Uint128 a, Uint128 b) { return FromHalves(a.high_ | b.high_, a.low_ | b.low_); }
    friend constexpr Uint128 operator&(Uint128 a, Uint128 b) { return FromHalves(a.high_ & b.high_, a.low_ & b.low_); }

    friend constexpr Uint128 operator+(Uint128 a, Uint128 b)
    {
        const std::uint64_t low = a.low_ + b.low_;
        return FromHalves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend constexpr Uint128 operator-(Uint128 a, Uint128 b)
    {
        return FromHalves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }

    // Shifts by 0 to 127 bits, as for the built-in type.
    friend constexpr Uint128 operator<<(Uint128 a, int n)
    {
        if (n == 0)
            return a;
        if (n >= 64)
            return FromHalves(a.low_ << (n - 64), 0);
        return FromHalves((a.high_ << n) | (a.low_ >> (64 - n)), a.low_ << n);
    }
    friend constexpr Uint128 operator>>(Uint128 a, int n)
    {
        if (n == 0)
            return a;
        if (n >= 64)
            return FromHalves(0, a.high_ >> (n - 64));
        return FromHalves(a.high_ >> n, (a.low_ >> n) | (a.high_ << (64 - n)));
    }

    // The low 128 bits of the product.
    friend constexpr Uint128 operator*(Uint128 a, Uint128 b)
    {
        const Uint128 low = Product(a.low_, b.low_);
        return FromHalves(low.high_ + a.low_ * b.high_ + a.high_ * b.low_, low.low_);
    }

    constexpr Uint128& operator<<=(int n) { return *this = *this << n; }
    constexpr Uint128& operator-=(Uint128 b) { return *this = *this - b; }

    // The full product of two 64-bit integers, from four 32 x 32 -> 64 ones.
    static constexpr Uint128 Product(std::uint64_t a, std::uint64_t b)
    {
        const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
        const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        // The middle column's sum cannot overflow: each term is below 2^64 - 2^33 + 1,
        // and the carries into it below 2^33.
        const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
        return FromHalves(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu));
    }

    struct Division;
    static constexpr Division DivideWithRemainder(Uint128 a, Uint128 b);

private:
    // (high * 2^64 + low) / divisor for high < divisor: a quotient of 64 bits.
    static constexpr std::uint64_t DivideNarrow(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                                std::uint64_t& remainder);

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

struct Uint128::Division {
    Uint128 quotient;
    Uint128 remainder;
};

constexpr std::uint64_t Uint128::DivideNarrow(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                              std::uint64_t& remainder)
{
    constexpr std::uint64_t kDigit = std::uint64_t{1} << 32;
    // Normalised so that the divisor's top bit is set; the dividend shifted
    // alike (high < divisor keeps it within 128 bits).
    const int s = std::countl_zero(divisor);
    divisor <<= s;
    const std::uint64_t top = s == 0 ? high : (high << s) | (low >> (64 - s));
    low <<= s;
    const std::uint64_t d1 = divisor >> 32, d0 = divisor & 0xFFFFFFFFu;
    const std::uint64_t l1 = low >> 32, l0 = low & 0xFFFFFFFFu;

    // Each quotient digit estimated from the top two digits by the top one
    // of the divisor, then corrected at most twice.
    std::uint64_t q1 = top / d1;
    std::uint64_t r = top - q1 * d1;
    while (q1 >= kDigit || q1 * d0 > ((r << 32) | l1)) {
        --q1;
        r += d1;
        if (r >= kDigit)
            break;
    }
    const std::uint64_t middle = (top << 32 | l1) - q1 * divisor;  // modulo 2^64, as the algorithm wants

    std::uint64_t q0 = middle / d1;
    r = middle - q0 * d1;
    while (q0 >= kDigit || q0 * d0 > ((r << 32) | l0)) {
        --q0;
        r += d1;
        if (r >= kDigit)
            break;
    }
    remainder = ((middle << 32 | l0) - q0 * divisor) >> s;
    return (q1 << 32) | q0;
}

constexpr Uint128::Division Uint128::DivideWithRemainder(Uint128 a, Uint128 b)
{
    if (b.high_ == 0) {
        // The one the software Extended needs: by 64 bits, in at most two
        // narrow divisions.
        std::uint64_t remainder = 0;
        const std::uint64_t high = a.high_ / b.low_;
        const std::uint64_t low = DivideNarrow(a.high_ % b.low_, a.low_, b.low_, remainder);
        return {FromHalves(high, low), Uint128(remainder)};
    }
    // A divisor of more than 64 bits (never the software Extended's): the
    // quotient, below 2^64, bit by bit. b << n cannot overflow for n up to
    // b's leading zeros.
    Uint128 quotient;
    Uint128 remainder = a;
    if (a < b)
        return {quotient, remainder};
    for (int n = std::countl_zero(b.high_) - std::countl_zero(a.high_); n >= 0; --n) {
        const Uint128 part = b << n;
        if (remainder >= part) {
            remainder -= part;
            quotient = quotient | (Uint128(1) << n);
        }
    }
    return {quotient, remainder};
}

constexpr Uint128 operator/(Uint128 a, Uint128 b) { return Uint128::DivideWithRemainder(a, b).quotient; }
constexpr Uint128 operator%(Uint128 a, Uint128 b) { return Uint128::DivideWithRemainder(a, b).remainder; }

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 WideUnsigned;
#else
using WideUnsigned = Uint128;
#endif
