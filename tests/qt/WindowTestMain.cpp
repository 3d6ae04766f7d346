// The window's tests run on Qt's offscreen platform, with one application
// for all of them, as the program has.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Application.h"
#include "Convert.h"
#include "FloatEnv.h"

int main(int argc, char** argv)
{
    // Also when run by hand or listed by CTest, not only under CTest.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    SetFloatEnvironment();
    DecimalSeparator = '.';
    ::testing::InitGoogleTest(&argc, argv);
    Application->Initialize(argc, argv);
    const int result = RUN_ALL_TESTS();
    Application->Shutdown();
    return result;
}
