// What an error that leaves an event handler comes to: the error box, and
// nothing else.
#include <stdexcept>

#include "Application.h"
#include "Convert.h"
#include "Curves.h"
#include "WindowFixture.h"

using namespace std::string_literals;

// Throws different kinds of error out of an event handler and checks the text that reaches the
// user. The first test needs no window: it passes a handler straight to Application->DispatchEvent
// and reads the texts gathered in errors. The second removes that collecting report and causes a
// real error through the window, so that the box itself can be examined.
class ErrorReport : public WindowFixture {};

namespace {
struct Thrown {
    const char* what;
    void (*raise)();
    // A std::string, not a const char*, because one expected text contains a NUL byte and would be
    // cut short there.
    std::string shown;
};

// A full stop is added after a letter or digit, ASCII or not; a message ending in '.' or '!' and
// an empty one stay as they are. The literal "1\0" "2" is split so that the 2 is not read as part
// of the octal escape.
const Thrown Cases[] = {
    {"a message ending in a letter", [] { throw Exception("Floating point overflow"); },
     "Floating point overflow."},
    {"a message ending in a quote", [] { StrToInt("abc"); }, "'abc' is not a valid integer value."},
    {"a message ending in a full stop", [] { throw Exception("Done."); }, "Done."},
    {"a message ending in '!', which sorts before '.'", [] { throw Exception("Stop!"); }, "Stop!"},
    {"a message ending in a digit", [] { throw Exception("Error 42"); }, "Error 42."},
    {"a message ending in a non-ASCII letter", [] { throw Exception("Attenzione: è così"); },
     "Attenzione: è così."},
    {"an empty message", [] { throw Exception(""); }, ""},
    {"a message quoting a NUL byte", [] { StrToInt("1\0" "2"s); },
     "'1\0" "2' is not a valid integer value."s},
    {"the program's own error", [] { throw ETrigError(DomainErrorMessage); }, "Valori estranei al Dominio."},
    {"a standard exception", [] { throw std::out_of_range("index 7 beyond the list"); },
     "index 7 beyond the list."},
    {"something that is not an exception", [] { throw 42; }, "Unknown error."},
};
}  // namespace

TEST_F(ErrorReport, EveryErrorLeavingAHandlerIsReportedAndStopsThere)
{
    for (const Thrown& thrown : Cases) {
        SCOPED_TRACE(thrown.what);
        errors.clear();
        bool reached = false;
        Application->DispatchEvent([&] {
            thrown.raise();
            // Must not run: the error is caught outside the handler, so the rest of the handler is
            // abandoned.
            reached = true;
        });
        EXPECT_FALSE(reached);
        EXPECT_EQ(errors, std::vector<std::string>{thrown.shown});
    }
}

// The box's title is the platform's default, the program file's name; its
// text is the message as it stands, markup and all.
TEST_F(ErrorReport, TheErrorBoxHasTheProgramsNameAndThePlainMessage)
{
    OpenWindow();
    Application->SetErrorReport(nullptr);
    Type(form->Edit3, "<i>7</i>");
    Click(form->Button1);
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes()[0].title, "behaviour_tests");
    EXPECT_EQ(ErrorBoxes()[0].text, "'<i>7</i>' is not a valid integer value.");
    // The window goes on.
    ReleaseAt(100, 100);
    EXPECT_EQ(form->Edit1->Text(), "1");
    EXPECT_EQ(ErrorBoxes().size(), 1u);
}
