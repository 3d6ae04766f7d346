// The Win32 window from the keyboard and as a screen reader meets it, under
// Wine: points entered on the plot with the crosshair are the mouse's points
// (the same lists, counters, curves and refusals); the crosshair and the
// focus marks are seen on the screen over the pictures, never in them; the
// plot's role and description through MSAA; the lists' selection, Ctrl+C
// and scrolling; the announcements handed to UI Automation. The keys go
// through the window's own message handling (HandleMessage, as its loop
// runs it), Shift and Ctrl held in the thread's keyboard state.
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <commctrl.h>
#include <uiautomationcore.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "FormLoader.h"
#include "KeyboardCrosshair.h"
#include "MemorySurface.h"
#include "Msaa.h"
#include "Plotting.h"
#include "TestProgram.h"
#include "Unit1.h"
#include "win32/Win32Access.h"

namespace {
// The screen's colour as a TColor (0x00BBGGRR).
using Picture = std::vector<TColor>;

// The pixels of a window's client area as the screen shows them.
struct Shot {
    int width = 0, height = 0;
    Picture pixels;
    TColor At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Of the client area, or of the whole window (its frame and scroll bar too).
Shot ShotOf(HWND hwnd, bool wholeWindow = false)
{
    RECT area;
    if (wholeWindow) {
        GetWindowRect(hwnd, &area);
        OffsetRect(&area, -area.left, -area.top);
    } else {
        GetClientRect(hwnd, &area);
    }
    Shot shot{area.right, area.bottom, {}};
    HDC screen = wholeWindow ? GetWindowDC(hwnd) : GetDC(hwnd);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shot.width;
    info.bmiHeader.biHeight = -shot.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ before = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shot.width, shot.height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* dib = static_cast<const std::uint32_t*>(bits);
    for (int i = 0; i < shot.width * shot.height; ++i) {
        const std::uint32_t p = dib[i];
        shot.pixels.push_back(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
    }
    SelectObject(memory, before);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(hwnd, screen);
    return shot;
}

double Luminance(TColor c)
{
    const auto channel = [](unsigned v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel((c >> 16) & 0xFF);
}

double Contrast(TColor a, TColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::string> Lines(const TListBox* list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list->Items()->Count(); ++i)
        lines.push_back(list->Items()->Strings(i));
    return lines;
}

// A list's scroll bar as the screen shows it: where it is in the list's
// window (right of the client area, which it narrows), and down its middle
// column the groove's colour (the commonest), the thumb's (the longest run
// of another colour) and where the thumb runs; null where the list shows
// none.
struct ShownScrollBar {
    RECT strip;  // window coordinates
    TColor groove, thumb, arrows;
    int thumbTop, thumbBottom;  // window coordinates
};

std::optional<ShownScrollBar> ScrollBarOf(HWND list)
{
    RECT window, client;
    GetWindowRect(list, &window);
    GetClientRect(list, &client);
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -window.left, -window.top);
    const LONG border = client.left;  // the frame is as wide on either side
    const RECT strip = {client.right, client.top, window.right - window.left - border, client.bottom};
    if (strip.right - strip.left < 4)
        return std::nullopt;
    const Shot shot = ShotOf(list, true);
    const int x = (strip.left + strip.right) / 2;
    std::vector<TColor> column;
    for (int y = strip.top; y < strip.bottom; ++y)
        column.push_back(shot.At(x, y));
    ShownScrollBar bar{strip, 0, 0, 0, 0, 0};
    std::size_t most = 0;
    for (TColor c : column) {
        const auto n = static_cast<std::size_t>(std::count(column.begin(), column.end(), c));
        if (n > most)
            most = n, bar.groove = c;
    }
    int longest = 0;
    for (int start = 0; start < static_cast<int>(column.size());) {
        int end = start;
        while (end < static_cast<int>(column.size()) && column[end] == column[start])
            ++end;
        if (column[start] != bar.groove && end - start > longest)
            longest = end - start, bar.thumb = column[start], bar.thumbTop = strip.top + start,
            bar.thumbBottom = strip.top + end;
        start = end;
    }
    // The arrows: the most contrasting pixel in the top and bottom squares.
    const int side = strip.right - strip.left;
    double best = 1;
    for (int y : {strip.top, strip.bottom - side})
        for (int dy = 0; dy < side; ++dy)
            for (int dx = 0; dx < side; ++dx) {
                const TColor c = shot.At(strip.left + dx, y + dy);
                if (Contrast(c, bar.groove) > best)
                    best = Contrast(c, bar.groove), bar.arrows = c;
            }
    return bar;
}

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

// The descriptions screen readers were told had changed, and of which
// window, as a WinEvent hook of this process hears them.
std::vector<HWND> describedWindows;
void CALLBACK HearDescription(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG child, DWORD, DWORD)
{
    if (object == OBJID_CLIENT && child == CHILDID_SELF)
        describedWindows.push_back(hwnd);
}

// What was handed to UI Automation's notification event.
struct Notification {
    std::string text, activity;
    int kind, processing;
    bool hosted;  // the provider stands for a window (its host provider)
};
std::vector<Notification> notifications;
HRESULT WINAPI HearNotification(IRawElementProviderSimple* provider, int kind, int processing, BSTR text,
                                BSTR activity)
{
    IRawElementProviderSimple* host = nullptr;
    const bool hosted = provider != nullptr && SUCCEEDED(provider->get_HostRawElementProvider(&host)) && host;
    if (host != nullptr)
        host->Release();
    notifications.push_back({BstrText(text), BstrText(activity), kind, processing, hosted});
    return S_OK;
}

// A fresh main window for each test, shown, its errors and announcements
// kept as lists.
class WindowsKeyboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        Application->SetErrorReport([this](const std::string& text) { errors.push_back(text); });
        Application->SetAnnouncementReport([this](const std::string& text) { announcements.push_back(text); });
    }

