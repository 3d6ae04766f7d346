#include "Form.h"

#include "Application.h"
#include "Button.h"
#include "ListBox.h"
#include "ControlEvents.h"
#include "ShowControl.h"
#include "Win32Access.h"

namespace {
// Every control on the window laid out again and given its font, at the
// scale of the screen the window is on now.
BOOL CALLBACK PlaceAgain(HWND child, LPARAM)
{
    if (TControl* control = ControlOf(child))
        control->SetBounds(control->Left(), control->Top(), control->Width(), control->Height());
    return TRUE;
}

void LayOutAgain(HWND window)
{
    if (TControl* form = ControlOf(window))
        ApplyFonts(*form);
    EnumChildWindows(window, PlaceAgain, 0);
}

// The focus kept across the window's deactivation, as the dialog manager
// keeps it: the control that had it when the window lost the activation
// (to its error box, another program's window, being minimised) has it
// again when the window is active and shown again; one that is gone,
// hidden or disabled by then leaves it to the first control of the tab
// order. The system alone would give it to the window itself, where no
// control shows it or takes a key.
void KeepFocus(HWND window)
{
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window, focus))
        if (TControl* form = ControlOf(window))
            ImplOf(*form).lastFocus = focus;
}

bool TakesFocus(HWND window, HWND control)
{
    return control != nullptr && IsChild(window, control) && IsWindowVisible(control) && IsWindowEnabled(control);
}

void GiveFocusBack(HWND window)
{
    const TControl* form = ControlOf(window);
    if (form == nullptr || IsIconic(window))
        return;
    HWND last = ImplOf(*form).lastFocus;
    if (!TakesFocus(window, last))
        last = GetNextDlgTabItem(window, nullptr, FALSE);
    if (TakesFocus(window, last))
        SetFocus(last);
}

// Posted by BringToFront: the keyboard to the window's first control unless
// one of its controls has it. Posted, it comes after the messages of the
// window's activation, whose default handling gives the window itself the
// focus.
constexpr UINT kFocusInside = WM_APP + 1;

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            KeepFocus(window);
            break;
        }
        if (HIWORD(wParam) != 0)  // activated while minimised: the window keeps the keys until restored
            break;
        GiveFocusBack(window);
        return 0;
    case WM_SETFOCUS:
        // The focus given to the window itself (by the system, restoring it
        // from the taskbar): on to its control.
        GiveFocusBack(window);
        return 0;
    case WM_SYSCOMMAND: {
        // Minimised while active, the window itself takes the focus, without
        // being deactivated first.
        if ((wParam & 0xFFF0) == SC_MINIMIZE)
            KeepFocus(window);
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        // Restored: the focus the window held while minimised goes back to
        // its control.
        if (GetFocus() == window)
            GiveFocusBack(window);
        return result;
    }
    case WM_SIZE:
        // The same, restored otherwise (by the taskbar).
        if (wParam != SIZE_MINIMIZED && GetFocus() == window)
            GiveFocusBack(window);
        break;
    case kFocusInside: {
        HWND focused = GetFocus();
        if (focused == nullptr || focused == window || GetAncestor(focused, GA_ROOT) != window)
            if (HWND first = GetNextDlgTabItem(window, nullptr, FALSE))
                SetFocus(first);
        SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        return 0;
    }
    case WM_COMMAND:
        if (HIWORD(wParam) == LBN_SELCHANGE)
            if (auto* list = dynamic_cast<TListBox*>(ControlOf(reinterpret_cast<HWND>(lParam)))) {
                RunOnSelect(*list, static_cast<int>(SendMessageW(HwndOf(*list), LB_GETCURSEL, 0, 0)));
                return 0;
            }
        if (HIWORD(wParam) == BN_CLICKED)
            if (auto* button = dynamic_cast<TButton*>(ControlOf(reinterpret_cast<HWND>(lParam)))) {
                RunOnClick(*button);
                return 0;
            }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN: {
        // The system's colours unless the design gives others.
        const LRESULT brush = DefWindowProcW(window, message, wParam, lParam);
        auto* dc = reinterpret_cast<HDC>(wParam);
        const TControl* control = ControlOf(reinterpret_cast<HWND>(lParam));
        if (control != nullptr && !IsSystemColor(control->FontColor()))
            SetTextColor(dc, GdiColor(control->FontColor()));
        const TControl* form = ControlOf(window);
        if (message == WM_CTLCOLORSTATIC && form != nullptr && !IsSystemColor(ImplOf(*form).background)) {
            static HBRUSH background = nullptr;
            if (background != nullptr)
                DeleteObject(background);
            background = CreateSolidBrush(GdiColor(ImplOf(*form).background));
            SetBkColor(dc, GdiColor(ImplOf(*form).background));
            return reinterpret_cast<LRESULT>(background);
        }
        return brush;
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlType != ODT_LISTBOX)
            break;
        DrawListLine(*item);
        return TRUE;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintFocusRing(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_GETOBJECT:
        if (const LRESULT provider = AnnouncingProvider(window, wParam, lParam))
            return provider;
        break;
    case WM_ERASEBKGND: {
        const TControl* form = ControlOf(window);
        if (form == nullptr || IsSystemColor(ImplOf(*form).background))
            break;
        RECT area;
        GetClientRect(window, &area);
        HBRUSH brush = CreateSolidBrush(GdiColor(ImplOf(*form).background));
        FillRect(reinterpret_cast<HDC>(wParam), &area, brush);
        DeleteObject(brush);
        return 1;
    }
    case WM_GETMINMAXINFO:
        if (const TControl* form = ControlOf(window)) {
            const SIZE minimum = ImplOf(*form).minimum;
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            if (minimum.cx > 0)
                limits->ptMinTrackSize = {minimum.cx, minimum.cy};
        }
        return 0;
    case WM_DPICHANGED: {
        // Moved to a screen of another scale: the size Windows suggests,
        // and every control at its logical place again.
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        LayOutAgain(window);
        return 0;
    }
    case WM_CLOSE: {
        // Hidden, not destroyed: the controls go with their form. Closing the
        // main window ends the message loop.
        ShowWindow(window, SW_HIDE);
        const TForm* main = Application->MainForm();
        if (main != nullptr && HwndOf(*main) == window)
            PostQuitMessage(0);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExtendedStyle = WS_EX_CONTROLPARENT;
}  // namespace

void RegisterFormClass()
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = FormProcedure;
    windowClass.hInstance = Instance();
    windowClass.hIcon = LoadIconW(Instance(), MAKEINTRESOURCEW(1));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kFormClass;
    RegisterClassExW(&windowClass);
}

