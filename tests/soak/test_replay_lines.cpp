// The replay driver's script reader on the bad lines its scripts under
// tests/replay/ do not show: every one is refused with its line number and
// what is wrong, and a bad line anywhere refuses the whole script.
#include <gtest/gtest.h>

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
