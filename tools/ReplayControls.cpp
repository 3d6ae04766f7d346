// What the window shows, written the same way by every driver.
#include "ReplayDriver.h"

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
