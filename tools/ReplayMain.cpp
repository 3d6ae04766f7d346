// interpolazione-replay: runs a script of user actions on the real window,
// without a screen, and tells what the window shows afterwards. For tests
// and demonstrations. Its command line, output, exit status and script
// language: PrintHelp below (`interpolazione-replay --help`).
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "Application.h"
#include "Convert.h"
#include "FloatEnv.h"
#include "ReplayCheck.h"
#include "ReplayDriver.h"
#include "ReplayScript.h"
#include "Unit1.h"

// The script language, tools/ReplayLanguage.txt, built in.
extern const char ReplayLanguage[];
extern const std::size_t ReplayLanguageSize;

namespace {

constexpr const char* ProgramName = "interpolazione-replay";
constexpr int BadUse = 2;
constexpr int Failed = 1;

// The script from standard input.
constexpr const char* StandardInput = "-";

struct Arguments {
    std::string script;
    std::string png;  // empty: no picture
    bool help = false;
};

const char* const Usage = "usage: interpolazione-replay SCRIPT [--png FILE]\n";

void PrintHelp()
{
    std::cout << Usage << R"(       interpolazione-replay --help

Runs the user actions of SCRIPT ("-": standard input) on the window of
interpolazione, without a screen, then prints what the window shows:
"error<TAB>TEXT" for each error box the moment it would appear, then
"NAME<TAB>TEXT" for every field and button, then "NAME<TAB>ITEM" for each
line of the two lists. --png FILE writes the plot's pixels as a PNG.

Exit status: 0 when the script ran; 2 for a bad command line, or a script
that cannot be read or has a bad line (nothing of it is run then); 1 when
the script does not fit in memory, the window cannot be built or the
picture cannot be written whole.

)" << std::string_view(ReplayLanguage, ReplayLanguageSize);
}

bool ReadArguments(int argc, char** argv, Arguments& arguments)
{
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" && argc == 2) {
            arguments.help = true;
            return true;
        }
        if (argument == "--png") {
            if (i + 1 == argc || !arguments.png.empty())
                return false;
            arguments.png = argv[++i];
            if (arguments.png.empty())
                return false;
        } else if (!haveScript && (argument.empty() || argument[0] != '-' || argument == StandardInput)) {
            arguments.script = argument;
            haveScript = true;
        } else {
            return false;
        }
    }
    return haveScript;
}

// The script's name in messages, escaped as its lines' words are.
std::string ShownName(const std::string& path)
{
    return path == StandardInput ? "(standard input)" : EscapeForMessage(path);
}

void ReportBadLine(const std::string& path, const EScriptError& error)
{
    std::cerr << ProgramName << ": " << ShownName(path) << ":" << error.Line() << ": " << error.what() << '\n';
}

void ReportUnreadable(const std::string& path)
{
    std::cerr << ProgramName << ": cannot read the script '" << ShownName(path) << "': " << std::strerror(errno)
              << '\n';
}

// 0, or the exit status.
int ReadScript(const std::string& path, std::vector<ReplayAction>& actions)
{
    std::ifstream file;
    if (path != StandardInput) {
        file.open(path, std::ios::binary);
        if (!file) {
            ReportUnreadable(path);
            return BadUse;
        }
    }
    std::istream& in = path == StandardInput ? std::cin : file;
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
        std::cerr << ProgramName << ": not enough memory to read the script '" << ShownName(path) << "'\n";
        return Failed;
    } catch (const std::ios_base::failure&) {  // a directory, say: it opens, but cannot be read
        ReportUnreadable(path);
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
        std::cerr << Usage;
        return BadUse;
    }
    if (arguments.help) {
        PrintHelp();
        return std::cout.flush() ? EXIT_SUCCESS : Failed;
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
            std::cerr << ProgramName << ": cannot write the picture to '" << EscapeForMessage(arguments.png)
                      << "': " << reason << '\n';
            status = Failed;
        }
    });
    return status;
}
