#include "platform/device/InitDevice.h"

#include "base/reflect/Fields.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace gorath {
namespace {

struct Rating {
    bool _isHighEnd = false;
};

}  // namespace

void InitDevice::Describe(Fields<InitDevice>& fields) {
    fields.Base<Component>();
    fields.Add("androidHighendYear", &InitDevice::androidHighendYear);
    fields.Add("windowsHighendYear", &InitDevice::windowsHighendYear);
    fields.Add("yearFlags", &InitDevice::yearFlags);
}
GORATH_REGISTER(InitDevice);

bool InitDevice::isHighEnd() {
    return World::Get<Rating>()._isHighEnd;
}

void InitDevice::Awake() {
    SetupAndroid();
}

// The game never runs inside the engine's editor, so the device is always rated; there is no
// editor step that would call every machine high-end at 60 frames.
void InitDevice::SetupAndroid() {
    World::Get<Rating>()._isHighEnd = DeviceClassifier::Categorize(yearFlags) >= androidHighendYear;
    Screen::SetTargetFrameRate(isHighEnd() ? 60 : 30);
}

void InitDevice::SetupWindowsStore() {
    World::Get<Rating>()._isHighEnd = DeviceClassifier::Categorize(yearFlags) >= windowsHighendYear;
    // Our textures have no anisotropic filtering to switch off: anti-aliasing is the one setting.
    if (!isHighEnd()) Screen::SetAntiAliasing(0);
    Screen::SetTargetFrameRate(60);
}

}  // namespace gorath
