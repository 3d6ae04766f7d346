// The program has no command line: options that Qt would take for itself
// (a window title, a style sheet, a platform) change nothing. A program of
// its own, since its application is made with these arguments.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <string>
#include <vector>

#include "Application.h"
#include "FloatEnv.h"
#include "qt/QtAccess.h"
#include "Unit1.h"

TEST(CommandLine, QtsOwnOptionsAreIgnored)
{
    std::vector<std::string> words = {"interpolazione", "-qwindowtitle", "Pippo", "-stylesheet", "/no/such/sheet.qss",
                                      "-platform", "no-such-platform", "-reverse"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    const std::vector<char*> given = argv;

    Application->Initialize(argc, argv.data());
    Application->CreateForm(Form1);
    QWidget* window = WidgetOf(*Form1);
    window->show();
    QApplication::processEvents();

    EXPECT_EQ(window->windowTitle().toStdString(), "Form1");
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->title().toStdString(), "Form1");
    EXPECT_EQ(Form1->Caption(), "Form1");
    EXPECT_TRUE(qApp->styleSheet().isEmpty()) << qApp->styleSheet().toStdString();
    EXPECT_EQ(QGuiApplication::platformName().toStdString(), "offscreen");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // Nothing taken out of the program's arguments either.
    EXPECT_EQ(argc, static_cast<int>(words.size()));
    EXPECT_EQ(argv, given);
    Application->Shutdown();
}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    SetFloatEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
