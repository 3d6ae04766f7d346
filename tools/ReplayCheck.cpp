#include "ReplayCheck.h"

void CheckActions(const TForm1& form, const std::vector<ReplayAction>& actions)
{
    for (const ReplayAction& action : actions) {
        if (action.kind != ReplayAction::Kind::Set)
            continue;
        // The script reader lets only the window's own field names through.
        const auto* edit = dynamic_cast<const TEdit*>(form.FindControl(action.name));
        if (edit != nullptr && !edit->Enabled())
            throw EScriptError(action.line, "'" + action.name + "' cannot be typed into: it is disabled");
    }
}
