// The window's behaviour tests, with one application for all of them, as the
// program has, on the in-memory platform.
#include <gtest/gtest.h>

#include "Application.h"
#include "Convert.h"
#include "FloatEnv.h"

int main(int argc, char** argv)
{
    SetFloatEnvironment();
    DecimalSeparator = '.';
    ::testing::InitGoogleTest(&argc, argv);
    Application->Initialize(argc, argv);
    const int result = RUN_ALL_TESTS();
    Application->Shutdown();
    return result;
}
