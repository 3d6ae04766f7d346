// The window as it opens: the stored defaults, an empty plot, the order Tab
// visits the controls in, and which fields can be typed into.
#include <tuple>

#include "WindowFixture.h"

class Opening : public WindowFixture {};

TEST_F(Opening, StartsWithTheDefaultsAndAnEmptyPlot)
{
    OpenWindow();
    // The box's size, the zoom, the points, the colour and the mode.
    EXPECT_EQ(std::tuple(Plot.BoxWidth, Plot.BoxHeight, Plot.Zoom, Plot.PointCount),
              std::tuple(369, 345, 10, 0));
    EXPECT_EQ(std::tuple(Plot.Red, Plot.Green, Plot.Blue, Plot.PresetMode), std::tuple(100, 20, 70, true));
    EXPECT_TRUE(CanvasMatches(EmptyPlot()));
    EXPECT_TRUE(ScreenMatches(EmptyPlot()));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Opening, TabVisitsTheFieldsListsAndButtonsInTheirTabOrder)
{
    OpenWindow();
    // Edit1 (TabOrder 0) is disabled, so the focus starts on Button1; the
    // plot comes after the designed order.
    const std::vector<TControl*> order = {form->Button1, form->Button2, form->Button3, form->Edit2,
                                          form->ListBox1, form->Edit3, form->Edit4, form->Edit5,
                                          form->Edit6, form->Button4, form->ListBox2, form->PaintBox1,
                                          form->Button1};
    EXPECT_EQ(Focused(), order.front());
    for (std::size_t i = 1; i < order.size(); ++i) {
        Key(NullKey::Tab);
        EXPECT_EQ(Focused(), order[i]) << "after " << order[i - 1]->Name();
    }
    // And back: Shift+Tab from the first control reaches the plot.
    Key(NullKey::Tab, Held(ssShift));
    EXPECT_EQ(Focused(), form->PaintBox1);
}

TEST_F(Opening, TheNumberOfPointsCannotBeTypedIntoTheDegreeCan)
{
    OpenWindow();
    Type(form->Edit1, "7");
    Type(form->Edit2, "7");
    EXPECT_EQ(form->Edit1->Text(), "");
    EXPECT_EQ(form->Edit2->Text(), "7");
    EXPECT_FALSE(SetFocus(*form->Edit1)) << "a disabled field takes no focus";
    // Typed there, the degree changes nothing: "Approssima" still has no points.
    Click(form->Button2);
    EXPECT_TRUE(CanvasMatches(EmptyPlot()));
    EXPECT_EQ(Plot.PointCount, 0);
}
