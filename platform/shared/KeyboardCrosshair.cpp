/*
 * Keeps one pixel position inside a plot of known size, moves it by keys, and turns it into an
 * Italian sentence or into rectangles to draw. Fit has to supply the size first: until then the
 * position stays at 0, 0, Enter yields only Handled and Marks is empty. Press enters no point
 * itself; its outcome tells the caller what to do with the position.
 */
#include "KeyboardCrosshair.h"

#include <algorithm>

#include "Convert.h"
#include "Exceptions.h"
#include "Mapping.h"

namespace {
// An arm reaches from Gap to Reach pixels from the crosshair's pixel.
constexpr int Gap = 2;
constexpr int Reach = 9;
// The shift key multiplies a step.
constexpr int ShiftStep = 10;
}  // namespace

void KeyboardCrosshair::Fit(int width, int height)
{
    // A zero in either dimension counts as not yet fitted, so the next real size centres the
    // crosshair again. Otherwise the position is only clamped: at x 297, shrinking the width to
    // 200 leaves it at 199.
    const bool first = width_ == 0 || height_ == 0;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (first) {
        x_ = width_ / 2;
        y_ = height_ / 2;
    }
    // The inner max keeps the upper bound at 0 for an empty plot; std::clamp is undefined when its
    // upper bound is below its lower one.
    x_ = std::clamp(x_, 0, std::max(width_ - 1, 0));
    y_ = std::clamp(y_, 0, std::max(height_ - 1, 0));
}

KeyboardCrosshair::Outcome KeyboardCrosshair::Press(CrosshairKey key, bool shift, bool repeated)
{
    const int step = shift ? ShiftStep : 1;
    int dx = 0;
    int dy = 0;
    switch (key) {
    case CrosshairKey::Left: dx = -step; break;
    case CrosshairKey::Right: dx = step; break;
    case CrosshairKey::Up: dy = -step; break;
    case CrosshairKey::Down: dy = step; break;
    case CrosshairKey::Enter:
        // One point a press: a held key is not a second release.
        return repeated || width_ == 0 || height_ == 0 ? Outcome::Handled : Outcome::Enter;
    // PressPlotKey handles the first three before it calls here.
    case CrosshairKey::Listen:
    case CrosshairKey::Faster:
    case CrosshairKey::Slower:
    case CrosshairKey::Other: return Outcome::Ignored;
    }
    x_ = std::clamp(x_ + dx, 0, std::max(width_ - 1, 0));
    y_ = std::clamp(y_ + dy, 0, std::max(height_ - 1, 0));
    return Outcome::Handled;
}

std::string KeyboardCrosshair::Description(const PlotState* state) const
{
    std::string text = "Mirino in colonna " + std::to_string(x_) + ", riga " + std::to_string(y_);
    if (state == nullptr)
        return text + ".";
    // The conversion runs before anything is appended, so when it throws EMathError the message
    // follows the pixel directly.
    try {
        // The point a release here enters, converted as the window converts it.
        const WorldPos point = ScreenToWorld(*state, x_, y_);
        text += ": x " + FloatToStr(point.x) + ", y " + FloatToStr(point.y);
        switch (RefusalOf(*state, point.x)) {
        case PointRefusal::SameAbscissa: text += ", ascissa già inserita"; break;
        case PointRefusal::TableFull: text += ", tabella piena"; break;
        case PointRefusal::None: break;
        }
    } catch (const EMathError&) {
        text += ": nessun punto a zoom " + std::to_string(state->Zoom);
    }
    return text + ".";
}

// Each arm is 8 pixels long: the right one covers x + 2 to x + 9, and its halo x + 1 to x + 10.
// Only the crosshair's own pixel is left uncovered by both.
std::vector<KeyboardCrosshair::Mark> KeyboardCrosshair::Marks() const
{
    std::vector<Mark> marks;
    if (width_ == 0 || height_ == 0)
        return marks;
    // The four arms, each as the rectangle of its pixels.
    const Mark arms[] = {
        {x_ - Reach, y_, Reach - Gap + 1, 1, false},
        {x_ + Gap, y_, Reach - Gap + 1, 1, false},
        {x_, y_ - Reach, 1, Reach - Gap + 1, false},
        {x_, y_ + Gap, 1, Reach - Gap + 1, false},
    };
    // An arm wholly outside comes out with a size of zero or less, which the loop drops: at x 0
    // the left arm runs from 0 to -1, a width of -1.
    const auto clipped = [this](Mark m) {
        const int left = std::max(m.x, 0);
        const int top = std::max(m.y, 0);
        const int right = std::min(m.x + m.width, width_);
        const int bottom = std::min(m.y + m.height, height_);
        return Mark{left, top, right - left, bottom - top, m.halo};
    };
    for (bool halo : {true, false}) {
        for (const Mark& arm : arms) {
            const Mark m = halo ? Mark{arm.x - 1, arm.y - 1, arm.width + 2, arm.height + 2, true} : arm;
            const Mark c = clipped(m);
            if (c.width > 0 && c.height > 0)
                marks.push_back(c);
        }
    }
    return marks;
}

std::vector<KeyboardCrosshair::Mark> KeyboardCrosshair::FocusMarks(int width, int height)
{
    // Pixel row and column 0 and the last ones stay free: at width 100 the right band covers
    // columns 97 and 98.
    return {{1, 1, width - 2, 2, false},
            {1, height - 3, width - 2, 2, false},
            {1, 1, 2, height - 2, false},
            {width - 3, 1, 2, height - 2, false}};
}
