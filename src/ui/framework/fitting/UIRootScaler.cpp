#include "ui/framework/fitting/UIRootScaler.h"

#include "base/reflect/Fields.h"
#include "engine/render/Screen.h"
#include "engine/widgets/WidgetRoot.h"

namespace gorath {

namespace {

constexpr int usualHeight = 640;
/// A screen this much higher than wide is fitted by its width instead.
constexpr float tallRatio = 1.5f;
constexpr float tallWidth = 960;

}  // namespace

GORATH_REGISTER(UIRootScaler);

void UIRootScaler::Awake() {
    OldUpdateRootScaling();
}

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