    void TearDown() override
    {
        CloseWindow();
        Application->SetErrorReport(nullptr);
        Application->SetAnnouncementReport(nullptr);
        SetNotificationRaiser(nullptr);
    }

    void OpenWindow()
    {
        form = BuildForm(Form1);
        window = HwndOf(*form);
        plot = HwndOf(*form->PaintBox1);
        form->Show();
        SetForegroundWindow(window);
        UpdateWindow(window);
        Pump();
    }

    void CloseWindow()
    {
        form.reset();
        Form1 = nullptr;
        window = plot = nullptr;
        crosshair = {184, 172};
        Pump();
    }

    // Every message waiting, handled as the window's loop handles it.
    void Pump()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            HandleMessage(window, message);
    }

    // A key pressed and released on the window with the focus, with Shift
    // or Ctrl held; a repeated press as a held key sends it.
    void Key(WORD key, bool shift = false, bool control = false, bool repeated = false)
    {
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_SHIFT] = shift ? 0x80 : 0;
        state[VK_CONTROL] = control ? 0x80 : 0;
        SetKeyboardState(state);
        HWND focus = GetFocus();
        const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
        const LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16) | (repeated ? LPARAM{1} << 30 : 0);
        PostMessageW(focus, WM_KEYDOWN, key, down);
        Pump();
        PostMessageW(focus, WM_KEYUP, key, down | (LPARAM{1} << 30) | (LPARAM{1} << 31));
        Pump();
        state[VK_SHIFT] = state[VK_CONTROL] = 0;
        SetKeyboardState(state);
    }

    void Click(TButton* button)
    {
        SendMessageW(HwndOf(*button), BM_CLICK, 0, 0);
        Pump();
    }

    // A left button's press and release at a pixel of the plot.
    void ReleaseAt(int x, int y)
    {
        PostMessageW(plot, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        PostMessageW(plot, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        Pump();
    }

    // Shift+Tab from the first control of the design: the plot is last.
    void FocusPlot()
    {
        SetFocus(HwndOf(*form->Button1));
        Key(VK_TAB, true);
        ASSERT_EQ(GetFocus(), plot);
    }

    // The arrows from where the crosshair is to (x, y), by ten with Shift
    // where they can, then `enter` (Space or Return).
    void KeyTo(int x, int y, WORD enter = VK_SPACE)
    {
        const auto step = [this](LONG& at, int to, WORD less, WORD more) {
            while (at != to) {
                const int distance = to - at;
                const bool ten = distance >= 10 || distance <= -10;
                Key(distance < 0 ? less : more, ten);
                at += (distance < 0 ? -1 : 1) * (ten ? 10 : 1);
            }
        };
        step(crosshair.x, x, VK_LEFT, VK_RIGHT);
        step(crosshair.y, y, VK_UP, VK_DOWN);
        Key(enter);
    }

    Picture CanvasPixels() const
    {
        const TCanvas& canvas = *form->PaintBox1->Canvas();
        Picture pixels;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                pixels.push_back(canvas.Pixel(x, y));
        return pixels;
    }

    static Picture PixelsOf(const MemorySurface& surface)
    {
        Picture pixels;
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x)
                pixels.push_back(surface.Pixel(x, y));
        return pixels;
    }

    // The empty plot as the in-memory surface draws it.
    static MemorySurface EmptyPlot()
    {
        MemorySurface surface(369, 345, clWhite);
        PaintPlotSurface(surface, Plot);
        return surface;
    }

    std::unique_ptr<TForm1> form;
    HWND window = nullptr;
    HWND plot = nullptr;
    POINT crosshair{184, 172};
    std::vector<std::string> errors;
    std::vector<std::string> announcements;
};

