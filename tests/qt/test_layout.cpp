// The window as Qt opens it: every control where the design puts it, with
// its caption or text whole in the stand-in font, Qt's focus chain, and a
// plot that stays put (the defaults it starts with and the walk of the tab
// order are tested on the in-memory platform).
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <tuple>

#include "qt/QtAccess.h"
#include "qt/ReadableText.h"
#include "WindowFixture.h"

namespace {
struct Placement {
    const char* name;
    int left, top, width, height;
    const char* text;  // caption of a label or button, text of an edit
};

const Placement Design[] = {
    {"PaintBox1", 4, 1, 369, 345, nullptr},
    {"Label1", 376, 72, 94, 13, "Grado del Polinomio"},
    {"Label2", 376, 32, 64, 13, "Numero Punti"},
    {"Label3", 488, 32, 27, 13, "Zoom"},
    {"Label4", 464, 272, 50, 13, "Color RGB"},
    {"Edit1", 392, 48, 33, 21, ""},
    {"Button1", 384, 224, 59, 25, "Disegna"},
    {"Button2", 384, 184, 67, 25, "Approssima"},
    {"Button3", 384, 144, 59, 25, "Cancella"},
    {"Edit2", 392, 88, 33, 21, ""},
    {"ListBox1", 456, 104, 57, 97, nullptr},
    {"Edit3", 488, 48, 41, 21, ""},
    {"Edit4", 432, 288, 33, 21, "100"},
    {"Edit5", 472, 288, 33, 21, "20"},
    {"Edit6", 512, 288, 33, 21, "100"},
    {"Button4", 456, 224, 121, 25, "Funzione Preimpostata"},
    {"ListBox2", 520, 104, 57, 97, nullptr},
};
}  // namespace

class QtLayout : public WindowTest {};

TEST_F(QtLayout, OpensAsDesigned)
{
    OpenWindow();
    EXPECT_EQ(form->Caption(), "Form1");
    EXPECT_EQ(form->Left(), 140);
    EXPECT_EQ(form->Top(), 110);
    EXPECT_EQ(form->Width(), 594);
    EXPECT_EQ(form->Height(), 375);
    EXPECT_EQ(form->ClientWidth(), 586);
    EXPECT_EQ(form->ClientHeight(), 348);
    EXPECT_EQ(form->ControlCount(), 17);
    EXPECT_TRUE(errors.empty());

    for (const Placement& design : Design) {
        SCOPED_TRACE(design.name);
        TControl* control = form->FindControl(design.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Left(), design.left);
        EXPECT_EQ(control->Top(), design.top);
        // Where the control says it is, its widget is; and with no font of
        // its own, it reports the window's.
        const QRect shown = WidgetOf(*control)->geometry();
        EXPECT_EQ(std::tuple(shown.x(), shown.y(), shown.width(), shown.height()),
                  std::tuple(control->Left(), control->Top(), control->Width(), control->Height()));
        EXPECT_EQ(control->FontName(), "MS Sans Serif");
        EXPECT_EQ(control->FontHeight(), -11);
        if (auto* label = dynamic_cast<TLabel*>(control)) {
            // A label takes the size of its text: here it has to hold it whole.
            EXPECT_EQ(label->Caption(), design.text);
            const QFontMetrics metrics(WidgetOf(*label)->font());
            EXPECT_GE(label->Width(), metrics.horizontalAdvance(QString::fromUtf8(design.text)));
            EXPECT_GE(label->Height(), metrics.height());
            continue;
        }
        EXPECT_EQ(control->Width(), design.width);
        EXPECT_EQ(control->Height(), design.height);
        if (auto* edit = dynamic_cast<TEdit*>(control)) {
            EXPECT_EQ(edit->Text(), design.text);
        }
        if (auto* button = dynamic_cast<TButton*>(control)) {
            EXPECT_EQ(button->Caption(), design.text);
        }
        if (auto* list = dynamic_cast<TListBox*>(control)) {
            EXPECT_EQ(list->Items()->Count(), 0);
            EXPECT_EQ(list->ItemHeight(), 13);
        }
    }
    EXPECT_FALSE(form->Edit1->Enabled());
    for (TEdit* edit : {form->Edit2, form->Edit3, form->Edit4, form->Edit5, form->Edit6})
        EXPECT_TRUE(edit->Enabled()) << edit->Name();
}

// The design's font is not on Linux; the stand-in has to hold every caption
// and text in the sizes the design gives.
TEST_F(QtLayout, CaptionsAndTextsFitTheirControlsInTheStandInFont)
{
    OpenWindow();
    const QFont font = WidgetOf(*form)->font();
    EXPECT_EQ(form->FontName(), "MS Sans Serif");
    EXPECT_EQ(form->FontHeight(), -11);
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(font).pixelSize(), 11);

    const auto fitsItsButton = [](TButton* button) {
        auto* widget = static_cast<QPushButton*>(WidgetOf(*button));
        QStyleOptionButton option;
        option.initFrom(widget);
        const QRect room = widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget);
        EXPECT_GE(room.width(), widget->fontMetrics().horizontalAdvance(widget->text())) << button->Caption();
        EXPECT_GE(room.height(), widget->fontMetrics().height()) << button->Caption();
    };
    for (TButton* button : {form->Button1, form->Button2, form->Button3, form->Button4})
        fitsItsButton(button);
    form->Button4->SetCaption("Polinomio per Punti");  // the toggle's other caption
    fitsItsButton(form->Button4);

    for (TEdit* edit : {form->Edit4, form->Edit5, form->Edit6}) {
        auto* widget = static_cast<QLineEdit*>(WidgetOf(*edit));
        QStyleOptionFrame option;
        option.initFrom(widget);
        option.lineWidth = widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, widget);
        const QRect room = widget->style()->subElementRect(QStyle::SE_LineEditContents, &option, widget);
        EXPECT_GE(room.width(), widget->fontMetrics().horizontalAdvance(widget->text())) << edit->Name();
        EXPECT_GE(room.height(), widget->fontMetrics().height()) << edit->Name();
    }
}

