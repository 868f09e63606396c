#pragma once

#include "engine/scene/Component.h"
#include "platform/device/DeviceClassifier.h"

namespace gorath {

/// Rates the device when it wakes, and sets the frame rate to suit. It belongs in the first scene.
class InitDevice : public Component {
public:
    static void Describe(Fields<InitDevice>& fields);

    /// Whether the costlier effects are affordable. False until a component has woken.
    static bool isHighEnd();

    /// A device of this year or later is high-end.
    DeviceClassifier::EYear androidHighendYear = DeviceClassifier::EYear::Y2008;
    /// The same for Windows Store devices.
    DeviceClassifier::EYear windowsHighendYear = DeviceClassifier::EYear::Y2008;
    DeviceClassifier::EFlag yearFlags = DeviceClassifier::EFlag::All;

    /// What waking does: rates the device and runs at 60 frames when it is high-end, else at 30.
    void SetupAndroid();
    // The other platforms' set-ups, which waking does not run.
    /// Changes nothing: only inside the engine's editor would it call the device high-end.
    void SetupIOS() {}
    /// Rates the device by `windowsHighendYear`, drops anti-aliasing when it is not high-end, and
    /// runs at 60 frames either way.
    void SetupWindowsStore();

private:
    void Awake() override;
};

}  // namespace gorath
