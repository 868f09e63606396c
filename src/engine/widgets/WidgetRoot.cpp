/*
 * Scales a widget tree to a fixed height in units and converts between screen pixels and those
 * units. The scale is set in `Awake` and by `SetManualHeight`, while the conversions read the
 * screen at each call.
 */
#include "engine/widgets/WidgetRoot.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/render/Screen.h"
#include "engine/scene/EnsureComponent.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"

namespace gorath {

void WidgetRoot::Describe(Fields<WidgetRoot>& fields) {
    fields.Base<Component>();
    fields.Add("manualHeight", &WidgetRoot::height);
    fields.Add("manualWidth", &WidgetRoot::manualWidth);
}
GORATH_REGISTER(WidgetRoot);

void WidgetRoot::SetManualHeight(int units) {
    // At least 1, as the next line divides by it; 640 units give a scale of 0.003125.
    height = std::max(units, 1);
    transform()->SetLocalScale(Vector3::one * (2 / float(height)));
}

Vector2 WidgetRoot::screenSize() const {
    return Screen::size() * pixelSizeAdjustment();
}

float WidgetRoot::pixelSizeAdjustment() const {
    // 640 units on a screen 1280 pixels high make 0.5 units to a pixel.
    return float(height) / float(Screen::height());
}

void WidgetRoot::Awake() {
    // The field is loaded without going through the setter, so this applies its lower limit and
    // the scale.
    SetManualHeight(height);
    EnsureComponent<Panel>(*gameObject());
}

}  // namespace gorath
