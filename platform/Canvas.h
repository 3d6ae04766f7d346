#pragma once
// The drawing surface of a paint box. Its pixels are kept: what is drawn
// stays until it is drawn over, whatever happens to the window meanwhile.
// The pixels are set by the in-memory surface's own operations, so the
// canvas shows exactly the pixels that surface computes.
#include <functional>
#include <string>
#include <vector>

#include "CurveTrace.h"
#include "MemorySurface.h"
#include "PlotState.h"
#include "PlotSurface.h"

class TCanvas final : public PlotSurface {
public:
    // changed is called after every drawing operation, described when the
    // description changes; curveDrawn with the words of each curve a sweep
    // has drawn, when it has drawn it.
    TCanvas(int width, int height, std::function<void()> changed, std::function<void()> described = {},
            std::function<void(const std::string&)> curveDrawn = {});

    int Width() const override { return surface_.Width(); }
    int Height() const override { return surface_.Height(); }
    void SetBrushColor(TColor color) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPixel(int x, int y, TColor color) override;

    // The colour at (x, y); InvalidColor outside the surface.
    static constexpr TColor InvalidColor = 0xFFFFFFFF;
    TColor Pixel(int x, int y) const;

    // A new blank surface of the given size (its control was resized).
    void Resize(int width, int height);

    void NoteEmptyPlot() override;
    void NoteCurve(const std::string& curve, const CurveTrace& trace) override;
    void NotePictureCurve(const std::string& curve, const CurveTrace& trace) override;
    // What the canvas shows, in words: empty until a plot is painted on it.
    std::string Description() const;
    // For a picture the plot layer does not describe itself: these words
    // are its description from now on (empty: the plot's own again), and
    // the picture's curves are those noted from now on.
    void SetDescription(const std::string& words);

    // A curve on the canvas now, in its words and pixels.
    struct HeardCurve {
        std::string words;
        CurveTrace trace;
    };
    // The curves on the canvas now, oldest first: those its description
    // names (the last DescribedCurves drawn since the plot was painted), or
    // the curves of a picture described as a whole.
    const std::vector<HeardCurve>& Curves() const { return curves_; }

    // The state the plot is drawn with (the window's own, which outlives
    // the canvas's use); null until the plot is first painted.
    void NoteState(const PlotState& state) override { state_ = &state; }
    const PlotState* State() const { return state_; }

private:
    MemorySurface surface_;
    std::function<void()> changed_;
    std::function<void()> described_;
    std::function<void(const std::string&)> curveDrawn_;
    bool plotPainted_ = false;
    long long curveCount_ = 0;         // drawn since the plot was painted
    std::vector<HeardCurve> curves_;   // the last of them, or the picture's
    const PlotState* state_ = nullptr;
    std::string ownDescription_;
};
