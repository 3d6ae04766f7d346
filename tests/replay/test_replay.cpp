// interpolazione-replay run on the scripts under scripts/, as a user of it
// would run it: what it prints against <script>.out (or, for a script with a
// bad line, its message against <script>.err and exit status 2), and the
// plot it writes against an in-memory surface on which the same drawing was
// done.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QImage>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FloatEnv.h"
#include "Mapping.h"
#include "MemorySurface.h"
#include "Plotting.h"
#include "PointEntry.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path Scripts = REPLAY_SCRIPTS;
const fs::path Output = REPLAY_OUTPUT;
// What runs the driver: nothing, or an emulator and its options.
const char* const Launcher[] = {REPLAY_LAUNCHER nullptr};

struct DriverRun {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The driver run with the arguments; with a shell command, that command run
// by /bin/sh with the driver as $0 and the arguments as "$@" (under an
// emulator, the emulator is $0 and its words and the driver come first).
DriverRun RunDriver(const std::string& name, std::vector<std::string> arguments, const std::string& shell = "")
{
    const std::string out = (Output / (name + ".stdout")).string();
    const std::string err = (Output / (name + ".stderr")).string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    arguments.insert(arguments.begin(), REPLAY_DRIVER);
    arguments.insert(arguments.begin(), std::begin(Launcher), std::end(Launcher) - 1);
    std::string program = arguments.front();
    if (!shell.empty()) {
        program = "/bin/sh";
        arguments.insert(arguments.begin(), {program, "-c", shell});
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    DriverRun run;
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return run;
    }
    int wait = 0;
    waitpid(pid, &wait, 0);
    if (WIFEXITED(wait))
        run.status = WEXITSTATUS(wait);
    run.out = Contents(out);
    run.err = Contents(err);
    return run;
}

constexpr int W = 369;
constexpr int H = 345;

PlotState StartState()
{
    PlotState state;
    InitPlotState(state, W, H);
    return state;
}

MemorySurface EmptyPlot()
{
    MemorySurface surface(W, H, clWhite);
    PaintPlotSurface(surface, StartState());
    return surface;
}

void Sine(MemorySurface& surface, int zoom, int red, int green, int blue)
{
    PlotState state = StartState();
    state.Zoom = zoom;
    state.Red = red;
    state.Green = green;
    state.Blue = blue;
    SweepCurve(surface, state, Curve::Preset);
}

// The plot a script leaves: exact pixels, except those a sweep in a random
// colour set, which must all hold one colour that Random(255) can give.
struct Plot {
    MemorySurface exact = EmptyPlot();
    std::optional<MemorySurface> randomColour;  // black, with the sweep's pixels white
};

// The polynomial through points clicked in points mode at zoom 10.
MemorySurface PolynomialThrough(const std::vector<std::pair<int, int>>& clicks)
{
    PlotState state = StartState();
    state.PresetMode = false;
    for (const auto& [x, y] : clicks)
        ReleaseAt(state, x, y);
    state.Red = state.Green = state.Blue = 255;
    MemorySurface mask(W, H, clBlack);
    SweepCurve(mask, state, Curve::Lagrange);
    return mask;
}

::testing::AssertionResult PictureShows(const fs::path& png, const Plot& plot)
{
    QImage picture;
    if (!picture.load(QString::fromStdString(png.string()), "PNG"))
        return ::testing::AssertionFailure() << "no picture in " << png;
    if (picture.width() != W || picture.height() != H)
        return ::testing::AssertionFailure() << "the picture is " << picture.width() << " x " << picture.height();
    std::optional<TColor> chosen;
    int differ = 0;
    std::ostringstream first;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const QRgb rgb = picture.pixel(x, y);
            const TColor shown = RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
            TColor expected = plot.exact.Pixel(x, y);
            if (plot.randomColour && plot.randomColour->Pixel(x, y) != clBlack) {
                if (!chosen)
                    chosen = shown;
                expected = *chosen;
            }
            if (shown != expected && differ++ == 0)
                first << "; the first at (" << x << ", " << y << ") is " << std::hex << shown << " for " << expected;
        }
    if (differ > 0)
        return ::testing::AssertionFailure() << differ << " pixels differ" << first.str();
    if (plot.randomColour) {
        if (!chosen)
            return ::testing::AssertionFailure() << "the random-colour sweep sets no pixel";
        for (int shift : {0, 8, 16})
            if (((*chosen >> shift) & 0xFF) == 0xFF)
                return ::testing::AssertionFailure() << "a component of " << std::hex << *chosen
                                                     << " is 255, beyond Random(255)";
    }
    return ::testing::AssertionSuccess();
}

