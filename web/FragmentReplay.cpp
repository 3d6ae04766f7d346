// A session in a link: the page runs a script of interpolazione-replay's
// language given in its address, index.html#replay=SCRIPT (URL-encoded), on
// the window, as its user would have done it. The script is read whole by
// the replay tool's reader first: a script with a bad line is not run at
// all, and its error box names the line and what is wrong, as the replay
// tool does. The page then runs it an action at a time (link-runner.js), in
// slices that leave the browser free between them, and stops at its first
// error box: a link must not bury its user under a box for every line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Application.h"
#include "ReplayCheck.h"
#include "ReplayScript.h"
#include "Unit1.h"
#include "web/PageAccess.h"

extern "C" {
// web/page-library.js: an error box whose text is given with its length,
// so that a NUL byte quoted from the script does not cut it short.
void PageErrorBox(const char* title, const char* text, std::size_t length);
// The reader's words for a bad line (given with their length) in the page's
// language, in memory of malloc's that the caller frees; null when there is
// no memory for them.
char* PageInItalian(const char* problem, std::size_t length);
}

namespace {

struct LinkSession {
    std::istringstream script;  // what is still to be read of it
    std::int64_t linesRead = 0;
    std::vector<ReplayAction> actions;
    std::size_t next = 0;
    bool failed = false;  // an error box has been shown
};

LinkSession Session;

// UTF-8's byte-order mark, which ReadReplayScript skips at the start of a
// script, as this reading does.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Through the same dispatch as the user's events, so the handlers run, and
// fail, as they would for the user; a field's text is set as if typed.
void Perform(const TForm1& form, const ReplayAction& action)
{
    switch (action.kind) {
    case ReplayAction::Kind::Release:
        // A press on the plot and the release at (x, y), wherever that is.
        RunOnMouseUp(*form.PaintBox1, mbLeft, TShiftState{}, action.x, action.y);
        break;
    case ReplayAction::Kind::Set:
        if (auto* edit = dynamic_cast<TEdit*>(form.FindControl(action.name)))
            edit->SetText(action.text);
        break;
    case ReplayAction::Kind::Click:
        if (auto* button = dynamic_cast<TButton*>(form.FindControl(action.name)))
            RunOnClick(*button);
        break;
    }
}

// While a link runs, every error box comes here: it is shown whole, and it
// ends the link.
void ReportToLink(const std::string& text)
{
    Session.failed = true;
    const std::string title = Application->Title();
    PageErrorBox(title.c_str(), text.data(), text.size());
}

void EndLink()
{
    Session = LinkSession();
    Application->SetErrorReport({});
}

}  // namespace

extern "C" {

// Takes the script (`length` bytes, NUL bytes included) to be read. Returns
// -1 when there is no window to run it on.
int WebReplayLoad(const char* script, std::size_t length)
{
    EndLink();
    if (Form1 == nullptr)
        return -1;
    Session.script.str(std::string(script, length));
    Application->SetErrorReport(ReportToLink);
    return 0;
}

// Reads up to `lines` more lines of the script, line by line as
// ReadReplayScript does, so that a long one is read in slices. Returns 0
// while there is more to read; once it is all read and checked, 1 + the
// number of its actions; -1 when it is refused: its error box is then open,
// and nothing of it is run.
int WebReplayRead(int lines)
{
    if (Form1 == nullptr)
        return -1;
    try {
        std::string line;
        for (int n = 0; n < lines; ++n) {
            if (!std::getline(Session.script, line)) {
                CheckActions(*Form1, Session.actions);
                return 1 + static_cast<int>(Session.actions.size());
            }
            if (++Session.linesRead == 1 && line.starts_with(ByteOrderMark))
                line.erase(0, ByteOrderMark.size());
            ReplayAction action;
            if (ReadReplayLine(line, Session.linesRead, action))
                Session.actions.push_back(std::move(action));
        }
        return 0;
    } catch (const EScriptError& error) {
        // The line and the problem, as the replay tool prints them, the
        // reader's words put into Italian, as the rest of the page is.
        std::string problem = error.what();
        if (char* italian = PageInItalian(problem.data(), problem.size())) {
            problem = italian;
            std::free(italian);
        }
        Application->ShowException(std::runtime_error("#replay:" + std::to_string(error.Line()) + ": " + problem));
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
    EndLink();
    return -1;
}

// Runs the next action of the script. Returns the script's line of it, as a
// negative number when it raised an error box (which ends the link), or 0
// when there is none left.
int WebReplayStep()
{
    if (Form1 == nullptr || Session.next >= Session.actions.size())
        return 0;
    const ReplayAction& action = Session.actions[Session.next++];
    Perform(*Form1, action);
    // A link cannot hold 2^31 lines: the browsers refuse an address long
    // before that.
    const int line = static_cast<int>(action.line);
    return Session.failed ? -line : line;
}

// What the actions so far drew, onto the page.
void WebReplayShow()
{
    ShowChangedPictures();
}

// What the window keeps of its settings beyond its fields, for the page to
// write a link that brings a fresh window to the same: 0 the zoom, 1 to 3
// the colour's red, green and blue, 4 whether the sine's values are
// interpolated (1) or the points (0).
int WebPlotSetting(int which)
{
    switch (which) {
    case 0: return Plot.Zoom;
    case 1: return Plot.Red;
    case 2: return Plot.Green;
    case 3: return Plot.Blue;
    case 4: return Plot.PresetMode ? 1 : 0;
    default: return 0;
    }
}

// The link ends, run whole, stopped or failed: error boxes are the window's
// again.
void WebReplayEnd()
{
    ShowChangedPictures();
    EndLink();
}
}
