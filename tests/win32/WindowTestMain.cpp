// The Windows window test programs whose tests each build their own window.
#include "TestProgram.h"

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv, MainWindow::BuiltByEachTest);
}
