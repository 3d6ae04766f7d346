#include "Plotting.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "AbscissaSkip.h"
#include "CurveTrace.h"
#include "FastSine.h"
#include "LagrangeEnclosure.h"
#include "Magnitude.h"
#include "Mapping.h"
#include "Parallel.h"
#include "PixelRounding.h"
#include "PlotDescription.h"
#include "PreparedLagrange.h"
#include "RowFilter.h"
#include "SurfaceRun.h"
#include "SweepRange.h"

// Only the samples whose column lies on the surface can draw anything; the
// others are never evaluated. Those few are found by skipping along the
// abscissae (AbscissaSkip.h), evaluated side by side on the machine's cores,
// and drawn here in sample order. A polynomial's sample is first enclosed in
// double (LagrangeEnclosure.h), a sine's found in double-double (FastSine.h);
// only where that leaves its row open is it evaluated exactly.
namespace {
// Samples gathered, evaluated and drawn at a time.
constexpr std::size_t kBatchSize = std::size_t{1} << 16;
// Samples a thread takes at a time (a multiple of the evaluators' lanes).
constexpr std::size_t kChunkSize = 32;
// Basis steps worth a thread of their own (some tenths of a millisecond).
constexpr long long kStepsPerThread = 100000;
// A sine and the rounding of its row and column weigh about as much as this
// many basis steps.
constexpr long long kStepsPerSine = 256;
// Samples worth a thread of their own in the enclosures' pass. Measured: at
// 6000 samples through 51 points (the most the design's plot has, at zoom 6)
// the whole sweep takes about 0.33 ms on one core, and a second thread gained
// nothing even when this pass alone took 0.3 ms.
constexpr std::size_t kEnclosedSamplesPerThread = 16384;

// What one sample does to the surface.
struct Dot {
    std::int32_t column = 0;
    std::int32_t row = 0;
    bool drawn = false;
};

// The first error of a chunk, which ends the sweep at that sample.
struct Failure {
    std::size_t sample = 0;
    std::exception_ptr error;
};

// What a sweep writes, kept from one sweep to the next on its thread: up to
// some megabytes at the lowest zooms, which a heap may hand back to the
// system when they are freed (the Windows heap and Wine's decommit them) and
// then fault in again page by page on the next sweep, a third of the sweep's
// time under Wine.
struct SweepMemory {
    std::vector<double> samples;
    std::vector<Dot> dots;
    std::vector<unsigned char> open;      // per sample: left to the exact pass
    std::vector<std::size_t> openOrder;   // the samples left to the exact pass, in order
    std::vector<Failure> failures;        // per chunk of openOrder
    PreparedLagrange prepared;
    bool inUse = false;
};

// The calling thread's sweep memory while the sweep lasts; a sweep begun
// inside another on the same thread (a surface that sweeps) has its own.
class SweepMemoryLease {
public:
    SweepMemoryLease()
    {
        thread_local SweepMemory kept;
        if (kept.inUse) {
            own_.emplace();
            memory_ = &*own_;
        } else {
            memory_ = &kept;
        }
        memory_->inUse = true;
    }
    ~SweepMemoryLease() { memory_->inUse = false; }
    SweepMemoryLease(const SweepMemoryLease&) = delete;
    SweepMemoryLease& operator=(const SweepMemoryLease&) = delete;

    SweepMemory& Memory() { return *memory_; }

private:
    std::optional<SweepMemory> own_;
    SweepMemory* memory_ = nullptr;
};

// Threads worth starting for this much work in this many chunks.
unsigned ThreadsFor(long long steps, std::size_t chunks)
{
    const auto wanted = static_cast<unsigned long long>(std::max(steps / kStepsPerThread, 1LL));
    return static_cast<unsigned>(std::min<unsigned long long>({wanted, UsableCores(), chunks}));
}

class BatchPlotter {
public:
    BatchPlotter(const PlotState& state, Curve curve, SweepMemory& memory)
        : state_(state),
          curve_(curve),
          rows_(state),
          columns_(state.Zoom, state.BoxWidth / 2, state.BoxWidth, false),
          dots_(memory.dots),
          open_(memory.openOrder),
          failures_(memory.failures),
          openFlags_(memory.open)
    {
        if (curve == Curve::Lagrange) {
            memory.prepared.Prepare(state);
            prepared_ = &memory.prepared;
        }
    }

