#pragma once
// The abscissae a sweep visits: from -5*Zoom towards 5*Zoom, both formed in
// 32-bit arithmetic (so a large zoom wraps), in steps of 0.01 that accumulate
// in the stored double.
#include <cstdint>

#include "Extended.h"

struct SweepRange {
    std::int32_t start;
    std::int32_t bound;
};

inline SweepRange SweepRangeFor(std::int32_t zoom)
{
    const auto z = static_cast<std::uint32_t>(zoom);
    return {static_cast<std::int32_t>(z * static_cast<std::uint32_t>(-5)),
            static_cast<std::int32_t>(z * 5u)};
}

// The step between two samples, held in Extended: 0.01 rounded to the
// 64-bit significand, 0xA3D70A3D70A3D70A * 2^-70.
inline constexpr Extended AbscissaStep = Extended::FromBinary(0xA3D70A3D70A3D70A, -70);

// x + step in Extended, rounded to double when stored.
inline double NextAbscissa(double x, Extended step)
{
    return StoreDouble(Extended(x) + step);
}

inline double NextAbscissa(double x)
{
    return NextAbscissa(x, AbscissaStep);
}

inline bool BeforeBound(double x, std::int32_t bound)
{
    return Extended(bound) > x;
}
