// Each control's name as a screen reader on Windows reads it: the window's
// object from AccessibleObjectFromWindow, its name from get_accName. The
// names are those the Linux build gives (tests/window/test_accessibility).
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "Application.h"
#include "Unit1.h"
#include "win32/Win32Access.h"

namespace {
// The object's name for itself or one of its children; the object released.
std::string NameIn(IAccessible* object, LONG child)
{
    VARIANT which;
    VariantInit(&which);
    which.vt = VT_I4;
    which.lVal = child;
    BSTR name = nullptr;
    const HRESULT result = object->get_accName(which, &name);
    object->Release();
    if (result != S_OK || name == nullptr)
        return "(none)";
    const std::string text = Narrow(std::wstring(name, SysStringLen(name)));
    SysFreeString(name);
    return text;
}

// The name of the window's object for itself or for a child (a list's line)
// as a screen reader asks it; "(none)" when it has none, "(no object: ...)"
// with the error when the window gives none.
std::string NameOf(HWND hwnd, LONG child = CHILDID_SELF)
{
    IAccessible* object = nullptr;
    const HRESULT found = AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&object));
    if (FAILED(found) || object == nullptr) {
        char code[32];
        std::snprintf(code, sizeof code, "%08lx", static_cast<unsigned long>(found));
        return std::string("(no object: ") + code + ")";
    }
    return NameIn(object, child);
}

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
// The window built once, as the program builds it, and only when tests run
// (not when they are listed).
class WindowEnvironment final : public testing::Environment {
public:
    void SetUp() override
    {
        int argc = 1;
        char name[] = "windows_accessibility_tests";
        char* argv[] = {name, nullptr};
        Application->Initialize(argc, argv);
        Application->CreateForm(Form1);
    }
    void TearDown() override { Application->Shutdown(); }
};
}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new WindowEnvironment);
    return RUN_ALL_TESTS();
}
