#include "PaintBox.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Application.h"
#include "Dom.h"
#include "Form.h"
#include "KeyboardCrosshair.h"
#include "PlotListening.h"
#include "PageAccess.h"
#include "PlotDescription.h"

struct TPaintBox::Impl {
    bool stale = false;  // the picture on the page no longer matches the canvas
    bool focused = false;
    KeyboardCrosshair crosshair;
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

// The canvas in words, and where the crosshair is while the plot has the focus.
void Describe(TPaintBox& box)
{
    std::string text = box.Canvas()->Description();
    if (ImplOf(box).focused) {
        if (!text.empty())
            text += ' ';
        text += ImplOf(box).crosshair.Description(box.Canvas()->State());
    }
    DomSetDescription(ElementOf(box), text.c_str());
}

// The crosshair over the picture while the plot has the focus, never in it.
void ShowCrosshair(TPaintBox& box)
{
    std::vector<int> marks;
    if (ImplOf(box).focused)
        for (const KeyboardCrosshair::Mark& m : ImplOf(box).crosshair.Marks())
            marks.insert(marks.end(), {m.x, m.y, m.width, m.height, m.halo ? 1 : 0});
    const KeyboardCrosshair& crosshair = ImplOf(box).crosshair;
    DomShowCrosshair(ElementOf(box), crosshair.X(), crosshair.Y(), marks.data(), static_cast<int>(marks.size() / 5),
                     KeyboardCrosshair::Colour, KeyboardCrosshair::HaloColour);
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
          0, 0, [this] { Changed(*this); }, [this] { Describe(*this); },
          [](const std::string& curve) { Application->Announce(CurveDrawnText(curve)); })),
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

void PlotFocusChanged(TPaintBox& box, bool focused)
{
    ImplOf(box).focused = focused;
    ImplOf(box).crosshair.Fit(box.Canvas()->Width(), box.Canvas()->Height());
    ShowCrosshair(box);
    Describe(box);
}

bool PlotKey(TPaintBox& box, CrosshairKey key, bool shift, bool repeated)
{
    KeyboardCrosshair& crosshair = ImplOf(box).crosshair;
    crosshair.Fit(box.Canvas()->Width(), box.Canvas()->Height());
    const KeyboardCrosshair::Outcome outcome = PressPlotKey(box, crosshair, key, shift, repeated);
    if (outcome == KeyboardCrosshair::Outcome::Ignored)
        return false;
    if (outcome == KeyboardCrosshair::Outcome::Enter)
        RunOnMouseUp(box, mbLeft, TShiftState{shift ? unsigned{ssShift} : 0u}, crosshair.X(), crosshair.Y());
    ShowCrosshair(box);
    Describe(box);
    return true;
}
