#pragma once
// The sine in an extended format E (64-bit significand, round to nearest):
// the argument reduced to about ±π/4, then split at the nearest sixty-fourth,
// whose sine and cosine a table holds as pairs; short series for the rest;
// and the result made to store as the nearest double. Made of E's + - * and
// comparisons alone (and integers beyond 2^32), so every implementation of
// that arithmetic gives it bit for bit. Sine.h has the program's Sin, on
// Extended.
#include <cassert>
#include <cmath>
#include <type_traits>

#include "ArgumentReduction.h"
#include "CheckedArithmetic.h"
#include "Magnitude.h"

// A value as (head + next) + rest: head + next its 64-bit rounding, rest
// the remainder rounded to a double (from MPFR).
struct TableEntry {
    double head;
    double next;
    double rest;
};

// sin(j/64) and cos(j/64) for j = 0 to 50, which cover |r| <= π/4 + 2^-30.
inline constexpr TableEntry kSinesOfSixtyFourths[] = {
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x1.fffaaaaeeeed5p-7, -0x1.2ap-63, -0x1.6c7353e0eec23p-72},
    {0x1.ffeaaaeeee86fp-6, -0x1.cd8p-60, 0x1.fc826eda8f233p-71},
    {0x1.7fdc01032fba9p-5, -0x1.598p-59, -0x1.bdf46e99799dcp-71},
    {0x1.ffaaaeeed4edbp-5, -0x1.2dp-59, -0x1.6d32684b695aap-71},
    {0x1.3facb12d1755bp-4, -0x1.92p-58, -0x1.915299468b61dp-70},
    {0x1.7f701032550e4p-4, 0x1.bp-60, -0x1.e973ffd7f2f8p-71},
    {0x1.bf1b78568391dp-4, 0x1.e9p-58, 0x1.841dea4cc7ca5p-70},
    {0x1.feaaeee86ee36p-4, -0x1.bp-59, 0x1.a6a19c87e27e1p-70},
    {0x1.1f0d3d7afceafp-3, -0x1.6fp-57, 0x1.abd9a2596d28cp-71},
    {0x1.3eb312c5d66cbp-3, 0x1.48p-57, -0x1.4cca4c9a3782ap-68},
    {0x1.5e44fcfa126f3p-3, -0x1.6f8p-57, 0x1.de7ce03b25149p-68},
    {0x1.7dc102fbaf2b5p-3, 0x1.5ap-59, 0x1.6a1c4792f8562p-68},
    {0x1.9d252d0cec312p-3, 0x1.9cp-58, 0x1.0f602c44df4fap-68},
    {0x1.bc6f84edc6199p-3, 0x1.9cp-57, 0x1.a56a7b0cab05dp-69},
    {0x1.db9e15fb5a5dp-3, -0x1.33p-57, 0x1.df2933903e1b3p-69},
    {0x1.faaeed4f31577p-3, -0x1.16p-57, 0x1.3bd7b8e6a3d16p-68},
    {0x1.0cd00cef36436p-2, -0x1.9f8p-56, -0x1.850649f15a3dep-67},
    {0x1.1c37d64c6b876p-2, 0x1.46p-56, 0x1.dbf8373fd1ff9p-70},
    {0x1.2b8ddc43eb49fp-2, 0x1.15p-57, 0x1.4e267cb601a8dp-67},
    {0x1.3ad129769d3d8p-2, 0x1p-63, 0x1.eaa8243c1cd39p-70},
    {0x1.4a00c9b0f3d2p-2, 0x1.82p-56, 0x1.dd35d84756416p-67},
    {0x1.591bc9fa2f597p-2, 0x1.7cp-57, 0x1.d2eb0ff832b91p-67},
    {0x1.682138a38d7f7p-2, -0x1.d88p-56, -0x1.2404889559c51p-69},
    {0x1.7710255764214p-2, -0x1.6fp-57, 0x1.4a33ad124c6f3p-67},
    {0x1.85e7a12826949p-2, 0x1.8a8p-56, -0x1.f8b250298fe0dp-67},
    {0x1.94a6be9f546c5p-2, -0x1.6ap-56, 0x1.8f60cbe054205p-67},
    {0x1.a34c91cc50ccap-2, -0x1.a4p-58, 0x1.de3895e62666fp-67},
    {0x1.b1d8305321617p-2, -0x1.aep-56, -0x1.2165ccfa8c9d7p-67},
    {0x1.c048b17b140a3p-2, 0x1.1ap-57, -0x1.98a8160597e66p-73},
    {0x1.ce9d2e3d4a51fp-2, -0x1.3p-57, 0x1.baf6928eb3fbp-68},
    {0x1.dcd4c15329c9ap-2, 0x1.0d8p-56, -0x1.9c8f4701330cap-67},
    {0x1.eaee8744b05fp-2, -0x1.78p-58, -0x1.368793604f909p-67},
    {0x1.f8e99e76abc97p-2, 0x1.9ep-58, -0x1.abd434bfd72f7p-68},
    {0x1.0362939c69955p-1, -0x1.2d8p-55, -0x1.9af072f602b29p-68},
    {0x1.0a4021e9e1001p-1, -0x1.6f8p-55, 0x1.bc5ec6eb0a3aap-67},
    {0x1.110d0c4b69c3bp-1, 0x1.d9p-55, 0x1.8998809981129p-67},
    {0x1.17c8e5f2eedbp-1, 0x1.36p-57, -0x1.a8efd1db78538p-69},
    {0x1.1e7343236574cp-1, 0x1.23p-56, -0x1.7016c2f8a97p-66},
    {0x1.250bb93788bbbp-1, 0x1.eap-56, 0x1.e8122bde672cep-67},
    {0x1.2b91dea88421ep-1, -0x1.fap-55, -0x1.b8ed90b557d86p-66},
    {0x1.32054b148bc4fp-1, 0x1.f68p-55, 0x1.a104ad09ad9d8p-66},
    {0x1.386597456282bp-1, -0x1.11p-56, 0x1.495b13e15e647p-70},
    {0x1.3eb25d36cd53ap-1, -0x1.cp-58, 0x1.a8f1ea8f04066p-66},
    {0x1.44eb381cf386bp-1, -0x1.3fp-55, 0x1.49f0cad57d501p-66},
    {0x1.4b0fc46aab761p-1, 0x1p-61, 0x1.b40ae7198b375p-66},
    {0x1.511f9fd7b351cp-1, -0x1.5cp-55, -0x1.d0c3891061dbcp-68},
    {0x1.571a6966d59b3p-1, 0x1.c8p-58, 0x1.0ed343ec65d7ep-68},
    {0x1.5cffc16bf8f0dp-1, 0x1.97p-55, -0x1.a6478a543afd7p-66},
    {0x1.62cf49921ac79p-1, -0x1.eep-55, 0x1.33d524edf308fp-66},
    {0x1.6888a4e134b2fp-1, -0x1.6b8p-55, 0x1.644dd950d2967p-70},
};
inline constexpr TableEntry kCosinesOfSixtyFourths[] = {
    {0x1p+0, 0x0p+0, 0x0p+0},
    {0x1.fff000155549fp-1, 0x1.288p-55, 0x1.14501d2f79ab4p-66},
    {0x1.ffc00155527d3p-1, -0x1.3b8p-55, 0x1.5db693b25251cp-66},
    {0x1.ff7006bfdf99fp-1, -0x1.8bp-56, -0x1.dab03246af5f4p-67},
    {0x1.ff0015549f4d3p-1, 0x1.328p-55, 0x1.c3dcca1378857p-70},
    {0x1.fe7034129ef6fp-1, -0x1.ccp-57, 0x1.79906d20d2f82p-70},
    {0x1.fdc06bf7e6b9bp-1, 0x1.318p-55, 0x1.02b535f8db594p-67},
    {0x1.fcf0c800e99b1p-1, 0x1.eap-57, 0x1.ebc368c35611bp-68},
    {0x1.fc015527d5bd3p-1, 0x1.b68p-55, 0x1.e6a129df6f18dp-68},
    {0x1.faf22263c4bd3p-1, -0x1.54p-58, 0x1.531ecc5d8974bp-66},
    {0x1.f9c340a7cc428p-1, 0x1.c58p-55, 0x1.b5831dba3117p-66},
    {0x1.f874c2e1eecf6p-1, -0x1.c68p-55, 0x1.758f666a750e8p-66},
    {0x1.f706bdf9ece1cp-1, -0x1.698p-55, -0x1.90186db968116p-68},
    {0x1.f57948cff6797p-1, 0x1.e4p-57, -0x1.7cb07f138ae63p-67},
    {0x1.f3cc7c3b3d16ep-1, -0x1.22p-57, 0x1.714b5d72daf6dp-67},
    {0x1.f20073086649fp-1, 0x1.b9p-56, 0x1.0105b06612db3p-66},
    {0x1.f01549f7deea1p-1, 0x1.d4p-55, -0x1.f0b30d1a81ac2p-66},
    {0x1.ee0b1fbc0f11cp-1, -0x1.cp-59, 0x1.6e3fa21e2793dp-70},
    {0x1.ebe214f76efa8p-1, -0x1.03p-55, 0x1.83b516af084fp-69},
    {0x1.e99a4c3a7cd83p-1, -0x1.228p-55, 0x1.b4e43ac318695p-67},
    {0x1.e733ea0193d4p-1, -0x1.64p-55, -0x1.459aa3670951ep-66},
    {0x1.e4af14b2a449cp-1, -0x1.69p-55, 0x1.afe8bacbe6732p-66},
    {0x1.e20bf49acd6c1p-1, -0x1.68p-58, 0x1.f5138109c9481p-66},
    {0x1.df4ab3ebd875ep-1, -0x1.e3p-55, 0x1.3ac0cc649e28bp-66},
    {0x1.dc6b7eb995912p-1, 0x1.4cp-58, -0x1.937112465962ep-67},
    {0x1.d96e82f71a9dcp-1, 0x1.ff8p-55, -0x1.e42a2dfc62adcp-67},
    {0x1.d653f073e404p-1, -0x1.76p-55, -0x1.1b21a5f61ba56p-66},
    {0x1.d31bf8d8d7c06p-1, 0x1.e6p-56, 0x1.ba611397ba315p-69},
    {0x1.cfc6cfa52ad9fp-1, 0x1.8b8p-55, -0x1.2557b86af98ccp-66},
    {0x1.cc54aa2b2972ep-1, 0x1.4ep-57, 0x1.c2c5750753039p-66},
    {0x1.c8c5bf8ce1a84p-1, 0x1.abp-56, 0x1.e8d0ac8091479p-67},
    {0x1.c51a48b8b175ep-1, -0x1.1cp-57, 0x1.12f11955e001ep-67},
    {0x1.c1528065b7d5p-1, -0x1.89p-55, -0x1.088989741414ap-66},
    {0x1.bd6ea310294f5p-1, 0x1.32p-56, -0x1.10cddcfbd8cbp-66},
    {0x1.b96eeef58840ep-1, 0x1.44p-58, 0x1.a3cc78fade034p-66},
    {0x1.b553a410c104ep-1, 0x1.9p-58, -0x1.0d71fb0bd50b3p-71},
    {0x1.b11d04162a4c6p-1, 0x1.1ep-56, -0x1.54f0821f9f2b3p-67},
    {0x1.accb526f69de5p-1, 0x1.8f8p-55, 0x1.b546eb5b66229p-66},
    {0x1.a85ed4373e02dp-1, 0x1.9cp-57, -0x1.f9c7a1386e4dap-69},
    {0x1.a3d7d0352bdcfp-1, -0x1.69p-55, 0x1.2289af34cb5bap-66},
    {0x1.9f368ed912f85p-1, -0x1.1dp-55, -0x1.0062bc8b033dcp-66},
    {0x1.9a7b5a36a6514p-1, 0x1.72p-55, 0x1.67e64fd3d4422p-66},
    {0x1.95a67e00cb1fdp-1, -0x1.0cp-55, 0x1.025de079d335p-67},
    {0x1.90b84784ddaf7p-1, -0x1.1p-56, 0x1.4ef546c479297p-68},
    {0x1.8bb105a5dc9p-1, 0x1.86p-55, 0x1.f01f4a3a6078dp-66},
    {0x1.869108d77a6c6p-1, 0x1.34p-56, -0x1.c007500588bb2p-66},
    {0x1.8158a31916d5dp-1, -0x1.dep-57, -0x1.172170451bcd4p-66},
    {0x1.7c0827f09e54fp-1, -0x1.c8p-57, 0x1.85251aa232fd3p-66},
    {0x1.769fec655211fp-1, -0x1.82p-57, -0x1.f573e31a31336p-67},
    {0x1.712046fa77678p-1, 0x1.428p-55, -0x1.27ad7eb1bfa5p-66},
    {0x1.6b898fa9efb5dp-1, 0x1.16p-56, -0x1.4e1e4cc2d396ep-66},
};
inline constexpr int kTableEntries = 51;

