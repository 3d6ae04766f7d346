// The two lists of the points: the abscissae and the ordinates side by side,
// row by row, whatever is scrolled or selected, and every value whole.
#include <QClipboard>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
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

namespace {
// The selected line of a list (single selection), or -1.
int SelectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}
}  // namespace

// The lines of one index stay side by side, and only the list with the
// focus has a current (focused) line: a screen reader hears one.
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
    EXPECT_EQ(SelectedRow(ordinates), 2);
    EXPECT_EQ(SelectedRow(abscissae), 2);
    EXPECT_EQ(abscissae->currentRow(), -1) << "the list without the focus has no focused line";

    // The keyboard in the abscissae, down past the lines shown: it goes on
    // from the selected line, the other follows and scrolls with it.
    abscissae->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(abscissae->currentRow(), 2);
    EXPECT_EQ(ordinates->currentRow(), -1);
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(abscissae, Qt::Key_Down);
    EXPECT_EQ(abscissae->currentRow(), 14);
    EXPECT_EQ(SelectedRow(ordinates), 14);
    EXPECT_EQ(ordinates->currentRow(), -1);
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
    EXPECT_EQ(SelectedRow(ordinates), 1);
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

// Each new point is brought into view in both lists, however many there are.
TEST_F(ListsTest, ANewPointIsScrolledIntoViewInBothLists)
{
    OpenWindow();
    for (int count = 1; count <= 20; ++count) {
        ReleaseAt(10 + 15 * count, 100);
        for (TListBox* list : {form->ListBox1, form->ListBox2}) {
            QListWidget* widget = ListOf(list);
            const QRect newest = widget->visualItemRect(widget->item(count - 1));
            EXPECT_TRUE(widget->viewport()->rect().contains(newest)) << list->Name() << " at point " << count;
        }
    }
}

// Ctrl+C copies the selected line of the focused list, whole; selecting a
// line too long for the list shows it whole, not only under the mouse.
TEST_F(ListsTest, TheSelectedLineIsCopiedAndShownWhole)
{
    OpenWindow();
    Type(form->Edit3, "3");
    Click(form->Button1);
    EnterPoints(4);
    QWidget* window = WidgetOf(*form);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QListWidget* abscissae = ListOf(form->ListBox1);
    abscissae->setFocus(Qt::TabFocusReason);
    // The focus on the first line, Down selects the second.
    QTest::keyClick(abscissae, Qt::Key_Down);
    ASSERT_EQ(abscissae->currentRow(), 1);
    QApplication::clipboard()->clear();
    QTest::keyClick(abscissae, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), form->ListBox1->Items()->Strings(1));
    EXPECT_GT(form->ListBox1->Items()->Strings(1).size(), 8u) << "a value wider than the list";
    EXPECT_TRUE(QToolTip::isVisible()) << "the whole value is not shown";
    EXPECT_EQ(QToolTip::text().toStdString(), form->ListBox1->Items()->Strings(1));
    // The focus elsewhere, it goes.
    WidgetOf(*form->Button1)->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(QToolTip::isVisible());
}
