// Each control's name as a screen reader on Windows reads it: the window's
// object from AccessibleObjectFromWindow, its name from get_accName. The
// names are those the window gives on every platform (tests/behaviour/test_accessibility).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "Msaa.h"
#include "TestProgram.h"
#include "Unit1.h"
#include "win32/Win32Access.h"

namespace {
TEST(AccessibleNames, EveryControlHasTheNameTheLinuxBuildGives)
{
    struct Expected {
        const TControl* control;
        const char* name;
    };
    const TForm1& form = *Form1;
    const Expected expected[] = {
        {form.Edit1, "Numero Punti"},
        {form.Edit2, "Grado del Polinomio"},
        {form.Edit3, "Zoom"},
        {form.Edit4, "Color RGB: rosso"},
        {form.Edit5, "Color RGB: verde"},
        {form.Edit6, "Color RGB: blu"},
        {form.ListBox1, "Ascisse dei punti"},
        {form.ListBox2, "Ordinate dei punti"},
        {form.PaintBox1, "Grafico"},
        {form.Button1, "Disegna"},
        {form.Button2, "Approssima"},
        {form.Button3, "Cancella"},
        {form.Button4, "Funzione Preimpostata"},
        {form.Label1, "Grado del Polinomio"},
        {form.Label2, "Numero Punti"},
        {form.Label3, "Zoom"},
        {form.Label4, "Color RGB"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.control->Name());
        EXPECT_EQ(NameOf(HwndOf(*e.control)), e.name);
    }
}

// A field's name is its label's, not what is typed in it; a list's lines
// keep the names the system gives them (their texts on Windows; Wine's
// object names no line).
TEST(AccessibleNames, AFieldKeepsItsNameWhateverItHolds)
{
    TForm1& form = *Form1;
    const std::string before = form.Edit4->Text();
    form.Edit4->SetText("250");
    EXPECT_EQ(NameOf(HwndOf(*form.Edit4)), "Color RGB: rosso");
    form.Edit4->SetText(before);

    form.ListBox1->Items()->Add("-8.45");
    EXPECT_EQ(NameOf(HwndOf(*form.ListBox1)), "Ascisse dei punti");
    // A line by its whole text (drawn by the program, named by it too).
    EXPECT_EQ(NameOf(HwndOf(*form.ListBox1), 1), "-8.45");
    form.ListBox1->Clear();
}
}  // namespace

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv, MainWindow::BuiltOnce);
}