    // Sets the pixels of the samples in order, each lit in the trace too; an
    // error that ends the sweep passes on after the pixels of the samples
    // before it.
    void Plot(PlotSurface& surface, const std::vector<double>& samples, CurveTrace& trace)
    {
        samples_ = &samples;
        dots_.assign(samples.size(), Dot{});
        open_.clear();
        std::optional<LagrangeEnclosure> enclosure;
        if (prepared_ && !samples.empty())
            enclosure.emplace(state_, samples.front(), samples.back());
        if (curve_ == Curve::Preset)
            Settle([this](std::size_t begin, std::size_t end, std::vector<unsigned char>& open) {
                SettleSines(begin, end, open);
            });
        else if (enclosure && enclosure->Usable())
            Settle([this, &enclosure](std::size_t begin, std::size_t end, std::vector<unsigned char>& open) {
                SettleChunk(*enclosure, begin, end, open);
            });
        else
            for (std::size_t sample = 0; sample < samples.size(); ++sample)
                open_.push_back(sample);
        exact_ += static_cast<long long>(open_.size());
        EvaluateOpen();

        const TColor color = RGB(state_.Red, state_.Green, state_.Blue);
        // The exact chunks are in sample order: the first that failed holds
        // the error that ends the sweep.
        std::size_t failedAt = samples.size();
        std::exception_ptr error;
        for (const Failure& failure : failures_)
            if (failure.error) {
                failedAt = failure.sample;
                error = failure.error;
                break;
            }
        // The trace first, in a loop of its own (beside the surface's calls
        // it would cost the sweep a few per cent): the samples up to the one
        // that ends the sweep.
        LightTrace(trace, std::min(failedAt, samples.size()));
        for (std::size_t sample = 0; sample < samples.size(); ++sample) {
            if (sample == failedAt)
                std::rethrow_exception(error);
            const Dot& dot = dots_[sample];
            if (dot.drawn)
                surface.SetPixel(dot.column, dot.row, color);
        }
    }

    unsigned ThreadsUsed() const { return threadsUsed_; }
    long long EvaluatedExactly() const { return exact_; }

private:
    void LightTrace(CurveTrace& trace, std::size_t samples) const
    {
        TraceColumn* const columns = trace.columns.data();
        const auto width = static_cast<std::uint32_t>(trace.Width());
        const auto height = static_cast<std::uint32_t>(trace.height);
        // Neighbouring samples mostly fall on the same pixel: lit once.
        std::int32_t lastColumn = -1;
        std::int32_t lastRow = -1;
        for (std::size_t sample = 0; sample < samples; ++sample) {
            const Dot& dot = dots_[sample];
            if (!dot.drawn || (dot.column == lastColumn && dot.row == lastRow))
                continue;
            lastColumn = dot.column;
            lastRow = dot.row;
            if (static_cast<std::uint32_t>(dot.column) < width && static_cast<std::uint32_t>(dot.row) < height)
                LightColumn(columns[dot.column], dot.row);
        }
    }

    // The first pass: every sample evaluated fast, its pixel set where that
    // settles it, the others left open for the exact pass. Nothing here
    // raises.
    template <class SettleChunkOf>
    void Settle(const SettleChunkOf& settleChunk)
    {
        const std::size_t count = samples_->size();
        const std::size_t chunks = (count + kChunkSize - 1) / kChunkSize;
        std::vector<unsigned char>& open = openFlags_;
        open.assign(count, 0);
        std::atomic<std::size_t> next{0};
        const auto threads = static_cast<unsigned>(
            std::min<std::size_t>({std::max<std::size_t>(count / kEnclosedSamplesPerThread, 1), UsableCores(), chunks}));
        threadsUsed_ = std::max(threadsUsed_, threads);
        RunInParallel(threads, [&](unsigned) {
            for (std::size_t chunk; (chunk = next.fetch_add(1)) < chunks;)
                settleChunk(chunk * kChunkSize, std::min((chunk + 1) * kChunkSize, count), open);
        });
        for (std::size_t sample = 0; sample < count; ++sample)
            if (open[sample])
                open_.push_back(sample);
    }

    void SettleChunk(const LagrangeEnclosure& enclosure, std::size_t begin, std::size_t end,
                     std::vector<unsigned char>& open)
    {
        const std::vector<double>& x = *samples_;
        constexpr std::size_t kLanes = LagrangeEnclosure::Lanes;
        for (std::size_t sample = begin; sample < end; sample += kLanes) {
            const std::size_t lanes = std::min(kLanes, end - sample);
            double abscissae[kLanes];
            for (std::size_t k = 0; k < kLanes; ++k)
                abscissae[k] = x[sample + std::min(k, lanes - 1)];
            double value[kLanes];
            double radius[kLanes];
            enclosure.Enclose(abscissae, value, radius);
            for (std::size_t k = 0; k < lanes; ++k) {
                const RowFilter::Decision decision = rows_.Decide(value[k], radius[k]);
                if (decision.verdict == RowFilter::Verdict::Undecided)
                    open[sample + k] = 1;
                else if (decision.verdict == RowFilter::Verdict::Row)
                    Draw(dots_[sample + k], abscissae[k], decision.row);
            }
        }
    }

