// The two lists of the points: the abscissae and the ordinates side by side,
// row by row, whatever is scrolled or selected, and every value whole.
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "qt/QtAccess.h"
#include "WindowFixture.h"

namespace {
QListWidget* ListOf(TListBox* list)
{
    return static_cast<QListWidget*>(WidgetOf(*list));
}

void Wheel(QListWidget* list, int notches)
{
    QWidget* viewport = list->viewport();
    const QPointF at = QRectF(viewport->rect()).center();
    // Negative: towards the user, down the list.
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}
}  // namespace

class ListsTest : public WindowTest {
protected:
    // Points in twenty columns: more lines than the lists show at once.
    void EnterPoints(int count)
    {
        for (int i = 0; i < count; ++i)
            ReleaseAt(10 + 15 * i, 20 + 13 * (i % 20));
        ASSERT_EQ(form->ListBox1->Items()->Count(), count);
    }
};

TEST_F(ListsTest, ScrollingEitherListScrollsBoth)
{
    struct Case {
        const char* what;
        bool first;  // acts on the abscissae, or on the ordinates
        void (*scroll)(QListWidget* list);
    };
    const Case cases[] = {
        {"the abscissae's scroll bar", true, [](QListWidget* l) { l->verticalScrollBar()->setValue(6); }},
        {"the ordinates' scroll bar", false, [](QListWidget* l) { l->verticalScrollBar()->setValue(6); }},
        {"the wheel over the abscissae", true, [](QListWidget* l) { Wheel(l, -2); }},
        {"the wheel over the ordinates", false, [](QListWidget* l) { Wheel(l, -2); }},
        {"the ordinates' scroll bar to the end", false,
         [](QListWidget* l) { l->verticalScrollBar()->setValue(l->verticalScrollBar()->maximum()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWindow();
        EnterPoints(20);
        QListWidget* acted = ListOf(c.first ? form->ListBox1 : form->ListBox2);
        QListWidget* other = ListOf(c.first ? form->ListBox2 : form->ListBox1);
        c.scroll(acted);
        QApplication::processEvents();
        ASSERT_GT(acted->verticalScrollBar()->value(), 0) << "the list did not scroll";
        EXPECT_EQ(other->verticalScrollBar()->value(), acted->verticalScrollBar()->value());
        // The same row at the top of both.
        const QPoint top(4, 2);
        EXPECT_EQ(other->indexAt(top).row(), acted->indexAt(top).row());
        form.reset();
    }
}

TEST_F(ListsTest, SelectingALineSelectsTheSameLineInTheOther)
{
    OpenWindow();
    EnterPoints(20);
    QListWidget* abscissae = ListOf(form->ListBox1);
    QListWidget* ordinates = ListOf(form->ListBox2);

    // A click on a line of the ordinates.
    const QRect third = ordinates->visualItemRect(ordinates->item(2));
    QTest::mouseClick(ordinates->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    EXPECT_EQ(ordinates->currentRow(), 2);
    EXPECT_EQ(abscissae->currentRow(), 2);
    EXPECT_TRUE(abscissae->item(2)->isSelected());

    // The keyboard in the abscissae, down past the lines shown: the other
    // follows, and scrolls with it.
    abscissae->setFocus();
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(abscissae, Qt::Key_Down);
    EXPECT_EQ(abscissae->currentRow(), 14);
    EXPECT_EQ(ordinates->currentRow(), 14);
    EXPECT_TRUE(ordinates->item(14)->isSelected());
    EXPECT_GT(abscissae->verticalScrollBar()->value(), 0);
    EXPECT_EQ(ordinates->verticalScrollBar()->value(), abscissae->verticalScrollBar()->value());

    // "Cancella" empties both; new points start them again together.
    Click(form->Button3);
    EXPECT_EQ(abscissae->count(), 0);
    EXPECT_EQ(ordinates->count(), 0);
    ReleaseAt(50, 50);
    ReleaseAt(60, 60);
    QTest::mouseClick(abscissae->viewport(), Qt::LeftButton, Qt::NoModifier,
                      abscissae->visualItemRect(abscissae->item(1)).center());
    EXPECT_EQ(ordinates->currentRow(), 1);
}

// At zoom 3 the values have fifteen digits, far wider than the lists.
TEST_F(ListsTest, LongValuesAreWholeInTheirTooltipAndNoScrollBarHidesLines)
{
    OpenWindow();
    Type(form->Edit3, "3");
    Click(form->Button1);  // applies the zoom
    ASSERT_EQ(Plot.Zoom, 3);
    EnterPoints(9);
    for (TListBox* list : {form->ListBox1, form->ListBox2}) {
        SCOPED_TRACE(list->Name());
        QListWidget* widget = ListOf(list);
        QApplication::processEvents();
        bool someTooWide = false;
        for (int i = 0; i < widget->count(); ++i) {
            const QListWidgetItem* item = widget->item(i);
            EXPECT_EQ(item->text().toStdString(), list->Items()->Strings(i));
            EXPECT_EQ(item->toolTip(), item->text());
            someTooWide = someTooWide || widget->fontMetrics().horizontalAdvance(item->text()) >
                                             widget->viewport()->width();
        }
        EXPECT_TRUE(someTooWide) << "the case needs values wider than the list";
        EXPECT_FALSE(widget->horizontalScrollBar()->isVisible());
        // Seven whole lines of 13 pixels, as designed.
        EXPECT_GE(widget->viewport()->height(), 7 * list->ItemHeight());
    }
    EXPECT_EQ(form->ListBox1->Items()->Strings(0), "-58.1666666666667");
}
