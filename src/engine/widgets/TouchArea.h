#pragma once

#include "base/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/ScreenElement.h"

namespace gorath {

/// Makes an object in a panel take the pointer while enabled; widgets without one let it through.
/// With no handler on or above it, it simply keeps the pointer from what lies behind.
class TouchArea : public Component, public ScreenElement {
public:
    static void Describe(Fields<TouchArea>& fields);

    /// The object's touch area, added if need be.
    static Ref<TouchArea> Of(GameObject& object);

    Rect localRect() const;
    std::optional<Vector2> screenCenter() const override;

    /// Centred on the object. Zero takes the object's widget, or else all widgets below it.
    Vector2 size;
    /// Grows the area on every side.
    float margin = 0;
    /// Counts only for an object without a widget.
    int depth = 0;
};

}  // namespace gorath
