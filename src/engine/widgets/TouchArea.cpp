/*
 * Works out the rectangle in which an object takes the pointer, and where its middle lies on the
 * screen. The rectangle is computed at each call, so it follows changes to the widgets it is taken
 * from.
 */
#include "engine/widgets/TouchArea.h"

#include "base/reflect/Fields.h"
#include "engine/scene/EnsureComponent.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTools.h"

namespace gorath {

void TouchArea::Describe(Fields<TouchArea>& fields) {
    fields.Base<Component>();
    fields.Add("size", &TouchArea::size);
    fields.Add("margin", &TouchArea::margin);
    fields.Add("depth", &TouchArea::depth);
}
GORATH_REGISTER(TouchArea);

Ref<TouchArea> TouchArea::Of(GameObject& object) {
    return EnsureComponent<TouchArea>(object);
}

Rect TouchArea::localRect() const {
    Rect area = Rect::MinMax(-size / 2, size / 2);
    if (size == Vector2::zero) {
        if (const Widget* widget = GetComponent<Widget>()) {
            area = widget->localRect();
        } else {
            // Measured in the object's own space, leaving out inactive children. With no widgets
            // found, only the margin round the origin remains.
            const Bounds bounds = WidgetBounds(*transform(), *transform());
            area = Rect::MinMax(Flat(bounds.min()), Flat(bounds.max()));
        }
    }
    // The margin counts twice per axis: 100 by 40 with margin 10 becomes 120 by 60.
    return Rect::MinMax(area.min() - Vector2::one * margin, area.max() + Vector2::one * margin);
}

std::optional<Vector2> TouchArea::screenCenter() const {
    const Panel* panel = GetComponentInParent<Panel>();
    if (!panel || !isActiveAndEnabled() || InheritedAlpha(*gameObject()) <= leastVisibleAlpha) {
        return std::nullopt;
    }
    return panel->ScreenPointOf(*transform(), localRect().center());
}

}  // namespace gorath
