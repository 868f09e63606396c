/*
 * Applies a value to the foreground's fill or drawn region, then moves the thumb to match. Start
 * and field changes reapply the stored value.
 */
#include "engine/widgets/ProgressBar.h"

#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/SpriteWidget.h"

namespace gorath {

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields.Base<Component>();
    fields.Add("value", &ProgressBar::shownValue);
    fields.Add("foreground", &ProgressBar::foreground);
    fields.Add("thumb", &ProgressBar::thumb);
}
GORATH_REGISTER(ProgressBar);

void ProgressBar::SetValue(float value) {
    // Tested first, because clamping relies on comparisons, which fail for not-a-number.
    shownValue = std::isnan(value) ? 0 : Math::Clamp01(value);
    if (!foreground) return;

    const Ref<SpriteWidget> sprite = foreground.As<SpriteWidget>();
    if (sprite && sprite->type == ImageType::Filled) {
        sprite->fillAmount = shownValue;
    } else {
        foreground->drawRegion = {0, 0, shownValue, 1};
    }
    if (thumb) {
        const Rect bar = foreground->localRect();
        // A bar from -100, 200 wide, at 0.25 ends at -50. The thumb may have another parent, so
        // the point goes through world space.
        const Vector3 end{bar.x + bar.width * shownValue, bar.center().y, 0};
        thumb->SetPosition(foreground->transform()->TransformPoint(end));
    }
}

void ProgressBar::OnFieldsChanged() {
    if (isActiveAndEnabled()) SetValue(shownValue);
}

}  // namespace gorath
