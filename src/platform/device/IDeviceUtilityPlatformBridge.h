/*
 * Sets the contract between the game's device questions and the platform that answers them, along
 * with the popup passed through it. Every function is pure, so a new question must be answered by
 * each bridge before it can be created. Questions that concern one system only are here too, and
 * the other platforms must still return something for them.
 */
#pragma once

#include <optional>
#include <string>

#include "base/Action.h"

namespace gorath {

/// An alert in the device's own style.
struct NativePopup {
    std::string title;
    std::string message;
    // Not optional, so a popup has at least this button to close it.
    std::string dismissButton;
    // No value means no button. An empty text is still a value, and the simulated bridge would
    // draw a button for it.
    std::optional<std::string> optionalButton1;
    std::optional<std::string> optionalButton2;
    /// Given the text of the button that was pressed.
    Action<std::string> onDismissed;
};

/// One platform's answers to `DeviceUtility`, which says what they mean.
class IDeviceUtilityPlatformBridge {
public:
    /// The name of the object that a bridge sits on.
    static constexpr const char* CALLBACK_RECEIVER_NAME = "DeviceUtility Receiver";

    virtual ~IDeviceUtilityPlatformBridge() = default;

    virtual void SetDeviceUtilityDebugEnabled(bool value) = 0;
    virtual void SetKeyboardReturnType(int returnKeyType) = 0;
    // Taken by value, so that a bridge can move the popup into its own storage and keep it until
    // the answer comes.
    virtual void ShowNativePopup(NativePopup popup) = 0;
    virtual void SetDeviceClipBoard(const std::string& text) = 0;

    virtual std::string GetUserDataPath() const = 0;
    virtual std::string GetCachePath() const = 0;
    virtual std::string GetDeviceIdentifier() const = 0;
    virtual std::string GetBundleVersion() const = 0;
    virtual std::string GetLocale() const = 0;
    virtual std::string GetOSVersion() const = 0;
    virtual std::string GetOSIdentifier() const = 0;
    virtual std::string GetBuildIdentifier() const = 0;
    virtual int GetDeviceFreeMemory() const = 0;
    virtual int GetCurrentMemoryUsage() const = 0;
    virtual int GetPeakMemoryUsage() const = 0;
    virtual int GetMemoryUsageLimit() const = 0;
    virtual int GetBatteryLevel() const = 0;
    virtual int GetFreeDiskSpace() const = 0;
    virtual int GetTotalDiskSpace() const = 0;
    virtual bool hasPhysicalBackButton() const = 0;
    virtual std::string GetAndroidExternalSavePath() const = 0;
    virtual int GetAndroidApiLevel() const = 0;
    virtual int GetAndroidVersionCode() const = 0;
    virtual std::string GetAndroidAdvertisingID() const = 0;
    virtual bool isKindleDevice() const = 0;
    virtual bool isFlexionDevice() const = 0;
    virtual bool GetIOSOtherAudioPlaying() const = 0;
};

}  // namespace gorath
