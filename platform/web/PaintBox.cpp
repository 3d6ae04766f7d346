#include "PaintBox.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Dom.h"
#include "Form.h"
#include "PageAccess.h"

struct TPaintBox::Impl {
    bool stale = false;  // the picture on the page no longer matches the canvas
};

namespace {
// The paint boxes whose pictures on the page no longer match their canvas.
std::vector<TPaintBox*>& Stale()
{
    static std::vector<TPaintBox*> stale;
    return stale;
}

// Those not shown yet.
std::vector<TPaintBox*>& NotShown()
{
    static std::vector<TPaintBox*> boxes;
    return boxes;
}

void Forget(std::vector<TPaintBox*>& boxes, TPaintBox* box)
{
    boxes.erase(std::remove(boxes.begin(), boxes.end(), box), boxes.end());
}

void Changed(TPaintBox& box)
{
    bool& stale = ImplOf(box).stale;
    if (stale)
        return;
    stale = true;
    Stale().push_back(&box);
}

void ShowPicture(TPaintBox& box)
{
    const TCanvas& canvas = *box.Canvas();
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(canvas.Width()) * canvas.Height());
    std::size_t i = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            // 0x00BBGGRR is, byte by byte in the little-endian memory of
            // WebAssembly, red, green, blue and an alpha to be made opaque.
            rgba[i++] = canvas.Pixel(x, y) | 0xFF000000u;
    DomPaint(ElementOf(box), reinterpret_cast<const std::uint8_t*>(rgba.data()), canvas.Width(), canvas.Height());
    ImplOf(box).stale = false;
    Forget(Stale(), &box);
}
}  // namespace

TPaintBox::TPaintBox(TForm& owner)
    : TControl(PartFor(DomPaintBox, &owner)),
      canvas_(std::make_unique<TCanvas>(
          0, 0, [this] { Changed(*this); },
          [this] { DomSetDescription(ElementOf(*this), canvas_->Description().c_str()); })),
      impl_(std::make_unique<Impl>())
{
    NotShown().push_back(this);
}

TPaintBox::~TPaintBox()
{
    Forget(Stale(), this);
    Forget(NotShown(), this);
}

void TPaintBox::Refresh()
{
    RunOnPaint(*this);
    ShowPicture(*this);
}

void PaintFirstTime()
{
    // A copy: a handler may create or destroy paint boxes.
    const std::vector<TPaintBox*> boxes = NotShown();
    NotShown().clear();
    for (TPaintBox* box : boxes)
        RunOnPaint(*box);
}

void ShowChangedPictures()
{
    // A copy: showing a picture takes its paint box off the list.
    const std::vector<TPaintBox*> stale = Stale();
    for (TPaintBox* box : stale)
        ShowPicture(*box);
}
