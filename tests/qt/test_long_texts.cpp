// Fields take texts of any length, typed, pasted or set, and StrToInt sees
// them whole; the error box shows a shortened text when the message is huge.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "Application.h"
#include "ErrorText.h"
#include "ModalWatch.h"
#include "qt/QtAccess.h"
#include "WindowFixture.h"

// Beyond Qt's default limit of 32767 characters the cut text would be
// another number: without the last digit the zoom would be 1.
TEST_F(WindowTest, AFieldTakesATextOfAnyLengthWhole)
{
    const std::string text = std::string(32766, ' ') + "12";
    const std::string longer = std::string(200000, ' ') + "37";
    struct Case {
        const char* how;
        std::string text;
        std::int32_t zoom;
    } cases[] = {{"set", text, 12}, {"pasted", text, 12}, {"set, far beyond", longer, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        OpenWindow();
        auto* field = static_cast<QLineEdit*>(WidgetOf(*form->Edit3));
        if (std::string(c.how) == "pasted") {
            QApplication::clipboard()->setText(QString::fromStdString(c.text));
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            form->Edit3->SetText(c.text);
        }
        EXPECT_EQ(form->Edit3->Text().size(), c.text.size());
        Click(form->Button1);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(Plot.Zoom, c.zoom);
        form.reset();
    }
}

TEST_F(WindowTest, TheErrorBoxShowsAHugeMessageShortened)
{
    OpenWindow();
    Application->SetErrorReport(nullptr);
    const std::string text = std::string(100000, '7') + "x";
    form->Edit3->SetText(text);
    ModalSeen seen;
    {
        ModalWatch watch(seen);
        Click(form->Button1);
        ASSERT_TRUE(watch.Appeared()) << "no error box";
    }
    const std::string shown = seen.text.toStdString();
    EXPECT_LE(seen.text.size(), static_cast<qsizetype>(ErrorBoxMaxCharacters));
    EXPECT_TRUE(shown.starts_with("'777")) << shown;
    EXPECT_TRUE(shown.ends_with("77x' is not a valid integer value.")) << shown;
    EXPECT_NE(shown.find("…"), std::string::npos) << shown;
    // The window goes on.
    form->Edit3->SetText("5");
    Click(form->Button1);
    EXPECT_EQ(Plot.Zoom, 5);
}

namespace {
std::string Repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}
}  // namespace

TEST(ErrorBoxShownText, ShortensAtWholeCharacters)
{
    const std::size_t max = ErrorBoxMaxCharacters;
    struct Case {
        const char* what;
        std::string text;
        bool shortened;
    } cases[] = {
        {"short", "Floating point overflow.", false},
        {"at the limit", std::string(max, 'a'), false},
        {"at the limit in two-byte characters", Repeated("\xC3\xA8", max), false},
        {"one beyond", std::string(max + 1, 'a'), true},
        {"two-byte characters", Repeated("\xC3\xA8", 1000), true},
        {"three-byte characters", Repeated("\xE2\x82\xAC", 1000), true},
        {"four-byte characters", Repeated("\xF0\x9F\x98\x80", 1000), true},
        {"mixed", Repeated("a\xC3\xA8\xE2\x82\xAC\xF0\x9F\x98\x80", 500), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shown = ErrorBoxShownText(c.text);
        const QString wide = QString::fromStdString(shown);
        EXPECT_EQ(wide.toStdString(), shown) << "not whole UTF-8 characters";
        if (!c.shortened) {
            EXPECT_EQ(shown, c.text);
            continue;
        }
        EXPECT_EQ(static_cast<std::size_t>(wide.toUcs4().size()), max);
        EXPECT_NE(shown.find("…"), std::string::npos);
        const std::size_t mark = shown.find("…");
        EXPECT_TRUE(c.text.starts_with(shown.substr(0, mark)));
        EXPECT_TRUE(c.text.ends_with(shown.substr(mark + std::string("…").size())));
    }
}