// Everything a session of entering points leaves.
struct Outcome {
    std::vector<std::string> abscissae, ordinates;
    std::string count, degree;
    std::vector<double> pointX, pointY;
    Picture picture;  // after "Approssima", the curve's random colour as 1
    std::vector<std::string> errors, announcements;
    bool operator==(const Outcome&) const = default;
};

// Pixels of the plot: its corners, the centre's neighbour, columns 100 and
// 368 twice each.
const POINT Pixels[] = {{100, 100}, {0, 0}, {368, 344}, {100, 250}, {185, 173},
                        {250, 30},  {37, 300}, {368, 0}, {1, 344}};

class KeyboardPointsTest : public WindowsKeyboardTest {
protected:
    // At zoom 7, the pixels entered by mouse or by the keyboard (Space and
    // Return in turn), then "Approssima" through them.
    Outcome Session(bool byKeyboard)
    {
        OpenWindow();
        form->Edit3->SetText("7");
        Click(form->Button1);
        Click(form->Button4);  // the entered points themselves
        if (byKeyboard)
            FocusPlot();
        for (std::size_t i = 0; i < std::size(Pixels); ++i) {
            if (byKeyboard)
                KeyTo(Pixels[i].x, Pixels[i].y, i % 2 == 0 ? VK_SPACE : VK_RETURN);
            else
                ReleaseAt(Pixels[i].x, Pixels[i].y);
        }
        Click(form->Button2);
        Outcome outcome{Lines(form->ListBox1), Lines(form->ListBox2), form->Edit1->Text(), form->Edit2->Text(),
                        {Plot.PointX.begin(), Plot.PointX.begin() + Plot.PointCount},
                        {Plot.PointY.begin(), Plot.PointY.begin() + Plot.PointCount}, {}, errors, announcements};
        // The last curve's colour is random: its words up to it.
        std::string& last = outcome.announcements.back();
        last.resize(last.rfind(", colore"));
        const TColor curve = RGB(Plot.Red, Plot.Green, Plot.Blue);
        for (TColor pixel : CanvasPixels())
            outcome.picture.push_back(pixel == curve ? 1 : pixel + 2);
        CloseWindow();
        errors.clear();
        announcements.clear();
        return outcome;
    }
};

TEST_F(KeyboardPointsTest, TheKeyboardEntersTheMousesPointsAndTheSameCurveGoesThroughThem)
{
    const Outcome byMouse = Session(false);
    const Outcome byKeyboard = Session(true);
    ASSERT_EQ(byMouse.abscissae.size(), std::size(Pixels) - 2) << "two columns are given twice";
    EXPECT_EQ(byKeyboard.abscissae, byMouse.abscissae);
    EXPECT_EQ(byKeyboard.ordinates, byMouse.ordinates);
    EXPECT_EQ(byKeyboard.count, byMouse.count);
    EXPECT_EQ(byKeyboard.degree, byMouse.degree);
    EXPECT_EQ(byKeyboard.pointX, byMouse.pointX);
    EXPECT_EQ(byKeyboard.pointY, byMouse.pointY);
    EXPECT_TRUE(byKeyboard.picture == byMouse.picture) << "the curves differ";
    EXPECT_EQ(byKeyboard.announcements, byMouse.announcements);
    EXPECT_TRUE(byKeyboard.errors.empty());
    EXPECT_EQ(byKeyboard, byMouse);
}

