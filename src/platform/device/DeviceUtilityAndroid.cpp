/*
 * Answers device questions on Android by calling a Java plugin object, which Awake creates and the
 * other methods use. A native dialog answers later: ShowNativePopup leaves the popup in the
 * Depository and sends its ticket to Java, and OnPopupDismissed uses the returned ticket to find
 * the popup and run its handler.
 */
#include "platform/device/DeviceUtilityAndroid.h"

#include <stdexcept>

#include "base/Log.h"
#include "base/text/Parse.h"
#include "platform/device/Depository.h"
#include "platform/device/PluginUtil.h"
#include "platform/sdk/Platform.h"

namespace gorath {
namespace {

constexpr const char* pluginClass = "com.vexlo.hostplugin.deviceutility.DeviceUtilityBridgeAndroid";
constexpr const char* PARAMETER_SEPARATOR = ";";
// The same values as the button constants of Android's DialogInterface.
constexpr int ANDROID_BUTTON_POSITIVE = -1;
constexpr int ANDROID_BUTTON_NEGATIVE = -2;
constexpr int ANDROID_BUTTON_NEUTRAL = -3;

JavaValue OrNull(const std::optional<std::string>& text) {
    // Null tells Java that there is no such button; an empty text is still passed as a text.
    return text ? JavaValue(*text) : JavaValue();
}

std::string RequirePath(std::string path, const char* failure) {
    if (path.empty()) throw std::runtime_error(failure);
    return path;
}

std::string ButtonText(const NativePopup& popup, int code) {
    // The dismiss button is the dialog's negative one, the first optional button the positive one
    // and the second the neutral one.
    switch (code) {
        case ANDROID_BUTTON_POSITIVE: return popup.optionalButton1.value_or("");
        case ANDROID_BUTTON_NEUTRAL: return popup.optionalButton2.value_or("");
        // A code the dialog should never send counts as the dismissal too.
        case ANDROID_BUTTON_NEGATIVE:
        default: return popup.dismissButton;
    }
}

void LogMalformed() {
    Log::Error("[DeviceUtilityAndroid] Malformed dialog callback message");
}

}  // namespace

void DeviceUtilityAndroid::Describe(Fields<DeviceUtilityAndroid>& fields) {
    fields.Base<Component>();
    fields.Operation("callback_alertViewDidDismissWithButtonIndex",
                     &DeviceUtilityAndroid::OnPopupDismissed);
}

Ref<DeviceUtilityAndroid> DeviceUtilityAndroid::CreatePlugin() {
    return PluginUtil::CreateBridgeObject<DeviceUtilityAndroid>(CALLBACK_RECEIVER_NAME, true);
}

void DeviceUtilityAndroid::Awake() {
    plugin = Platform::java()->New(pluginClass);
}

void DeviceUtilityAndroid::OnDestroy() {
    // Drops the handlers of dialogs still open. A late answer then finds no deposit and is
    // ignored.
    Depository::RemoveByContext(this);
}

void DeviceUtilityAndroid::SetDeviceUtilityDebugEnabled(bool value) {
    plugin->SetField("debugLogEnabled", value);
}

void DeviceUtilityAndroid::ShowNativePopup(NativePopup popup) {
    // A popup without a handler gets 0, which the Depository never gives to a stored deposit. The
    // popup is copied in, not moved, because the next statement still reads it.
    const int ticket = popup.onDismissed ? Depository::CheckIn(popup, this) : 0;
    plugin->Call("showNativePopup", {ticket, popup.title, popup.message, popup.dismissButton,
                                     OrNull(popup.optionalButton1), OrNull(popup.optionalButton2)});
}

void DeviceUtilityAndroid::OnPopupDismissed(const std::string& message) {
    // For "12;-2" the ticket is 12 and the code -2, so the handler receives the text of the
    // dismiss button.
    const std::vector<std::string> parts = Str::Split(message, PARAMETER_SEPARATOR);
    const std::optional<int> ticket = TryParse<int>(parts.front());
    if (parts.size() != 2 || !ticket) return LogMalformed();

    // Collected before the code is parsed, so a message with a bad code still uses up the ticket.
    // The popup pointer below points into this local, which therefore has to outlive the handler's
    // call.
    const std::any deposit = Depository::CheckOut(*ticket);
    const auto* popup = std::any_cast<NativePopup>(&deposit);
    // Reached without an error for ticket 0, a ticket already used, or one cleared by OnDestroy.
    if (!popup) return;
    const std::optional<int> code = TryParse<int>(parts.back());
    if (!code) return LogMalformed();
    popup->onDismissed(ButtonText(*popup, *code));
}

void DeviceUtilityAndroid::SetDeviceClipBoard(const std::string& text) {
    plugin->Call("setDeviceClipBoard", {text});
}

std::string DeviceUtilityAndroid::GetUserDataPath() const {
    // The plugin's empty answer is turned into an exception, so callers never receive an empty
    // path.
    return RequirePath(Ask<std::string>("getUserDataPath"), "Could not get user data path");
}

std::string DeviceUtilityAndroid::GetCachePath() const {
    return RequirePath(Ask<std::string>("getCachePath"), "Could not get cache path");
}

bool DeviceUtilityAndroid::GetIOSOtherAudioPlaying() const {
    Log::Warning(
        "[DeviceUtilityAndroid] GetIOSOtherAudioPlaying is not supported on this platform.");
    return false;
}

}  // namespace gorath
