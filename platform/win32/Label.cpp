#include "Label.h"

#include "Form.h"
#include "Win32Access.h"

struct TLabel::Impl {
    bool namedFocusControl = false;  // its name is this label's caption
};

namespace {
// An autosized label takes the size of its text in its font.
void FitText(TLabel& label)
{
    if (!label.AutoSize())
        return;
    HWND hwnd = HwndOf(label);
    const std::wstring text = Widen(label.Caption());
    HDC dc = GetDC(hwnd);
    HGDIOBJ before = SelectObject(dc, FontFor(label));
    RECT extent = {0, 0, 0, 0};
    DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &extent, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    SelectObject(dc, before);
    ReleaseDC(hwnd, dc);
    const int width = text.empty() ? 0 : FromScreen(hwnd, extent.right);
    label.TControl::SetBounds(label.Left(), label.Top(), width, FromScreen(hwnd, extent.bottom));
}

void NameFocusControl(TLabel& label, bool& named)
{
    TWinControl* control = label.FocusControl();
    if (control == nullptr)
        return;
    if (named || control->AccessibleName().empty()) {
        control->SetAccessibleName(label.Caption());
        named = true;
    }
}
}  // namespace

TLabel::TLabel(TForm& owner)
    : TControl(PartFor(L"STATIC", WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, &owner)), impl_(std::make_unique<Impl>())
{
    Attach(*this);
}

TLabel::~TLabel() = default;

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    SetWindowTextW(HwndOf(*this), Widen(caption).c_str());
    FitText(*this);
    NameFocusControl(*this, impl_->namedFocusControl);
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitText(*this);
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    FitText(*this);
}

int TLabel::Width() const
{
    return TControl::Width();
}

int TLabel::Height() const
{
    return TControl::Height();
}

void TLabel::SetFocusControl(TWinControl* control)
{
    if (focusControl_ != nullptr && impl_->namedFocusControl)
        focusControl_->SetAccessibleName("");
    focusControl_ = control;
    impl_->namedFocusControl = false;
    NameFocusControl(*this, impl_->namedFocusControl);
}
