/*
 * Passes each question about the device to a platform bridge that is kept in the World. Init
 * creates the bridge, and most calls create it themselves through Initialised if that has not
 * happened. What a missing bridge means is settled by three helpers: Ask returns a fallback, Show
 * drops the popup, and RequiredForPath throws.
 */
#include "platform/device/DeviceUtility.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/scene/World.h"
#include "platform/device/DeviceUtilityAndroid.h"
#include "platform/device/DeviceUtilitySimulated.h"
#include "platform/sdk/Platform.h"

namespace gorath::DeviceUtility {
namespace {

using Bridge = IDeviceUtilityPlatformBridge;

// Null until Init has succeeded, and returned by reference so that Init can replace it.
Ref<Bridge>& Current() {
    return World::Get<Ref<Bridge>>();
}

Ref<Bridge> CreateBridge() {
    switch (Platform::current()) {
        case RuntimePlatform::Android: return DeviceUtilityAndroid::CreatePlugin();
        // A Linux desktop runs the game as the other desktops do, so it answers from the host too.
        case RuntimePlatform::Linux:
        case RuntimePlatform::Windows:
        case RuntimePlatform::MacOS: return DeviceUtilitySimulated::CreatePlugin();
        case RuntimePlatform::IOS:
        case RuntimePlatform::Other: return nullptr;
    }
}

Bridge* Initialised() {
    // While the World is quitting, no new bridge is made, and callers get null and use their
    // fallbacks.
    if (!Current() && !World::current().isQuitting()) {
        Log::Warning(
            "[DeviceUtility] DeviceUtility should be initialized before use, doing it lazily.");
        // Can leave the bridge null on a platform that has none, in which case each later call
        // warns and tries again.
        Init();
    }
    return Current();
}

Bridge& RequiredForPath() {
    if (Bridge* bridge = Initialised()) return *bridge;
    // A path has no usable fallback, so the caller is stopped here instead of building file names
    // on an empty string.
    throw std::runtime_error("Could not get user data path");
}

// Takes the bridge's method as a pointer, so each getter is one line. The default fallback is the
// type's empty value: an empty string, 0 or false. Without a bridge GetDeviceFreeMemory gives 0,
// while GetBatteryLevel passes its own -1.
template <class Answer>
Answer Ask(Answer (Bridge::*question)() const, Answer fallback = {}) {
    const Bridge* bridge = Initialised();
    return bridge ? (bridge->*question)() : fallback;
}

void Show(NativePopup popup) {
    // With no bridge nothing is shown and onDismissed is not called, so callers cannot count on an
    // answer.
    if (Bridge* bridge = Initialised()) bridge->ShowNativePopup(std::move(popup));
}

}  // namespace

void Init() {
    const Ref<Bridge> bridge = CreateBridge();
    if (!bridge) {
        // Returns before the assignment below, so a failed call leaves an earlier bridge in place.
        return Log::Error("[DeviceUtility] There's no platform bridge for the current platform.");
    }
    Current() = bridge;
    bridge->SetDeviceUtilityDebugEnabled(false);
}

// True on Linux as well, since a Linux desktop has its bridge.
bool IsSupportedOnPlatform() {
    return Platform::current() != RuntimePlatform::Other;
}

void ShowNativePopup(std::string title, std::string message, std::string dismissButton,
                     Action<std::string> onDismissed) {
    // The values follow the field order of NativePopup. An absent button is an empty optional,
    // which is not the same as a button with empty text: the Android bridge sends the first to
    // Java as null.
    Show({title, message, dismissButton, {}, {}, onDismissed});
}

void ShowNativePopup(std::string title, std::string message, std::string dismissButton,
                     std::string optionalButton1, Action<std::string> onDismissed) {
    Show({title, message, dismissButton, optionalButton1, {}, onDismissed});
}

void ShowNativePopup(std::string title, std::string message, std::string dismissButton,
                     std::string optionalButton1, std::string optionalButton2,
                     Action<std::string> onDismissed) {
    Show({title, message, dismissButton, optionalButton1, optionalButton2, onDismissed});
}

void SetDeviceClipBoard(const std::string& text) {
    // Looks at the stored bridge directly, so unlike the other calls it neither creates one nor
    // warns.
    if (Current()) Current()->SetDeviceClipBoard(text);
}

void SetKeyboardReturnType(int returnKeyType) {
    if (Bridge* bridge = Initialised()) bridge->SetKeyboardReturnType(returnKeyType);
}

std::string GetUserDataPath() {
    return RequiredForPath().GetUserDataPath();
}

std::string GetCachePath() {
    return RequiredForPath().GetCachePath();
}

std::string GetDeviceIdentifier() {
    return Ask(&Bridge::GetDeviceIdentifier);
}

std::string GetBundleVersion() {
    return Ask(&Bridge::GetBundleVersion);
}

std::string GetLocale() {
    // Without a bridge this is empty and has no country part, so the country service falls back to
    // "US".
    return Ask(&Bridge::GetLocale);
}

std::string GetOSVersion() {
    return Ask(&Bridge::GetOSVersion);
}

std::string GetOSIdentifier() {
    return Ask(&Bridge::GetOSIdentifier);
}

std::string GetBuildIdentifier() {
    return Ask(&Bridge::GetBuildIdentifier);
}

int GetDeviceFreeMemory() {
    return Ask(&Bridge::GetDeviceFreeMemory);
}

int GetCurrentMemoryUsage() {
    return Ask(&Bridge::GetCurrentMemoryUsage);
}

int GetPeakMemoryUsage() {
    return Ask(&Bridge::GetPeakMemoryUsage);
}

int GetMemoryUsageLimit() {
    return Ask(&Bridge::GetMemoryUsageLimit);
}

int GetBatteryLevel() {
    // 0 is a real level for an empty battery, so unknown needs a value outside the range. The disk
    // sizes below do the same, since a full disk has 0 free.
    return Ask(&Bridge::GetBatteryLevel, -1);
}

int GetFreeDiskSpace() {
    return Ask(&Bridge::GetFreeDiskSpace, -1);
}

int GetTotalDiskSpace() {
    return Ask(&Bridge::GetTotalDiskSpace, -1);
}

bool hasPhysicalBackButton() {
    // False also stands for "no bridge", so the caller cannot tell the two apart; the same goes
    // for the other yes-or-no questions.
    return Ask(&Bridge::hasPhysicalBackButton);
}

std::string GetAndroidExternalSavePath() {
    return Ask(&Bridge::GetAndroidExternalSavePath);
}

int GetAndroidApiLevel() {
    return Ask(&Bridge::GetAndroidApiLevel, -1);
}

int GetAndroidVersionCode() {
    return Ask(&Bridge::GetAndroidVersionCode, -1);
}

std::string GetAndroidAdvertisingID() {
    return Ask(&Bridge::GetAndroidAdvertisingID);
}

bool isKindleDevice() {
    return Ask(&Bridge::isKindleDevice);
}

bool isFlexionDevice() {
    return Ask(&Bridge::isFlexionDevice);
}

bool GetIOSOtherAudioPlaying() {
    // On Android the bridge answers false and logs a warning with each call.
    return Ask(&Bridge::GetIOSOtherAudioPlaying);
}

}  // namespace gorath::DeviceUtility
