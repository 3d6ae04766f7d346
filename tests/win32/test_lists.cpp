// The two lists of the points under Wine, as the system's list boxes drawn
// by the program: every value can be read whole and copied, the focused
// list's selection stands out from the other's, and the system's scroll
// bars scroll both lists together.
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "Contrast.h"
#include "DrivenWindow.h"
#include "Msaa.h"
#include "ScreenShot.h"
#include "win32/Win32Access.h"

namespace {
std::optional<std::string> ClipboardText()
{
    if (!OpenClipboard(nullptr))
        return std::nullopt;
    std::optional<std::string> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = Narrow(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void PutOnClipboard(const std::wstring& text)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// The list's vertical scroll bar as the system keeps it (on the screen).
SCROLLBARINFO ScrollBarOf(HWND list)
{
    SCROLLBARINFO bar = {};
    bar.cbSize = sizeof bar;
    GetScrollBarInfo(list, OBJID_VSCROLL, &bar);
    return bar;
}

bool ScrollBarShown(HWND list)
{
    return (ScrollBarOf(list).rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0;
}

// The pointer moved to a point of the screen, its left button pressed there,
// moved on to another and let go, as the display hands them to the system.
void MoveThePointer(POINT press, POINT let)
{
    const auto at = [](POINT point, DWORD flags) {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
        return input;
    };
    INPUT inputs[] = {at(press, 0), at(press, MOUSEEVENTF_LEFTDOWN), at(let, 0), at(let, MOUSEEVENTF_LEFTUP)};
    ASSERT_EQ(SendInput(static_cast<UINT>(std::size(inputs)), inputs, sizeof(INPUT)), std::size(inputs));
}

class WindowsListsTest : public DrivenWindow {
protected:
    void OpenWithPoints(int count)
    {
        OpenWindow();
        for (int k = 0; k < count; ++k)
            ReleaseAt(10 * k + 5, 100 + 7 * k);
        lists[0] = HwndOf(*form->ListBox1);
        lists[1] = HwndOf(*form->ListBox2);
    }

    int Top(int list) const { return static_cast<int>(SendMessageW(lists[list], LB_GETTOPINDEX, 0, 0)); }

    // How many lines the list shows at once.
    int Rows() const
    {
        RECT area;
        GetClientRect(lists[0], &area);
        return area.bottom / static_cast<int>(SendMessageW(lists[0], LB_GETITEMHEIGHT, 0, 0));
    }

    HWND lists[2] = {nullptr, nullptr};
};

// Every value can be read whole: Ctrl+C copies the selected line, a line cut
// short is shown whole while it is selected from the keyboard, and a new
// point brings its line into view in both lists.
TEST_F(WindowsListsTest, EveryValueOfTheListsCanBeReadAndCopied)
{
    OpenWithPoints(30);
    for (HWND list : lists) {
        const LRESULT top = SendMessageW(list, LB_GETTOPINDEX, 0, 0);
        EXPECT_GT(top, 0);
        EXPECT_LE(top, 29);
        EXPECT_GT(top + Rows(), 29) << "the newest line is out of view";
    }
    EXPECT_EQ(Top(0), Top(1));

    struct Copy {
        TListBox* list;
        int line;
    };
    for (const Copy& c : {Copy{form->ListBox1, 29}, Copy{form->ListBox2, 3}}) {
        SCOPED_TRACE(c.list->Name());
        PutOnClipboard(L"before");
        SetFocus(HwndOf(*c.list));
        SendMessageW(HwndOf(*c.list), LB_SETCURSEL, static_cast<WPARAM>(c.line), 0);
        Key('C');
        EXPECT_EQ(ClipboardText(), "before") << "C alone copies";
        Key('C', false, true);
        EXPECT_EQ(ClipboardText(), c.list->Items()->Strings(c.line));
    }

    // A value too wide for its list, selected from the keyboard.
    const std::string wide = "-1234567.89012345678901";
    form->ListBox1->Items()->Add(wide);
    form->ListBox2->Items()->Add("1");
    // The selected line's tooltip, where it shows: just below the line.
    const auto shown = [](const TListBox& box) {
        HWND tip = SelectedLineTip(box);
        if (tip == nullptr)
            return std::string("(nothing shown)");
        HWND list = HwndOf(box);
        RECT line, at;
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(SendMessageW(list, LB_GETCURSEL, 0, 0)),
                     reinterpret_cast<LPARAM>(&line));
        MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&line), 2);
        GetWindowRect(tip, &at);
        if (std::abs(at.left - line.left) > 2 || std::abs(at.top - line.bottom) > 2)  // Wine: one pixel up and left
            return "at " + std::to_string(at.left) + ", " + std::to_string(at.top) + ", not below the line at " +
                   std::to_string(line.left) + ", " + std::to_string(line.bottom);
        return box.Items()->Strings(static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)));
    };
    SetFocus(lists[0]);
    SendMessageW(lists[0], LB_SETCURSEL, 29, 0);
    Key(VK_DOWN);
    ASSERT_EQ(SendMessageW(lists[0], LB_GETCURSEL, 0, 0), 30);
    EXPECT_EQ(shown(*form->ListBox1), wide);
    Key(VK_UP);
    EXPECT_EQ(shown(*form->ListBox1), "(nothing shown)") << "a line that fits needs nothing more";
    Key(VK_DOWN);
    SetFocus(HwndOf(*form->Button1));
    Pump();
    EXPECT_EQ(shown(*form->ListBox1), "(nothing shown)") << "the list has lost the focus";
}

