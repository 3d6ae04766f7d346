// Long texts through Qt's own controls: a line edit that keeps a text of any
// length, a message box given a huge message shortened, and the shortening
// itself checked against Qt's reading of UTF-8 (what the window does with
// long texts is tested on the in-memory platform).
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

class QtLongTexts : public WindowTest {};

// Beyond Qt's default limit of 32767 characters a line edit would cut the
// text short, set or pasted.
TEST_F(QtLongTexts, TheLineEditTakesATextBeyondQtsDefaultLimitWhole)
{
    const std::string text = std::string(200000, ' ') + "37";
    OpenWindow();
    auto* field = static_cast<QLineEdit*>(WidgetOf(*form->Edit3));
    form->Edit3->SetText(text);
    EXPECT_EQ(field->text().size(), static_cast<qsizetype>(text.size())) << "set";
    form->Edit3->SetText("");
    QApplication::clipboard()->setText(QString::fromStdString(text));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text().size(), static_cast<qsizetype>(text.size())) << "pasted";
    EXPECT_EQ(form->Edit3->Text(), text);
}

// The message box is handed the shortened text, not the whole message.
TEST_F(QtLongTexts, TheErrorBoxIsGivenAHugeMessageShortened)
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
    EXPECT_EQ(seen.text.toStdString(), ErrorBoxShownText("'" + text + "' is not a valid integer value."));
    EXPECT_LE(seen.text.size(), static_cast<qsizetype>(ErrorBoxMaxCharacters));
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
