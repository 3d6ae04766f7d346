/*
 * Runs GoogleTest with the application's start and shutdown wrapped around the tests by a global
 * environment.
 */
#include "TestProgram.h"

#include <gtest/gtest.h>

#include "Application.h"
#include "Unit1.h"

namespace {
class ApplicationEnvironment final : public testing::Environment {
public:
    ApplicationEnvironment(int& argc, char** argv, MainWindow mainWindow)
        : argc_(argc), argv_(argv), mainWindow_(mainWindow)
    {
    }

    // With BuiltOnce the tests share Form1, so what one test changes stays for the next; otherwise
    // each fixture must build its own form.
    void SetUp() override
    {
        Application->Initialize(argc_, argv_);
        if (mainWindow_ == MainWindow::BuiltOnce)
            Application->CreateForm(Form1);
    }

    void TearDown() override { Application->Shutdown(); }

private:
    // A reference to RunWindowTests' own parameter, so Initialize receives the count left after
    // GoogleTest removed its flags.
    int& argc_;
    char** argv_;
    MainWindow mainWindow_;
};
}  // namespace

int RunWindowTests(int argc, char** argv, MainWindow mainWindow)
{
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest owns the environment; argc outlives it, as RUN_ALL_TESTS
    // tears it down before returning.
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment(argc, argv, mainWindow));
    return RUN_ALL_TESTS();
}