template <class E>
struct SineConstants {
    // 1/n! for the series of sin d and cos d, |d| <= 1/128: their terms are
    // small enough for one rounding each.
    E inverse3 = E(0x1.5555555555555p-3) + E(0x1.558p-57);
    E inverse4 = E(0x1.5555555555555p-5) + E(0x1.558p-59);
    E inverse5 = E(0x1.1111111111111p-7) + E(0x1.12p-63);
    E inverse6 = E(0x1.6c16c16c16c17p-10) + E(-0x1.f5p-65);
    E inverse7 = E(0x1.a01a01a01a01ap-13) + E(0x1.ap-73);
    E inverse8 = E(0x1.a01a01a01a01ap-16) + E(0x1.ap-76);
    E inverse9 = E(0x1.71de3a556c734p-19) + E(-0x1.c18p-73);
    Pair<E> sines[kTableEntries];
    Pair<E> cosines[kTableEntries];

    SineConstants()
    {
        for (int j = 0; j < kTableEntries; ++j) {
            sines[j] = Value(kSinesOfSixtyFourths[j]);
            cosines[j] = Value(kCosinesOfSixtyFourths[j]);
        }
    }

    // head + next exactly and rest; in a double, head and next + rest
    // rounded (about 2^-106 of the value).
    static Pair<E> Value(const TableEntry& t)
    {
        if constexpr (std::is_same_v<E, double>)
            return {t.head, t.next + t.rest};
        else
            return {E(t.head) + E(t.next), E(t.rest)};
    }
};