struct ScriptCase {
    const char* script;  // scripts/<script>.replay, printing scripts/<script>.out
    std::function<Plot()> plot;
};

void PrintTo(const ScriptCase& c, std::ostream* os)
{
    *os << c.script;
}

const ScriptCase ScriptCases[] = {
    {"disegna_at_start", [] { Plot p; Sine(p.exact, 10, 100, 20, 100); return p; }},
    {"point_entry", [] { return Plot(); }},
    {"zoom_zero", [] { return Plot(); }},
    {"bad_red_field", [] { return Plot(); }},
    {"bad_green_keeps_red", [] { Plot p; Sine(p.exact, 10, 300, 20, 70); return p; }},
    {"approssima_through_points",
     [] {
         Plot p;
         Sine(p.exact, 10, 100, 20, 100);
         p.randomColour = PolynomialThrough({{60, 200}, {120, 110}, {184, 150}, {250, 230}, {310, 120}});
         return p;
     }},
    {"approssima_without_points", [] { return Plot(); }},
    {"cancella", [] { return Plot(); }},
    {"script_layout", [] { return Plot(); }},
    {"byte_order_mark", [] { return Plot(); }},
};

class ReplayScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ReplayScript, PrintsTheControlsAndWritesThePlot)
{
    const ScriptCase& c = GetParam();
    const fs::path png = Output / (std::string(c.script) + ".png");
    fs::remove(png);
    const DriverRun run = RunDriver(c.script, {(Scripts / (std::string(c.script) + ".replay")).string(), "--png",
                                               png.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Contents(Scripts / (std::string(c.script) + ".out")));
    EXPECT_TRUE(PictureShows(png, c.plot()));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ReplayScript, ::testing::ValuesIn(ScriptCases),
                         [](const auto& info) { return std::string(info.param.script); });

const char* const BadScripts[] = {
    "bad_action", "bad_button", "bad_field", "bad_coordinate", "bad_missing_coordinate",
    "bad_coordinate_range", "bad_extra_word", "bad_trailing_comment", "bad_disabled_field",
};

class BadReplayScript : public ::testing::TestWithParam<const char*> {};

// Nothing of such a script is run: no error box, no controls printed.
TEST_P(BadReplayScript, StopsWithTheLineAndStatus2)
{
    const std::string name = GetParam();
    const std::string script = (Scripts / (name + ".replay")).string();
    const DriverRun run = RunDriver(name, {script});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    std::string expected = Contents(Scripts / (name + ".err"));
    expected.replace(expected.find("SCRIPT"), 6, script);
    EXPECT_EQ(run.err, expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, BadReplayScript, ::testing::ValuesIn(BadScripts),
                         [](const auto& info) { return std::string(info.param); });

TEST(ReplayCommandLine, AScriptThatCannotBeReadStopsWithStatus2)
{
    const std::string missing = (Output / "no such script.replay").string();
    const std::string folder = Output.string();
    for (const auto& [script, reason] : {std::pair{missing, std::string("No such file or directory")},
                                         std::pair{folder, std::string("Is a directory")}}) {
        const DriverRun run = RunDriver("unreadable", {script});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "interpolazione-replay: cannot read the script '" + script + "': " + reason + "\n");
    }
}

TEST(ReplayCommandLine, AMissingScriptOrOptionValueShowsTheUsage)
{
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {}, {"--png"}, {(Scripts / "cancella.replay").string(), "--png"}, {"one", "two"}, {"--help", "one"},
             {"-", "-"}, {"--version"}}) {
        const DriverRun run = RunDriver("usage", arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "usage: interpolazione-replay SCRIPT [--png FILE]\n");
    }
}