// The line selected in both lists, marked more strongly in the focused one,
// whichever it is.
TEST_F(WindowsListsTest, TheFocusedListsSelectionStandsOutFromTheOthers)
{
    OpenWithPoints(1);
    SetFocus(lists[0]);
    Key(VK_DOWN);
    ASSERT_EQ(SendMessageW(lists[1], LB_GETCURSEL, 0, 0), 0) << "the lists are not in step";
    const auto selection = [](HWND list) {
        UpdateWindow(list);
        RECT line;
        SendMessageW(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&line));
        return ShotOf(list).At(line.right - 2, (line.top + line.bottom) / 2);
    };
    const TColor focused = selection(lists[0]);
    const TColor other = selection(lists[1]);
    const TColor ground = ShotOf(lists[1]).At(5, 60);
    EXPECT_NE(focused, other);
    EXPECT_NE(other, ground) << "the other list's line is not marked";
    EXPECT_GT(ContrastRatio(focused, ground), ContrastRatio(other, ground));
    SetFocus(lists[1]);
    Pump();
    EXPECT_EQ(selection(lists[1]), focused);
    EXPECT_EQ(selection(lists[0]), other);
}

// Each list has the system's own scroll bar (its width, its object for
// screen readers), shown only while the lines do not all fit. Whatever
// scrolls one list, a part of its bar, the mouse on it, the wheel or the
// keyboard, scrolls the other with it, whose bar follows.
TEST_F(WindowsListsTest, TheSystemsScrollBarsShowWhileLinesDoNotFitAndScrollBothLists)
{
    OpenWithPoints(3);
    RECT fitting;
    GetClientRect(lists[0], &fitting);
    for (HWND list : lists)
        EXPECT_FALSE(ScrollBarShown(list)) << "three lines fit: no scroll bar";

    constexpr int Count = 30;
    for (int k = 3; k < Count; ++k)
        ReleaseAt(10 * k + 5, 100 + 7 * k);
    const int rows = Rows();
    const int last = Count - rows;
    ASSERT_EQ(Top(0), last);
    // Both lists where they should be, and both bars showing it.
    const auto inStep = [this](int top) {
        for (HWND list : lists) {
            EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), top);
            EXPECT_EQ(GetScrollPos(list, SB_VERT), top) << "the bar does not show where its list is";
        }
    };
    // For screen readers, the object a list box of the system's own has for
    // its bar, where the system's MSAA gives one (Wine 8's gives none).
    HWND plain = CreateWindowExW(0, L"LISTBOX", nullptr, WS_CHILD | WS_VSCROLL | LBS_DISABLENOSCROLL, 0, 0, 50, 50,
                                 window, nullptr, GetModuleHandleW(nullptr), nullptr);
    const long systemsRole = RoleOf(plain, OBJID_VSCROLL);
    DestroyWindow(plain);
    if (systemsRole == -1)
        std::printf("no MSAA object for a list box's scroll bar on this system\n");
    for (HWND list : lists) {
        ASSERT_TRUE(ScrollBarShown(list)) << "thirty lines and no scroll bar";
        const RECT bar = ScrollBarOf(list).rcScrollBar;
        EXPECT_EQ(bar.right - bar.left, GetSystemMetrics(SM_CXVSCROLL)) << "not the system's width at 96 dpi";
        EXPECT_EQ(RoleOf(list, OBJID_VSCROLL), systemsRole);
    }
    inStep(last);

    // Whatever scrolls one list, from a known top line: the mouse on the
    // bar's parts as the system takes it from the display (the bar's own
    // handling scrolls the list); the bar's other ways as it tells its list
    // of them (its menu's Scroll Here, Top and Bottom); the wheel and the
    // keyboard.
    const auto onBar = [this](int list, int fromTop) {
        const SCROLLBARINFO bar = ScrollBarOf(lists[list]);
        return POINT{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2, bar.rcScrollBar.top + fromTop};
    };
    const auto barSays = [this](int list, WORD code, int position = 0) {
        SendMessageW(lists[list], WM_VSCROLL, MAKEWPARAM(code, position), 0);
        SendMessageW(lists[list], WM_VSCROLL, SB_ENDSCROLL, 0);
    };
    SendMessageW(lists[0], LB_SETTOPINDEX, static_cast<WPARAM>(last), 0);
    const SCROLLBARINFO bar = ScrollBarOf(lists[0]);
    const int thumb = (bar.xyThumbTop + bar.xyThumbBottom) / 2;  // from the bar's top, with the last lines shown
    const int lowerArrow = bar.rcScrollBar.bottom - bar.rcScrollBar.top - bar.dxyLineButton / 2;
    const int belowThumb = bar.rcScrollBar.bottom - bar.rcScrollBar.top - bar.dxyLineButton - 2;
    const struct {
        const char* what;
        int list;  // the one acted on
        int from;  // the top line before
        std::function<void()> act;
        int least, most;  // the top line after
    } scrolls[] = {
        {"the abscissae's thumb dragged to the top", 0, last, [&] { MoveThePointer(onBar(0, thumb), onBar(0, 0)); },
         0, 0},
        {"a click on the ordinates' lower arrow: a line down", 1, 0,
         [&] { MoveThePointer(onBar(1, lowerArrow), onBar(1, lowerArrow)); }, 1, 1},
        {"a click on the abscissae's groove below the thumb: a page down", 0, 0,
         [&] { MoveThePointer(onBar(0, belowThumb), onBar(0, belowThumb)); }, 1, rows},
        {"the ordinates' thumb let go at line 5", 1, 0, [&] { barSays(1, SB_THUMBPOSITION, 5); }, 5, 5},
        {"the ordinates' upper arrow: a line up", 1, 5, [&] { barSays(1, SB_LINEUP); }, 4, 4},
        {"the ordinates' groove above the thumb: a page up", 1, last, [&] { barSays(1, SB_PAGEUP); }, last - rows,
         last - 1},
        {"the abscissae's menu, Bottom", 0, 0, [&] { barSays(0, SB_BOTTOM); }, last, last},
        {"the ordinates' menu, Top", 1, last, [&] { barSays(1, SB_TOP); }, 0, 0},
        {"the wheel over the ordinates, a notch towards the user", 1, 0,
         [&] {
             RECT frame;
             GetWindowRect(lists[1], &frame);
             SendMessageW(lists[1], WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA),
                          MAKELPARAM(frame.left + 5, frame.top + 5));
         },
         1, rows},
        {"End on the ordinates", 1, 0,
         [&] {
             SetFocus(lists[1]);
             SendMessageW(lists[1], LB_SETCURSEL, 5, 0);
             Key(VK_END);
         },
         last, last},
    };
    for (const auto& scroll : scrolls) {
        SCOPED_TRACE(scroll.what);
        SendMessageW(lists[0], LB_SETTOPINDEX, static_cast<WPARAM>(scroll.from), 0);
        inStep(scroll.from);
        scroll.act();
        // The pointer's events come through the display, a moment later
        // (up to 5 s on a loaded machine).
        for (int wait = 0; wait < 100 && Top(scroll.list) == scroll.from; ++wait) {
            Sleep(50);
            Pump();
        }
        EXPECT_GE(Top(scroll.list), scroll.least);
        EXPECT_LE(Top(scroll.list), scroll.most);
        inStep(Top(scroll.list));
    }
    // The pointer off the window, where it can show no list's tooltip.
    SetCursorPos(0, 0);

    Click(form->Button3);  // "Cancella"
    for (HWND list : lists) {
        EXPECT_FALSE(ScrollBarShown(list)) << "no lines left, the bar still shown";
        RECT area;
        GetClientRect(list, &area);
        EXPECT_EQ(area.right, fitting.right);
    }
}
}  // namespace
