/*
 * Turns a test's steps into the mouse and key events of the in-memory platform, and reads the
 * window's state back. OpenWindow has to come first, because the other actions go through the form
 * it builds. Mouse helpers add a control's position to reach form coordinates, while keys go to
 * whichever control has the focus.
 */
#include "WindowFixture.h"

#include "PlotListening.h"

#include "Application.h"
#include "FormLoader.h"

void WindowFixture::SetUp()
{
    ForgetRecords();
    // A fresh run of the program: nothing playing, the device there.
    ForgetSounds();
    // Clears what an earlier test left behind before the base class sets up.
    ResetPlotListening();
    WindowTestBase::SetUp();
}

void WindowFixture::OpenWindow(bool show)
{
    form = BuildForm(Form1);
    // Back to the plot's centre, where a new window's crosshair starts; KeyTo counts its steps
    // from here.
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
    // Pixels are relative to the plot, so its corner is added; a release outside it is passed on
    // just the same.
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

// Needs the plot focused. The position is the fixture's own count, not read from the window, so
// arrows sent directly through Key leave it out of date.
void WindowFixture::KeyTo(int x, int y, NullKey enter)
{
    // Moves by ten while at least ten remain, then by one: 184 to 207 takes two shifted presses
    // and three plain ones. As at is a reference, crosshair ends on the target, and a distance of
    // zero sends no key.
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

::testing::AssertionResult WindowFixture::ScreenMatches(const MemorySurface& reference) const
{
    const TPaintBox& box = *form->PaintBox1;
    return PixelsMatch(reference, box.Width(), box.Height(), [&](int x, int y) { return ShownPixel(box, x, y); });
}
