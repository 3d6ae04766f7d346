// The two lists of the points: the abscissae and the ordinates side by side,
// row by row, whatever is scrolled or selected, and every value whole.
#include "ListFillingPoints.h"
#include "WindowFixture.h"

class Lists : public WindowFixture {
protected:
    // More lines than the lists show at once.
    void EnterPoints(int count)
    {
        EnterListFillingPoints(count, [this](int x, int y) { ReleaseAt(x, y); });
        ASSERT_EQ(form->ListBox1->Items()->Count(), count);
    }

    // A click on the middle of a line of the list, scrolled into view first
    // with its scroll bar.
    void ClickLine(TListBox* list, int line)
    {
        if (line < ViewOf(*list).top)
            ScrollList(*list, line);
        else if (line >= ViewOf(*list).top + ShownLines(*list))
            ScrollList(*list, line - ShownLines(*list) + 1);
        const int y = 2 + (line - ViewOf(*list).top) * list->ItemHeight() + list->ItemHeight() / 2;
        PressAt(list, 10, y);
        ReleaseOver(list, 10, y);
    }
};

TEST_F(Lists, ScrollingEitherListScrollsBoth)
{
    struct Case {
        const char* what;
        bool first;  // acts on the abscissae, or on the ordinates
        void (*scroll)(TListBox& list);
        int top;  // where the acted list is after it
    };
    const Case cases[] = {
        {"the abscissae's scroll bar", true, [](TListBox& l) { ScrollList(l, 6); }, 6},
        {"the ordinates' scroll bar", false, [](TListBox& l) { ScrollList(l, 6); }, 6},
        {"the wheel over the abscissae", true, [](TListBox& l) { TurnWheel(l, 2); }, 7},
        {"the wheel over the ordinates", false, [](TListBox& l) { TurnWheel(l, 2); }, 7},
        {"the ordinates' scroll bar to the top", false, [](TListBox& l) { ScrollList(l, 0); }, 0},
        {"the abscissae's scroll bar beyond the end", true, [](TListBox& l) { ScrollList(l, 40); }, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWindow();
        EnterPoints(20);
        TListBox* acted = c.first ? form->ListBox1 : form->ListBox2;
        TListBox* other = c.first ? form->ListBox2 : form->ListBox1;
        ASSERT_EQ(ViewOf(*acted).top, 13) << "the newest line in view, last";
        c.scroll(*acted);
        EXPECT_EQ(ViewOf(*acted).top, c.top);
        // The same row at the top of both.
        EXPECT_EQ(ViewOf(*other).top, ViewOf(*acted).top);
        form.reset();
    }
}

// The lines of one index stay side by side, and only the list with the
// focus has a current (focused) line: a screen reader hears one.
TEST_F(Lists, SelectingALineSelectsTheSameLineInTheOther)
{
    OpenWindow();
    EnterPoints(20);
    TListBox* abscissae = form->ListBox1;
    TListBox* ordinates = form->ListBox2;

    // A click on a line of the ordinates.
    ClickLine(ordinates, 2);
    EXPECT_EQ(Focused(), ordinates);
    EXPECT_EQ(ViewOf(*ordinates).current, 2);
    EXPECT_EQ(ViewOf(*ordinates).selected, 2);
    EXPECT_EQ(ViewOf(*abscissae).selected, 2);
    EXPECT_EQ(ViewOf(*abscissae).current, -1) << "the list without the focus has no focused line";
    EXPECT_EQ(FocusedLine(*ordinates), 2);
    EXPECT_EQ(FocusedLine(*abscissae), -1);

    // The keyboard in the abscissae, down past the lines shown: it goes on
    // from the selected line, the other follows and scrolls with it.
    Focus(abscissae);
    EXPECT_EQ(ViewOf(*abscissae).current, 2);
    EXPECT_EQ(ViewOf(*ordinates).current, -1);
    for (int i = 0; i < 12; ++i)
        Key(NullKey::Down);
    EXPECT_EQ(ViewOf(*abscissae).current, 14);
    EXPECT_EQ(ViewOf(*abscissae).selected, 14);
    EXPECT_EQ(ViewOf(*ordinates).selected, 14);
    EXPECT_EQ(ViewOf(*ordinates).current, -1);
    EXPECT_EQ(FocusedLine(*abscissae), 14);
    EXPECT_EQ(FocusedLine(*ordinates), -1);
    EXPECT_GT(ViewOf(*abscissae).top, 0);
    EXPECT_EQ(ViewOf(*ordinates).top, ViewOf(*abscissae).top);

    // "Cancella" empties both; new points start them again together.
    Click(form->Button3);
    EXPECT_EQ(abscissae->Items()->Count(), 0);
    EXPECT_EQ(ordinates->Items()->Count(), 0);
    EXPECT_EQ(ViewOf(*abscissae).selected, -1);
    EXPECT_EQ(ViewOf(*ordinates).selected, -1);
    EXPECT_EQ(ViewOf(*abscissae).top, 0);
    EXPECT_EQ(ViewOf(*ordinates).top, 0);
    ReleaseAt(50, 50);
    ReleaseAt(60, 60);
    ClickLine(abscissae, 1);
    EXPECT_EQ(ViewOf(*ordinates).selected, 1);
}

// Tab only moves the focus: a list reached with no line selected selects
// none, nor does the other; the first move of the arrows selects, in both.
TEST_F(Lists, AListReachedByTabSelectsNothingInEitherList)
{
    OpenWindow();
    EnterPoints(4);
    Focus(form->Edit2);
    Key(NullKey::Tab);
    ASSERT_EQ(Focused(), form->ListBox1);
    EXPECT_EQ(FocusedLine(*form->ListBox1), 0) << "the arrows start from the first line";
    EXPECT_EQ(ViewOf(*form->ListBox1).selected, -1);
    EXPECT_EQ(ViewOf(*form->ListBox2).selected, -1);
    Clipboard() = "before";
    Key(NullKey::C, Held(ssCtrl));
    EXPECT_EQ(Clipboard(), "before") << "nothing selected, nothing copied";
    Key(NullKey::Down);
    EXPECT_EQ(ViewOf(*form->ListBox1).selected, 1);
    EXPECT_EQ(ViewOf(*form->ListBox2).selected, 1);
}

// Each new point is brought into view in both lists, however many there
// are, and both show the same lines.
TEST_F(Lists, ANewPointIsScrolledIntoViewInBothLists)
{
    OpenWindow();
    for (int count = 1; count <= 30; ++count) {
        ReleaseAt(5 + 12 * count, 100);
        for (TListBox* list : {form->ListBox1, form->ListBox2}) {
            const int top = ViewOf(*list).top;
            EXPECT_LE(top, count - 1) << list->Name() << " at point " << count;
            EXPECT_GT(top + ShownLines(*list), count - 1) << list->Name() << " at point " << count;
        }
        EXPECT_EQ(ViewOf(*form->ListBox1).top, ViewOf(*form->ListBox2).top) << "at point " << count;
    }
    EXPECT_EQ(ShownLines(*form->ListBox1), 7) << "seven whole lines of 13 pixels, as designed";
}

// Ctrl+C copies the selected line of the focused list, whole, from either
// list; C alone copies nothing. At zoom 3 the values have fifteen digits,
// far wider than the lists.
TEST_F(Lists, CtrlCCopiesTheSelectedLineWhole)
{
    OpenWindow();
    Type(form->Edit3, "3");
    Click(form->Button1);  // applies the zoom
    ASSERT_EQ(Plot.Zoom, 3);
    EnterPoints(9);
    EXPECT_EQ(form->ListBox1->Items()->Strings(0), "-58.1666666666667");
    struct Case {
        TListBox* list;
        int line;
    };
    for (const Case& c : {Case{form->ListBox1, 8}, Case{form->ListBox2, 3}, Case{form->ListBox1, 1}}) {
        SCOPED_TRACE(c.list->Name() + " line " + std::to_string(c.line));
        Focus(c.list);
        ClickLine(c.list, c.line);
        ASSERT_EQ(ViewOf(*c.list).selected, c.line);
        Clipboard() = "before";
        Key(NullKey::C);
        EXPECT_EQ(Clipboard(), "before") << "C alone copies";
        Key(NullKey::C, Held(ssCtrl));
        EXPECT_EQ(Clipboard(), c.list->Items()->Strings(c.line));
        EXPECT_GT(Clipboard().size(), 8u) << "a value wider than the list";
    }
}
