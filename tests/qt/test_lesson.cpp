// The lesson's window through Qt: F1 from a control of the main window
// opens it as a window of its own, Escape from one of its controls hides
// it, a click on a line of its list of points reaches its handler, "Copia"
// reaches Qt's clipboard. What it shows is tested on the in-memory platform
// (tests/behaviour).
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QTest>
#include <optional>
#include <string>

#include "FormLoader.h"
#include "Unit2.h"
#include "WindowFixture.h"
#include "qt/QtAccess.h"

class LessonWindow : public WindowTest {
protected:
    void TearDown() override
    {
        lesson.reset();
        Form2 = nullptr;
        WindowTest::TearDown();
    }

    std::unique_ptr<TForm2> lesson;
};

TEST_F(LessonWindow, F1OpensItAndEscapeClosesIt)
{
    OpenWindow();
    lesson = BuildForm(Form2);
    QWidget* window = WidgetOf(*lesson);
    EXPECT_FALSE(window->isVisible());
    QApplication::setActiveWindow(WidgetOf(*form));
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*form)));
    // From a field and from the plot: the key is the window's before the control's.
    for (TControl* control : std::initializer_list<TControl*>{form->Edit3, form->PaintBox1}) {
        WidgetOf(*control)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(WidgetOf(*control), Qt::Key_F1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << control->Name();
        EXPECT_TRUE(window->isWindow());
        EXPECT_EQ(window->windowTitle(), "Lezione");
        EXPECT_NE(window, WidgetOf(*form)->window()) << "a top-level window of its own";
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        WidgetOf(*lesson->CountEdit)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(WidgetOf(*lesson->CountEdit), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << control->Name();
        EXPECT_TRUE(WidgetOf(*form)->isVisible());
        QApplication::setActiveWindow(WidgetOf(*form));
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*form)));
    }
    // A field of the main window keeps its own typing: F1 typed nothing.
    EXPECT_EQ(form->Edit3->Text(), "");
    EXPECT_TRUE(errors.empty());
}

TEST_F(LessonWindow, AClickOnAPointAndCopiaReachTheHandlers)
{
    OpenWindow();
    lesson = BuildForm(Form2);
    Click(form->Button4);  // the clicked ordinates
    ReleaseAt(100, 100);
    ReleaseAt(200, 150);
    lesson->Open();
    QWidget* window = WidgetOf(*lesson);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* points = static_cast<QListWidget*>(WidgetOf(*lesson->PointsList));
    ASSERT_EQ(points->count(), 2);
    QTest::mouseClick(points->viewport(), Qt::LeftButton, Qt::NoModifier,
                      points->visualItemRect(points->item(1)).center());
    EXPECT_EQ(lesson->PointsList->ItemIndex(), 1);
    EXPECT_EQ(lesson->BasisValueList->Items()->Strings(0).rfind("l1(x) = ", 0), 0u)
        << lesson->BasisValueList->Items()->Strings(0);
    Click(lesson->CopyButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString().rfind("p(x) = ", 0), 0u)
        << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(errors.empty());
}

namespace {
// Notes, at the first paint of the main window's list of abscissae that
// shows a point, the first line the lesson's table of differences shows.
class FirstPaintWithAPoint final : public QObject {
public:
    FirstPaintWithAPoint(QListWidget* list, const TListBox* lessonList) : list_(list), lessonList_(lessonList)
    {
        list_->viewport()->installEventFilter(this);
    }
    std::optional<std::string> lessonLine;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && list_->count() > 0 && !lessonLine)
            lessonLine = lessonList_->Items()->Strings(0);
        return false;
    }

private:
    QListWidget* list_;
    const TListBox* lessonList_;
};
}  // namespace

// A point entered with the lesson open: the main window's list is painted
// with it before the lesson shows it, which it then does without more input.
TEST_F(LessonWindow, TheMainWindowIsPaintedBeforeTheLessonFollows)
{
    OpenWindow();
    lesson = BuildForm(Form2);
    Click(form->Button4);  // the clicked ordinates
    lesson->Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*lesson)));
    ASSERT_EQ(lesson->DifferencesList->Items()->Strings(0), "Nessun punto inserito.");
    FirstPaintWithAPoint watch(static_cast<QListWidget*>(WidgetOf(*form->ListBox1)), lesson->DifferencesList);
    ReleaseAt(100, 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lesson->DifferencesList->Items()->Strings(0).rfind("f[x0]", 0) == 0; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.lessonLine.has_value(); }));
    EXPECT_EQ(*watch.lessonLine, "Nessun punto inserito.");
    EXPECT_TRUE(errors.empty());
}
