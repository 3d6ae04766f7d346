#include "ListBox.h"

#include <windows.h>

#include <commctrl.h>

#include "Form.h"
#include "Win32Access.h"

namespace {
constexpr UINT_PTR kTooltipSubclass = 1;
constexpr UINT_PTR kStepSubclass = 2;

int ItemUnder(HWND list, LPARAM point)
{
    const LRESULT found = SendMessageW(list, LB_ITEMFROMPOINT, 0, point);
    return HIWORD(found) != 0 ? -1 : LOWORD(found);  // high word: outside every line
}

// A line wider than the list is cut short on the screen; its tooltip shows
// it whole. The tooltip asks for its text, which is the line under the
// pointer, and is told when the pointer moves to another line.
LRESULT CALLBACK TooltipProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto* tooltip = reinterpret_cast<HWND>(data);
    static int shown = -1;
    if (message == WM_MOUSEMOVE) {
        const int item = ItemUnder(list, lParam);
        if (item != shown) {
            shown = item;
            SendMessageW(tooltip, TTM_POP, 0, 0);
            SendMessageW(tooltip, TTM_UPDATE, 0, 0);
        }
    } else if (message == WM_NOTIFY) {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        if (info->hdr.hwndFrom == tooltip && info->hdr.code == TTN_GETDISPINFOW) {
            static std::wstring text;
            POINT at;
            GetCursorPos(&at);
            ScreenToClient(list, &at);
            const int item = ItemUnder(list, MAKELPARAM(at.x, at.y));
            const auto* box = dynamic_cast<const TListBox*>(ControlOf(list));
            text = item >= 0 && box != nullptr ? Widen(box->Items()->Strings(item)) : std::wstring();
            info->lpszText = text.data();
            return 0;
        }
    } else if (message == WM_NCDESTROY) {
        DestroyWindow(tooltip);
        RemoveWindowSubclass(list, TooltipProcedure, kTooltipSubclass);
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

void AddTooltip(HWND list)
{
    HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetParent(list),
                                   nullptr, Instance(), nullptr);
    TTTOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = list;
    tool.uId = reinterpret_cast<UINT_PTR>(list);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SetWindowSubclass(list, TooltipProcedure, kTooltipSubclass, reinterpret_cast<DWORD_PTR>(tooltip));
}

// After whatever scrolls a list or moves its selection, the other list of
// the pair shows the same lines and selects the same one.
LRESULT CALLBACK StepProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
    static bool following = false;
    switch (message) {
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case LB_SETCURSEL:
    case LB_SETTOPINDEX:
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(list, StepProcedure, kStepSubclass);
        return result;
    default:
        return result;
    }
    if (following)
        return result;
    following = true;
    auto* other = reinterpret_cast<HWND>(data);
    const LRESULT top = SendMessageW(list, LB_GETTOPINDEX, 0, 0);
    if (SendMessageW(other, LB_GETTOPINDEX, 0, 0) != top)
        SendMessageW(other, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
    const LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (selected != LB_ERR && selected < SendMessageW(other, LB_GETCOUNT, 0, 0) &&
        SendMessageW(other, LB_GETCURSEL, 0, 0) != selected)
        SendMessageW(other, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    following = false;
    return result;
}
}  // namespace

int TStrings::Add(const std::string& line)
{
    SendMessageW(HwndOf(owner_), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(line).c_str()));
    lines_.push_back(line);
    return Count() - 1;
}

void TStrings::Clear()
{
    SendMessageW(HwndOf(owner_), LB_RESETCONTENT, 0, 0);
    lines_.clear();
}

// One value a line, as designed, in the order added, with no horizontal
// scroll bar (it would take the room of more than one line from a list only
// a few lines high).
TListBox::TListBox(TForm& owner)
    : TWinControl(PartFor(L"LISTBOX", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                          WS_EX_CLIENTEDGE, &owner))
{
    Attach(*this);
    AddTooltip(HwndOf(*this));
    SetItemHeight(itemHeight_);
}

void TListBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    SendMessageW(HwndOf(*this), LB_SETITEMHEIGHT, 0, MAKELPARAM(ToScreen(HwndOf(*this), height), 0));
}

void TListBox::KeepInStep(TListBox& a, TListBox& b)
{
    SetWindowSubclass(HwndOf(a), StepProcedure, kStepSubclass, reinterpret_cast<DWORD_PTR>(HwndOf(b)));
    SetWindowSubclass(HwndOf(b), StepProcedure, kStepSubclass, reinterpret_cast<DWORD_PTR>(HwndOf(a)));
}