TEST_F(WindowsKeyboardTest, TheKeyboardMeetsTheMousesRefusalsAndErrors)
{
    struct Case {
        const char* what;
        const char* zoom;  // applied by "Disegna" first
        int points;        // entered before the one tried
    };
    const Case cases[] = {
        {"zoom 0: no point can be mapped", "0", 0},
        {"a full table", "10", PointCapacity},
        {"the same abscissa twice", "10", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> seen[2];
        for (const bool byKeyboard : {false, true}) {
            OpenWindow();
            form->Edit3->SetText(c.zoom);
            Click(form->Button1);
            if (byKeyboard)
                FocusPlot();
            // Columns 0, 7, 14, ... from the left, each once; the last one
            // again where it is the same abscissa.
            for (int k = 0; k <= c.points; ++k) {
                const int x = c.points == 1 && k == 1 ? 0 : 7 * k;
                if (byKeyboard)
                    KeyTo(x, 100);
                else
                    ReleaseAt(x, 100);
            }
            seen[byKeyboard] = errors;
            seen[byKeyboard].push_back(form->Edit1->Text());
            seen[byKeyboard].push_back(std::to_string(form->ListBox1->Items()->Count()));
            seen[byKeyboard].push_back(announcements.empty() ? "(nothing announced)" : announcements.back());
            CloseWindow();
            errors.clear();
            announcements.clear();
        }
        EXPECT_EQ(seen[1], seen[0]);
    }
}

// Return on the plot enters a point, however long it is held, and presses
// no button; a click on the plot leaves the focus where it was.
TEST_F(WindowsKeyboardTest, ReturnOnThePlotEntersOnePointAndPressesNoButton)
{
    OpenWindow();
    Click(form->Button1);
    const Picture drawn = CanvasPixels();
    SetFocus(HwndOf(*form->Button3));
    ReleaseAt(50, 50);
    EXPECT_EQ(GetFocus(), HwndOf(*form->Button3)) << "the click took the focus";
    EXPECT_EQ(Plot.PointCount, 1);
    FocusPlot();
    Key(VK_RETURN);
    const std::size_t told = announcements.size();
    Key(VK_RETURN, false, false, true);
    Key(VK_SPACE, false, false, true);
    EXPECT_EQ(announcements.size(), told) << "a held key was taken for another press (refused at the same pixel)";
    EXPECT_EQ(Plot.PointCount, 2);
    EXPECT_EQ(form->ListBox1->Items()->Count(), 2);
    EXPECT_EQ(GetFocus(), plot);
    EXPECT_TRUE(CanvasPixels() == drawn) << "a button was pressed";
}

TEST_F(WindowsKeyboardTest, TheCrosshairIsSeenOverThePlotOnlyWithTheFocusAndNeverDrawnIntoIt)
{
    OpenWindow();
    Click(form->Button1);
    MemorySurface reference = EmptyPlot();
    SweepCurve(reference, Plot, Curve::Preset);
    const Picture drawn = PixelsOf(reference);
    ASSERT_TRUE(CanvasPixels() == drawn);
    EXPECT_TRUE(ShotOf(plot).pixels == drawn) << "the screen is not the canvas";

    FocusPlot();
    UpdateWindow(plot);
    const Shot focused = ShotOf(plot);
    EXPECT_TRUE(CanvasPixels() == drawn) << "the crosshair went into the plot's pixels";
    EXPECT_EQ(focused.At(184 - 5, 172), KeyboardCrosshair::Colour) << "an arm of the crosshair";
    EXPECT_EQ(focused.At(184 - 5, 171), KeyboardCrosshair::HaloColour) << "its halo";
    EXPECT_EQ(focused.At(184, 172), drawn[172 * 369 + 184]) << "the pixel itself stays to be seen";
    EXPECT_EQ(focused.At(1, 100), KeyboardCrosshair::Colour) << "the focus mark inside the plot's edge";
    EXPECT_EQ(focused.At(0, 100), drawn[100 * 369]) << "the plot's own border";
    EXPECT_GE(Contrast(KeyboardCrosshair::Colour, clWhite), 3.0);

    // Moved, it is seen at its new place; a curve drawn meanwhile is the sweep's.
    KeyTo(300, 60);
    UpdateWindow(plot);
    const Shot moved = ShotOf(plot);
    EXPECT_EQ(moved.At(300, 60 + 5), KeyboardCrosshair::Colour);
    EXPECT_NE(moved.At(184 - 5, 172), KeyboardCrosshair::Colour);
    Click(form->Button2);
    EXPECT_EQ(Plot.PointCount, 1);
    SweepCurve(reference, Plot, Curve::Lagrange);
    const Picture both = PixelsOf(reference);
    EXPECT_TRUE(CanvasPixels() == both) << "the curve is not the sweep's";

    // The button took the focus; back on the plot, the crosshair is where
    // it was, over the new picture.
    FocusPlot();
    UpdateWindow(plot);
    EXPECT_EQ(ShotOf(plot).At(300, 60 + 5), KeyboardCrosshair::Colour);
    EXPECT_TRUE(CanvasPixels() == both);

    // The focus gone, so is the crosshair.
    SetFocus(HwndOf(*form->Button1));
    Pump();
    UpdateWindow(plot);
    EXPECT_TRUE(ShotOf(plot).pixels == both);
}

TEST_F(WindowsKeyboardTest, ThePlotIsAChartDescribedWithTheCrosshairWhileFocused)
{
    OpenWindow();
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE,
                                               nullptr, HearDescription, GetCurrentProcessId(), 0,
                                               WINEVENT_OUTOFCONTEXT);
    describedWindows.clear();
    EXPECT_EQ(RoleOf(plot), ROLE_SYSTEM_CHART);
    IAccessible* system = nullptr;
    ASSERT_TRUE(SUCCEEDED(CreateStdAccessibleObject(HwndOf(*form->ListBox1), OBJID_CLIENT, __uuidof(IAccessible),
                                                    reinterpret_cast<void**>(&system))));
    VARIANT role;
    VariantInit(&role);
    system->get_accRole(ChildVariant(CHILDID_SELF), &role);
    system->Release();
    EXPECT_EQ(RoleOf(HwndOf(*form->ListBox1)), role.lVal) << "the other controls keep the system's";
    form->Edit3->SetText("10");
    Click(form->Button1);
    const std::string canvas = form->PaintBox1->Canvas()->Description();
    ASSERT_FALSE(canvas.empty());
    EXPECT_EQ(DescriptionOf(plot), canvas);

    FocusPlot();
    EXPECT_EQ(DescriptionOf(plot), canvas + " Mirino in colonna 184, riga 172: x -0.05, y 0.05.");
    Key(VK_RIGHT, true);
    Key(VK_DOWN);
    EXPECT_EQ(DescriptionOf(plot), canvas + " Mirino in colonna 194, riga 173: x 0.95, y -0.05.");
    Key(VK_SPACE);
    EXPECT_EQ(DescriptionOf(plot), form->PaintBox1->Canvas()->Description() +
                                       " Mirino in colonna 194, riga 173: x 0.95, y -0.05, ascissa già inserita.");
    SetFocus(HwndOf(*form->Button1));
    Pump();
    EXPECT_EQ(DescriptionOf(plot), form->PaintBox1->Canvas()->Description());
    if (hook != nullptr) {
        Pump();
        UnhookWinEvent(hook);
        int toldOfPlot = 0;
        for (HWND hwnd : describedWindows)
            toldOfPlot += hwnd == plot;
        // The curve drawn, the focus taken, two moves, the point, the focus gone.
        EXPECT_GE(toldOfPlot, 6);
    }
}

