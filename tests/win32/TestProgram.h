#pragma once
// The run of a Windows window test program: the application started as the
// program starts it, only when tests run (not when they are only listed),
// and shut down after the last test.

// Who builds the main window: the environment, once for every test, or each
// test its own (to start from a fresh window).
enum class MainWindow { BuiltOnce, BuiltByEachTest };

// GoogleTest's main for such a program; its exit code.
int RunWindowTests(int argc, char** argv, MainWindow mainWindow);
