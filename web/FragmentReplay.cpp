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
#include "Button.h"
#include "Edit.h"
#include "Form.h"
#include "PaintBox.h"
#include "ReplayScript.h"

namespace {

TPaintBox* PlotOf(const TForm& form)
{
    for (int i = 0; i < form.ControlCount(); ++i)
        if (auto* box = dynamic_cast<TPaintBox*>(form.Controls(i)))
            return box;
    return nullptr;
}

void Perform(const TForm& form, const ReplayAction& action)
{
    switch (action.kind) {
    case ReplayAction::Kind::Release:
        // A press on the plot and the release at (x, y), wherever that is.
        if (TPaintBox* plot = PlotOf(form))
            plot->MouseUp(mbLeft, TShiftState{}, action.x, action.y);
        break;
    case ReplayAction::Kind::Set:
        if (auto* edit = dynamic_cast<TEdit*>(form.FindControl(action.name)))
            edit->SetText(action.text);
        break;
    case ReplayAction::Kind::Click:
        if (auto* button = dynamic_cast<TButton*>(form.FindControl(action.name)))
            button->Click();
        break;
    }
}

}  // namespace

extern "C" void WebReplay(const char* script)
{
    const TForm* form = Application->MainForm();
    if (form == nullptr)
        return;
    std::vector<ReplayAction> actions;
    try {
        std::istringstream lines(script);
        actions = ReadReplayScript(lines);
    } catch (const EScriptError& error) {
        Application->ShowException(
            std::runtime_error("#replay:" + std::to_string(error.Line()) + ": " + error.what()));
        return;
    } catch (const std::exception& error) {
        Application->ShowException(error);
        return;
    }
    for (const ReplayAction& action : actions)
        Perform(*form, action);
}
