// The two lists of the points on Qt: Qt's scroll bars and wheel events, its
// selection and clipboard, and its tooltips showing every value whole (how
// the lists keep in step is tested on the in-memory platform).
#include <QClipboard>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include "ListFillingPoints.h"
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

class QtLists : public WindowTest {
protected:
    void EnterPoints(int count) { EnterListFillingPoints(count, [this](int x, int y) { ReleaseAt(x, y); }); }

    // At zoom 3 the values have fifteen digits, far wider than the lists.
    void EnterWideValues(int count)
    {
        Type(form->Edit3, "3");
        Click(form->Button1);  // applies the zoom
        ASSERT_EQ(Plot.Zoom, 3);
        EnterPoints(count);
    }
};

TEST_F(QtLists, ScrollingEitherListScrollsBoth)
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
        for (QListWidget* list : {acted, other})
            EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(19))))
                << "the newest point out of view";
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

// Qt's selection followed from list to list, and not its current line: a
// list reached by Tab makes its first line current (the arrows start from
// it) without selecting it, so neither list selects a line; a move or a
// click selects in both, and only the focused list has a current line.
TEST_F(QtLists, TheOtherListFollowsTheSelectionNotTheCurrentLine)
{
    OpenWindow();
    EnterPoints(4);
    QWidget* window = WidgetOf(*form);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QListWidget* abscissae = ListOf(form->ListBox1);
    QListWidget* ordinates = ListOf(form->ListBox2);
    WidgetOf(*form->Edit2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), abscissae);
    EXPECT_EQ(abscissae->currentRow(), 0);
    EXPECT_EQ(SelectedRow(abscissae), -1);
    EXPECT_EQ(SelectedRow(ordinates), -1);

    QTest::keyClick(abscissae, Qt::Key_Down);
    EXPECT_EQ(SelectedRow(abscissae), 1);
    EXPECT_EQ(SelectedRow(ordinates), 1);
    EXPECT_EQ(ordinates->currentRow(), -1);

    QTest::mouseClick(ordinates->viewport(), Qt::LeftButton, Qt::NoModifier,
                      ordinates->visualItemRect(ordinates->item(2)).center());
    EXPECT_EQ(ordinates->currentRow(), 2);
    EXPECT_EQ(SelectedRow(ordinates), 2);
    EXPECT_EQ(SelectedRow(abscissae), 2);
    EXPECT_EQ(abscissae->currentRow(), -1) << "the list without the focus has no focused line";
}

TEST_F(QtLists, LongValuesAreWholeInTheirTooltipAndNoScrollBarHidesLines)
{
    OpenWindow();
    EnterWideValues(9);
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
}

// Ctrl+C, as Qt's key sequence for copying, puts the selected line on Qt's
// clipboard; selecting a line too long for the list shows it whole, not only
// under the mouse.
TEST_F(QtLists, TheSelectedLineIsCopiedAndShownWhole)
{
    OpenWindow();
    EnterWideValues(4);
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
