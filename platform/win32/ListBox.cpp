#include "ListBox.h"

#include <windows.h>

#include <commctrl.h>

#include <cstring>

#include "Contrast.h"
#include "Form.h"
#include "Win32Access.h"

namespace {
constexpr UINT_PTR kTooltipSubclass = 1;
constexpr UINT_PTR kStepSubclass = 2;
// The tooltip's two tools: the line under the pointer, and the selected
// line, shown beside the list while it is chosen from the keyboard.
constexpr UINT_PTR kSelectedLineTool = 1;
// Set on the list while its selected line is shown.
constexpr const wchar_t* kShowingSelectedLine = L"InterpolazioneSelectedLineShown";

// How far the selection of a list without the focus is paled towards the
// list's background: the line stays marked, the focused list's stands out.
constexpr double PaleSelection = 0.75;

int ItemUnder(HWND list, LPARAM point)
{
    const LRESULT found = SendMessageW(list, LB_ITEMFROMPOINT, 0, point);
    return HIWORD(found) != 0 ? -1 : LOWORD(found);  // high word: outside every line
}

std::wstring LineOf(HWND list, int item)
{
    const auto* box = dynamic_cast<const TListBox*>(ControlOf(list));
    return item >= 0 && box != nullptr ? Widen(box->Items()->Strings(item)) : std::wstring();
}

// The room a line's text has: the list's width less the margins the lines
// are drawn with.
int TextRoom(HWND list)
{
    RECT area;
    GetClientRect(list, &area);
    return area.right - 2 * ToScreen(list, 2);
}

bool CutShort(HWND list, const std::wstring& text)
{
    const auto* box = dynamic_cast<const TListBox*>(ControlOf(list));
    if (box == nullptr || text.empty())
        return false;
    HDC dc = GetDC(list);
    HGDIOBJ before = SelectObject(dc, FontFor(*box));
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, before);
    ReleaseDC(list, dc);
    return extent.cx > TextRoom(list);
}

TOOLINFOW SelectedLineTool(HWND list)
{
    TOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = list;
    tool.uId = kSelectedLineTool;
    return tool;
}

// The selected line shown whole just below it while it is cut short on the
// screen and the list has the focus; hidden otherwise.
void ShowSelectedLine(HWND list, HWND tooltip)
{
    const int item = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
    TOOLINFOW tool = SelectedLineTool(list);
    RECT line;
    if (GetFocus() != list || item < 0 || !CutShort(list, LineOf(list, item)) ||
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&line)) == LB_ERR) {
        SendMessageW(tooltip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
        RemovePropW(list, kShowingSelectedLine);
        return;
    }
    POINT below = {line.left, line.bottom};
    ClientToScreen(list, &below);
    SendMessageW(tooltip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tooltip, TTM_TRACKPOSITION, 0, MAKELPARAM(below.x, below.y));
    SendMessageW(tooltip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    SetPropW(list, kShowingSelectedLine, reinterpret_cast<HANDLE>(tooltip));
}

// Ctrl+C: the selected line on the clipboard.
void CopySelectedLine(HWND list)
{
    const int item = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
    if (item >= 0)
        PutOnClipboard(list, LineOf(list, item));
}

// A line wider than the list is cut short on the screen; the tooltip shows
// it whole: the line under the pointer (the tooltip asks for its text, and
// is told when the pointer moves to another line), and the line selected
// from the keyboard. Ctrl+C copies the selected line. The selection is
// drawn anew when the focus comes or goes (DrawListLine).
LRESULT CALLBACK TooltipProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto* tooltip = reinterpret_cast<HWND>(data);
    static int shown = -1;
    switch (message) {
    case WM_MOUSEMOVE: {
        const int item = ItemUnder(list, lParam);
        if (item != shown) {
            shown = item;
            SendMessageW(tooltip, TTM_POP, 0, 0);
            SendMessageW(tooltip, TTM_UPDATE, 0, 0);
        }
        break;
    }
    case WM_NOTIFY: {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        if (info->hdr.hwndFrom == tooltip && info->hdr.code == TTN_GETDISPINFOW) {
            static std::wstring text;
            if (info->hdr.idFrom == kSelectedLineTool) {
                text = LineOf(list, static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)));
            } else {
                POINT at;
                GetCursorPos(&at);
                ScreenToClient(list, &at);
                text = LineOf(list, ItemUnder(list, MAKELPARAM(at.x, at.y)));
            }
            info->lpszText = text.data();
            return 0;
        }
        break;
    }
    case WM_KEYDOWN:
        if (wParam == 'C' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
            CopySelectedLine(list);
            return 0;
        }
        {
            const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
            ShowSelectedLine(list, tooltip);
            return result;
        }
    case WM_CHAR:
        if (wParam == 3)  // Ctrl+C's character: the copy is done
            return 0;
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
        ShowSelectedLine(list, tooltip);
        InvalidateRect(list, nullptr, TRUE);
        return result;
    }
    case WM_NCDESTROY:
        RemovePropW(list, kShowingSelectedLine);
        DestroyWindow(tooltip);
        RemoveWindowSubclass(list, TooltipProcedure, kTooltipSubclass);
        break;
    default:
        break;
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
    TTTOOLINFOW selected = SelectedLineTool(list);
    selected.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    selected.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&selected));
    SetWindowSubclass(list, TooltipProcedure, kTooltipSubclass, reinterpret_cast<DWORD_PTR>(tooltip));
}

}  // namespace

