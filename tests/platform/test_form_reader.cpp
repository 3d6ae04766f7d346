// The reader of form descriptions, on its own: the tree it gives, and a
// clear error naming the line for anything it cannot read.
#include <gtest/gtest.h>

#include <string>

#include "FormReader.h"

// The description of the real window, read by the last test. Its size is a separate symbol because
// sizeof cannot be taken of an array declared without its length.
extern const char Unit1Form[];
extern const std::size_t Unit1FormSize;

TEST(FormReader, GivesTheBlocksWithTheirPropertiesInTheOrderWritten)
{
    const FormObject window = ReadFormDescription(
        "# a window\n"
        "Main : TMain {\n"
        "    Left = -5   Top = 0x7F\n"
        "    Caption = \"Numero \\\"Punti\\\" \\\\ più\"  # not part of the text\n"
        "    Font {\n"
        "        Height = -11\n"
        "    }\n"
        "    OnCreate = MainCreate\n"
        "    First : TButton { Color = 0xFFFFFFFF }\n"
        "    Second : TEdit {\n"
        "        Text = \"\"\n"
        "    }\n"
        "}\n");
    EXPECT_EQ(window.name, "Main");
    EXPECT_EQ(window.className, "TMain");
    EXPECT_EQ(window.line, 2);
    // Five, as the Font group adds its Height to the window's own list under the dotted name
    // Font.Height, while the two blocks go to children.
    ASSERT_EQ(window.properties.size(), 5u);
    const auto expect = [](const FormProperty& p, const char* name, FormValue::Kind kind, int line) {
        EXPECT_EQ(p.name, name);
        EXPECT_EQ(p.value.kind, kind) << name;
        EXPECT_EQ(p.line, line) << name;
    };
    expect(window.properties[0], "Left", FormValue::Kind::Integer, 3);
    EXPECT_EQ(window.properties[0].value.integer, -5);
    expect(window.properties[1], "Top", FormValue::Kind::Integer, 3);
    EXPECT_EQ(window.properties[1].value.integer, 127);
    expect(window.properties[2], "Caption", FormValue::Kind::Text, 4);
    EXPECT_EQ(window.properties[2].value.text, "Numero \"Punti\" \\ più");
    expect(window.properties[3], "Font.Height", FormValue::Kind::Integer, 6);
    EXPECT_EQ(window.properties[3].value.integer, -11);
    expect(window.properties[4], "OnCreate", FormValue::Kind::Name, 8);
    EXPECT_EQ(window.properties[4].value.text, "MainCreate");

    ASSERT_EQ(window.children.size(), 2u);
    EXPECT_EQ(window.children[0].name, "First");
    EXPECT_EQ(window.children[0].className, "TButton");
    EXPECT_EQ(window.children[0].line, 9);
    ASSERT_EQ(window.children[0].properties.size(), 1u);
    // A hexadecimal number keeps its unsigned value, 4294967295, and does not turn into -1, so the
    // field holds more than a signed 32-bit number.
    EXPECT_EQ(window.children[0].properties[0].value.integer, 0xFFFFFFFF);
    EXPECT_EQ(window.children[1].name, "Second");
    ASSERT_EQ(window.children[1].properties.size(), 1u);
    expect(window.children[1].properties[0], "Text", FormValue::Kind::Text, 11);
    EXPECT_EQ(window.children[1].properties[0].value.text, "");
}

TEST(FormReader, TakesTheWholeRangeOfThirtyTwoBitNumbers)
{
    // The lower limit is that of signed and the upper that of unsigned 32-bit numbers, the latter
    // reached in hexadecimal; in decimal 2147483648 is already refused, as the next test shows.
    // Properties need no line break between them.
    const FormObject window =
        ReadFormDescription("W : T { A = -2147483648 B = 2147483647 C = 0xFFFFFFFF D = 0 }");
    ASSERT_EQ(window.properties.size(), 4u);
    EXPECT_EQ(window.properties[0].value.integer, -2147483648LL);
    EXPECT_EQ(window.properties[1].value.integer, 2147483647);
    EXPECT_EQ(window.properties[2].value.integer, 0xFFFFFFFFLL);
    EXPECT_EQ(window.properties[3].value.integer, 0);
}

