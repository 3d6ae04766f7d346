// interpolazione-replay: runs a script of user actions on the real window,
// without a screen, and tells what the window shows afterwards. For tests
// and demonstrations.
//
//   interpolazione-replay SCRIPT [--png FILE]
//
// Prints "error<TAB>TEXT" for each error box the moment it would appear,
// then the fields, the button captions and the lists (see ReplayDriver.h);
// --png writes the plot's pixels. Exit status 2 for a bad command line or a
// script that cannot be read or has a bad line (a text set into a field no
// user can type into included), 1 if the script does not fit in memory, the
// window cannot be built or the picture not written whole, 0 otherwise.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "Application.h"
#include "Convert.h"
#include "FloatEnv.h"
#include "ReplayCheck.h"
#include "ReplayDriver.h"
#include "ReplayScript.h"
#include "Unit1.h"

namespace {

constexpr const char* ProgramName = "interpolazione-replay";
constexpr int BadUse = 2;
constexpr int Failed = 1;

struct Arguments {
    std::string script;
    std::string png;  // empty: no picture
};

bool ReadArguments(int argc, char** argv, Arguments& arguments)
{
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--png") {
            if (i + 1 == argc || !arguments.png.empty())
                return false;
            arguments.png = argv[++i];
            if (arguments.png.empty())
                return false;
        } else if (!haveScript && (argument.empty() || argument[0] != '-')) {
            arguments.script = argument;
            haveScript = true;
        } else {
            return false;
        }
    }
    return haveScript;
}

void ReportBadLine(const std::string& path, const EScriptError& error)
{
    std::cerr << ProgramName << ": " << path << ":" << error.Line() << ": " << error.what() << '\n';
}

// 0, or the exit status.
int ReadScript(const std::string& path, std::vector<ReplayAction>& actions)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << ProgramName << ": cannot read the script '" << path << "': " << std::strerror(errno) << '\n';
        return BadUse;
    }
    // What stops the reading passes on as it is: memory running out inside
    // the stream as well as outside it.
    in.exceptions(std::ios::badbit);
    try {
        actions = ReadReplayScript(in);
    } catch (const EScriptError& error) {
        ReportBadLine(path, error);
        return BadUse;
    } catch (const std::bad_alloc&) {
        actions.clear();
        std::cerr << ProgramName << ": not enough memory to read the script '" << path << "'\n";
        return Failed;
    } catch (const std::ios_base::failure&) {  // a directory, say: it opens, but cannot be read
        std::cerr << ProgramName << ": cannot read the script '" << path << "': " << std::strerror(errno) << '\n';
        return BadUse;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    PrepareWindowSystem();
    Arguments arguments;
    if (!ReadArguments(argc, argv, arguments)) {
        std::cerr << "usage: " << ProgramName << " SCRIPT [--png FILE]\n";
        return BadUse;
    }
    std::vector<ReplayAction> actions;
    if (const int status = ReadScript(arguments.script, actions); status != 0)
        return status;

    SetFloatEnvironment();
    InitDecimalSeparator();
    // Each error box's text, in its place among the actions.
    Application->SetErrorReport([](const std::string& text) { std::cout << "error\t" << text << std::endl; });
    Application->Initialize(argc, argv);
    try {
        Application->CreateForm(Form1);
    } catch (const std::exception& error) {
        std::cerr << ProgramName << ": the window cannot be built: " << error.what() << '\n';
        Application->Shutdown();
        return Failed;
    }
    try {
        CheckActions(*Form1, actions);
    } catch (const EScriptError& error) {
        ReportBadLine(arguments.script, error);
        Application->Shutdown();
        return BadUse;
    }

    int status = EXIT_SUCCESS;
    RunOnWindow(*Form1, [&] {
        for (const ReplayAction& action : actions)
            PerformAction(*Form1, action);
        WriteControls(*Form1, std::cout);
        std::cout.flush();
        std::string reason;
        if (!arguments.png.empty() && !SavePicture(*Form1, arguments.png, reason)) {
            std::cerr << ProgramName << ": cannot write the picture to '" << arguments.png << "': " << reason << '\n';
            status = Failed;
        }
    });
    return status;
}