// The focus is seen on every control that takes it: a ring of the focus
// colour round it, of 3:1 at least against the window; the focused list's
// selection stands out from the other's.
TEST_F(WindowsKeyboardTest, EveryControlThatTakesTheFocusShowsIt)
{
    OpenWindow();
    ReleaseAt(100, 100);
    std::vector<HWND> reached;
    SetFocus(HwndOf(*form->Button1));
    for (int i = 0; i < 20 && (reached.empty() || GetFocus() != reached.front()); ++i) {
        reached.push_back(GetFocus());
        Pump();
        UpdateWindow(window);
        UpdateWindow(GetFocus());
        const Shot shot = ShotOf(window);
        RECT box;
        GetWindowRect(GetFocus(), &box);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
        const TControl* control = ControlOf(GetFocus());
        SCOPED_TRACE(control != nullptr ? control->Name() : "?");
        if (GetFocus() == plot) {
            EXPECT_EQ(shot.At(box.left + 1, box.top + 100), KeyboardCrosshair::Colour);
        } else {
            // The ring's two pixels outside the gap of one, on each side.
            const int middle = (box.top + box.bottom) / 2;
            const int centre = (box.left + box.right) / 2;
            for (const POINT at : {POINT{box.left - 2, middle}, POINT{box.left - 3, middle},
                                   POINT{box.right + 1, middle}, POINT{box.right + 2, middle},
                                   POINT{centre, box.top - 2}, POINT{centre, box.bottom + 1}})
                EXPECT_EQ(shot.At(at.x, at.y), KeyboardCrosshair::Colour) << at.x << ", " << at.y;
            EXPECT_GE(Contrast(KeyboardCrosshair::Colour, shot.At(box.left - 4, middle)), 3.0);
        }
        Key(VK_TAB);
    }
    EXPECT_EQ(reached.size(), 12u) << "eleven designed controls take the focus, and the plot";

    // With the focus on the other control, no ring is left behind.
    SetFocus(HwndOf(*form->Button2));
    Pump();
    UpdateWindow(window);
    RECT list;
    GetWindowRect(HwndOf(*form->ListBox1), &list);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&list), 2);
    EXPECT_NE(ShotOf(window).At(list.left - 2, (list.top + list.bottom) / 2), KeyboardCrosshair::Colour);

    // The line selected in both lists, marked more strongly in the focused one.
    SetFocus(HwndOf(*form->ListBox1));
    Key(VK_DOWN);
    ASSERT_EQ(SendMessageW(HwndOf(*form->ListBox2), LB_GETCURSEL, 0, 0), 0) << "the lists are not in step";
    const auto selection = [](HWND list) {
        UpdateWindow(list);
        RECT line;
        SendMessageW(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&line));
        return ShotOf(list).At(line.right - 2, (line.top + line.bottom) / 2);
    };
    const TColor focused = selection(HwndOf(*form->ListBox1));
    const TColor other = selection(HwndOf(*form->ListBox2));
    const TColor ground = ShotOf(HwndOf(*form->ListBox2)).At(5, 60);
    EXPECT_NE(focused, other);
    EXPECT_NE(other, ground) << "the other list's line is not marked";
    EXPECT_GT(Contrast(focused, ground), Contrast(other, ground));
    SetFocus(HwndOf(*form->ListBox2));
    Pump();
    EXPECT_EQ(selection(HwndOf(*form->ListBox2)), focused);
    EXPECT_EQ(selection(HwndOf(*form->ListBox1)), other);
}