    // The sine's samples: its stored double where FastSine proves it, and its
    // row where the double mapping settles it, else the exact mapping's.
    void SettleSines(std::size_t begin, std::size_t end, std::vector<unsigned char>& open)
    {
        const std::vector<double>& x = *samples_;
        for (std::size_t sample = begin; sample < end; ++sample) {
            double y = 0;
            if (!sine_.Stored(x[sample], y)) {
                open[sample] = 1;
                continue;
            }
            const RowFilter::Decision decision = rows_.Decide(y, 0);
            if (decision.verdict == RowFilter::Verdict::Row)
                Draw(dots_[sample], x[sample], decision.row);
            else if (decision.verdict == RowFilter::Verdict::Undecided)
                Place(dots_[sample], x[sample], y);
        }
    }

    // The second pass: the open samples evaluated exactly, in chunks that
    // keep their order.
    void EvaluateOpen()
    {
        const std::size_t chunks = (open_.size() + kChunkSize - 1) / kChunkSize;
        failures_.assign(chunks, Failure{});
        nextChunk_ = 0;
        failedChunk_ = chunks;
        if (chunks == 0)
            return;
        const long long perSample = prepared_ ? std::max(prepared_->StepsPerValue(), 1LL) : kStepsPerSine;
        const unsigned threads = ThreadsFor(static_cast<long long>(open_.size()) * perSample, chunks);
        threadsUsed_ = std::max(threadsUsed_, threads);
        RunInParallel(threads, [this](unsigned) { TakeChunks(); });
    }

    void TakeChunks()
    {
        for (;;) {
            const std::size_t chunk = nextChunk_.fetch_add(1);
            // Past a chunk that ended the sweep nothing will be drawn.
            if (chunk >= failures_.size() || chunk > failedChunk_.load())
                return;
            const std::size_t begin = chunk * kChunkSize;
            const std::size_t end = std::min(begin + kChunkSize, open_.size());
            try {
                EvaluateChunk(chunk, begin, end);
            } catch (...) {
                failures_[chunk].error = std::current_exception();
                std::size_t earliest = failedChunk_.load();
                while (chunk < earliest && !failedChunk_.compare_exchange_weak(earliest, chunk)) {
                }
            }
        }
    }

    // Raises what ends the sweep, with failures_[chunk].sample set to it.
    void EvaluateChunk(std::size_t chunk, std::size_t begin, std::size_t end)
    {
        const std::vector<double>& x = *samples_;
        constexpr std::size_t kLanes = PreparedLagrange::Lanes;
        for (std::size_t first = begin; first < end; first += kLanes) {
            const std::size_t lanes = std::min(kLanes, end - first);
            failures_[chunk].sample = open_[first];
            double y[kLanes];
            bool known[kLanes] = {};
            if (prepared_) {
                double abscissae[kLanes];
                for (std::size_t k = 0; k < kLanes; ++k)
                    abscissae[k] = x[open_[first + std::min(k, lanes - 1)]];
                prepared_->FiniteValues(abscissae, y);
                for (std::size_t k = 0; k < lanes; ++k)
                    known[k] = !std::isnan(y[k]);  // NaN: left to LagrangeValue itself
            }
            for (std::size_t k = 0; k < lanes; ++k) {
                const std::size_t sample = open_[first + k];
                failures_[chunk].sample = sample;
                Dot& dot = dots_[sample];
                if (known[k]) {
                    Place(dot, x[sample], y[k]);
                    continue;
                }
                // The plain way, with its errors.
                double value = 0.0;
                try {
                    value = EvaluateCurve(curve_, state_, x[sample]);
                } catch (const EOverflow&) {
                    continue;  // beyond a double: off the plot
                } catch (const EInvalidOp&) {
                    continue;
                }
                Place(dot, x[sample], value);
            }
        }
    }

    void Place(Dot& dot, double x, double y) const
    {
        const std::optional<std::int64_t> row = RowOf(y);
        if (!row || *row < 0 || *row >= state_.BoxHeight)
            return;
        Draw(dot, x, static_cast<std::int32_t>(*row));
    }

    void Draw(Dot& dot, double x, std::int32_t row) const
    {
        double column = 0;
        dot.column = columns_.Settle(x, 0, column) ? static_cast<std::int32_t>(column)
                                                   : static_cast<std::int32_t>(RoundPixel(WorldToScreenX(state_, x)));
        dot.row = row;
        dot.drawn = true;
    }

