/*
 * Answers device questions on Android by passing a method name through `Ask` to one Java object
 * and casting the reply to the C++ type the getter returns. Some answers never reach Java and are
 * fixed here, such as the peak memory and the disk sizes. A popup takes a longer way:
 * `ShowNativePopup` starts it, and the player's choice comes back later as a message to
 * `OnPopupDismissed`. The calls through `Ask` need `plugin` to be set first.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "platform/device/IDeviceUtilityPlatformBridge.h"
#include "platform/sdk/JavaBridge.h"

namespace gorath {

/// Forwards the device's questions to the Java plugin.
class DeviceUtilityAndroid : public Component, public IDeviceUtilityPlatformBridge {
public:
    static void Describe(Fields<DeviceUtilityAndroid>& fields);
    static Ref<DeviceUtilityAndroid> CreatePlugin();

    void SetDeviceUtilityDebugEnabled(bool value) override;
    void SetKeyboardReturnType(int /*returnKeyType*/) override {}
    void ShowNativePopup(NativePopup popup) override;
    void SetDeviceClipBoard(const std::string& text) override;

    std::string GetUserDataPath() const override;
    std::string GetCachePath() const override;
    std::string GetDeviceIdentifier() const override {
        return Ask<std::string>("getDeviceIdentifier");
    }
    std::string GetBundleVersion() const override { return Ask<std::string>("getBundleVersion"); }
    std::string GetLocale() const override { return Ask<std::string>("getLocale"); }
    std::string GetOSVersion() const override { return Ask<std::string>("getOSVersion"); }
    std::string GetOSIdentifier() const override { return OS_IDENTIFIER; }
    std::string GetBuildIdentifier() const override { return OS_IDENTIFIER; }
    int GetDeviceFreeMemory() const override { return Ask<int>("getDeviceFreeMemory"); }
    // The Java name differs from the C++ one here and in `GetMemoryUsageLimit`, so neither can be
    // derived from the other.
    int GetCurrentMemoryUsage() const override { return Ask<int>("getDeviceCurrentMemoryUsage"); }
    int GetPeakMemoryUsage() const override { return 0; }
    int GetMemoryUsageLimit() const override { return Ask<int>("getDeviceMemoryLimit"); }
    int GetBatteryLevel() const override { return Ask<int>("getBatteryLevel"); }
    // Both disk sizes are the constant -1, which is no amount, so a caller has to test for it
    // before doing sums.
    int GetFreeDiskSpace() const override { return -1; }
    int GetTotalDiskSpace() const override { return -1; }
    bool hasPhysicalBackButton() const override { return true; }
    std::string GetAndroidExternalSavePath() const override {
        return Ask<std::string>("getAndroidExternalSavePath");
    }
    int GetAndroidApiLevel() const override { return Ask<int>("getAndroidApiLevel"); }
    int GetAndroidVersionCode() const override { return Ask<int>("getAndroidVersionCode"); }
    std::string GetAndroidAdvertisingID() const override {
        return Ask<std::string>("getAndroidAdvertisingID");
    }
    bool isKindleDevice() const override { return false; }
    bool isFlexionDevice() const override { return false; }
    bool GetIOSOtherAudioPlaying() const override;

private:
    static constexpr const char* OS_IDENTIFIER = "android";

    void Awake() override;
    void OnDestroy() override;
    /// The plugin's answer to a popup: "ticket;button code".
    void OnPopupDismissed(const std::string& message);

    // `Answer` can't be deduced from the argument, so each caller names it. The compiler doesn't
    // check the method name against the Java side: a renamed Java method shows up only when the
    // call runs.
    template <class Answer>
    Answer Ask(std::string_view method) const {
        return JavaCast<Answer>(plugin->Call(method));
    }

    // Owned by this component alone. The const getters can still call through it, because a const
    // `unique_ptr` doesn't make its object const.
    std::unique_ptr<IJavaObject> plugin;
};

}  // namespace gorath
