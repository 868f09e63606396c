/*
 * Gives a desktop build something to answer for every device question, so that callers need no
 * special case. Most answers are constants; the paths, locale and system names are worked out from
 * the host. The only state is the popup on show, which `ShowNativePopup` fills and `SimClosePopup`
 * or a button press empties.
 */
#pragma once

#include <optional>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "platform/device/IDeviceUtilityPlatformBridge.h"

namespace gorath {

/// Answers the device's questions on a desktop, and draws its popups with the debug interface.
class DeviceUtilitySimulated : public Component, public IDeviceUtilityPlatformBridge {
public:
    static Ref<DeviceUtilitySimulated> CreatePlugin();

    void SetDeviceUtilityDebugEnabled(bool /*value*/) override {}
    void SetKeyboardReturnType(int /*returnKeyType*/) override {}
    /// One at a time: a second is refused.
    void ShowNativePopup(NativePopup popup) override;
    /// Closes the popup without calling back.
    void SimClosePopup();
    void SetDeviceClipBoard(const std::string& text) override;

    std::string GetUserDataPath() const override;
    std::string GetCachePath() const override;
    // Empty, as is the advertising ID, so callers must cope with having no identifier.
    std::string GetDeviceIdentifier() const override { return {}; }
    std::string GetBundleVersion() const override { return "1.0"; }
    std::string GetLocale() const override;
    std::string GetOSVersion() const override;
    std::string GetOSIdentifier() const override;
    // Follows the host's system name, so it differs between a Linux and a Windows machine.
    std::string GetBuildIdentifier() const override { return GetOSIdentifier(); }
    int GetDeviceFreeMemory() const override { return 0; }
    int GetCurrentMemoryUsage() const override { return 0; }
    int GetPeakMemoryUsage() const override { return 0; }
    int GetMemoryUsageLimit() const override { return 0; }
    // No battery reading: -1 lies outside any percentage, while the memory getters above answer 0.
    int GetBatteryLevel() const override { return -1; }
    int GetFreeDiskSpace() const override { return -1; }
    int GetTotalDiskSpace() const override { return -1; }
    bool hasPhysicalBackButton() const override { return true; }
    // The same folder as the user data, so files saved under either path share one place.
    std::string GetAndroidExternalSavePath() const override { return GetUserDataPath(); }
    int GetAndroidApiLevel() const override { return SIMULATED_ANDROID_API_LEVEL; }
    int GetAndroidVersionCode() const override { return SIMULATED_ANDROID_BUNDLE_VERSION_CODE; }
    std::string GetAndroidAdvertisingID() const override { return {}; }
    bool isKindleDevice() const override { return false; }
    bool isFlexionDevice() const override { return false; }
    bool GetIOSOtherAudioPlaying() const override { return SIMULATED_IOS_OTHER_AUDIO_PLAYING; }

private:
    static constexpr int SIMULATED_ANDROID_BUNDLE_VERSION_CODE = 1;
    static constexpr int SIMULATED_ANDROID_API_LEVEL = 8;
    static constexpr bool SIMULATED_IOS_OTHER_AUDIO_PLAYING = false;

    // Runs in the debug pass while a popup is up. It calls the popup's callback itself, after
    // closing.
    void DrawPopup();

    // Has a value exactly while a popup is open, so it also serves as the busy mark that refuses a
    // second one.
    std::optional<NativePopup> shown;
};

}  // namespace gorath
