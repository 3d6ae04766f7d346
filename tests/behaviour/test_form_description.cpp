// The window is built from its form description: one that does not fit
// TForm1 stops the window's creation, with the line it went wrong on.
#include <algorithm>
#include <string>

#include "FormLoader.h"
#include "WindowFixture.h"

// Spoils the window's own description in one place at a time and checks that building from it
// fails with the right line and problem, leaving no window behind. The helpers edit a copy of the
// text and find the line on which the error is expected, so the tests hold no line numbers that a
// change of layout would upset. The last test makes a valid change instead, and follows the focus
// through the resulting window.
class FormDescription : public WindowFixture {};

namespace {
// Changes the first occurrence only. If there is none, the test is marked as failed and the text
// comes back unchanged, so an edit that no longer matches the description does not go unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the description has no '" << from << "'";
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Without the block that begins with the header, up to its closing brace.
std::string WithoutBlock(std::string text, const std::string& header)
{
    const std::size_t begin = text.find(header);
    // The first closing brace after the header ends the block, so this suits only a block with no
    // other block inside it.
    const std::size_t end = text.find('}', begin);
    EXPECT_NE(begin, std::string::npos);
    text.erase(begin, end + 1 - begin);
    return text;
}

// Lines count from 1: the line breaks before the first occurrence of the marker, plus one. A
// marker in the first line gives 1.
int LineOf(const std::string& text, const std::string& marker)
{
    const std::size_t at = text.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

const std::string Description(TForm1::Class().description);
}  // namespace

TEST_F(FormDescription, ADescriptionThatDoesNotFitStopsCreationNamingTheLine)
{
    struct Case {
        std::string what;
        std::string text;
        std::string lineOf;  // where the error is
        std::string problem;
    };
    const std::string unknownHandler = Replaced(Description, "= Button1Click", "= Button1Clik");
    const std::string wrongHandler =
        Replaced(Description, "OnMouseUp = PaintBox1MouseUp", "OnMouseUp = Button1Click");
    const std::string unknownProperty = Replaced(Description, "Caption = \"Disegna\"", "Captoin = \"Disegna\"");
    const std::string unknownClass = Replaced(Description, "Button1 : TButton", "Button1 : TBotton");
    const std::string unknownControl = Replaced(Description, "Label4 : TLabel", "Label5 : TLabel");
    const std::string wrongClass = Replaced(Description, "Edit1 : TEdit", "Edit1 : TLabel");
    const std::string missingControl = WithoutBlock(Description, "ListBox2 : TListBox");
    const std::string missingEquals = Replaced(Description, "Left = 140", "Left 140");
    const std::string unquoted = Replaced(Description, "Caption = \"Form1\"", "Caption = Form1");
    const std::string wrongWindow = Replaced(Description, "Form1 : TForm1", "Form1 : TForm2");
    const std::string unknownColour = Replaced(Description, "Color = clBtnFace", "Color = clBtnFaec");
    const std::string labelTabOrder =
        Replaced(Description, "Caption = \"Zoom\"", "Caption = \"Zoom\"\n        TabOrder = 12");
    // The '#' remark gives LineOf something unique to find, as "TabOrder = 3" alone would lead it
    // to Button3's own line.
    const std::string sharedTabOrder = Replaced(Description, "TabOrder = 4", "TabOrder = 3  # as Button3");
    const std::string nested = Replaced(Description, "Caption = \"Cancella\"",
                                        "Caption = \"Cancella\"\n        Label9 : TLabel { }");
    // lineOf is searched for in the altered text, so it must name the spoilt words as they now
    // stand and their first occurrence must be on the faulty line. A control left out has no line
    // of its own; the error is then placed at the header of the window's block.
    const Case cases[] = {
        {"unknown handler", unknownHandler, "Button1Clik", "TForm1 has no handler 'Button1Clik'"},
        {"handler of the wrong kind", wrongHandler, "OnMouseUp = Button1Click",
         "'Button1Click' is not a mouse event handler and does not fit OnMouseUp"},
        {"unknown property", unknownProperty, "Captoin", "a TButton has no property 'Captoin'"},
        {"unknown class", unknownClass, "TBotton", "unknown class 'TBotton'"},
        {"unknown control", unknownControl, "Label5", "TForm1 declares no control 'Label5'"},
        {"control of the wrong class", wrongClass, "Edit1 : TLabel", "'Edit1' is declared a TEdit by TForm1, not a TLabel"},
        {"control left out", missingControl, "Form1 : TForm1",
         "TForm1 declares the control 'ListBox2', but the window's block has none of that name"},
        {"malformed property", missingEquals, "Left 140", "expected '=' after 'Left', found the number 140"},
        {"text without quotes", unquoted, "Caption = Form1", "Caption needs a text in double quotes"},
        {"another window's description", wrongWindow, "TForm2",
         "the description is of a window of class 'TForm2', this window is a 'TForm1'"},
        {"unknown colour", unknownColour, "clBtnFaec", "Color needs a colour"},
        {"tab order for a label", labelTabOrder, "TabOrder = 12", "a TLabel has no property 'TabOrder'"},
        {"tab order given twice", sharedTabOrder, "# as Button3",
         "TabOrder 3 is already that of 'Button3'"},
        {"control inside a button", nested, "Label9", "a TButton cannot hold other controls"},
    };
    // The starting point for the count in the loop: a window left from elsewhere would be blamed
    // on the first case.
    ASSERT_EQ(WindowCount(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int line = LineOf(c.text, c.lineOf);
        try {
            form = BuildForm(Form1, c.text);
            ADD_FAILURE() << "the window was built";
        } catch (const EFormError& error) {
            EXPECT_EQ(error.Line(), line);
            const std::string expected = "Form description, line " + std::to_string(line) + ": " + c.problem;
            // Only the beginning is compared, so a message may continue after the stated problem.
            EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected);
        }
        // Form1 is handed to BuildForm above, so a failed creation must not leave it pointing at a
        // form that was never finished.
        EXPECT_EQ(Form1, nullptr);
        EXPECT_EQ(form, nullptr);
        EXPECT_EQ(WindowCount(), 0) << "a window is left";
        // The exception goes to the caller of BuildForm and must not be reported through the error
        // box as well.
        EXPECT_TRUE(errors.empty());
    }
}

// The tab order is the description's, not the order the controls are made in.
TEST_F(FormDescription, TheTabOrderComesFromTheDescription)
{
    // The line break in the search text keeps "TabOrder = 1" from matching the start of a 10 or
    // 11. The new number puts Button1 behind the other numbered controls: it follows ListBox2,
    // then comes the plot, and the next Tab goes round to Button2.
    form = BuildForm(Form1, Replaced(Description, "TabOrder = 1\n", "TabOrder = 12\n"));
    form->Show();
    Focus(form->ListBox2);
    Key(NullKey::Tab);
    EXPECT_EQ(Focused(), form->Button1);
    Key(NullKey::Tab);
    EXPECT_EQ(Focused(), form->PaintBox1) << "the plot comes after the designed order";
    Key(NullKey::Tab);
    EXPECT_EQ(Focused(), form->Button2);
    // And the window built from it works.
    ReleaseAt(100, 100);
    EXPECT_EQ(form->Edit1->Text(), "1");
    EXPECT_EQ(WindowCount(), 1);
}
