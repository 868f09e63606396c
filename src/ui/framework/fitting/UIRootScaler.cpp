#include "ui/framework/fitting/UIRootScaler.h"

#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetRoot.h"

namespace gorath {

namespace {

constexpr int usualHeight = 640;
/// A screen this much higher than wide is fitted by its width instead.
constexpr float tallRatio = 1.5f;
constexpr float tallWidth = 960;

struct RootScale {
    float scaleFactor = 1;
};

}  // namespace

GORATH_REGISTER(UIRootScaler);

float& UIRootScaler::scaleFactor() {
    return World::Get<RootScale>().scaleFactor;
}

void UIRootScaler::NewUpdateRootScaling() {
    const float height = Screen::size().y;
    float& factor = scaleFactor();
    factor = height > 1079 ? 0.5f : height < 640 ? 2.0f : 1.0f;
    GetComponent<WidgetRoot>()->SetManualHeight(static_cast<int>(std::nearbyint(height * factor)));
    factor = 1 / factor;
}

void UIRootScaler::Awake() {
    OldUpdateRootScaling();
}

// The root here has a single scaling style, a fixed height in units, so there is none to choose.
void UIRootScaler::OldUpdateRootScaling() {
    const Ref<WidgetRoot> root = GetComponent<WidgetRoot>();
    const Vector2 screen = Screen::size();
    if (screen.y / screen.x <= tallRatio) {
        root->SetManualHeight(usualHeight);
    } else if (screen.y > usualHeight) {
        root->SetManualHeight(static_cast<int>(screen.y / (screen.x / tallWidth)));
    }
}

}  // namespace gorath
