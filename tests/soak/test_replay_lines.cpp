// The replay driver's script reader on the bad lines its scripts under
// tests/replay/ do not show: every one is refused with its line number and
// what is wrong, and a bad line anywhere refuses the whole script.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "ReplayScript.h"

TEST(ReplayLines, ABadLineIsRefusedWithItsNumberAndWhatIsWrong)
{
    struct Case {
        std::string line;
        std::string problem;
    };
    const Case cases[] = {
        {"click", "click needs a button: click Button1 to Button4"},
        {"click   \t", "click needs a button: click Button1 to Button4"},
        {"click button1", "'button1' is not a button: click takes Button1 to Button4"},
        {"set", "set needs a field and its text: set NAME TEXT"},
        {"set  ", "set needs a field and its text: set NAME TEXT"},
        {"set Button1 5", "'Button1' is not a field: set takes Edit1 to Edit6"},
        {"release", "release needs two whole numbers: release X Y"},
        {"release + 5", "'+' is not a whole number of pixels"},
        {"release 5 -", "'-' is not a whole number of pixels"},
        {"release 0x10 5", "'0x10' is not a whole number of pixels"},
        {"release 5 1e3", "'1e3' is not a whole number of pixels"},
        {"release -2147483649 0", "'-2147483649' is beyond the 32-bit range of a pixel coordinate"},
        {"release 0 99999999999999999999999",
         "'99999999999999999999999' is beyond the 32-bit range of a pixel coordinate"},
        {"Click Button1", "unknown action 'Click': the actions are release X Y, set NAME TEXT and click NAME"},
        // What a terminal would act on is shown escaped, and a NUL is a bad
        // line of its own wherever it is (it would end the message).
        {"release 1 1\x1b[31m", "'1\\x1b[31m' is not a whole number of pixels"},
        {"\x1b]0;TITLE\x07\x1b[31mred",
         "unknown action '\\x1b]0;TITLE\\x07\\x1b[31mred': the actions are release X Y, set NAME TEXT and click NAME"},
        {"click Button1\x7f", "'Button1\\x7f' is not a button: click takes Button1 to Button4"},
        {"set Edit\xc2\x9b" "1 5", "'Edit\\u009b1' is not a field: set takes Edit1 to Edit6"},
        {std::string("click Button1\0", 14), "a NUL byte at byte 14 of the line: a script is text"},
        {std::string("set Edit3 1\0" "0", 13), "a NUL byte at byte 12 of the line: a script is text"},
        {std::string("# a comment\0", 12), "a NUL byte at byte 12 of the line: a script is text"},
        {std::string("\0", 1), "a NUL byte at byte 1 of the line: a script is text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ReplayAction action;
        try {
            ReadReplayLine(c.line, 7, action);
            ADD_FAILURE() << "the line was taken";
        } catch (const EScriptError& error) {
            EXPECT_EQ(error.Line(), 7);
            EXPECT_STREQ(error.what(), c.problem.c_str());
        }
    }
}

TEST(ReplayLines, ABadLineAfterGoodOnesRefusesTheWholeScript)
{
    std::istringstream script("# good lines first\r\nclick Button1\r\n\r\nrelease 10 20\r\nset Edit3 5\r\n"
                              "release 10\r\nclick Button2\r\n");
    try {
        ReadReplayScript(script);
        ADD_FAILURE() << "the script was taken";
    } catch (const EScriptError& error) {
        EXPECT_EQ(error.Line(), 6);
        EXPECT_STREQ(error.what(), "release needs two whole numbers: release X Y");
    }
}

// A message shows text as it is where that is printable UTF-8, and escapes
// everything else, so that a message can neither act on a terminal nor be
// read two ways.
TEST(ReplayLines, MessagesEscapeWhatIsNotPrintableText)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"Edit1 x # y", "Edit1 x # y"},
        {"perch\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "perch\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},  // é, €, an emoji
        {"\xc2\xa0", "\xc2\xa0"},                                          // U+00A0, the first after C1
        {std::string("a\0b", 3), "a\\x00b"},
        {"\t\r\n", "\\t\\r\\n"},
        {"\x01\x1b\x1f\x7f", "\\x01\\x1b\\x1f\\x7f"},
        {"\\x1b", "\\\\x1b"},                                              // a backslash is escaped itself
        {"\xc2\x80\xc2\x9f", "\\u0080\\u009f"},                          // C1 controls
        {"\x9b" "31m", "\\x9b31m"},                                       // a lone continuation byte
        {"\xc3", "\\xc3"},                                                // a sequence cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                                        // an overlong '/'
        {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},                                // an overlong '/' in three bytes
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                                // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},                      // beyond U+10FFFF
        {"\xff", "\\xff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EscapeForMessage(c.text));
        EXPECT_EQ(EscapeForMessage(c.text), c.shown);
    }
}

// Scripts saved by editors that mark UTF-8 with a byte-order mark: the mark
// is skipped at the start of the script, and only there.
TEST(ReplayLines, AByteOrderMarkAtTheStartIsSkipped)
{
    std::istringstream script("\xEF\xBB\xBF" "click Button1\r\nclick Button2\r\n");
    const std::vector<ReplayAction> actions = ReadReplayScript(script);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].kind, ReplayAction::Kind::Click);
    EXPECT_EQ(actions[0].name, "Button1");
    EXPECT_EQ(actions[0].line, 1);

    std::istringstream onlyMark("\xEF\xBB\xBF");
    EXPECT_TRUE(ReadReplayScript(onlyMark).empty());

    std::istringstream later("click Button1\n\xEF\xBB\xBF" "click Button2\n");
    try {
        ReadReplayScript(later);
        ADD_FAILURE() << "a mark on line 2 was taken";
    } catch (const EScriptError& error) {
        EXPECT_EQ(error.Line(), 2);
    }
}

// Line numbers beyond the range of a 32-bit integer stay what they are.
TEST(ReplayLines, LineNumbersBeyond32BitsAreKept)
{
    const std::int64_t line = (std::int64_t{1} << 32) + 7;
    ReplayAction action;
    ASSERT_TRUE(ReadReplayLine("click Button3", line, action));
    EXPECT_EQ(action.line, line);
    try {
        ReadReplayLine("click", line, action);
        ADD_FAILURE() << "the line was taken";
    } catch (const EScriptError& error) {
        EXPECT_EQ(error.Line(), line);
    }
}
