// The announcements' way to screen readers on Windows: UI Automation's
// notification event, raised from a provider of the window. Wine 8 has no
// such event, so what is handed to it is heard through the raiser's test
// seam (SetNotificationRaiser), not from a screen reader.
#include <gtest/gtest.h>
#include <windows.h>

#include <uiautomationcore.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DrivenWindow.h"
#include "Msaa.h"
#include "win32/Win32Access.h"

namespace {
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

class WindowsAnnouncementsTest : public DrivenWindow {};

// Each announcement reaches UI Automation's notification event from a
// provider of the window, politely (the newest replacing one not yet read);
// where the system has no such event (Wine 8), nothing is raised and the
// window offers no provider.
TEST_F(WindowsAnnouncementsTest, AnnouncementsGoToUIAutomationsNotificationEvent)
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
