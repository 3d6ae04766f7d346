/*
 * Shows a label as a system STATIC control, ampersands drawn as typed, and sizes it to its caption
 * in its own font while AutoSize is on.
 */
#include "Label.h"

#include "Form.h"
#include "Win32Access.h"
#include "WindowedLabel.h"

struct TLabel::Impl {
    bool namedFocusControl = false;  // its name is this label's caption
};

TLabel::TLabel(TForm& owner)
    : TControl(PartFor(L"STATIC", WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, &owner)), impl_(std::make_unique<Impl>())
{
    Attach(*this);
}

// Defaulted here, where Impl is complete, since unique_ptr must see the whole type to delete it.
TLabel::~TLabel() = default;

void ShowCaption(TLabel& label)
{
    SetWindowTextW(HwndOf(label), Widen(label.Caption()).c_str());
}

void FitText(TLabel& label)
{
    if (!label.AutoSize())
        return;
    HWND hwnd = HwndOf(label);
    const std::wstring text = Widen(label.Caption());
    HDC dc = GetDC(hwnd);
    HGDIOBJ before = SelectObject(dc, FontFor(label));
    RECT extent = {0, 0, 0, 0};
    // An empty caption is measured as one space, so the label keeps a line's height while its
    // width becomes 0.
    DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &extent, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    SelectObject(dc, before);
    ReleaseDC(hwnd, dc);
    const int width = text.empty() ? 0 : FromScreen(hwnd, extent.right);
    label.TControl::SetBounds(label.Left(), label.Top(), width, FromScreen(hwnd, extent.bottom));
}

// Windows keeps no link from a label to the control it names.
void ShowFocusControl(TLabel&) {}

bool& NamesFocusControl(TLabel& label)
{
    return ImplOf(label).namedFocusControl;
}
