// Announcements to screen readers through UI Automation's notification
// event, the way a Windows program tells Narrator, NVDA or JAWS something
// the window does not show. The event needs a provider of the element it
// comes from: the main window's, a provider of UI Automation with nothing of
// its own (every property comes from the window's host provider), which the
// window also hands to screen readers that ask for it (WM_GETOBJECT with
// UiaRootObjectId), so that they know where the event comes from.
#include <windows.h>

#include <ole2.h>
#include <uiautomationcore.h>

#include "CountedObject.h"
#include "Win32Access.h"

namespace {
// UI Automation's NotificationKind_Other and NotificationProcessing_MostRecent
// (the headers of mingw-w64 have neither): polite, and a newer announcement
// replaces one not yet read.
constexpr int NotificationKindOther = 4;
constexpr int NotificationProcessingMostRecent = 3;
// uiautomationcoreapi.h, which declares the rest, is not C++ in mingw-w64
// (a parameter named new): the functions are looked up, and the root
// object's id is its documented value.
constexpr LONG UiaRootObjectId = -25;
constexpr const wchar_t* kActivity = L"Interpolazione.Annuncio";

using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using ReturnRawElementProvider = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);

template <class Function>
Function Look(const char* name)
{
    static HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    return automation == nullptr ? nullptr
                                 : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(automation, name)));
}

RaiseNotification testRaiser = nullptr;

RaiseNotification Raiser()
{
    static const auto system = Look<RaiseNotification>("UiaRaiseNotificationEvent");
    return testRaiser != nullptr ? testRaiser : system;
}

class WindowProvider final : public CountedObject<IRawElementProviderSimple> {
public:
    explicit WindowProvider(HWND hwnd) : hwnd_(hwnd) {}

    HWND Window() const { return hwnd_; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (out == nullptr)
            return E_POINTER;
        if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IRawElementProviderSimple))) {
            *out = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }

    // Called on the window's thread (its apartment), as the window's are.
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override
    {
        if (options == nullptr)
            return E_POINTER;
        *options = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override
    {
        if (pattern == nullptr)
            return E_POINTER;
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override
    {
        if (value == nullptr)
            return E_POINTER;
        VariantInit(value);  // empty: the host provider's
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override
    {
        if (host == nullptr)
            return E_POINTER;
        *host = nullptr;
        static const auto fromHwnd = Look<HostProviderFromHwnd>("UiaHostProviderFromHwnd");
        if (!IsWindow(hwnd_))
            return static_cast<HRESULT>(0x80040201);  // UIA_E_ELEMENTNOTAVAILABLE
        return fromHwnd != nullptr ? fromHwnd(hwnd_, host) : E_NOTIMPL;
    }

private:
    ~WindowProvider() override = default;

    HWND hwnd_;
};

// The provider of the window, one at a time (the main window's).
WindowProvider* ProviderOf(HWND window)
{
    static WindowProvider* provider = nullptr;
    if (provider == nullptr || provider->Window() != window) {
        if (provider != nullptr)
            provider->Release();
        provider = new WindowProvider(window);
    }
    return provider;
}
}  // namespace

void SetNotificationRaiser(RaiseNotification raiser)
{
    testRaiser = raiser;
}

void RaiseAnnouncement(HWND window, const std::string& text)
{
    const RaiseNotification raise = Raiser();
    if (raise == nullptr || window == nullptr || text.empty())
        return;
    const std::wstring wide = Widen(text);
    BSTR words = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    BSTR activity = SysAllocString(kActivity);
    if (words != nullptr && activity != nullptr)
        raise(ProviderOf(window), NotificationKindOther, NotificationProcessingMostRecent, words, activity);
    SysFreeString(words);
    SysFreeString(activity);
}

LRESULT AnnouncingProvider(HWND window, WPARAM wParam, LPARAM lParam)
{
    static const auto answer = Look<ReturnRawElementProvider>("UiaReturnRawElementProvider");
    // The object id comes as a 32-bit number in a wider lParam.
    if (static_cast<LONG>(lParam) != UiaRootObjectId || answer == nullptr || Raiser() == nullptr)
        return 0;
    return answer(window, wParam, lParam, ProviderOf(window));
}