HWND SelectedLineTip(const TListBox& box)
{
    auto* tip = static_cast<HWND>(GetPropW(HwndOf(box), kShowingSelectedLine));
    return tip != nullptr && IsWindowVisible(tip) ? tip : nullptr;
}

void DrawListLine(const DRAWITEMSTRUCT& item)
{
    const auto* box = dynamic_cast<const TListBox*>(ControlOf(item.hwndItem));
    if (box == nullptr)
        return;
    const TColor designed = box->FontColor();
    COLORREF text = IsSystemColor(designed) ? GetSysColor(COLOR_WINDOWTEXT) : GdiColor(designed);
    TColor ground = GetSysColor(COLOR_WINDOW);
    if ((item.itemState & ODS_SELECTED) != 0 && item.itemID != static_cast<UINT>(-1)) {
        const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
        if (GetFocus() == item.hwndItem) {
            ground = highlight;
            text = GetSysColor(COLOR_HIGHLIGHTTEXT);
        } else {
            ground = Mix(highlight, ground, PaleSelection);
        }
    }
    HBRUSH brush = CreateSolidBrush(ground);
    FillRect(item.hDC, &item.rcItem, brush);
    DeleteObject(brush);
    if (item.itemID == static_cast<UINT>(-1))
        return;
    const std::wstring line = Widen(box->Items()->Strings(static_cast<int>(item.itemID)));
    RECT room = item.rcItem;
    room.left += ToScreen(item.hwndItem, 2);
    room.right -= ToScreen(item.hwndItem, 2);
    HGDIOBJ before = SelectObject(item.hDC, FontFor(*box));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, text);
    DrawTextW(item.hDC, line.data(), static_cast<int>(line.size()), &room,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(item.hDC, before);
}

namespace {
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
    lines_.push_back(line);
    HWND list = HwndOf(owner_);
    const auto index = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(line).c_str()));
    // The newest line in view (the list kept in step scrolls with it).
    RECT area;
    GetClientRect(list, &area);
    const LRESULT height = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
    const LRESULT rows = height > 0 && area.bottom >= height ? area.bottom / height : 1;
    const LRESULT top = SendMessageW(list, LB_GETTOPINDEX, 0, 0);
    if (index >= 0 && (index < top || index >= top + rows))
        SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(index - rows + 1 > 0 ? index - rows + 1 : 0), 0);
    return Count() - 1;
}

void TStrings::Clear()
{
    SendMessageW(HwndOf(owner_), LB_RESETCONTENT, 0, 0);
    lines_.clear();
    owner_.itemIndex_ = -1;
}

// One value a line, as designed, in the order added, with no horizontal
// scroll bar (it would take the room of more than one line from a list only
// a few lines high), and the system's vertical one, shown while the lines
// do not all fit: the user's theme, width and high contrast, its own menu
// and its own object for screen readers. Its lines drawn by DrawListLine,
// for the selection of the list with the focus to stand out from the
// other's.
TListBox::TListBox(TForm& owner)
    : TWinControl(PartFor(L"LISTBOX",
                          WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                              LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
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

void PutOnClipboard(HWND owner, const std::wstring& text)
{
    if (!OpenClipboard(owner))
        return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* into = GlobalLock(memory)) {
            std::memcpy(into, text.c_str(), bytes);
            GlobalUnlock(memory);
            if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr)
                GlobalFree(memory);
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}
