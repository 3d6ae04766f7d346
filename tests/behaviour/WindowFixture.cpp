#include "WindowFixture.h"

#include <sstream>

#include "Application.h"
#include "FormLoader.h"
#include "Plotting.h"
#include "SweepOracle.h"

void WindowFixture::SetUp()
{
    ForgetRecords();
    Application->SetErrorReport([this](const std::string& text) { errors.push_back(text); });
    Application->SetAnnouncementReport([this](const std::string& text) { announcements.push_back(text); });
}

void WindowFixture::TearDown()
{
    form.reset();
    Form1 = nullptr;
    Application->SetErrorReport(nullptr);
    Application->SetAnnouncementReport(nullptr);
}

void WindowFixture::OpenWindow(bool show)
{
    form = BuildForm(Form1);
    crosshair = {184, 172};
    if (show)
        form->Show();
}

void WindowFixture::Type(TEdit* edit, const std::string& text)
{
    SelectAllText(*edit);
    TypeText(*edit, text);
}

void WindowFixture::Click(TButton* button)
{
    PressAt(button, button->Width() / 2, button->Height() / 2);
    ReleaseOver(button, button->Width() / 2, button->Height() / 2);
}

void WindowFixture::PressAndRelease(Pixel press, Pixel release, TMouseButton button, TShiftState shift)
{
    const TPaintBox& box = *form->PaintBox1;
    MousePress(*form, box.Left() + press.x, box.Top() + press.y, button, shift);
    MouseRelease(*form, box.Left() + release.x, box.Top() + release.y, button, shift);
}

void WindowFixture::PressAt(const TControl* control, int x, int y, TMouseButton button)
{
    MousePress(*form, control->Left() + x, control->Top() + y, button);
}

void WindowFixture::ReleaseOver(const TControl* control, int x, int y, TMouseButton button)
{
    MouseRelease(*form, control->Left() + x, control->Top() + y, button);
}

void WindowFixture::Key(NullKey key, TShiftState shift, bool repeated)
{
    PressKey(*form, key, shift, repeated);
}

void WindowFixture::Focus(TControl* control)
{
    ASSERT_TRUE(SetFocus(*control)) << control->Name() << " takes no focus";
}

TControl* WindowFixture::Focused() const
{
    return FocusedControl(*form);
}

void WindowFixture::FocusPlot()
{
    // Shift+Tab from the first control: the plot is last.
    Focus(form->Button1);
    Key(NullKey::Tab, Held(ssShift));
    ASSERT_EQ(Focused(), form->PaintBox1);
}

void WindowFixture::KeyTo(int x, int y, NullKey enter)
{
    const auto step = [this](int& at, int to, NullKey less, NullKey more) {
        while (at != to) {
            const int distance = to - at;
            const bool ten = distance >= 10 || distance <= -10;
            Key(distance < 0 ? less : more, Held(ten ? ssShift : 0u));
            at += (distance < 0 ? -1 : 1) * (ten ? 10 : 1);
        }
    };
    step(crosshair.x, x, NullKey::Left, NullKey::Right);
    step(crosshair.y, y, NullKey::Up, NullKey::Down);
    Key(enter);
}

std::vector<std::string> WindowFixture::Lines(const TListBox* list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list->Items()->Count(); ++i)
        lines.push_back(list->Items()->Strings(i));
    return lines;
}

MemorySurface WindowFixture::EmptyPlot()
{
    PlotState state;
    InitPlotState(state, 369, 345);
    MemorySurface surface(369, 345, clWhite);
    PaintPlotSurface(surface, state);
    return surface;
}

void WindowFixture::DrawLiteralSweep(MemorySurface& surface, const PlotState& state, Curve curve)
{
    const OracleResult result = LiteralSweep(surface, state, curve, OracleFaults::DropSample);
    EXPECT_TRUE(result.completed) << "the literal sweep ends with " << result.error;
}

namespace {
template <class PixelAt>
::testing::AssertionResult Compare(const MemorySurface& reference, int width, int height, PixelAt pixelAt)
{
    if (width != reference.Width() || height != reference.Height())
        return ::testing::AssertionFailure() << "size " << width << " x " << height << ", the reference is "
                                             << reference.Width() << " x " << reference.Height();
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixelAt(x, y) != reference.Pixel(x, y) && count++ == 0)
                first << " first at " << x << ", " << y << ": " << std::hex << pixelAt(x, y) << " instead of "
                      << reference.Pixel(x, y);
    if (count == 0)
        return ::testing::AssertionSuccess() << "all " << width * height << " pixels are the reference's";
    return ::testing::AssertionFailure() << count << " pixels differ from the reference," << first.str();
}
}  // namespace

::testing::AssertionResult WindowFixture::CanvasMatches(const MemorySurface& reference) const
{
    const TCanvas& canvas = *form->PaintBox1->Canvas();
    return Compare(reference, canvas.Width(), canvas.Height(), [&](int x, int y) { return canvas.Pixel(x, y); });
}

::testing::AssertionResult WindowFixture::ScreenMatches(const MemorySurface& reference) const
{
    const TPaintBox& box = *form->PaintBox1;
    return Compare(reference, box.Width(), box.Height(), [&](int x, int y) { return ShownPixel(box, x, y); });
}
