#include "Button.h"

#include "ControlEvents.h"
#include "Form.h"
#include "NullAccess.h"

TButton::TButton(TForm& owner) : TWinControl(PartFor(AccessibleRole::Button, &owner))
{
}

void TButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
}

bool ButtonKey(TButton& button, NullKey key, TShiftState shift, bool repeated)
{
    // Space clicks whatever else is held, Return and Enter only alone; a
    // key held down clicks once.
    const bool alone = (shift.keys & (ssShift | ssCtrl | ssAlt)) == 0;
    const bool presses = key == NullKey::Space || ((key == NullKey::Return || key == NullKey::Enter) && alone);
    if (!presses)
        return false;
    if (!repeated)
        RunOnClick(button);
    return true;
}
