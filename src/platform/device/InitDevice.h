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
    /// The same for Windows Store devices. Only the Android rating runs, so nothing reads it yet.
    DeviceClassifier::EYear windowsHighendYear = DeviceClassifier::EYear::Y2008;
    DeviceClassifier::EFlag yearFlags = DeviceClassifier::EFlag::All;

private:
    void Awake() override;
};

}  // namespace gorath
