// The window as a screen reader meets it: what each control is and the name
// it goes by (its own, or that of the label that names it).
#include "WindowFixture.h"

class AccessibleNames : public WindowFixture {};

TEST_F(AccessibleNames, EveryControlHasARoleAndTheNameOfItsLabel)
{
    OpenWindow();
    struct Expected {
        const TControl* control;
        AccessibleRole role;
        const char* name;
        const TLabel* label;  // the label that names it
    };
    const TForm1& f = *form;
    const Expected expected[] = {
        {f.Edit1, AccessibleRole::EditableText, "Numero Punti", f.Label2},
        {f.Edit2, AccessibleRole::EditableText, "Grado del Polinomio", f.Label1},
        {f.Edit3, AccessibleRole::EditableText, "Zoom", f.Label3},
        {f.Edit4, AccessibleRole::EditableText, "Color RGB: rosso", nullptr},
        {f.Edit5, AccessibleRole::EditableText, "Color RGB: verde", nullptr},
        {f.Edit6, AccessibleRole::EditableText, "Color RGB: blu", nullptr},
        {f.ListBox1, AccessibleRole::List, "Ascisse dei punti", nullptr},
        {f.ListBox2, AccessibleRole::List, "Ordinate dei punti", nullptr},
        {f.PaintBox1, AccessibleRole::Chart, "Grafico", nullptr},
        {f.Button1, AccessibleRole::Button, "Disegna", nullptr},
        {f.Button2, AccessibleRole::Button, "Approssima", nullptr},
        {f.Button3, AccessibleRole::Button, "Cancella", nullptr},
        {f.Button4, AccessibleRole::Button, "Funzione Preimpostata", nullptr},
        {f.Label1, AccessibleRole::StaticText, "Grado del Polinomio", nullptr},
        {f.Label2, AccessibleRole::StaticText, "Numero Punti", nullptr},
        {f.Label3, AccessibleRole::StaticText, "Zoom", nullptr},
        {f.Label4, AccessibleRole::StaticText, "Color RGB", nullptr},
    };
    EXPECT_EQ(f.ControlCount(), static_cast<int>(std::size(expected))) << "a control left out";
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.control->Name());
        EXPECT_EQ(RoleOf(*e.control), e.role);
        EXPECT_EQ(ReadName(*e.control), e.name);
        EXPECT_EQ(NamingLabel(*e.control), e.label);
        if (e.label != nullptr) {
            EXPECT_EQ(e.label->FocusControl(), e.control);
            EXPECT_EQ(e.label->Caption(), e.name);
        }
    }
    // The window is a frame, as any program's main window.
    EXPECT_EQ(RoleOf(f), AccessibleRole::Window);
}

// A field's name is its label's or its own, not what it holds; a list's
// name stays with lines in it.
TEST_F(AccessibleNames, AControlKeepsItsNameWhateverItHolds)
{
    OpenWindow();
    ReleaseAt(100, 100);
    ASSERT_EQ(form->Edit1->Text(), "1");
    Type(form->Edit4, "250");
    Type(form->Edit3, "Zoom 20");
    EXPECT_EQ(ReadName(*form->Edit1), "Numero Punti");
    EXPECT_EQ(ReadName(*form->Edit3), "Zoom");
    EXPECT_EQ(ReadName(*form->Edit4), "Color RGB: rosso");
    EXPECT_EQ(ReadName(*form->ListBox1), "Ascisse dei punti");
    EXPECT_EQ(ReadName(*form->ListBox2), "Ordinate dei punti");
}
