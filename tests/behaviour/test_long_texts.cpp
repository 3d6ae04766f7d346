// Fields take texts of any length, typed, pasted or set, and StrToInt sees
// them whole; the error box shows a shortened text when the message is huge.
#include <string>

#include "Application.h"
#include "ErrorText.h"
#include "WindowFixture.h"

class LongTexts : public WindowFixture {};

// Cut at a limit such as 32767 characters, the text would be another
// number: without the last digit the zoom would be 1.
TEST_F(LongTexts, AFieldTakesATextOfAnyLengthWhole)
{
    const std::string text = std::string(32766, ' ') + "12";
    const std::string longer = std::string(200000, ' ') + "37";
    enum class How { Set, Pasted, Typed };
    struct Case {
        const char* what;
        How how;
        std::string text;
        std::int32_t zoom;
    } cases[] = {{"set", How::Set, text, 12},
                 {"pasted", How::Pasted, text, 12},
                 {"typed", How::Typed, text, 12},
                 {"set, far beyond", How::Set, longer, 37},
                 {"pasted, far beyond", How::Pasted, longer, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWindow();
        switch (c.how) {
        case How::Set: form->Edit3->SetText(c.text); break;
        case How::Typed: Type(form->Edit3, c.text); break;
        case How::Pasted:
            Clipboard() = c.text;
            Focus(form->Edit3);
            Key(NullKey::A, Held(ssCtrl));
            Key(NullKey::V, Held(ssCtrl));
            break;
        }
        EXPECT_EQ(form->Edit3->Text().size(), c.text.size());
        Click(form->Button1);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(Plot.Zoom, c.zoom);
        form.reset();
    }
}

TEST_F(LongTexts, TheErrorBoxShowsAHugeMessageShortened)
{
    OpenWindow();
    Application->SetErrorReport(nullptr);
    form->Edit3->SetText(std::string(100000, '7') + "x");
    Click(form->Button1);
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    const std::string& shown = ErrorBoxes()[0].text;
    // Every character here but the ellipsis is a byte.
    EXPECT_LE(shown.size() - (std::string("…").size() - 1), ErrorBoxMaxCharacters);
    EXPECT_TRUE(shown.starts_with("'777")) << shown;
    EXPECT_TRUE(shown.ends_with("77x' is not a valid integer value.")) << shown;
    EXPECT_NE(shown.find("…"), std::string::npos) << shown;
    // The window goes on.
    form->Edit3->SetText("5");
    Click(form->Button1);
    EXPECT_EQ(Plot.Zoom, 5);
    EXPECT_EQ(ErrorBoxes().size(), 1u);
}
