// The window's tests run on Qt's offscreen platform, with one application
// for all of them, as the program has.
#include <cstdlib>

#include "WindowTestBase.h"

int main(int argc, char** argv)
{
    // Also when run by hand or listed by CTest, not only under CTest.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return RunWindowTests(argc, argv);
}
