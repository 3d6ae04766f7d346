#include "Application.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "Button.h"
#include "ControlEvents.h"
#include "ErrorText.h"
#include "Form.h"
#include "Win32Access.h"

namespace {
TApplication TheApplication;
}  // namespace

TApplication* const Application = &TheApplication;

struct TApplication::Impl {
    bool initialized = false;
    bool com = false;  // this thread's apartment, ours to leave
    UINT_PTR laterTimer = 0;  // the thread's timer that runs the next call later; 0: none
};

HINSTANCE Instance()
{
    return GetModuleHandleW(nullptr);
}

namespace {
// A named mutex that says "the program runs in this session", for the
// installer and the uninstaller (packaging/windows/interpolazione.nsi looks
// for this very name) to ask for the program to be closed before they
// replace or remove its file. Never closed: Windows releases it when the
// process ends, and not before, so that its end means the program's file is
// free.
void MarkRunning()
{
    static const HANDLE running = CreateMutexW(nullptr, FALSE, L"Local\\Interpolazione.InEsecuzione");
    (void)running;
}
}  // namespace

TApplication::TApplication() : impl_(std::make_unique<Impl>())
{
}

TApplication::~TApplication()
{
    Shutdown();
}

void TApplication::Initialize(int&, char**)
{
    if (impl_->initialized)
        return;
    // The common controls of version 6 (the manifest asks for them): the
    // theme's buttons, fields and lists, and the tooltips.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    // A single-threaded apartment for the window's thread: the controls hand
    // their accessible objects to screen readers through COM's marshalling
    // (AccessibleName.cpp), which fails on a thread without one.
    impl_->com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    RegisterFormClass();
    RegisterPaintBoxClass();
    MarkRunning();
    impl_->initialized = true;
}

namespace {
// Return and Enter press the focused button, as Space does, once a press (a
// key held down does not repeat the command).
bool PressFocusedButton(const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN)
        return false;
    auto* button = dynamic_cast<TButton*>(ControlOf(GetFocus()));
    if (button == nullptr)
        return false;
    const bool repeated = (message.lParam & (1 << 30)) != 0;
    if (!repeated)
        RunOnClick(*button);
    return true;
}
}  // namespace

void TApplication::Run()
{
    if (TForm* main = MainForm()) {
        HWND window = HwndOf(*main);
        main->Show();
        // The focus on the first control that takes it, as the design's
        // tab order has it, and marked from the start.
        if (HWND first = GetNextDlgTabItem(window, nullptr, FALSE))
            SetFocus(first);
        SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            HandleMessage(window, message);
    }
    Shutdown();
}

namespace {
// The program's window the message is for (its top-level window), or
// fallback where it is for none of them.
HWND FormWindowOf(const MSG& message, HWND fallback)
{
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    return root != nullptr && dynamic_cast<TForm*>(ControlOf(root)) != nullptr ? root : fallback;
}

// F1 and Escape without Ctrl or Alt, to the window they are pressed in
// before its control (and before the dialog manager's Escape).
bool RunFormKey(HWND window, const MSG& message)
{
    if (message.message != WM_KEYDOWN || (message.wParam != VK_F1 && message.wParam != VK_ESCAPE) ||
        GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
        return false;
    auto* form = dynamic_cast<TForm*>(ControlOf(window));
    return form != nullptr && RunOnFormKey(*form, message.wParam == VK_F1 ? TFormKey::Help : TFormKey::Cancel);
}
}  // namespace

void HandleMessage(HWND window, MSG& message)
{
    // The dialog manager's keys in whichever of the program's windows has them.
    window = FormWindowOf(message, window);
    if (RunFormKey(window, message))
        return;
    if (PressFocusedButton(message))
        return;
    // Tab and Shift+Tab through the controls, Space on a button.
    if (IsDialogMessageW(window, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

namespace {
// The next call run later. A timer's message is the last a thread's queue
// gives out, after the user's input and the windows' paints: what a handler
// changed is drawn first, and input that comes in between two calls is
// answered between them. A thread's timer (no window): the modal loops of
// the error box and of a window's move dispatch it too.
void CALLBACK RunLaterCall(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    Application->RunFirstLaterCall();
}
}  // namespace

void TApplication::AskForLaterCall()
{
    impl_->laterTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, RunLaterCall);
}

void TApplication::Shutdown()
{
    laterCalls_.clear();
    if (impl_->laterTimer != 0) {
        KillTimer(nullptr, impl_->laterTimer);
        impl_->laterTimer = 0;
    }
    forms_.clear();
    if (impl_->com) {
        CoUninitialize();
        impl_->com = false;
    }
}

std::string TApplication::Title() const
{
    // The program file's name without its folder and extension.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    if (const auto dot = name.find_last_of(L'.'); dot != std::wstring::npos && dot > 0)
        name.resize(dot);
    return Narrow(name);
}

void TApplication::ShowErrorBox(const std::string& text)
{
    if (!impl_->initialized)
        return;
    TForm* main = MainForm();
    HWND owner = main != nullptr && main->Visible() ? HwndOf(*main) : nullptr;
    MessageBoxW(owner, Widen(ErrorBoxShownText(text)).c_str(), Widen(Title()).c_str(), MB_OK | MB_ICONSTOP);
}

void TApplication::CopyToClipboard(const std::string& text)
{
    if (!impl_->initialized)
        return;
    TForm* main = MainForm();
    PutOnClipboard(main != nullptr ? HwndOf(*main) : nullptr, Widen(text));
}

void TApplication::SendAnnouncement(const std::string& text)
{
    if (!impl_->initialized)
        return;
    // From the window the user is at, or the main window.
    HWND source = GetAncestor(GetFocus(), GA_ROOT);
    if (dynamic_cast<const TForm*>(ControlOf(source)) == nullptr)
        source = MainForm() != nullptr ? HwndOf(*MainForm()) : nullptr;
    RaiseAnnouncement(source, text);
}
