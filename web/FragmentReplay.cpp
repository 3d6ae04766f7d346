// A session in a link: the page runs a script of interpolazione-replay's
// language given in its address, index.html#replay=SCRIPT (URL-encoded), on
// the window, as its user would have done it. A script with a bad line is
// not run at all; its error box names the line and what is wrong, as the
// replay tool does.
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "ReplayCheck.h"
#include "ReplayScript.h"
#include "Unit1.h"
#include "web/PageAccess.h"

namespace {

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

}  // namespace

extern "C" void WebReplay(const char* script)
{
    if (Form1 == nullptr)
        return;
    std::vector<ReplayAction> actions;
    try {
        std::istringstream lines(script);
        actions = ReadReplayScript(lines);
        CheckActions(*Form1, actions);
    } catch (const EScriptError& error) {
        Application->ShowException(
            std::runtime_error("#replay:" + std::to_string(error.Line()) + ": " + error.what()));
        return;
    } catch (const std::exception& error) {
        Application->ShowException(error);
        return;
    }
    for (const ReplayAction& action : actions)
        Perform(*Form1, action);
    ShowChangedPictures();
}
