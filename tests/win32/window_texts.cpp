// Prints what the shown top-level windows of this session say, as a user
// reads them: for each window its title, then each of its controls' class
// and text, one a line, in UTF-8. For the installer's tests, which read the
// pages and boxes of another program (the installer's) this way.
//   window_texts.exe [TITLE]   only the windows whose title begins so
#include <windows.h>

#include <cstdio>
#include <string>

namespace {
std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    // One line each: a control's line breaks shown as spaces.
    for (char& c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

void Print(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

BOOL CALLBACK PrintControl(HWND control, LPARAM)
{
    if (IsWindowVisible(control))
        Print("  " + Utf8(ClassOf(control)) + ": " + Utf8(TextOf(control)));
    return TRUE;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM only)
{
    const std::wstring title = TextOf(window);
    const auto* wanted = reinterpret_cast<const std::wstring*>(only);
    if (!IsWindowVisible(window) || title.empty() || (wanted != nullptr && title.rfind(*wanted, 0) != 0))
        return TRUE;
    Print("window: " + Utf8(title));
    EnumChildWindows(window, PrintControl, 0);
    return TRUE;
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring only = argc > 1 ? argv[1] : L"";
    EnumWindows(PrintWindow, argc > 1 ? reinterpret_cast<LPARAM>(&only) : 0);
    return 0;
}
