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
