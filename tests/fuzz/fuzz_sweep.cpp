// The fast sweep against the plain one on plots made from the fuzzer's
// bytes: zoom, plot size, colour, mode and curve, and a point table entered
// by clicks at pixels or filled with any doubles at all (infinities, NaNs,
// repeated abscissae, as a stale table may hold). Both must set the same
// pixels and end with the same error, or none. The prepared evaluator the
// fast sweep uses must also give LagrangeValue's values bit for bit, at
// abscissae from the bytes, wherever it gives a value at all.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "Exceptions.h"
#include "FloatEnv.h"
#include "MemorySurface.h"
#include "PlainSweep.h"
#include "Plotting.h"
#include "PointEntry.h"
#include "PreparedLagrange.h"

namespace {

// Reads the fuzzer's bytes in order; past the end, zeros.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    template <class T>
    T Next()
    {
        T value{};
        unsigned char raw[sizeof(T)] = {};
        for (std::size_t i = 0; i < sizeof(T); ++i)
            raw[i] = at_ < size_ ? data_[at_++] : 0;
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }
    bool Empty() const { return at_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Zooms whose fivefold wraps to a short range, at either sign.
constexpr std::int32_t WrappingZooms[] = {858993460, 858993461, 858993464, 1717986919,
                                          -858993459, -858993458, -1717986918, -2147483647 - 1};

// The plain sweep visits every abscissa: zooms are kept where that is quick.
constexpr long long MaxSamples = 200000;
constexpr long long MaxBasisSteps = 500000;

std::int32_t ZoomFrom(Bytes& bytes)
{
    const auto choice = bytes.Next<std::uint8_t>();
    const auto raw = bytes.Next<std::int32_t>();
    if (choice < 16)
        return WrappingZooms[choice % std::size(WrappingZooms)];
    if (SampleCount(raw) <= MaxSamples)
        return raw;
    return raw % 200;
}

double AnyDouble(Bytes& bytes)
{
    return bytes.Next<double>();
}

PlotState StateFrom(Bytes& bytes)
{
    PlotState state;
    const auto width = 1 + bytes.Next<std::uint16_t>() % 400;
    const auto height = 1 + bytes.Next<std::uint16_t>() % 400;
    InitPlotState(state, width, height);
    state.Red = bytes.Next<std::int32_t>();
    state.Green = bytes.Next<std::int32_t>();
    state.Blue = bytes.Next<std::int32_t>();
    state.PresetMode = bytes.Next<std::uint8_t>() & 1;
    // Points clicked at pixels at an entry zoom, or any doubles.
    state.Zoom = 1 + bytes.Next<std::uint8_t>() % 60;
    const int count = bytes.Next<std::uint8_t>() % (PointCapacity + 1);
    for (int k = 0; k < count && !bytes.Empty(); ++k) {
        if (bytes.Next<std::uint8_t>() & 1) {
            const auto x = bytes.Next<std::int16_t>();
            const auto y = bytes.Next<std::int16_t>();
            ReleaseAt(state, x, y);
        } else {
            state.PointX[state.PointCount] = AnyDouble(bytes);
            state.PointY[state.PointCount] = AnyDouble(bytes);
            ++state.PointCount;
        }
    }
    state.Zoom = ZoomFrom(bytes);
    // Both sweeps evaluate the samples on the surface's columns, each with
    // PointCount^2 basis steps: the table is cut where that would be slow.
    const long long onColumns =
        std::min(SampleCount(state.Zoom), 100LL * state.BoxWidth / std::max(std::abs(static_cast<long long>(state.Zoom)), 1LL) + 2);
    while (state.PointCount > 1 && onColumns * state.PointCount * state.PointCount > MaxBasisSteps)
        --state.PointCount;
    return state;
}

[[noreturn]] void Fail(const PlotState& state, Curve curve, const std::string& what)
{
    std::fprintf(stderr, "%s: zoom %d, surface %d x %d, %d points, %s\n", what.c_str(), state.Zoom, state.BoxWidth,
                 state.BoxHeight, state.PointCount,
                 curve == Curve::Preset ? "preset curve" : state.PresetMode ? "preset mode" : "points mode");
    for (int k = 0; k < state.PointCount; ++k)
        std::fprintf(stderr, "  point %d: %a %a\n", k, state.PointX[k], state.PointY[k]);
    std::abort();
}

// Abscissae near the points (one of them moved by a few hundredths) or any
// doubles.
void CheckPreparedValues(const PlotState& state, Bytes& bytes)
{
    double x[PreparedLagrange::Lanes];
    for (double& abscissa : x) {
        const auto choice = bytes.Next<std::uint8_t>();
        if (state.PointCount > 0 && choice % 4 != 0)
            abscissa = state.PointX[choice % state.PointCount] + bytes.Next<std::int8_t>() / 100.0;
        else
            abscissa = AnyDouble(bytes);
    }
    double y[PreparedLagrange::Lanes];
    PreparedLagrange(state).FiniteValues(x, y);
    for (int k = 0; k < PreparedLagrange::Lanes; ++k) {
        if (std::isnan(y[k]))
            continue;  // left to LagrangeValue
        std::optional<double> value;
        try {
            value = LagrangeValue(state, x[k]);
        } catch (const Exception&) {
        }
        if (!value || std::memcmp(&*value, &y[k], sizeof(double)) != 0) {
            char text[160];
            std::snprintf(text, sizeof text, "lane %d at %a: prepared %a, LagrangeValue %s", k, x[k], y[k],
                          value ? std::to_string(*value).c_str() : "raises");
            Fail(state, Curve::Lagrange, text);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetFloatEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    const Curve curve = bytes.Next<std::uint8_t>() % 4 == 0 ? Curve::Preset : Curve::Lagrange;
    PlotState state;
    try {
        state = StateFrom(bytes);
    } catch (const EMathError&) {
        return 0;  // a click at zoom 0 cannot be entered; never reached with zooms from 1
    }
    // A colour no plot has, so that every pixel set shows.
    constexpr TColor background = 0x01000000;

    MemorySurface fast(state.BoxWidth, state.BoxHeight, background);
    std::optional<std::string> fastError;
    try {
        SweepCurve(fast, state, curve);
    } catch (const Exception& e) {
        fastError = e.Message();
    }
    MemorySurface plain(state.BoxWidth, state.BoxHeight, background);
    const PlainResult expected = PlainSweep(plain, state, curve);

    if (fastError.has_value() == expected.completed)
        Fail(state, curve, fastError ? "the fast sweep ends with '" + *fastError + "', the plain one completes"
                                     : "the fast sweep completes, the plain one ends with '" + expected.error + "'");
    if (fastError && *fastError != expected.error)
        Fail(state, curve, "the fast sweep ends with '" + *fastError + "', the plain one with '" + expected.error + "'");
    if (curve == Curve::Lagrange)
        CheckPreparedValues(state, bytes);
    if (fast.Pixels() != plain.Pixels()) {
        for (int y = 0; y < state.BoxHeight; ++y)
            for (int x = 0; x < state.BoxWidth; ++x)
                if (fast.Pixel(x, y) != plain.Pixel(x, y))
                    Fail(state, curve, "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs");
    }
    return 0;
}