// --help answers on standard output and succeeds: the usage, what the tool
// prints, and the script language, whole.
TEST(ReplayCommandLine, HelpPrintsTheUsageAndTheScriptLanguage)
{
    const DriverRun run = RunDriver("help", {"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("usage: interpolazione-replay SCRIPT [--png FILE]\n", 0), 0u) << run.out;
    const std::string language = Contents(REPLAY_LANGUAGE);
    ASSERT_FALSE(language.empty());
    EXPECT_NE(run.out.find(language), std::string::npos) << run.out;
}

// "-" is the script on standard input, named so in the messages.
TEST(ReplayCommandLine, AScriptFromStandardInput)
{
    // The script's path in single quotes, each of its own written '\''.
    const auto fromStandardInput = [](const fs::path& script) {
        std::string quoted;
        for (const char c : script.string())
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return "exec \"$0\" \"$@\" - < '" + quoted + "'";
    };
    const DriverRun run = RunDriver("stdin", {}, fromStandardInput(Scripts / "cancella.replay"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Contents(Scripts / "cancella.out"));

    const DriverRun refused = RunDriver("stdin_bad", {}, fromStandardInput(Scripts / "bad_button.replay"));
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "interpolazione-replay: (standard input):4: 'Button5' is not a button: click takes Button1 "
                           "to Button4\n");
}

// What a bad line holds reaches the terminal escaped, whole, and with its
// reason: escape sequences, a NUL, a script's name with control characters.
TEST(ReplayCommandLine, ABadLineReachesTheTerminalEscaped)
{
    struct Case {
        const char* name;
        std::string script;
        std::string problem;
    } cases[] = {
        {"terminal sequences", "release 1 1\n\x1b]0;TITLE\x07\x1b[31mred\n",
         ":2: unknown action '\\x1b]0;TITLE\\x07\\x1b[31mred': the actions are release X Y, set NAME TEXT and "
         "click NAME\n"},
        {"a NUL byte", std::string("click Button1\0\n", 15), ":1: a NUL byte at byte 14 of the line: a script is text\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = Output / (std::string(c.name) + "\x1b[2J.replay");
        std::ofstream(file, std::ios::binary) << c.script;
        const DriverRun run = RunDriver("escaped", {file.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        const std::string shownName = (Output / (std::string(c.name) + "\\x1b[2J.replay")).string();
        EXPECT_EQ(run.err, "interpolazione-replay: " + shownName + c.problem);
    }
}

TEST(ReplayCommandLine, APictureThatCannotBeWrittenWholeFails)
{
    const DriverRun run = RunDriver("full", {(Scripts / "cancella.replay").string(), "--png", "/dev/full"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write the picture to '/dev/full': No space left on device"), std::string::npos)
        << run.err;
}

// Scripts that do not fit in an address space of 1 GiB: the driver says so
// and fails, it does not abort.
TEST(ReplayCommandLine, AScriptTooLargeForTheMemoryFails)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs an unlimited address space, and aborts where memory runs out";
#endif
    const std::string limit = "ulimit -v 1048576 && ";
    // One line of 4 GiB, in a sparse file.
    const fs::path line = Output / "one huge line.replay";
    {
        std::ofstream create(line, std::ios::binary | std::ios::trunc);
    }
    fs::resize_file(line, std::uintmax_t{4} << 30);
    // Lines of 100 kB without end, through a pipe.
    const std::string endless =
        "yes \"set Edit3 $(head -c 100000 /dev/zero | tr '\\0' 7)\" | exec \"$0\" \"$@\" /dev/stdin";
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string shell;
        std::string script;
    } cases[] = {
        {"one huge line", {line.string()}, limit + "exec \"$0\" \"$@\"", line.string()},
        {"endless lines", {}, limit + endless, "/dev/stdin"},
    };
    for (const Case& c : cases) {
        const DriverRun run = RunDriver("memory", c.arguments, c.shell);
        EXPECT_EQ(run.status, 1) << c.what << ": " << run.err;
        EXPECT_EQ(run.err, "interpolazione-replay: not enough memory to read the script '" + c.script + "'\n")
            << c.what;
    }
    fs::remove(line);
}

TEST(ReplayCommandLine, APictureThatCannotBeWrittenFails)
{
    const DriverRun run = RunDriver("unwritable", {(Scripts / "cancella.replay").string(), "--png",
                                                   (Output / "no such folder" / "plot.png").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write the picture"), std::string::npos) << run.err;
}

}  // namespace

int main(int argc, char** argv)
{
    SetFloatEnvironment();
    // The driver must find its offscreen platform by itself, and its lists
    // are compared with a full stop as the decimal separator.
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("LC_ALL", "C", 1);
    fs::create_directories(Output);
    // Qt warns on stderr of a missing runtime folder (as for root under
    // sudo); the messages compared are the driver's own.
    const fs::path runtime = Output / "xdg-runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