// Qt's focus chain is the window's tab order: the focus starts on the first
// control that takes it, the lists take it from Tab, and the plot, made
// first, sits between the last designed control and the first.
TEST_F(QtLayout, QtsFocusChainIsTheTabOrder)
{
    OpenWindow();
    QWidget* window = WidgetOf(*form);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*form->Button1)) << "Edit1, first, is disabled";
    struct Step {
        TControl* from;
        Qt::Key key;
        TControl* to;
    };
    const Step steps[] = {
        {form->Edit2, Qt::Key_Tab, form->ListBox1},
        {form->ListBox1, Qt::Key_Tab, form->Edit3},
        {form->Button4, Qt::Key_Tab, form->ListBox2},
        {form->ListBox2, Qt::Key_Tab, form->PaintBox1},
        {form->PaintBox1, Qt::Key_Tab, form->Button1},
        {form->Button1, Qt::Key_Backtab, form->PaintBox1},
        {form->PaintBox1, Qt::Key_Backtab, form->ListBox2},
        {form->Edit3, Qt::Key_Backtab, form->ListBox1},
    };
    for (const Step& step : steps) {
        WidgetOf(*step.from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), step.key,
                        step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*step.to))
            << (step.key == Qt::Key_Tab ? "Tab" : "Shift+Tab") << " from " << step.from->Name();
    }
}

TEST_F(QtLayout, ThePlotKeepsItsPlaceAndSizeWhenTheWindowIsResized)
{
    OpenWindow();
    for (const QSize size : {QSize(900, 700), QSize(200, 150), QSize(586, 348)}) {
        WidgetOf(*form)->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(form->PaintBox1->Left(), 4);
        EXPECT_EQ(form->PaintBox1->Top(), 1);
        EXPECT_EQ(form->PaintBox1->Width(), 369);
        EXPECT_EQ(form->PaintBox1->Height(), 345);
        EXPECT_EQ(form->PaintBox1->Canvas()->Width(), 369);
        EXPECT_EQ(form->ListBox2->Left(), 520);
    }
    EXPECT_TRUE(CanvasMatches(EmptyPlot()));
}

// Shrunk further, the window would hide the controls placed in it.
TEST_F(QtLayout, TheWindowCannotBeMadeSmallerThanDesigned)
{
    OpenWindow();
    QWidget* window = WidgetOf(*form);
    EXPECT_EQ(window->minimumSize(), QSize(586, 348));
    for (const QSize size : {QSize(300, 200), QSize(585, 900), QSize(900, 347), QSize(0, 0)}) {
        window->resize(size);
        QApplication::processEvents();
        EXPECT_GE(form->ClientWidth(), 586) << size.width() << " x " << size.height();
        EXPECT_GE(form->ClientHeight(), 348) << size.width() << " x " << size.height();
    }
    window->resize(900, 700);
    EXPECT_EQ(window->size(), QSize(900, 700)) << "larger stays possible";
}

// "Numero Punti" cannot be typed into and looks it, but what it shows can be
// read: measured on the pixels of the field as drawn.
TEST_F(QtLayout, TheDisabledPointCountIsReadable)
{
    OpenWindow();
    for (int i = 0; i < 48; ++i)
        ReleaseAt(5 + 7 * i, 100);
    ASSERT_EQ(form->Edit1->Text(), "48");
    QWidget* field = WidgetOf(*form->Edit1);
    ASSERT_FALSE(field->isEnabled());
    const QImage shown = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The field's ground just inside its frame, and the darkest of its text.
    const QColor ground = shown.pixelColor(3, shown.height() / 2);
    QColor darkest = ground;
    for (int y = 3; y < shown.height() - 3; ++y)
        for (int x = 3; x < shown.width() - 3; ++x)
            if (qGray(shown.pixel(x, y)) < qGray(darkest.rgb()))
                darkest = shown.pixelColor(x, y);
    EXPECT_GE(ContrastRatio(darkest, ground), ReadableContrast)
        << "text " << darkest.name().toStdString() << " on " << ground.name().toStdString() << " palette "
        << field->palette().color(QPalette::Disabled, QPalette::Text).name().toStdString();
    // Still greyed: lighter than the text of a field that can be typed into.
    const QPalette palette = field->palette();
    EXPECT_LT(ContrastRatio(palette.color(QPalette::Disabled, QPalette::Text),
                            palette.color(QPalette::Disabled, QPalette::Base)),
              ContrastRatio(palette.color(QPalette::Active, QPalette::Text),
                            palette.color(QPalette::Active, QPalette::Base)));
}