template <class E>
const SineConstants<E>& SineTables()
{
    static const SineConstants<E> constants;
    return constants;
}

// sin r, or cos r, for |r| <= π/4 + 2^-30: with a = j/64 the sixty-fourth
// nearest |r| and d = |r| - a (|d| <= 1/128),
//   sin(a + d) = sin a + cos a·d + (sin a·(cos d - 1) + cos a·(sin d - d)),
//   cos(a + d) = cos a - sin a·d + (cos a·(cos d - 1) - sin a·(sin d - d)).
// The first two terms as pairs; the rest is below 2^-14 of the result, so
// E alone carries it. Each term added or subtracted is smaller than what it
// is added to.
template <class E>
Pair<E> SineOrCosineOfReduced(Pair<E> r, bool cosine)
{
    const SineConstants<E>& c = SineTables<E>();
    const bool negative = r.hi < E(0);
    if (negative)
        r = Negate(r);
    const E j = NearestIntegral(r.hi * E(64));
    int index = 0;
    if constexpr (std::is_same_v<E, double>)
        index = static_cast<int>(j);
    else
        index = static_cast<int>(StoreDouble(j));
    // |r| <= π/4 + 2^-30 < 50.5/64.
    assert(index >= 0 && index < kTableEntries);
    const Pair<E> d = TwoSum(r.hi - j * E(0.015625), r.lo);  // the difference is exact
    const E d2 = d.hi * d.hi;
    const E sineExcess = d.hi * d2 * (d2 * (c.inverse5 - d2 * (c.inverse7 - d2 * c.inverse9)) - c.inverse3);
    const E cosineExcess = d2 * (d2 * (c.inverse4 - d2 * (c.inverse6 - d2 * c.inverse8)) - E(0.5)) - d.hi * d.lo;
    const Pair<E>& sa = c.sines[index];
    const Pair<E>& ca = c.cosines[index];
    if (cosine)
        return AddSmaller(SubtractSmaller(ca, Multiply(sa, d)), ca.hi * cosineExcess - sa.hi * sineExcess);
    const Pair<E> v = AddSmaller(AddSmaller(sa, Multiply(ca, d)), sa.hi * cosineExcess + ca.hi * sineExcess);
    return negative ? Negate(v) : v;
}

