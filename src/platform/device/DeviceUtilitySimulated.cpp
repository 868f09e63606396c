/*
 * Stands in for a phone on the desktop: popups are drawn with the debug interface, and the other
 * answers come from the host system. `ShowNativePopup` stores the popup and connects `DrawPopup`
 * to the debug pass, which then redraws it until a button is pressed or `SimClosePopup` is called.
 * The locale and the system version are rebuilt from the host's own strings into fixed shapes.
 */
#include "platform/device/DeviceUtilitySimulated.h"

#include <utility>

#include "base/Log.h"
#include "base/text/Str.h"
#include "engine/debugui/DebugUi.h"
#include "engine/host/Clipboard.h"
#include "engine/render/Screen.h"
#include "engine/storage/UserFolders.h"
#include "foundation/SafeInvoke.h"
#include "platform/device/PluginUtil.h"
#include "platform/sdk/Platform.h"
#include "platform/sdk/SystemInfo.h"

namespace gorath {
namespace {

constexpr float buttonHeight = 100;

}  // namespace

Ref<DeviceUtilitySimulated> DeviceUtilitySimulated::CreatePlugin() {
    return PluginUtil::CreateBridgeObject<DeviceUtilitySimulated>(CALLBACK_RECEIVER_NAME, true);
}

void DeviceUtilitySimulated::ShowNativePopup(NativePopup popup) {
    // The refused popup is dropped, and its `onDismissed` is never called.
    if (shown) return Log::Error("[DeviceUtilitySimulated] Already showing popup");
    shown = std::move(popup);
    DebugUi::pass().Connect(this, &DeviceUtilitySimulated::DrawPopup);
}

void DeviceUtilitySimulated::SimClosePopup() {
    shown.reset();
    // Undoes the connection made in `ShowNativePopup`; otherwise the next popup would add a second
    // one.
    DebugUi::pass().DisconnectAll(this);
}

void DeviceUtilitySimulated::DrawPopup() {
    if (!shown) return;
    // A copy, because `SimClosePopup` destroys the stored popup while its callback is still needed
    // below.
    const NativePopup popup = *shown;
    std::optional<std::string> pressed;
    DebugUi::Window("Native Popup", {0, 0, Screen::size().x, Screen::size().y}, [&] {
        DebugUi::Text(popup.title);
        DebugUi::Text(popup.message);
        // Drawn in this order: dismiss, second option, first option. A button without a value is
        // left out.
        for (const auto& button :
             {std::optional(popup.dismissButton), popup.optionalButton2, popup.optionalButton1}) {
            if (button && DebugUi::Button(*button, buttonHeight)) pressed = button;
        }
    });
    if (!pressed) return;
    // Closed first, so that the callback can show the next popup.
    SimClosePopup();
    SafeInvoke(popup.onDismissed, *pressed);
}

void DeviceUtilitySimulated::SetDeviceClipBoard(const std::string& text) {
    Clipboard::SetText(text);
}

std::string DeviceUtilitySimulated::GetUserDataPath() const {
    return UserFolders::Data();
}

std::string DeviceUtilitySimulated::GetCachePath() const {
    return UserFolders::Cache();
}

std::string DeviceUtilitySimulated::GetLocale() const {
    // The form is language_COUNTRY.encoding@variant, of which only the language is a must.
    const std::string& locale = SystemInfo::current().locale;
    // "de_DE.UTF-8@euro" is cut at the dot to "de_DE" and becomes "de-DE". With neither mark
    // present, `find_first_of` gives npos and the whole string is kept.
    const std::string name = Str::Replace(locale.substr(0, locale.find_first_of(".@")), "_", "-");
    const auto [language, country] = Str::Cut(name, "-");
    // Catches names that are no language, such as "C" or "POSIX", and an empty locale.
    if (language.size() != 2) return "en-US";
    // "fr" stays "fr", and a country part of another length is dropped, so "es-419" gives "es".
    return country.size() == 2 ? name : std::string(language);
}

std::string DeviceUtilitySimulated::GetOSVersion() const {
    const std::string& release = SystemInfo::current().kernelRelease;
    const std::string version = release.substr(0, release.find_first_not_of("0123456789.-"));
    std::vector<std::string> numbers = Str::SplitNonEmpty(Str::Replace(version, "-", "."), ".");
    numbers.resize(4, "0");
    return Str::Join(numbers, ".");
}

std::string DeviceUtilitySimulated::GetOSIdentifier() const {
    switch (Platform::current()) {
        case RuntimePlatform::Linux: return "linux";
        case RuntimePlatform::Windows: return "windows";
        case RuntimePlatform::MacOS: return "osx";
        case RuntimePlatform::Android: return "android";
        case RuntimePlatform::IOS: return "ios";
        case RuntimePlatform::Other: break;
    }
    return "other";
}

}  // namespace gorath
