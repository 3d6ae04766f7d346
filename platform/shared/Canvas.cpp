/*
 * Draws on a surface in memory and keeps, beside the pixels, an account of the plot in words.
 * Drawing calls report through changed_, which has to be set, as it is called untested; described_
 * and curveDrawn_ may be empty. The Note calls gather the curves from which Description makes its
 * text.
 */
#include "Canvas.h"

#include <utility>

#include "PlotDescription.h"

namespace {
// What a paint box shows before anything is painted on it.
constexpr TColor BlankColor = clWhite;
}  // namespace

TCanvas::TCanvas(int width, int height, std::function<void()> changed, std::function<void()> described,
                 std::function<void(const std::string&)> curveDrawn)
    : surface_(width, height, BlankColor), changed_(std::move(changed)), described_(std::move(described)),
      curveDrawn_(std::move(curveDrawn))
{
}

void TCanvas::SetBrushColor(TColor color)
{
    surface_.SetBrushColor(color);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    surface_.Rectangle(x1, y1, x2, y2);
    changed_();
}

void TCanvas::MoveTo(int x, int y)
{
    surface_.MoveTo(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    surface_.LineTo(x, y);
    changed_();
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    surface_.SetPixel(x, y, color);
    changed_();
}

TColor TCanvas::Pixel(int x, int y) const
{
    // Outside the surface the answer is InvalidColor, and the surface is not asked.
    if (x < 0 || y < 0 || x >= surface_.Width() || y >= surface_.Height())
        return InvalidColor;
    return surface_.Pixel(x, y);
}

void TCanvas::Resize(int width, int height)
{
    // Negative sizes count as zero. The old picture is not carried over, and the plot's curves are
    // forgotten with it, but a description set by SetDescription stays.
    surface_ = MemorySurface(width < 0 ? 0 : width, height < 0 ? 0 : height, BlankColor);
    changed_();
    plotPainted_ = false;
    curveCount_ = 0;
    curves_.clear();
    if (described_)
        described_();
}

void TCanvas::NoteEmptyPlot()
{
    plotPainted_ = true;
    curveCount_ = 0;
    curves_.clear();
    if (described_)
        described_();
}

void TCanvas::NoteCurve(const std::string& curve, const CurveTrace& trace)
{
    ++curveCount_;
    // The oldest curve makes room for the new one. curveCount_ still includes it, so Description
    // can pass on the full count with only the latest words.
    if (curves_.size() == DescribedCurves)
        curves_.erase(curves_.begin());
    curves_.push_back({curve, trace});
    if (described_)
        described_();
    if (curveDrawn_)
        curveDrawn_(curve);
}

void TCanvas::NotePictureCurve(const std::string& curve, const CurveTrace& trace)
{
    // Kept without being counted or reported, unlike in NoteCurve.
    curves_.push_back({curve, trace});
}

void TCanvas::SetDescription(const std::string& words)
{
    ownDescription_ = words;
    // This drops curves noted earlier, so a picture's curves have to be noted after its
    // description is set.
    curves_.clear();
    if (described_)
        described_();
}

std::string TCanvas::Description() const
{
    // Words of its own go before those made from the curves.
    if (!ownDescription_.empty())
        return ownDescription_;
    if (!plotPainted_)
        return std::string();
    std::vector<std::string> latest;
    for (const HeardCurve& curve : curves_)
        latest.push_back(curve.words);
    return PlotDescription(curveCount_, latest);
}