// Every value can be read whole: Ctrl+C copies the selected line, a line cut
// short is shown whole while it is selected from the keyboard, and a new
// point brings its line into view in both lists.
TEST_F(WindowsKeyboardTest, EveryValueOfTheListsCanBeReadAndCopied)
{
    OpenWindow();
    for (int k = 0; k < 30; ++k)
        ReleaseAt(10 * k + 5, 100 + 7 * k);
    HWND lists[] = {HwndOf(*form->ListBox1), HwndOf(*form->ListBox2)};
    for (HWND list : lists) {
        RECT area;
        GetClientRect(list, &area);
        const LRESULT rows = area.bottom / SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
        const LRESULT top = SendMessageW(list, LB_GETTOPINDEX, 0, 0);
        EXPECT_GT(top, 0);
        EXPECT_LE(top, 29);
        EXPECT_GT(top + rows, 29) << "the newest line is out of view";
    }
    EXPECT_EQ(SendMessageW(lists[0], LB_GETTOPINDEX, 0, 0), SendMessageW(lists[1], LB_GETTOPINDEX, 0, 0));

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

// Where a list is scrolled can be seen: a scroll bar of the lists' own, shown
// only while the lines do not all fit, its thumb and arrows at least 3:1 on
// the groove, following the list's top line; and the mouse scrolls both
// lists with it, as with the system's bar.
TEST_F(WindowsKeyboardTest, TheListsScrollBarsShowWhereTheListsAreAndScrollThem)
{
    OpenWindow();
    HWND lists[] = {HwndOf(*form->ListBox1), HwndOf(*form->ListBox2)};
    const auto top = [&lists](int k) { return static_cast<int>(SendMessageW(lists[k], LB_GETTOPINDEX, 0, 0)); };
    const auto hit = [](HWND list, POINT inWindow) {
        RECT window;
        GetWindowRect(list, &window);
        return SendMessageW(list, WM_NCHITTEST, 0, MAKELPARAM(window.left + inWindow.x, window.top + inWindow.y));
    };
    RECT fitting;
    GetClientRect(lists[0], &fitting);
    for (int k = 0; k < 3; ++k)
        ReleaseAt(10 * k + 5, 100 + 7 * k);
    for (HWND list : lists)
        EXPECT_FALSE(ScrollBarOf(list)) << "three lines fit: no scroll bar";

    constexpr int Count = 30;
    for (int k = 3; k < Count; ++k)
        ReleaseAt(10 * k + 5, 100 + 7 * k);
    RECT area;
    GetClientRect(lists[0], &area);
    const int rows = area.bottom / static_cast<int>(SendMessageW(lists[0], LB_GETITEMHEIGHT, 0, 0));
    const int last = Count - rows;
    ASSERT_EQ(top(0), last);
    for (HWND list : lists) {
        const auto bar = ScrollBarOf(list);
        ASSERT_TRUE(bar) << "thirty lines and no scroll bar";
        EXPECT_GE(Contrast(bar->thumb, bar->groove), 3.0) << std::hex << bar->thumb << " on " << bar->groove;
        EXPECT_GE(Contrast(bar->arrows, bar->groove), 3.0) << std::hex << bar->arrows << " on " << bar->groove;
        const int side = bar->strip.right - bar->strip.left;
        EXPECT_GE(bar->thumbBottom, bar->strip.bottom - side - 2) << "the last lines in view, the thumb not last";
        EXPECT_EQ(hit(list, {(bar->strip.left + bar->strip.right) / 2, bar->strip.top + 1}), HTVSCROLL);
        EXPECT_EQ(hit(list, {bar->strip.left - 2, bar->strip.top + 1}), HTCLIENT);
    }

    // The mouse on the first list's bar, as the system hands it over.
    const auto bar = *ScrollBarOf(lists[0]);
    std::printf("the scroll bar's thumb #%06x on its groove #%06x: %.2f:1\n", bar.thumb, bar.groove,
                Contrast(bar.thumb, bar.groove));
    const int middle = (bar.strip.left + bar.strip.right) / 2;
    const int side = bar.strip.right - bar.strip.left;
    RECT window;
    GetWindowRect(lists[0], &window);
    const auto press = [&](POINT at) {
        ASSERT_EQ(hit(lists[0], at), HTVSCROLL);
        SendMessageW(lists[0], WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(window.left + at.x, window.top + at.y));
    };
    const auto moveTo = [&](POINT at) {
        POINT client = {window.left + at.x, window.top + at.y};
        ScreenToClient(lists[0], &client);
        SendMessageW(lists[0], WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    };
    const auto release = [&] {
        SendMessageW(lists[0], WM_LBUTTONUP, 0, 0);
        Pump();
    };
    const auto thumb = [&lists] { return *ScrollBarOf(lists[0]); };

    // Dragged from its middle to the top of the groove, then below the bar.
    press({middle, (bar.thumbTop + bar.thumbBottom) / 2});
    moveTo({middle, bar.strip.top - 40});
    release();
    EXPECT_EQ(top(0), 0);
    EXPECT_LE(thumb().thumbTop, bar.strip.top + side + 2) << "the first lines in view, the thumb not first";
    const auto dragged = thumb();
    press({middle, (dragged.thumbTop + dragged.thumbBottom) / 2});
    moveTo({middle, bar.strip.bottom + 40});
    release();
    EXPECT_EQ(top(0), last);

    SendMessageW(lists[0], LB_SETTOPINDEX, 0, 0);
    const struct {
        const char* what;
        int y;  // where the button is pressed
        int moved;
    } clicks[] = {
        {"the lower arrow: a line down", bar.strip.bottom - side / 2, 1},
        {"the groove below the thumb: a page down", bar.strip.bottom - side - 2, rows},
        {"the upper arrow: a line up", bar.strip.top + side / 2, -1},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.what);
        const int before = top(0);
        press({middle, click.y});
        release();
        EXPECT_EQ(top(0), before + click.moved);
        EXPECT_EQ(top(1), top(0)) << "the other list did not follow";
    }

    // Held: it goes on repeating, until released.
    SendMessageW(lists[0], LB_SETTOPINDEX, 0, 0);
    press({middle, bar.strip.bottom - side / 2});
    for (int wait = 0; wait < 100 && top(0) < 3; ++wait) {
        Sleep(50);
        Pump();
    }
    EXPECT_GE(top(0), 3) << "a held arrow steps once only";
    release();
    const int held = top(0);
    Sleep(200);
    Pump();
    EXPECT_EQ(top(0), held) << "it goes on after the release";

    // The wheel, a notch towards the user: the system's lines a notch down.
    UINT perNotch = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &perNotch, 0);
    SendMessageW(lists[0], LB_SETTOPINDEX, 0, 0);
    SendMessageW(lists[1], WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(window.left + 5, window.top + 5));
    EXPECT_EQ(top(1), static_cast<int>(perNotch));
    EXPECT_EQ(top(0), top(1));

    // The keyboard moves the lines, the bar follows.
    SetFocus(lists[1]);
    SendMessageW(lists[1], LB_SETCURSEL, 5, 0);
    Key(VK_END);
    EXPECT_EQ(top(0), last);
    EXPECT_GE(thumb().thumbBottom, bar.strip.bottom - side - 2);

    Click(form->Button3);  // "Cancella"
    for (HWND list : lists) {
        EXPECT_FALSE(ScrollBarOf(list)) << "no lines left, the bar still shown";
        GetClientRect(list, &area);
        EXPECT_EQ(area.right, fitting.right);
    }
}