TEST(FormReader, NamesTheLineOfWhatItCannotRead)
{
    struct Case {
        std::string text;
        int line;
        std::string problem;
    };
    const Case cases[] = {
        {"", 1, "the description is empty"},
        {"# nothing but a comment\n", 2, "the description is empty"},
        {"W T { }", 1, "expected ':' and a class name after 'W', found 'T'"},
        {"W : T {\n  Left = 1\n", 3, "the block 'W' of line 1 is not closed by '}'"},
        {"W : T {\n  Font {\n    Name = \"x\"\n", 4, "the group 'Font' of line 2 is not closed by '}'"},
        {"W : T {\n  Caption = \"abc\n}\n", 2, "a text is not closed by '\"' on its line"},
        {"W : T {\n  Caption = \"a\\nb\"\n}", 2, "only \\\" and \\\\ may follow a backslash in a text"},
        {"W : T {\n  Left = 2147483648\n}", 2, "the number 2147483648 is out of range"},
        {"W : T {\n  Left = -2147483649\n}", 2, "the number -2147483649 is out of range"},
        {"W : T {\n  Left = 0x100000000\n}", 2, "the number 0x100000000 is out of range"},
        {"W : T {\n  Left = 99999999999999999999999\n}", 2, "the number 99999999999999999999999 is out of range"},
        {"W : T {\n  Left = 12ab\n}", 2, "'12a...' is not a number"},
        {"W : T {\n  Left = -\n}", 2, "'-' is not a number"},
        {"W : T {\n  Left =\n}", 3, "expected a value for 'Left', found '}'"},
        {"W : T {\n  Left = 1\n  Left = 2\n}", 3, "'Left' is given twice in 'W' (first on line 2)"},
        {"W : T {\n  Font { Name = \"a\" }\n  Font { Name = \"b\" }\n}", 3, "'Font.Name' is given twice in 'W'"},
        {"W : T {\n  Font { B : TButton { } }\n}", 2, "expected '=' after 'Font.B', found ':'"},
        {"W : T { }\nV : T { }\n", 2, "only one top-level block is allowed, found 'V'"},
        {"W : T {\n  @\n}", 2, "unexpected '@'"},
        {"W : T {\n  Caption = 'x'\n}", 2, "unexpected '''"},
        {std::string("W : T {\n  \xFF\n}"), 2, "unexpected byte 0xFF"},
        {std::string("W : T {\n  A = 1\n  \0\n}", 19), 3, "unexpected byte 0x00"},
        {"W : T {\n  = 1\n}", 2, "expected a property or a block in 'W', found '='"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ReadFormDescription(c.text);
            // Reached only when the reader accepts the text; the failure is recorded and the next
            // case still runs.
            ADD_FAILURE() << "read without an error";
        } catch (const EFormError& error) {
            EXPECT_EQ(error.Line(), c.line);
            const std::string expected = "Form description, line " + std::to_string(c.line) + ": " + c.problem;
            // The message may go on after the expected words, so only its beginning is compared.
            EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected);
        }
    }
}

TEST(FormReader, RefusesBlocksNestedTooDeeplyInsteadOfRunningOutOfStack)
{
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += 'B';
            text += std::to_string(i);
            text += " : T {\n";
        }
        for (int i = 0; i < depth; ++i)
            text += "}\n";
        return text;
    };
    // Sixteen is the deepest nesting accepted, so the limit is tried at its last permitted value.
    EXPECT_NO_THROW(ReadFormDescription(nested(16)));
    try {
        ReadFormDescription(nested(100000));
        ADD_FAILURE() << "read without an error";
    } catch (const EFormError& error) {
        EXPECT_EQ(error.Line(), 17);
        EXPECT_NE(std::string(error.what()).find("nested more than 16 deep"), std::string::npos);
    }
}

// Whatever is cut from the window's real description, the reader gives a
// tree or an EFormError, never anything else.
TEST(FormReader, EveryCutOfTheWindowsDescriptionIsReadOrRefusedCleanly)
{
    const std::string text(Unit1Form, Unit1FormSize);
    // The uncut text must be readable, or refusals of its cuts would prove nothing.
    ASSERT_NO_THROW(ReadFormDescription(text));
    // Only EFormError is caught; another exception leaves the lambda and fails the test. A cut
    // that still reads as a tree passes.
    const auto readOrRefuse = [](const std::string& cut) {
        try {
            ReadFormDescription(cut);
        } catch (const EFormError& error) {
            EXPECT_GE(error.Line(), 1);
        }
    };
    // First the prefixes, from the empty text to the one lacking a single byte.
    for (std::size_t length = 0; length < text.size(); ++length)
        readOrRefuse(text.substr(0, length));
    // Then the whole text with one byte taken out at each place. The copy is needed because erase
    // changes the string it is called on.
    for (std::size_t at = 0; at < text.size(); ++at)
        readOrRefuse(std::string(text).erase(at, 1));
}
