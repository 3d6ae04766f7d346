/*
 * Keeps the plot's keyboard crosshair, paint count and spoken description in memory, and works out
 * the pixels a user would see. Painting means running the box's paint handler, on the first
 * showing and again at each Refresh. A key that enters a point ends in the same mouse-up handler
 * as a click. The description is rebuilt after a handled key, a focus change or the canvas's
 * callback, while the focus marks are never drawn into the canvas but laid over a pixel as it is
 * read.
 */
#include "PaintBox.h"

#include "Application.h"
#include "ControlEvents.h"
#include "Form.h"
#include "KeyboardCrosshair.h"
#include "NullAccess.h"
#include "PlotDescription.h"
#include "PlotListening.h"

struct TPaintBox::Impl {
    KeyboardCrosshair crosshair;
    bool shownBefore = false;
    int paints = 0;
};

namespace {
bool HasFocus(const TPaintBox& box)
{
    return FocusedControl(WindowOf(box)) == &box;
}

// The canvas in words, for a screen reader, and where the crosshair is
// while the plot has the focus.
void Describe(TPaintBox& box)
{
    std::string text = box.Canvas()->Description();
    if (HasFocus(box)) {
        if (!text.empty())
            text += ' ';
        text += ImplOf(box).crosshair.Description(box.Canvas()->State());
    }
    // The cast picks the state every control has, where the description is kept; without it ImplOf
    // gives the plot's own part, which has none.
    ImplOf(static_cast<TControl&>(box)).description = text;
}

CrosshairKey CrosshairKeyOf(NullKey key)
{
    switch (key) {
    case NullKey::Left: return CrosshairKey::Left;
    case NullKey::Right: return CrosshairKey::Right;
    case NullKey::Up: return CrosshairKey::Up;
    case NullKey::Down: return CrosshairKey::Down;
    case NullKey::Space:
    case NullKey::Return:
    case NullKey::Enter: return CrosshairKey::Enter;
    case NullKey::A: return CrosshairKey::Listen;
    case NullKey::Plus: return CrosshairKey::Faster;
    case NullKey::Minus: return CrosshairKey::Slower;
    default: return CrosshairKey::Other;
    }
}
}  // namespace

TPaintBox::TPaintBox(TForm& owner)
    : TControl(PartFor(AccessibleRole::Chart, &owner)),
      canvas_(std::make_unique<TCanvas>(
          // Nothing to bring up to date when the canvas changes: what is
          // shown is read from it (ShownPixel).
          0, 0, [] {}, [this] { Describe(*this); },
          [](const std::string& curve) { Application->Announce(CurveDrawnText(curve)); })),
      impl_(std::make_unique<Impl>())
{
}

// Defaulted here, where Impl is complete, as the unique_ptr needs that to delete it.
TPaintBox::~TPaintBox() = default;

void TPaintBox::Refresh()
{
    ++impl_->paints;
    RunOnPaint(*this);
}

void PlotShown(TPaintBox& box)
{
    TPaintBox::Impl& part = ImplOf(box);
    if (part.shownBefore)
        return;
    // Set before the handler runs, so that a showing from within it does not paint again.
    part.shownBefore = true;
    part.crosshair.Fit(box.Width(), box.Height());
    ++part.paints;
    RunOnPaint(box);
}

// Serves both directions: Describe asks the window who has the focus, so the window's record must
// be changed before this call.
void PlotFocusChanged(TPaintBox& box)
{
    ImplOf(box).crosshair.Fit(box.Width(), box.Height());
    Describe(box);
}

bool PlotKey(TPaintBox& box, NullKey key, TShiftState shift, bool repeated)
{
    // With Ctrl or Alt the keys are the window's.
    const bool withShift = (shift.keys & ssShift) != 0;
    if ((shift.keys & (ssCtrl | ssAlt)) != 0)
        return false;
    KeyboardCrosshair& crosshair = ImplOf(box).crosshair;
    crosshair.Fit(box.Width(), box.Height());
    const KeyboardCrosshair::Outcome outcome = PressPlotKey(box, crosshair, CrosshairKeyOf(key), withShift, repeated);
    if (outcome == KeyboardCrosshair::Outcome::Ignored)
        return false;
    // Only Shift is passed on, as Ctrl and Alt have returned above.
    if (outcome == KeyboardCrosshair::Outcome::Enter)
        RunOnMouseUp(box, mbLeft, TShiftState{withShift ? unsigned{ssShift} : 0u}, crosshair.X(), crosshair.Y());
    Describe(box);
    return true;
}

TColor ShownPixel(const TPaintBox& box, int x, int y)
{
    const TCanvas& canvas = *box.Canvas();
    const TColor pixel = canvas.Pixel(x, y);
    if (pixel == TCanvas::InvalidColor || !HasFocus(box))
        return pixel;
    // The far edges are outside: a mark at x 10 of width 3 covers 10, 11 and 12.
    const auto inside = [x, y](const KeyboardCrosshair::Mark& m) {
        return x >= m.x && x < m.x + m.width && y >= m.y && y < m.y + m.height;
    };
    // Drawn in order, as a painter draws them: the last mark over a pixel is seen.
    TColor shown = pixel;
    for (const KeyboardCrosshair::Mark& m : KeyboardCrosshair::FocusMarks(box.Width(), box.Height()))
        if (inside(m))
            shown = KeyboardCrosshair::Colour;
    for (const KeyboardCrosshair::Mark& m : ImplOf(box).crosshair.Marks())
        if (inside(m))
            shown = m.halo ? KeyboardCrosshair::HaloColour : KeyboardCrosshair::Colour;
    return shown;
}

CrosshairAt CrosshairOf(const TPaintBox& box)
{
    // A copy is fitted to the present size, so that reading leaves the box's own crosshair as it
    // was.
    KeyboardCrosshair crosshair = ImplOf(box).crosshair;
    crosshair.Fit(box.Width(), box.Height());
    return {crosshair.X(), crosshair.Y()};
}

int PaintCount(const TPaintBox& box)
{
    return ImplOf(box).paints;
}