// Each announcement reaches UI Automation's notification event from a
// provider of the window, politely (the newest replacing one not yet read);
// where the system has no such event (Wine 8), nothing is raised and the
// window offers no provider.
TEST_F(WindowsKeyboardTest, AnnouncementsGoToUIAutomationsNotificationEvent)
{
    constexpr LPARAM RootObject = -25;  // UiaRootObjectId
    OpenWindow();
    HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    const bool systemHasIt =
        automation != nullptr && GetProcAddress(automation, "UiaRaiseNotificationEvent") != nullptr;
    EXPECT_EQ(SendMessageW(window, WM_GETOBJECT, 0, RootObject) != 0, systemHasIt);
    std::printf("UiaRaiseNotificationEvent %s on this system\n", systemHasIt ? "is" : "is not");

    notifications.clear();
    SetNotificationRaiser(HearNotification);
    EXPECT_NE(SendMessageW(window, WM_GETOBJECT, 0, RootObject), 0) << "no provider for UI Automation";
    form->Edit3->SetText("10");
    Click(form->Button1);
    FocusPlot();
    KeyTo(184, 100);
    KeyTo(184, 100);
    ASSERT_EQ(announcements.size(), 3u);
    ASSERT_EQ(notifications.size(), announcements.size());
    for (std::size_t i = 0; i < notifications.size(); ++i) {
        SCOPED_TRACE(announcements[i]);
        EXPECT_EQ(notifications[i].text, announcements[i]);
        EXPECT_EQ(notifications[i].kind, 4) << "NotificationKind_Other";
        EXPECT_EQ(notifications[i].processing, 3) << "NotificationProcessing_MostRecent";
        EXPECT_EQ(notifications[i].activity, "Interpolazione.Annuncio");
        EXPECT_TRUE(notifications[i].hosted) << "the provider stands for no window";
    }
    EXPECT_EQ(announcements[2].rfind("Punto rifiutato", 0), 0u) << announcements[2];
}

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv, MainWindow::BuiltByEachTest);
}
