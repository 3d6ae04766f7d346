// The window's behaviour tests, with one application for all of them, as the
// program has, on the in-memory platform.
#include "WindowTestBase.h"

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv);
}
