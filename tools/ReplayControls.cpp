// The actions and what the window shows, the same with every driver.
#include "ReplayDriver.h"

namespace {
// Casts to a reference, so a control of another class raises std::bad_cast instead of giving a
// null pointer.
template <class Control>
Control& Named(const TForm1& form, const std::string& name)
{
    // The script reader lets only the window's own names through.
    return dynamic_cast<Control&>(*form.FindControl(name));
}
}  // namespace

void PerformAction(TForm1& form, const ReplayAction& action)
{
    switch (action.kind) {
    case ReplayAction::Kind::Release:
        ReleaseOnPlot(form, action.x, action.y);
        break;
    case ReplayAction::Kind::Set:
        Named<TEdit>(form, action.name).SetText(action.text);
        break;
    case ReplayAction::Kind::Click:
        ClickButton(Named<TButton>(form, action.name));
        break;
    }
    // After each action, so that the next one meets the window with this one's events handled.
    HandlePendingEvents();
}

// Writes one line per value, name and text parted by a tab, in a fixed order: fields, buttons,
// lists. A list repeats its name for each row, so two rows give two lines and an empty list gives
// none.
void WriteControls(const TForm1& form, std::ostream& out)
{
    for (const TEdit* edit : {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6})
        out << edit->Name() << '\t' << edit->Text() << '\n';
    for (const TButton* button : {form.Button1, form.Button2, form.Button3, form.Button4})
        out << button->Name() << '\t' << button->Caption() << '\n';
    for (const TListBox* list : {form.ListBox1, form.ListBox2})
        for (int i = 0; i < list->Items()->Count(); ++i)
            out << list->Name() << '\t' << list->Items()->Strings(i) << '\n';
}
