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
    if (x < 0 || y < 0 || x >= surface_.Width() || y >= surface_.Height())
        return InvalidColor;
    return surface_.Pixel(x, y);
}

void TCanvas::Resize(int width, int height)
{
    surface_ = MemorySurface(width < 0 ? 0 : width, height < 0 ? 0 : height, BlankColor);
    changed_();
    plotPainted_ = false;
    curveCount_ = 0;
    lastCurves_.clear();
    if (described_)
        described_();
}

void TCanvas::NoteEmptyPlot()
{
    plotPainted_ = true;
    curveCount_ = 0;
    lastCurves_.clear();
    if (described_)
        described_();
}

void TCanvas::NoteCurve(const std::string& curve)
{
    ++curveCount_;
    if (lastCurves_.size() == DescribedCurves)
        lastCurves_.erase(lastCurves_.begin());
    lastCurves_.push_back(curve);
    if (described_)
        described_();
    if (curveDrawn_)
        curveDrawn_(curve);
}

void TCanvas::SetDescription(const std::string& words)
{
    ownDescription_ = words;
    if (described_)
        described_();
}

std::string TCanvas::Description() const
{
    if (!ownDescription_.empty())
        return ownDescription_;
    return plotPainted_ ? PlotDescription(curveCount_, lastCurves_) : std::string();
}
