#include "PaintBox.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Application.h"
#include "Dom.h"
#include "Form.h"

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
}  // namespace

TPaintBox::TPaintBox(TForm& owner)
    : TControl(DomCreate(DomPaintBox, owner.Element()), &owner),
      canvas_(std::make_unique<TCanvas>(0, 0, [this] { Changed(); }, [this] { Described(); }))
{
    NotShown().push_back(this);
}

TPaintBox::~TPaintBox()
{
    Forget(Stale(), this);
    Forget(NotShown(), this);
}

void TPaintBox::SetBounds(int left, int top, int width, int height)
{
    const bool resized = width != Width() || height != Height();
    TControl::SetBounds(left, top, width, height);
    if (resized)
        canvas_->Resize(Width(), Height());
}

void TPaintBox::Refresh()
{
    Paint();
    ShowPicture();
}

void TPaintBox::FirstShowing()
{
    // A copy: a handler may create or destroy paint boxes.
    const std::vector<TPaintBox*> boxes = NotShown();
    NotShown().clear();
    for (TPaintBox* box : boxes)
        box->Paint();
}

void TPaintBox::Paint()
{
    Application->DispatchEvent([this] {
        if (OnPaint)
            OnPaint(this);
    });
}

void TPaintBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    Application->DispatchEvent([&] {
        if (OnMouseUp)
            OnMouseUp(this, button, shift, x, y);
    });
}

void TPaintBox::Changed()
{
    if (stale_)
        return;
    stale_ = true;
    Stale().push_back(this);
}

void TPaintBox::Described()
{
    DomSetDescription(Element(), canvas_->Description().c_str());
}

void TPaintBox::ShowPicture()
{
    const TCanvas& canvas = *canvas_;
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(canvas.Width()) * canvas.Height());
    std::size_t i = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            // 0x00BBGGRR is, byte by byte in the little-endian memory of
            // WebAssembly, red, green, blue and an alpha to be made opaque.
            rgba[i++] = canvas.Pixel(x, y) | 0xFF000000u;
    DomPaint(Element(), reinterpret_cast<const std::uint8_t*>(rgba.data()), canvas.Width(), canvas.Height());
    stale_ = false;
    Forget(Stale(), this);
}

void TPaintBox::ShowChanges()
{
    // A copy: showing a picture takes its paint box off the list.
    const std::vector<TPaintBox*> stale = Stale();
    for (TPaintBox* box : stale)
        box->ShowPicture();
}