    // The row of a value, or nothing where computing it raises EOverflow or
    // EInvalidOp (beyond a double, beyond 2^63: off the plot). Raising is
    // slow and the curve's outer samples do it often, so the rows that cannot
    // be on the surface are told apart before: with |y| beyond 2^31 the row is
    // more than 2^30 pixels away (the zoom is at least 1 in magnitude), and
    // below it nothing raises.
    std::optional<std::int64_t> RowOf(double y) const
    {
        constexpr double kTame = 2147483648.0;
        if (MagnitudeOf(y) <= kTame)
            return RoundPixel(WorldToScreenY(state_, y));
        if (state_.BoxHeight <= (1 << 30))
            return std::nullopt;
        try {
            return RoundPixel(WorldToScreenY(state_, y));
        } catch (const EOverflow&) {
            return std::nullopt;
        } catch (const EInvalidOp&) {
            return std::nullopt;
        }
    }

    const PlotState& state_;
    Curve curve_;
    const PreparedLagrange* prepared_ = nullptr;  // for the polynomial's curve
    FastSine sine_;
    RowFilter rows_;
    PixelRounding columns_;
    const std::vector<double>* samples_ = nullptr;
    // In the sweep's memory:
    std::vector<Dot>& dots_;
    std::vector<std::size_t>& open_;  // the samples left to the exact pass, in order
    std::vector<Failure>& failures_;  // per chunk of open_
    std::vector<unsigned char>& openFlags_;  // the first pass's verdicts, per sample
    std::atomic<std::size_t> nextChunk_{0};
    std::atomic<std::size_t> failedChunk_{0};
    unsigned threadsUsed_ = 0;
    long long exact_ = 0;
};

SweepStats Sweep(PlotSurface& surface, const PlotState& state, Curve curve, CurveTrace& trace)
{
    SweepStats stats;
    const SurfaceRun run = SurfaceRunOf(state);
    double x = run.first;
    const double end = run.end;
    if (!(x < end))
        return stats;
    SweepMemoryLease lease;
    SweepMemory& memory = lease.Memory();
    BatchPlotter plotter(state, curve, memory);
    std::vector<double>& samples = memory.samples;
    // About (end - x) / 0.01 of them.
    samples.reserve(static_cast<std::size_t>(std::min((end - x) * 100 + 2, static_cast<double>(kBatchSize))));
    while (x < end) {
        samples.clear();
        x = AppendAbscissae(x, AbscissaStep, end, kBatchSize, samples);
        stats.evaluated += static_cast<long long>(samples.size());
        plotter.Plot(surface, samples, trace);
    }
    stats.threads = plotter.ThreadsUsed();
    stats.exact = plotter.EvaluatedExactly();
    return stats;
}
// The trace of a curve about to be drawn: the surface's size, the x axis
// where the empty plot draws it, and the entered points' columns.
CurveTrace PlotTrace(const PlotSurface& surface, const PlotState& state)
{
    CurveTrace trace = CurveTrace::Blank(surface.Width(), surface.Height(), state.BoxHeight / 2);
    // Samples AbscissaStep (0.01) apart, |Zoom| pixels a unit: beyond a
    // pixel apart, a column more for their rounding.
    const double apart = std::abs(static_cast<double>(state.Zoom)) / 100;
    if (apart > 1)
        trace.stride = static_cast<int>(std::min(std::ceil(apart) + 1, static_cast<double>(std::max(surface.Width(), 1))));
    for (int i = 0; i < state.PointCount && i < PointCapacity; ++i) {
        try {
            trace.Mark(static_cast<int>(std::clamp<std::int64_t>(RoundPixel(WorldToScreenX(state, state.PointX[i])),
                                                                 -1, surface.Width())));
        } catch (const EMathError&) {
            // No column at this zoom: no mark.
        }
    }
    return trace;
}
}  // namespace

SweepStats SweepCurveWithStats(PlotSurface& surface, const PlotState& state, Curve curve)
{
    surface.NoteState(state);
    CurveTrace trace = PlotTrace(surface, state);
    try {
        const SweepStats stats = Sweep(surface, state, curve, trace);
        surface.NoteCurve(CurveDescription(state, curve, true), trace);
        return stats;
    } catch (...) {
        surface.NoteCurve(CurveDescription(state, curve, false), trace);
        throw;
    }
}

void SweepCurve(PlotSurface& surface, const PlotState& state, Curve curve)
{
    SweepCurveWithStats(surface, state, curve);
}