// a rounded to 53 bits (Veltkamp's split at 11 bits): one of the two doubles
// around a, the nearer one when there is one.
template <class E>
E DoubleNear(E a)
{
    const E c = E(2049.0) * a;  // 2^11 + 1
    return c - (c - a);
}

// The value whose store to double is the double nearest hi + lo. That is hi
// itself unless hi lies exactly halfway between two doubles: then the store
// would round to even, and lo tells which neighbour is nearer.
template <class E>
E ForStoringAsDouble(Pair<E> v)
{
    const E near = DoubleNear(v.hi);
    const E offset = v.hi - near;  // exact
    if (v.lo == E(0) || offset == E(0))
        return v.hi;
    const E beyond = v.hi + offset;  // exact, and a double when hi is halfway
    if (DoubleNear(beyond) != beyond)
        return v.hi;
    const bool loPointsBeyond = (offset > E(0)) == (v.lo > E(0));
    return loPointsBeyond ? beyond : near;
}

// Below this sin x rounds to x itself, even in E.
inline constexpr double kSineIsArgumentBelow = 0x1p-32;

// sin x as a pair, for a finite x from kSineIsArgumentBelow up.
template <class E>
Pair<E> SinePair(double x)
{
    const ReducedArgument<E> a = ReduceArgument<E>(x);
    const Pair<E> v = SineOrCosineOfReduced(a.r, (a.quadrant & 1) != 0);
    return (a.quadrant & 2) != 0 ? Negate(v) : v;
}

// sin x for a finite x.
template <class E>
E SineOf(double x)
{
    if (MagnitudeOf(x) < kSineIsArgumentBelow)
        return E(x);
    return ForStoringAsDouble(SinePair<E>(x));
}
