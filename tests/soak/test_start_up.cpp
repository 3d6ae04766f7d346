// Start-up with a form description that does not fit the window, the way the
// program starts: Application->CreateForm, and on its error the error box.
// The box names the line; no window is left and none becomes the main window.
#include <QApplication>
#include <algorithm>
#include <string>

#include "Application.h"
#include "FormLoader.h"
#include "WindowFixture.h"

namespace {

// TForm1 built from a description the test gives.
class TMisdescribedForm1 : public TForm1 {
public:
    static inline std::string description;

    static const FormClass& Class()
    {
        static FormClass formClass = TForm1::Class();
        formClass.description = description;
        return formClass;
    }
};

int LineOf(const std::string& text, std::size_t at)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

class StartUp : public WindowTest {};

}  // namespace

TEST_F(StartUp, WithADescriptionThatDoesNotFitShowsTheLineAndLeavesNoWindow)
{
    const std::string own(TForm1::Class().description);
    struct Case {
        const char* what;
        std::string description;
        std::size_t at;  // where in the description the error is
        std::string problem;
    };
    std::string unknownHandler = own;
    const std::size_t handler = unknownHandler.find("OnClick = Button1Click");
    ASSERT_NE(handler, std::string::npos);
    unknownHandler.replace(handler, 22, "OnClick = Button1Clik");
    std::string missingControl = own;
    const std::size_t list = missingControl.find("ListBox2 : TListBox");
    ASSERT_NE(list, std::string::npos);
    missingControl.erase(list, missingControl.find('}', list) + 1 - list);
    const Case cases[] = {
        // No full stop after a quote, which sorts before it.
        {"a handler TForm1 does not have", unknownHandler, handler, "TForm1 has no handler 'Button1Clik'"},
        {"a control TForm1 declares left out", missingControl, own.find("Form1 : TForm1"),
         "TForm1 declares the control 'ListBox2', but the window's block has none of that name."},
    };

    const auto windowsBefore = QApplication::topLevelWidgets().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        TMisdescribedForm1::description = c.description;
        TMisdescribedForm1* window = nullptr;
        try {
            Application->CreateForm(window);
            ADD_FAILURE() << "the window was created";
        } catch (const std::exception& error) {
            Application->ShowException(error);
        }
        EXPECT_EQ(window, nullptr);
        EXPECT_EQ(Application->MainForm(), nullptr);
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore) << "a window is left";
        EXPECT_EQ(errors, std::vector<std::string>{"Form description, line " +
                                                   std::to_string(LineOf(c.description, c.at)) + ": " + c.problem});
    }
}