TForm::TForm() : TWinControl(PartFor(kFormClass, kFormStyle, kFormExtendedStyle, nullptr))
{
    Attach(*this);
}

void PlaceForm(TForm& form)
{
    // The design's client area, inside this system's own frame.
    HWND window = HwndOf(form);
    const ClientArea client = DesignClientArea(form.TControl::Width(), form.TControl::Height());
    RECT outer = {0, 0, ToScreen(window, client.width), ToScreen(window, client.height)};
    AdjustWindowRectEx(&outer, kFormStyle, FALSE, kFormExtendedStyle);
    SetWindowPos(window, nullptr, ToScreen(window, form.Left()), ToScreen(window, form.Top()),
                 outer.right - outer.left, outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

int TForm::ClientWidth() const
{
    RECT area;
    GetClientRect(HwndOf(*this), &area);
    return FromScreen(HwndOf(*this), area.right);
}

int TForm::ClientHeight() const
{
    RECT area;
    GetClientRect(HwndOf(*this), &area);
    return FromScreen(HwndOf(*this), area.bottom);
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    SetWindowTextW(HwndOf(*this), Widen(caption).c_str());
}

void TForm::SetColor(TColor color)
{
    ImplOf(*this).background = color;
    InvalidateRect(HwndOf(*this), nullptr, TRUE);
}

void TForm::KeepDesignSizeAsMinimum()
{
    RECT outer;
    GetWindowRect(HwndOf(*this), &outer);
    ImplOf(*this).minimum = {outer.right - outer.left, outer.bottom - outer.top};
}

void TForm::Close()
{
    SendMessageW(HwndOf(*this), WM_CLOSE, 0, 0);
}

void TForm::BringToFront()
{
    HWND window = HwndOf(*this);
    if (!IsWindowVisible(window))
        return;
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
    // The keyboard inside it, once it is active.
    PostMessageW(window, kFocusInside, 0, 0);
}

void TForm::SetTabChain(const std::vector<TWinControl*>& chain)
{
    // The dialog manager's Tab follows the windows' order: each placed
    // right after the one before it. The other controls that take the
    // focus from the keyboard (the plot) come after the designed order,
    // which stays as it is.
    HWND last = nullptr;
    for (TWinControl* control : chain) {
        if (last != nullptr)
            SetWindowPos(HwndOf(*control), last, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        last = HwndOf(*control);
    }
    for (const auto& control : controls_) {
        HWND hwnd = HwndOf(*control);
        if (dynamic_cast<TWinControl*>(control.get()) != nullptr || (GetWindowLongW(hwnd, GWL_STYLE) & WS_TABSTOP) == 0)
            continue;
        if (last != nullptr)
            SetWindowPos(hwnd, last, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        last = hwnd;
    }
}

void TForm::Show()
{
    // Wholly on the work area of the monitor that holds its designed place:
    // moved there if it reaches beyond, never made smaller than designed.
    // One larger than the work area keeps its top-left corner on it.
    HWND window = HwndOf(*this);
    RECT outer{};
    if (GetWindowRect(window, &outer)) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (GetMonitorInfoW(MonitorFromRect(&outer, MONITOR_DEFAULTTONEAREST), &monitor)) {
            const RECT& room = monitor.rcWork;
            LONG left = outer.left;
            LONG top = outer.top;
            if (outer.right > room.right)
                left -= outer.right - room.right;
            if (outer.bottom > room.bottom)
                top -= outer.bottom - room.bottom;
            left = left < room.left ? room.left : left;
            top = top < room.top ? room.top : top;
            if (left != outer.left || top != outer.top)
                SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    TControl::Show();
}
